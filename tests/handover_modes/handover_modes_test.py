#!/usr/bin/env python3
"""The hand-over mode check on a small tree: a hand-over's int mode (and an int …Mode) and a Screen_Opening
function taking the mode as an int are found, each under its header and name; a mode that is an enumeration, an int member of another name,
an int mode of a struct that is no hand-over, a widget file, comments and strings are not, and a known
list."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import run_known, runner  # noqa: E402

run = runner("handover_modes.py")

HEADER = "base/screen_handover.h"


class HandoverModes(unittest.TestCase):
    def test_a_mode_handed_as_a_number_is_listed_by_file_and_line(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        for line in (f"{HEADER}:6: hand-over mode: IntakeOpen::mode",
                     f"{HEADER}:11: hand-over mode: SheetOpen::bookMode",
                     f"{HEADER}:22: opening mode: Screen_OpeningInMode",
                     f"{HEADER}:24: hand-over mode: ModeOpen<int>"):
            self.assertIn(line, out)
        self.assertIn(f"hands a screen its mode as a number: {HEADER} IntakeOpen::mode", out)

    def test_an_enumerated_mode_and_other_numbers_are_not_listed(self):
        code, out = run(TREE)
        for text in (":7:", ":10:", ":12:", ":16:", ":17:", ":20:", ":23:", ":25:", "area/ui/", "quiet/"):
            self.assertNotIn(text, out)

    def test_a_known_header_is_listed_without_failing(self):
        modes = [f"{HEADER} IntakeOpen::mode", f"{HEADER} SheetOpen::bookMode", f"{HEADER} ModeOpen<int>",
                 f"{HEADER} Screen_OpeningInMode"]
        cases = [
            (modes, 0, f"known, to be moved: {HEADER} IntakeOpen::mode"),
            (modes + ["# a comment", "quiet/chart_open.h ChartOpen::mode"], 0,
             "listed as known but without a mode as a number now (take the line out): "
             "quiet/chart_open.h ChartOpen::mode"),
            # A new mode as a number in a header whose other modes are known fails.
            (modes[:3], 1, f"hands a screen its mode as a number: {HEADER} Screen_OpeningInMode"),
        ]
        for lines, expected, text in cases:
            with self.subTest(known=lines):
                code, out = run_known(run, lines, TREE)
                self.assertEqual(code, expected, out)
                self.assertIn(text, out)

    def test_a_tree_with_enumerated_modes_passes(self):
        code, out = run(os.path.join(TREE, "quiet"))
        self.assertEqual(code, 0, out)
        self.assertIn("every mode a screen is handed is an enumeration", out)


if __name__ == "__main__":
    unittest.main()
