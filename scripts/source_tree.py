"""The source tree as the house's checks walk it: every C++ file under a root, in a fixed order, with its
path from the root, and the text helpers that keep a file's line numbers while its comments are blanked."""

import os
import re

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
COMMENT = re.compile(r"//[^\n]*|/\*(?:.|\n)*?\*/")


def blank(text):
    """The text with every character but line ends made a space, so that lines keep their numbers."""
    return re.sub(r"[^\n]", " ", text)


def source_files(root, wanted=lambda relative: True):
    """(relative path with '/', text) of every source file under root that wanted(relative) accepts, folders
    and files in name order."""
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            if not wanted(relative):
                continue
            with open(path, encoding="utf-8", errors="replace") as text:
                yield relative, text.read()
