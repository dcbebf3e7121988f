// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tarnwick {

/// Opens a shared library for the rest of the run, its symbols visible to the whole program;
/// false, and the dynamic linker's reason in error, when it cannot be opened.
bool openSharedLibrary(const char *file, std::string &error);

/// The function of that name as the dynamic linker binds a call in the program itself: a
/// library loaded ahead (LD_PRELOAD) comes first. Null when no loaded library has it.
void *boundFunction(const char *name);

/// Sets pointer to the function of that name; when there is none, says so in error (the
/// first one missing only) and returns false.
template <typename Function>
bool bindFunction(Function *&pointer, const char *name, const char *file, std::string &error)
{
    pointer = reinterpret_cast<Function *>(boundFunction(name));
    if (pointer == nullptr && error.empty())
        error = std::string(file) + " has no " + name;
    return pointer != nullptr;
}

/// Inside a struct, for an X-macro list of functions: a pointer named as each function, and
/// bind(file, error) that finds them all (false, and why, when one is missing).
#define TARNWICK_FUNCTION_TABLE(FUNCTIONS)                                                         \
    FUNCTIONS(TARNWICK_TABLE_POINTER)                                                              \
    bool bind(const char *file, std::string &error)                                                \
    {                                                                                              \
        bool complete = true;                                                                      \
        FUNCTIONS(TARNWICK_TABLE_BIND)                                                             \
        return complete;                                                                           \
    }
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name, declared here.
#define TARNWICK_TABLE_POINTER(function) decltype(&::function) function = nullptr;
#define TARNWICK_TABLE_BIND(function)                                                              \
    complete = ::tarnwick::bindFunction(function, #function, file, error) && complete;

/// A table of functions (a struct of pointers named as the functions, and a bind(file, error)
/// that binds them all) from the library file, opened at the first call: the table when every
/// function was found, else nullptr, with why in error, on this and every later call.
template <typename Table> const Table *sharedLibraryTable(const char *file, std::string &error)
{
    static std::string why;
    static const Table *table = [file] {
        static Table loaded;
        return openSharedLibrary(file, why) && loaded.bind(file, why) ? &loaded : nullptr;
    }();
    error = why;
    return table;
}

/// The base of a table of the library Table::fileName: Table::shared(error) is
/// sharedLibraryTable for it, loaded at the first call.
template <typename Table> struct LibraryTable
{
    static const Table *shared(std::string &error)
    {
        return sharedLibraryTable<Table>(Table::fileName, error);
    }
};

} // namespace tarnwick
