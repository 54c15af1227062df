#!/usr/bin/env python3
"""Lists every control or menu item found by its name, and fails on one.

A screen keeps the controls it works on as members (arrays of widget pointers under the original names),
and a rule names a control by the screen's enumeration of its arrays (a Control<Array> in a
ScreenRequest), never by an object name in a string. What counts, in any file outside the widget library
(controls/):

    by name      findChild / findChildren given a name (findChild<QLabel*>("Label1_1"), findChild<QWidget*>(box)),
                 a name a widget then looks up; a call given only the child's type or Qt's search options
                 (findChildren<QLineEdit*>(), findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) walks every
                 child and does not count
    by name      a widget told from the others by its objectName() compared with a literal
                 (w->objectName() == "LvCheck1")

The screen base's own lookup of a requested control (Screen::control in lmstool/ui/screen.cpp), which maps
the typed Control<Array> onto the widget named after its array, is the one place a name is looked up, and
is not looked at. Names count as code: not in a comment.

    control_names.py [--known FILE] SOURCE_ROOT

--known names a file of source files (paths from the source root, one per line, # for a comment) whose
lookups are known and being moved to members: they are listed but do not fail. A listed file without one
any more is reported too, so that its line is taken out.
"""

import re
import sys

from source_tree import bracketed, check_arguments, code_only, findings, line_kind_name, report_by_file

SKIPPED = ("controls/",)
APPLIER = "lmstool/ui/screen.cpp"
APPLIER_FUNCTION = re.compile(r"QWidget\*\s+Screen::control\s*\(")
FIND = re.compile(r"\bfindChild(?:ren)?\s*<[^<>]*>\s*\(")
BY_TEXT = re.compile(r"\bobjectName\s*\(\s*\)\s*(?:==|!=)\s*(?:QStringLiteral\s*\(|u?\")")
SEARCH_OPTION = re.compile(r"^\s*(?:Qt::\w+\s*)?$")


def applier_span(code):
    """The span of the screen base's lookup of a requested control, which is not looked at."""
    match = APPLIER_FUNCTION.search(code)
    if not match:
        return (0, 0)
    end = code.find("\n}", match.end())
    return (match.start(), end if end >= 0 else len(code))


def lookups_in(text, relative):
    """[(line, kind, call)] of one file's lookups of a control by its name."""
    code = code_only(text, keep_quote=True)
    skip = applier_span(code) if relative == APPLIER else (0, 0)
    found = []
    for match in FIND.finditer(code):
        if skip[0] <= match.start() < skip[1]:
            continue
        given = bracketed(code, match.end() - 1)
        if SEARCH_OPTION.match(given):
            continue
        line = code.count("\n", 0, match.start()) + 1
        found.append((line, "by name", text.split("\n")[line - 1].strip()))
    for match in BY_TEXT.finditer(code):
        line = code.count("\n", 0, match.start()) + 1
        found.append((line, "by name", text.split("\n")[line - 1].strip()))
    return sorted(set(found))


def scan(root):
    return findings(root, lambda relative: not relative.startswith(SKIPPED), lambda r, t: lookups_in(t, r))


def main():
    root, known = check_arguments(__doc__, "file of source files whose lookups are being moved to members")
    return report_by_file(scan(root), known, "finds a control by its name: ",
                          line_kind_name, "a lookup",
                          "no control is found by its name")


if __name__ == "__main__":
    sys.exit(main())
