#!/usr/bin/env python3
"""check_layers.py TABLE SOURCE_DIR [README]: fails, naming the file, the include and the rule, on
every #include "..." of a C++ file that the table of allowed dependencies does not permit, on Qt's
headers in a folder the table keeps plain C++, on a folder of C++ files the table has no line for,
and on a README whose copy of the table's lines differs from them."""

import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".mm", ".inc")
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED_QT = re.compile(r"^\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*)>")
QT = "<Qt>"


def rule_lines(path):
    with open(path, encoding="utf-8") as text:
        return [line.split("#", 1)[0].strip() for line in text if line.split("#", 1)[0].strip()]


def shows_table(readme, lines):
    """Whether the README holds the table's lines, one after another, spaced as they may be."""
    with open(readme, encoding="utf-8") as text:
        shown = [" ".join(line.split()) for line in text]
    wanted = [" ".join(line.split()) for line in lines]
    return any(shown[i : i + len(wanted)] == wanted for i in range(len(shown)))


def read_table(path):
    rules = {}
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            folder, colon, allowed = line.partition(":")
            if not colon or not folder.strip():
                sys.exit(f"{path}:{number}: expected 'folder: allowed folders'")
            rules[folder.strip()] = allowed.split()
    return rules


def rule_of(rules, relative):
    """The table's folder for a path: the longest folder of the table that holds it."""
    best = None
    for folder in rules:
        if (relative == folder or relative.startswith(folder + "/")) and (
            best is None or len(folder) > len(best)
        ):
            best = folder
    return best


def source_files(root):
    for directory, subdirectories, files in os.walk(root):
        # Build trees, the repository itself and installed packages hold no sources of ours.
        subdirectories[:] = sorted(
            name
            for name in subdirectories
            if not name.startswith(".")
            and name != "node_modules"
            and not os.path.exists(os.path.join(directory, name, "CMakeCache.txt"))
        )
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    table, root = sys.argv[1], sys.argv[2]
    rules = read_table(table)
    failures = []
    if len(sys.argv) == 4 and not shows_table(sys.argv[3], rule_lines(table)):
        failures.append(f"{sys.argv[3]}: its copy of the rules of {table} differs from them")
    checked = 0
    for relative in source_files(root):
        folder = rule_of(rules, relative)
        if folder is None:
            failures.append(f"{relative}: no line of {table} covers its folder")
            continue
        checked += 1
        allowed = rules[folder]
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                where = f"{relative}:{number}"
                if QT not in allowed and ANGLED_QT.match(line):
                    failures.append(f"{where}: {line.strip()}: rule '{folder}:' has no {QT}")
                match = QUOTED.match(line)
                if not match:
                    continue
                included = match.group(1)
                beside = os.path.join(os.path.dirname(relative), included)
                if "/" not in included and os.path.exists(os.path.join(root, beside)):
                    target = beside.replace(os.sep, "/")
                elif os.path.exists(os.path.join(root, included)):
                    target = included
                else:
                    failures.append(f'{where}: #include "{included}": not a file of the tree')
                    continue
                target_folder = rule_of(rules, target)
                if target_folder == folder or target_folder in allowed:
                    continue
                rule = f"{folder}: {' '.join(allowed)}".strip()
                failures.append(
                    f'{where}: #include "{included}": rule \'{rule}\' does not permit '
                    f"{target_folder or 'its folder'}"
                )
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(f"{len(failures)} finding(s) against {table}")
    print(f"{checked} files keep the layers of {table}")


if __name__ == "__main__":
    main()
