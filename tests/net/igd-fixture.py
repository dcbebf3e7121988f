#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
"""A home router's UPnP port forwarding, as small as a test needs: it answers an SSDP search
on the address it is given, serves its device description, and takes the SOAP calls
GetStatusInfo, GetExternalIPAddress, AddPortMapping and DeletePortMapping. Every call is one
line in the log (the mappings it holds after each), and "ready" once it listens. It can
refuse every mapping (--refuse CODE), refuse a lease that ends as a router that keeps mappings
only until they are removed does (--permanent-only), or drop the call that renews a mapping it
holds without an answer, as a router that is gone (--drop-renewals). Run only inside a network
namespace of the test's own; it ends after --lifetime seconds at the latest.
"""
import argparse
import http.server
import re
import socket
import struct
import sys
import threading

SSDP_GROUP = "239.255.255.250"
SSDP_PORT = 1900
IP_SERVICE = "urn:schemas-upnp-org:service:WANIPConnection:1"

DESCRIPTION = """<?xml version="1.0"?>
<root xmlns="urn:schemas-upnp-org:device-1-0">
<specVersion><major>1</major><minor>0</minor></specVersion>
<device>
<deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType>
<friendlyName>Test router</friendlyName>
<UDN>uuid:7e570000-0000-4000-8000-000000000001</UDN>
<deviceList><device>
<deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType>
<UDN>uuid:7e570000-0000-4000-8000-000000000002</UDN>
<serviceList><service>
<serviceType>urn:schemas-upnp-org:service:WANCommonInterfaceConfig:1</serviceType>
<serviceId>urn:upnp-org:serviceId:WANCommonIFC1</serviceId>
<controlURL>/ctl/common</controlURL><eventSubURL>/evt/common</eventSubURL>
<SCPDURL>/common.xml</SCPDURL>
</service></serviceList>
<deviceList><device>
<deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType>
<UDN>uuid:7e570000-0000-4000-8000-000000000003</UDN>
<serviceList><service>
<serviceType>{service}</serviceType>
<serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId>
<controlURL>/ctl/ip</controlURL><eventSubURL>/evt/ip</eventSubURL>
<SCPDURL>/ip.xml</SCPDURL>
</service></serviceList>
</device></deviceList>
</device></deviceList>
</device>
</root>
""".format(service=IP_SERVICE)


def envelope(body):
    return ('<?xml version="1.0"?>\r\n<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" '
            's:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><s:Body>'
            + body + '</s:Body></s:Envelope>\r\n')


def response(action, fields=""):
    return envelope('<u:{0}Response xmlns:u="{1}">{2}</u:{0}Response>'.format(
        action, IP_SERVICE, fields))


def fault(code, text):
    return envelope('<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring>'
                    '<detail><UPnPError xmlns="urn:schemas-upnp-org:control-1-0">'
                    '<errorCode>{}</errorCode><errorDescription>{}</errorDescription>'
                    '</UPnPError></detail></s:Fault>'.format(code, text))


def field(body, name):
    match = re.search(r"<{0}>([^<]*)</{0}>".format(name), body)
    return match.group(1) if match else ""


class Router:
    def __init__(self, args):
        self.args = args
        self.mappings = {}
        self.lock = threading.Lock()
        self.log_file = open(args.log, "a", buffering=1)

    def log(self, line):
        with self.lock:
            self.log_file.write(line + "\n")

    def held(self):
        return " ".join(sorted(self.mappings)) or "none"


