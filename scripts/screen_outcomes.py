#!/usr/bin/env python3
"""Lists every screen that neither applies an outcome nor says why it has no command, and fails on one.

A screen is a class of a widget file (under a ui/ folder or named after a Form) that derives from the
screen base (`Screen`, lmstool/ui/screen.h), directly or through a base of its own. Its commands answer
with a ScreenOutcome, which it hands to Screen::applyOutcome; so a screen applies an outcome in one of its
files (its header and the files that define its functions, `Name::…`) or in those of a base of its own
that does (a base of other screens is looked at in them). A screen without a command says so in one line of its header, a comment beginning
"No command:" and giving the reason:

    // No command: it only shows the month's reservations; a day's click opens the day's screen.

A bare "No command:" gives no reason and does not count. Names count as code: not in a comment or a
string (the line saying why is a comment, and is read as one).

    screen_outcomes.py [--known FILE] SOURCE_ROOT

Each screen is reported under its header and its name ("masters/ui/CarMstForm.h CarMstForm").

--known names a file of such screens (one per line, # for a comment) known to be moved onto the outcome:
they are listed but do not fail. A listed screen that applies an outcome or says why not now is reported
too, so that its line is taken out.
"""

import re
import sys

from source_tree import (bracketed, check_arguments, code_only, file_of_named, is_widget_file,
                         report_by_file, source_files)

IDENT = r"[A-Za-z_]\w*"
CLASS = re.compile(rf"\bclass\s+({IDENT})\s*(?:final\s*)?:\s*([^{{;]*)\{{")
BASE = re.compile(rf"(?:public|protected|private)?\s*(?:{IDENT}::)*({IDENT})")
SCREEN_BASE = "Screen"
APPLIES = re.compile(r"\bapplyOutcome\s*\(")
DEFINITION = re.compile(rf"\b({IDENT})::~?{IDENT}\s*\([^;{{}}]*\)[^;{{}}()]*\{{")
NO_COMMAND = re.compile(r"^\s*//\s*No command:\s*\S.{8,}")


def scan(root):
    """{header: [(line, screen)]} of the screens that neither apply an outcome nor say why not."""
    widget = {relative: text for relative, text in source_files(root, is_widget_file)}
    classes = {}  # name: (header, line, [bases], says why it has no command)
    applying = set()
    for relative, text in widget.items():
        code = code_only(text)
        if relative.endswith(".h"):
            lines = text.split("\n")
            for match in CLASS.finditer(code):
                bases = [BASE.match(part.strip()).group(1) for part in match.group(2).split(",")
                         if BASE.match(part.strip())]
                line = code.count("\n", 0, match.start()) + 1
                said = any(NO_COMMAND.match(lines[n]) for n in range(max(0, line - 6), line))
                classes[match.group(1)] = (relative, line, bases, said)
        # The class whose function applies an outcome: a function defined as Name::function, or inline in
        # the class's own body.
        for match in DEFINITION.finditer(code):
            if APPLIES.search(bracketed(code, match.end() - 1)):
                applying.add(match.group(1))
        for match in CLASS.finditer(code):
            if APPLIES.search(bracketed(code, match.end() - 1)):
                applying.add(match.group(1))

    def is_screen(name, seen=()):
        if name == SCREEN_BASE:
            return True
        if name not in classes or name in seen:
            return False
        return any(is_screen(base, seen + (name,)) for base in classes[name][2])

    def applies(name, seen=()):
        if name in applying:
            return True
        if name not in classes or name in seen:
            return False
        return any(base != SCREEN_BASE and applies(base, seen + (name,)) for base in classes[name][2])

    # A base of other screens is looked at in them: they are what is opened.
    bases_of_others = {base for (_, _, bases, _) in classes.values() for base in bases}
    found = {}
    for name, (header, line, bases, said) in sorted(classes.items()):
        if name == SCREEN_BASE or name in bases_of_others or not is_screen(name) or said or applies(name):
            continue
        found.setdefault(f"{header} {name}", []).append((line, name))
    return found


def main():
    root, known = check_arguments(__doc__, "file of widget headers whose screens are being moved")
    return report_by_file(scan(root), known, "a screen that applies no outcome and says not why: ",
                          lambda item: f"{item[0]}: {item[1]}", "such a screen",
                          "every screen applies its outcomes or says why it has no command",
                          file_of_named)


if __name__ == "__main__":
    sys.exit(main())
