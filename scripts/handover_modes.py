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
    hand-over mode   a hand-over template whose mode is of the type it is given (ModeOpen, VehicleOpenIn)
                     given `int`

Names count as code: not in a comment or a string.

    handover_modes.py [--known FILE] SOURCE_ROOT

Each mode is reported under its header and its name ("base/screen_handover.h BookOpen::mode",
"base/screen_opening.h Screen_OpeningInMode"), so that a known list excuses that mode alone and a new one in
the same header fails.

--known names a file of such modes (one per line, # for a comment) known and being made enumerations: they
are listed but do not fail. A listed mode that is an enumeration now is reported too, so that its line is
taken out.
"""

import re
import sys

from source_tree import (bracketed, by_name, check_arguments, code_only, file_of_named, findings,
                         is_widget_file, line_kind_name, report_by_file)

IDENT = r"[A-Za-z_]\w*"
HANDOVER = re.compile(rf"\bstruct\s+({IDENT}(?:Open|HandOver|Handover|HandOff))\s*(?::[^{{;]*)?\{{")
INT_MODE = re.compile(rf"\bint\s+((?:{IDENT})?(?:mode|Mode))\b")
OPENING = re.compile(rf"\b(Screen_Opening\w*)\s*\(([^;{{)]*)\)")
INT_ARGUMENT = re.compile(rf"\b({IDENT}(?:Open|OpenIn|HandOver|Handover|HandOff))\s*<\s*int\s*>")


def modes_in(text):
    """[(line, kind, what)] of one header's modes handed as numbers."""
    code = code_only(text)
    found = []
    for match in HANDOVER.finditer(code):
        start = match.end()
        for member in INT_MODE.finditer(code, start, start + len(bracketed(code, start - 1))):
            line = code.count("\n", 0, member.start()) + 1
            found.append((line, "hand-over mode", f"{match.group(1)}::{member.group(1)}"))
    for match in INT_ARGUMENT.finditer(code):
        line = code.count("\n", 0, match.start()) + 1
        found.append((line, "hand-over mode", f"{match.group(1)}<int>"))
    for match in OPENING.finditer(code):
        if INT_MODE.search(match.group(2)):
            line = code.count("\n", 0, match.start()) + 1
            found.append((line, "opening mode", match.group(1)))
    return sorted(set(found))


def scan(root):
    """{"header name": [(line, kind, name)]} of every mode handed as a number, one entry a mode."""
    return by_name(findings(root, lambda relative: relative.endswith(".h") and not is_widget_file(relative),
                            lambda relative, text: modes_in(text)))


def main():
    root, known = check_arguments(__doc__, "file of headers whose modes are being made enumerations")
    return report_by_file(scan(root), known, "hands a screen its mode as a number: ",
                          line_kind_name, "a mode as a number",
                          "every mode a screen is handed is an enumeration", file_of_named)


if __name__ == "__main__":
    sys.exit(main())
