#!/usr/bin/env python3
"""Lists every name a developer's page sets in backticks that the tree does not hold, and fails on one.

A page that says how the code is built (DEVELOPING.md, a folder's README.md) names functions, types,
members, files and tests in backticks. Each name of code in such a span (an identifier of three characters
or more, `a::b` taken by its last part, a call's name without its brackets, a path or file name with a dot
or a slash) must occur in the tree: as a word of a source, script, CMake or test file, or as a file's path.
A name the code dropped or never had is a statement about the code that is not true.

Not looked at: a span that is a command line or a text of the program (it holds a blank or a character
outside ASCII), a pattern with a placeholder (`…`, `<...>`, `*`), a file suffix (`.cpp`), a placeholder's member (`x.Name`), and the words of a span that are numbers.

    doc_names.py TREE_ROOT PAGE [PAGE ...]

The pages are paths from the tree's root.
"""

import os
import re
import sys

SPAN = re.compile(r"`([^`\n]+)`")
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
TREE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".py", ".sh", ".txt", ".cmake", ".json", ".tsv", ".ini", ".md")
SKIPPED_DIRS = {".git", "build", "build-dev", "build-fuzz", "var"}


def tree_words(root):
    """(every ASCII word of the tree's files, every path from the root) — the pages themselves excluded."""
    words, paths = set(), set()
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS)
        for name in files:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            paths.add(relative)
            if name.endswith(TREE_SUFFIXES) and not name.endswith(".md"):
                with open(path, encoding="utf-8", errors="replace") as text:
                    words.update(WORD.findall(text.read()))
    return words, paths


def names_in(span):
    """The names of code a span sets, or none for a command, a pattern or a program's text."""
    if " " in span.strip() and not re.match(r"^[\w:<>,&*.()\[\] ]+$", span):
        return []
    if any(ord(c) > 127 for c in span) or "…" in span or "*" in span or re.search(r"<[a-z. ]+>", span):
        return []
    if " " in span.strip() or span.startswith(".") or re.match(r"^[a-z](\.|::)", span):
        return []  # a command line, a phrase, a file suffix or a placeholder's member (`x.Name`)
    if "/" in span or re.search(r"\.(h|cpp|py|sh|md|txt|tsv|ini|json|cmake|mdb|tbl|gif|pdf)$", span):
        return [("path", span.rstrip("/"))]
    found = []
    for match in NAME.finditer(span):
        name = match.group(0)
        if len(name) >= 3 and not name.isdigit():
            found.append(("name", name))
    return found


def path_held(path, paths):
    return any(p == path or p.endswith("/" + path) or p.startswith(path + "/") or ("/" + path + "/") in ("/" + p)
               for p in paths)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    root, pages = sys.argv[1], sys.argv[2:]
    words, paths = tree_words(root)
    failed = False
    for page in pages:
        with open(os.path.join(root, page), encoding="utf-8") as text:
            lines = text.read().split("\n")
        for number, line in enumerate(lines, start=1):
            for span in SPAN.findall(line):
                for kind, name in names_in(span):
                    held = path_held(name, paths) or os.path.basename(name) in words if kind == "path" \
                        else name in words
                    if not held:
                        failed = True
                        print(f"{page}:{number}: not in the tree: {name}")
    if not failed:
        print("every name the pages set in backticks is in the tree")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