def make_handler(router):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def reply(self, status, text, kind="text/xml"):
            data = text.encode()
            self.send_response(status)
            self.send_header("Content-Type", kind + '; charset="utf-8"')
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(data)

        def do_GET(self):
            if self.path == "/rootDesc.xml":
                self.reply(200, DESCRIPTION)
            else:
                self.reply(404, "")

        def do_POST(self):
            length = min(int(self.headers.get("Content-Length", "0")), 65536)
            body = self.rfile.read(length).decode(errors="replace")
            action = self.headers.get("SOAPAction", "").strip('"').split("#")[-1]
            if action == "GetStatusInfo":
                self.reply(200, response(action, "<NewConnectionStatus>Connected</NewConnectionStatus>"
                                         "<NewLastConnectionError>ERROR_NONE</NewLastConnectionError>"
                                         "<NewUptime>1000</NewUptime>"))
            elif action == "GetExternalIPAddress":
                router.log("GetExternalIPAddress")
                self.reply(200, response(action, "<NewExternalIPAddress>{}</NewExternalIPAddress>"
                                         .format(router.args.external)))
            elif action == "AddPortMapping":
                key = "{}/{}".format(field(body, "NewExternalPort"), field(body, "NewProtocol"))
                if router.args.refuse:
                    router.log("AddPortMapping {} refused {}".format(key, router.args.refuse))
                    self.reply(500, fault(router.args.refuse, "ConflictInMappingEntry"))
                    return
                lease = field(body, "NewLeaseDuration")
                if router.args.permanent_only and lease != "0":
                    router.log("AddPortMapping {} lease {} refused 725".format(key, lease))
                    self.reply(500, fault(725, "OnlyPermanentLeasesSupported"))
                    return
                if router.args.drop_renewals and key in router.mappings:
                    router.log("AddPortMapping {} renewal dropped".format(key))
                    self.close_connection = True
                    return
                router.mappings[key] = field(body, "NewInternalClient")
                router.log("AddPortMapping {} to {}:{} lease {} ({}) held {}".format(
                    key, field(body, "NewInternalClient"), field(body, "NewInternalPort"),
                    lease, field(body, "NewPortMappingDescription"),
                    router.held()))
                self.reply(200, response(action))
            elif action == "DeletePortMapping":
                key = "{}/{}".format(field(body, "NewExternalPort"), field(body, "NewProtocol"))
                if key not in router.mappings:
                    router.log("DeletePortMapping {} unknown".format(key))
                    self.reply(500, fault(714, "NoSuchEntryInArray"))
                    return
                del router.mappings[key]
                router.log("DeletePortMapping {} held {}".format(key, router.held()))
                self.reply(200, response(action))
            else:
                router.log("unknown action " + action)
                self.reply(500, fault(401, "Invalid Action"))

    return Handler


def answer_searches(router, http_port):
    ssdp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM, socket.IPPROTO_UDP)
    ssdp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    ssdp.bind(("", SSDP_PORT))
    membership = struct.pack("4s4s", socket.inet_aton(SSDP_GROUP),
                             socket.inet_aton(router.args.address))
    ssdp.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, membership)
    router.log("ready")
    while True:
        data, sender = ssdp.recvfrom(2048)
        text = data.decode(errors="replace")
        if not text.startswith("M-SEARCH"):
            continue
        match = re.search(r"^ST:\s*(\S+)", text, re.IGNORECASE | re.MULTILINE)
        target = match.group(1) if match else "upnp:rootdevice"
        router.log("search " + target)
        reply = ("HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: {0}\r\n"
                 "USN: uuid:7e570000-0000-4000-8000-000000000001::{0}\r\nEXT:\r\n"
                 "SERVER: Linux UPnP/1.1 test-router/1\r\n"
                 "LOCATION: http://{1}:{2}/rootDesc.xml\r\n\r\n").format(
                     target, router.args.address, http_port)
        ssdp.sendto(reply.encode(), sender)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--address", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--external", required=True)
    parser.add_argument("--refuse", type=int, default=0)
    parser.add_argument("--permanent-only", action="store_true")
    parser.add_argument("--drop-renewals", action="store_true")
    parser.add_argument("--lifetime", type=float, default=120)
    args = parser.parse_args()
    router = Router(args)
    server = http.server.ThreadingHTTPServer((args.address, 0), make_handler(router))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    threading.Thread(target=answer_searches, args=(router, server.server_address[1]),
                     daemon=True).start()
    threading.Event().wait(args.lifetime)
    sys.exit(0)


if __name__ == "__main__":
    main()
