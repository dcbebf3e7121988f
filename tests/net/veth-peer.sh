# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Sourced after own-netns.sh: a second network namespace, joined to this one by a veth pair
# and to nothing else. This side is 10.77.0.1/24 on tvr (the peer's router), the peer
# 10.77.0.2/24 on tvg with this side as its default route. Both namespaces are the test's own:
# these addresses exist nowhere else, and nothing sent here leaves them.
veth_here=10.77.0.1
veth_peer=10.77.0.2
veth_made=""

# veth_setup: makes the pair once, with a namespace held open by a sleeping process.
veth_setup() {
    [ -n "$veth_made" ] && return 0
    unshare --net sleep 600 &
    veth_holder=$!
    local i
    for i in $(seq 1 200); do
        [ "$(readlink "/proc/$veth_holder/ns/net")" != "$(readlink /proc/self/ns/net)" ] && break
        sleep 0.01
    done
    ip link add tvr type veth peer name tvg netns "$veth_holder"
    ip addr add "$veth_here/24" brd + dev tvr
    ip link set tvr up
    nsenter --net="/proc/$veth_holder/ns/net" sh -c "ip link set lo up &&
        ip addr add $veth_peer/24 brd + dev tvg && ip link set tvg up &&
        ip route add default via $veth_here"
    in_peer=(nsenter --net="/proc/$veth_holder/ns/net")
    veth_made=1
}

# "${in_peer[@]}" CMD...: runs CMD in the peer's namespace; nsenter becomes CMD, so a CMD
# started in the background has $! as its own pid.
in_peer=()

veth_teardown() {
    if [ -n "$veth_made" ]; then
        kill -TERM "$veth_holder" 2>/dev/null || true
        wait "$veth_holder" 2>/dev/null || true
        veth_made=""
    fi
}
