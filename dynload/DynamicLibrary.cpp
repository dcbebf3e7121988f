// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "dynload/DynamicLibrary.h"

#include <dlfcn.h>

namespace tarnwick {

bool openSharedLibrary(const char *file, std::string &error)
{
    // Global, so that boundFunction finds its functions in the order of a linked program.
    if (dlopen(file, RTLD_NOW | RTLD_GLOBAL) != nullptr)
        return true;
    const char *why = dlerror();
    error = why != nullptr ? why : std::string(file) + " could not be opened";
    return false;
}

void *boundFunction(const char *name)
{
    return dlsym(RTLD_DEFAULT, name);
}

} // namespace tarnwick
