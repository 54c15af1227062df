#!/usr/bin/env python3
"""Lists every mode a screen is handed as a bare number, and fails on one.

What a screen is opened with is its typed hand-over (base/screen_handover.h); the mode it opens in is an
enumeration of the screen's own (IntakeMode::NumberChange), so that a mode the screen does not have cannot
be handed and the meaning of each is in its name, not in a comment beside an int. What counts, in a header
that is no widget file:

    hand-over mode   a member of a hand-over (a struct whose name ends in Open, HandOver, Handover or
                     HandOff) declared `int` whose name is or ends in mode / Mode (int mode, int bookMode)
    opening mode     a function that opens a screen (its name begins with Screen_Opening) taking the mode
                     as `int`

Names count as code: not in a comment or a string.

    handover_modes.py [--known FILE] SOURCE_ROOT

--known names a file of headers (paths from the source root, one per line, # for a comment) whose modes
are known and being made enumerations: they are listed but do not fail. A listed header without one any
more is reported too, so that its line is taken out.
"""

import re
import sys

from source_tree import check_arguments, code_only, findings, is_widget_file, report_by_file

IDENT = r"[A-Za-z_]\w*"
HANDOVER = re.compile(rf"\bstruct\s+({IDENT}(?:Open|HandOver|Handover|HandOff))\s*(?::[^{{;]*)?\{{")
INT_MODE = re.compile(rf"\bint\s+((?:{IDENT})?(?:mode|Mode))\b")
OPENING = re.compile(rf"\b(Screen_Opening\w*)\s*\(([^;{{)]*)\)")


def body_at(code, opening):
    depth = 0
    for position in range(opening, len(code)):
        depth += {"{": 1, "}": -1}.get(code[position], 0)
        if depth == 0:
            return opening + 1, position
    return opening + 1, len(code)


def modes_in(text):
    """[(line, kind, what)] of one header's modes handed as numbers."""
    code = code_only(text)
    found = []
    for match in HANDOVER.finditer(code):
        start, end = body_at(code, match.end() - 1)
        for member in INT_MODE.finditer(code, start, end):
            line = code.count("\n", 0, member.start()) + 1
            found.append((line, "hand-over mode", f"{match.group(1)}::{member.group(1)}"))
    for match in OPENING.finditer(code):
        if INT_MODE.search(match.group(2)):
            line = code.count("\n", 0, match.start()) + 1
            found.append((line, "opening mode", f"{match.group(1)}(…int mode…)"))
    return sorted(set(found))


def scan(root):
    return findings(root, lambda relative: relative.endswith(".h") and not is_widget_file(relative),
                    lambda relative, text: modes_in(text))


def main():
    root, known = check_arguments(__doc__, "file of headers whose modes are being made enumerations")
    return report_by_file(scan(root), known, "hands a screen its mode as a number: ",
                          lambda item: f"{item[0]}: {item[1]}: {item[2]}", "a mode as a number",
                          "every mode a screen is handed is an enumeration")


if __name__ == "__main__":
    sys.exit(main())
