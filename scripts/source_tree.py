"""The source tree as the house's checks walk it: every C++ file under a root, in a fixed order, with its
path from the root, and the text helpers that keep a file's line numbers while its comments are blanked."""

import argparse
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


# A string or character literal, raw strings included.
LITERAL = re.compile(r'R"(?P<d>[^(\s]*)\((?:.|\n)*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')


def code_only(text, keep_quote=False):
    """The text without comments, string and character literals and preprocessor lines, lines kept. With
    keep_quote a literal keeps its opening character, so that a call's argument still shows as one."""
    out, pos = [], 0
    for match in re.compile(COMMENT.pattern + "|" + LITERAL.pattern).finditer(text):
        out.append(text[pos:match.start()])
        literal = match.group(0)
        keep = literal[0] if keep_quote and not literal.startswith("/") else ""
        out.append(keep + blank(literal)[len(keep):])
        pos = match.end()
    out.append(text[pos:])
    lines = "".join(out).split("\n")
    return "\n".join("" if line.lstrip().startswith("#") else line for line in lines)


PAIRS = {"(": ")", "{": "}", "[": "]"}


def bracketed(code, opening):
    """The text between the bracket at `opening` (round, curly or square) and its match; the rest of the
    code when it has none."""
    open_char, close_char = code[opening], PAIRS[code[opening]]
    depth = 0
    for position in range(opening, len(code)):
        if code[position] == open_char:
            depth += 1
        elif code[position] == close_char:
            depth -= 1
            if depth == 0:
                return code[opening + 1:position]
    return code[opening + 1:]


def by_name(found):
    """{"path name": [item]} of {path: [(line, kind, name)]}: findings known one by one, by file and name."""
    named = {}
    for relative, items in found.items():
        for item in items:
            named.setdefault(f"{relative} {item[2]}", []).append(item)
    return named


def is_widget_file(relative):
    """A file of a screen's widgets: under a ui/ folder or named after a Form, but not the shared controls."""
    relative = relative.replace(os.sep, "/")
    if relative.startswith(("lmstool/ui/", "controls/")):
        return False
    return "/ui/" in "/" + relative or "Form" in os.path.basename(relative)


def check_arguments(doc, known_help):
    """The command line every check takes: the source root and, optionally, its known list (--known FILE).
    Gives the root and the known list's entries."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--known", help=known_help)
    parser.add_argument("root", help="the source root (src)")
    args = parser.parse_args()
    return args.root, read_known(args.known)


def read_known(path):
    """The entries of a check's known list, one a line, '#' starting a comment; none without a path."""
    if not path:
        return set()
    with open(path, encoding="utf-8") as text:
        return {line.split("#", 1)[0].strip() for line in text if line.split("#", 1)[0].strip()}


def findings(root, wanted, find):
    """{relative path: what find(relative, text) found} of every source file wanted(relative) accepts in
    which it found something."""
    result = {}
    for relative, text in source_files(root, wanted):
        found = find(relative, text)
        if found:
            result[relative] = found
    return result


def line_kind_name(item):
    """The text after a finding's file of a (line, kind, name) finding."""
    return f"{item[0]}: {item[1]}: {item[2]}"


def file_of_named(key):
    """The file of a finding's key "path name" (the checks whose findings are known one by one)."""
    return key.split(" ", 1)[0]


def report_by_file(found, known, new_heading, line_text, gone_what, clean, file_of=lambda key: key):
    """Prints each file's findings under its heading (a file on the known list as known, to be moved), the
    known files without a finding any more, or `clean` when nothing was found. 1 when a file not on the
    known list has a finding, else 0. A check whose findings are known one by one keys them by file and
    name ("path name"); file_of gives the file of a key for the finding's line."""
    failed = False
    for relative, items in found.items():
        listed = relative in known
        failed |= not listed
        print(("known, to be moved: " if listed else new_heading) + relative)
        for item in items:
            print(f"  {file_of(relative)}:{line_text(item)}")
    for gone in sorted(known - set(found)):
        print(f"listed as known but without {gone_what} now (take the line out): {gone}")
    if not found:
        print(clean)
    return 1 if failed else 0
