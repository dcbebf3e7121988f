#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
"""Fails when a folder includes or links what tools/dependencies.txt does not allow it.

Usage: check-dependencies.py BUILD_DIR (a configured build: its target-links.txt)."""
import os
import re
import subprocess
import sys

QT_IMPLIES = {"Qt6::Widgets": ["Qt6::Gui"], "Qt6::Gui": ["Qt6::Core"]}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as rows:
        for row in rows:
            words = row.split("#", 1)[0].split()
            if words:
                table[words[0]] = set(words[1:])
    # Qt's modules take in those they are built on.
    for allowed in table.values():
        pending = [use for use in allowed if use in QT_IMPLIES]
        while pending:
            for implied in QT_IMPLIES.get(pending.pop(), []):
                if implied not in allowed:
                    allowed.add(implied)
                    pending.append(implied)
    return table


def read_links(path):
    qt_include, folder_of, links = None, {}, set()
    with open(path, encoding="utf-8") as rows:
        for row in rows:
            words = row.split()
            if words[0] == "qt-include":
                qt_include = words[1]
            elif len(words) == 3:
                folder_of[words[1]] = words[0]
                if words[2] != "-":
                    links.add(tuple(words))
    return qt_include, folder_of, sorted(links)


def owning_folder(path, table):
    """The table's folder a header of the tree lies in (the deepest one), or None."""
    folder = os.path.dirname(path)
    while folder:
        if folder in table:
            return folder
        folder = os.path.dirname(folder)
    return None


def qt_module(header, qt_include):
    """Qt6::<Module> for a Qt header such as <QWidget> or <QtGui/QImage>, else None."""
    if header.startswith("Qt") and "/" in header:
        return "Qt6::" + header.split("/", 1)[0][2:]
    if not header.startswith("Q"):
        return None
    for module in sorted(os.listdir(qt_include)):
        if os.path.isfile(os.path.join(qt_include, module, header)):
            return "Qt6::" + module[2:]
    return None


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build")
    table = read_table(os.path.join(root, "tools", "dependencies.txt"))
    links_file = os.path.join(build, "target-links.txt")
    if not os.path.isfile(links_file):
        print(f"dependencies: no {links_file}: configure the build first", file=sys.stderr)
        return 1
    qt_include, folder_of, links = read_links(links_file)
    faults = []

    files = subprocess.run(["git", "ls-files", "*.h", "*.cpp"], cwd=root, check=True,
                           capture_output=True, text=True).stdout.split()
    checked = 0
    for path in files:
        folder = os.path.dirname(path)
        if folder not in table:
            continue
        checked += 1
        with open(os.path.join(root, path), encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, header = match.groups()
                if kind == '"':
                    used = owning_folder(header, table) if "/" in header else folder
                    if used is None:
                        faults.append(f"{path}:{number}: includes {header}, of no folder "
                                      "the table knows")
                        continue
                else:
                    used = qt_module(header, qt_include)
                    if used is None:
                        continue
                if used != folder and used not in table[folder]:
                    faults.append(f"{path}:{number}: includes {header}, but {folder} may not "
                                  f"use {used}")

    for folder, target, library in links:
        used = folder_of.get(library, library)
        if used != folder and used not in table[folder]:
            faults.append(f"{folder}: target {target} links {library}, but {folder} may not "
                          f"use {used}")

    for fault in faults:
        print(f"dependencies: {fault}", file=sys.stderr)
    if faults:
        print("dependencies: allowed uses are listed in tools/dependencies.txt", file=sys.stderr)
        return 1
    print(f"dependencies: {checked} files and {len(links)} links of {len(table)} folders "
          "as the table allows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
