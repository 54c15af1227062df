#!/usr/bin/env python3
"""Lists every global table of callbacks, and fails on one.

What a flow reaches outside its area arrives as the area's ports struct, handed to the flow or to the
screen that runs it; a link the program wires in at start goes to the registration of the area's screens.
A table of callbacks kept in a global — an accessor without parameters that returns a reference one can
change, so that whoever sets it changes what a rule or a screen does — is what that replaces:

    hook accessor   a function (free, or a static member function) declared without parameters that
                    returns a non-const reference to a callback table: a std::function, an alias of one, a
                    container of them, or a struct or class of the tree with a std::function member (its
                    own, or through a member whose type is such a struct)

A global of plain values (a settings struct, a state) is not looked at here; a const reference is read
only, and a member function that is not static is the object's own. The platform layer (platform/) is
not looked at: it is the outside world itself, and its seams (the clock, the mount table, the printer's
papers) are how a test plays that world. Names count as code: not in a comment or a string.

    hook_tables.py [--known FILE] SOURCE_ROOT

--known names a file of source files (paths from the source root, one per line, # for a comment) whose
accessors are known and being moved to ports: they are listed but do not fail. A listed file without one
any more is reported too, so that its line is taken out.
"""

import re
import sys

from source_tree import bracketed, check_arguments, code_only, report_by_file, source_files

SKIPPED_FOLDERS = ("platform/",)
IDENT = r"[A-Za-z_]\w*"
FUNCTION_TYPE = re.compile(r"\bstd::function\s*<")
# struct Name [final] [: bases] { ... } and class likewise: the name and the position of its brace.
RECORD = re.compile(rf"\b(?:struct|class)\s+(?:\[\[[^\]]*\]\]\s*)?({IDENT})\s*(?:final\s*)?(?::[^{{;()]*)?\{{")
ALIAS = re.compile(rf"\busing\s+({IDENT})\s*=\s*([^;]+);")
# A declaration (or definition) of an accessor: a return type ending in '&', a name, '()'.
ACCESSOR = re.compile(
    rf"(?m)^[ \t]*(?:(?:static|inline)[ \t]+)*((?:{IDENT}::)*{IDENT}(?:\s*<[^;{{}}\n]*>)?)\s*&\s*"
    rf"((?:{IDENT}::)*{IDENT})\s*\(\s*(?:void\s*)?\)\s*(?:noexcept\s*)?([;{{])")


def own_members(body):
    """The body with its nested bodies (member functions, nested records) left out: its own declarations."""
    out, depth = [], 0
    for char in body:
        if char == "{":
            depth += 1
        elif char == "}":
            depth -= 1
        elif depth == 0:
            out.append(char)
    return "".join(out)


def without_template_arguments(text):
    """The text with every <...> taken out, innermost first."""
    previous = None
    while previous != text:
        previous, text = text, re.sub(r"<[^<>]*>", "", text)
    return text


def data_member_types(body):
    """The declarations of a record's own data members (not its functions), initialisers left out, with
    their template arguments kept: the texts that say what each member holds."""
    members = []
    for declaration in own_members(body).split(";"):
        declaration = re.sub(r"\b(?:public|private|protected)\s*:", "", declaration).strip()
        if not declaration or re.match(r"(?:using|friend|typedef|enum|static_assert)\b", declaration):
            continue
        head = re.split(r"=", declaration, maxsplit=1)[0]
        if "(" in without_template_arguments(head):
            continue  # a member function
        members.append(head)
    return members


def holds(member, name):
    """Whether a data member holds a value of the type `name` (not a pointer or reference to one)."""
    return re.search(rf"\b{name}\b(?!\s*[*&])", member) is not None


def tables_of(tree):
    """The names of the callback types of the tree: aliases of a std::function (or of a container of
    them) and records with a std::function data member, directly or through a data member of such a type."""
    callback, records = set(), {}
    for _, code in tree:
        for match in ALIAS.finditer(code):
            if FUNCTION_TYPE.search(match.group(2)):
                callback.add(match.group(1))
        for match in RECORD.finditer(code):
            records.setdefault(match.group(1), []).extend(data_member_types(bracketed(code, match.end() - 1)))
    changed = True
    while changed:
        changed = False
        for name, members in records.items():
            if name not in callback and any(
                    FUNCTION_TYPE.search(m) or any(holds(m, t) for t in callback) for m in members):
                callback.add(name)
                changed = True
    return callback


def record_bodies(code):
    """[(start, end)] of the bodies of the records of a file."""
    spans = []
    for match in RECORD.finditer(code):
        brace = match.end() - 1
        spans.append((brace, brace + 1 + len(bracketed(code, brace))))
    return spans


def in_record(spans, position):
    return any(start < position < end for start, end in spans)


def is_table(type_text, callback):
    """Whether a return type is a callback table: a std::function, or a type naming a callback type."""
    return bool(re.search(r"\bstd::function\b", type_text)) or any(
        name in callback for name in re.findall(IDENT, type_text))


def accessors(tree, callback):
    """{relative path: [(line, name, type)]} of every hook accessor: its declaration, or its definition
    where no file declares it."""
    declared, defined = {}, {}
    for relative, code in tree:
        spans = record_bodies(code)
        for match in ACCESSOR.finditer(code):
            type_text, name, end = match.group(1), match.group(2), match.group(3)
            if type_text == "return" or not is_table(type_text, callback):
                continue
            # Inside a class only a static member function is a global; another is the object's own.
            if in_record(spans, match.start()) and not match.group(0).lstrip().startswith("static"):
                continue
            short = name.split("::")[-1]
            line = code.count("\n", 0, match.start(2)) + 1
            entry = (line, short + "()", re.sub(r"\s+", " ", type_text))
            (declared if end == ";" else defined).setdefault(short, []).append((relative, entry))
    found = {}
    for short, places in list(declared.items()) + [(s, p) for s, p in defined.items() if s not in declared]:
        for relative, entry in places:
            found.setdefault(relative, []).append(entry)
    return {relative: sorted(entries) for relative, entries in sorted(found.items())}


def scan(root):
    """{relative path: [(line, name, type)]} of every file declaring a hook accessor."""
    tree = [(relative, code_only(text)) for relative, text in source_files(root)]
    looked_at = [(relative, code) for relative, code in tree if not relative.startswith(SKIPPED_FOLDERS)]
    return accessors(looked_at, tables_of(tree))


def main():
    root, known = check_arguments(__doc__, "file of source files whose accessors are known and being moved")
    return report_by_file(scan(root), known, "keeps callbacks in a global: ",
                          lambda a: f"{a[0]}: hook accessor: {a[1]} returns {a[2]}&", "a hook accessor",
                          "no global table of callbacks: every link arrives as a port")


if __name__ == "__main__":
    sys.exit(main())
