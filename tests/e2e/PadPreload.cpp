// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// A test helper preloaded into the real game (LD_PRELOAD), never part of it: it puts SDL's
// virtual pads into the game's own SDL and works them from a file of commands that a test
// script appends to, one a line:
//   attach PRODUCT          a new pad (pads are numbered 1, 2, ... in the order attached)
//   detach N
//   button N NAME 0|1       NAME as SDL spells it: a, back, start, dpleft, ...
//   axis N NAME VALUE       leftx, lefty (-32768..32767), righttrigger (0..32767)
// The file is named by TARNWICK_E2E_PAD_COMMANDS. Commands are read when the game asks SDL
// for its events, on the game's own thread, one for each round in which the game reads SDL's
// queue empty: so each takes effect in a round of its own, after the game has seen the one
// before (a pad's arrival before its first press, a press before its release).
#include "tests/pads/VirtualPad.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tarnwick::test::VirtualPad;

struct Commands
{
    FILE *file = nullptr;
    std::string partial;
    std::vector<std::unique_ptr<VirtualPad>> pads;

    VirtualPad *pad(int number)
    {
        if (number < 1 || number > static_cast<int>(pads.size()))
            return nullptr;
        return pads[static_cast<std::size_t>(number - 1)].get();
    }

    void apply(const std::string &line)
    {
        std::istringstream in(line);
        std::string verb, name;
        int number = 0, value = 0;
        in >> verb;
        if (verb == "attach") {
            in >> number;
            pads.push_back(std::make_unique<VirtualPad>(static_cast<std::uint16_t>(number)));
            return;
        }
        in >> number;
        VirtualPad *target = pad(number);
        if (!target) {
            std::fprintf(stderr, "pad preload: no pad %d for \"%s\"\n", number, line.c_str());
            return;
        }
        if (verb == "detach") {
            target->detach();
            return;
        }
        in >> name >> value;
        if (verb == "button") {
            target->setButton(SDL_GameControllerGetButtonFromString(name.c_str()), value != 0);
        } else if (verb == "axis") {
            target->setAxis(SDL_GameControllerGetAxisFromString(name.c_str()), value);
        } else {
            std::fprintf(stderr, "pad preload: unknown command \"%s\"\n", line.c_str());
        }
    }

    /// Applies the next whole line written, if there is one.
    void applyNext()
    {
        if (!file) {
            const char *path = std::getenv("TARNWICK_E2E_PAD_COMMANDS");
            if (!path || !(file = std::fopen(path, "r")))
                return;
        }
        std::clearerr(file);
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, file)) {
            partial += buffer;
            if (partial.empty() || partial.back() != '\n')
                continue; // the rest of the line is still being written
            partial.pop_back();
            apply(partial);
            partial.clear();
            return;
        }
    }

    bool roundStarts = true;
};

Commands &commands()
{
    static Commands instance;
    return instance;
}

} // namespace

extern "C" int SDL_PollEvent(SDL_Event *event)
{
    using PollEvent = int (*)(SDL_Event *);
    static const auto real = reinterpret_cast<PollEvent>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    Commands &c = commands();
    if (c.roundStarts)
        c.applyNext();
    const int result = real(event);
    c.roundStarts = result == 0;
    return result;
}
