#!/usr/bin/env python3
"""Lists every cast of a number read from a text (vb::Val, vb::CDbl) to an integer type, and fails on one.

Val and CDbl give a double: a text of "99999999999" or "1e300" is a double far beyond an int, and a cast of such a
double to an integer type is undefined. A text becomes a whole number through the checked readers of
platform/vb: WholeIn(text, lo, hi) for a text from outside the program (the column's range, refused or
defaulted with its message) and ValWholeIn / ValInt for a text of the program's own (a tag, a code it
formatted, digits of a digits-only field). What counts as a cast:

    functional cast   int(vb::Val(…)), int32_t(…), qint64(…), uint8_t(…), long(…) and the other integer types
    static_cast       static_cast<int>(vb::Val(…)) and the other integer types
    C-style cast      (int)vb::Val(…), (qint64) vb::Val(…), (int)(vb::Val(…))
    rounding          qRound(vb::Val(…)), qRound64, std::lround, llround, lrint, llrint (an integer out of a
                      double, undefined or unspecified beyond the range in the same way)

Val and CDbl count written as vb::Val, vb::CDbl or, inside the vb namespace, without it. Names count as code: not in a comment or a
string. A conversion of the double that throws on overflow (vb::CLng, vb::CInt) is checked and not listed.

    unchecked_casts.py [--known FILE] SOURCE_ROOT

--known names a file of source files (paths from the source root, one per line, # for a comment) whose
casts are known and being moved: they are listed but do not fail. A listed file without one any more is
reported too, so that its line is taken out.
"""

import re
import sys

from source_tree import check_arguments, code_only, findings, report_by_file

INTEGER_TYPES = (r"(?:unsigned\s+|signed\s+)?(?:long\s+long|long|short|int|char)|"
                 r"(?:std::)?u?int(?:8|16|32|64)_t|q(?:u)?int(?:8|16|32|64)|(?:std::)?size_t|qsizetype|"
                 r"(?:std::)?ptrdiff_t|qlonglong|qulonglong|uint|ulong|ushort|uchar")
VAL = r"(?:\bvb\s*::\s*|(?<![\w:.>])\s*)(?:Val|CDbl)\s*\("
CASTS = [
    ("functional cast", re.compile(rf"(?<![\w:])(?:{INTEGER_TYPES})\s*\(\s*{VAL}")),
    ("static_cast", re.compile(rf"\bstatic_cast\s*<\s*(?:const\s+)?(?:{INTEGER_TYPES})\s*>\s*\(\s*{VAL}")),
    ("C-style cast", re.compile(rf"\(\s*(?:const\s+)?(?:{INTEGER_TYPES})\s*\)\s*(?:\(\s*)?{VAL}")),
    ("rounding", re.compile(rf"(?<![\w:])(?:qRound|qRound64|(?:std::)?l?lround|(?:std::)?l?lrint)\s*\(\s*{VAL}")),
]


def line_of(code, position):
    return code.count("\n", 0, position) + 1


def casts_in(text):
    """[(line number, kind, the cast as written)] of every integer cast of Val in one file."""
    code = code_only(text)
    found = set()
    for kind, pattern in CASTS:
        for match in pattern.finditer(code):
            written = re.sub(r"\s+", " ", match.group(0)).strip()
            found.add((line_of(code, match.start()), kind, written))
    return sorted(found)


def main():
    root, known = check_arguments(__doc__, "file of source files whose casts are known and being moved")
    found = findings(root, lambda relative: True, lambda relative, text: casts_in(text))
    return report_by_file(found, known, "casts a text's number to an integer unchecked: ",
                          lambda cast: f"{cast[0]}: {cast[1]}: {cast[2]}", "a cast",
                          "no text's number cast to an integer unchecked")


if __name__ == "__main__":
    sys.exit(main())
