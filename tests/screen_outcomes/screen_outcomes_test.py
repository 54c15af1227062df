#!/usr/bin/env python3
"""The screen-outcome check on a small tree: a screen whose files apply no outcome and whose header says not
why it has no command is found, also one whose reason is empty or whose base applies none; a screen that
applies one, that says why in a line, whose base applies one, a base of other screens and a class that is
no screen are not, and a known list."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import run_known, runner  # noqa: E402

run = runner("screen_outcomes.py")

HEADER = "area/ui/AreaForm.h"
PRINTS = "area/ui/PrintForms.h"


class ScreenOutcomes(unittest.TestCase):
    def test_a_screen_without_an_outcome_or_a_reason_is_listed(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        for line in (f"{HEADER}:15: BareForm", f"{HEADER}:19: SilentForm", f"{PRINTS}:16: SheetTwoForm"):
            self.assertIn(line, out)
        self.assertIn(f"a screen that applies no outcome and says not why: {HEADER} BareForm", out)

    def test_a_screen_applying_or_saying_why_is_not_listed(self):
        code, out = run(TREE)
        for name in ("AreaForm", "ShownForm", "AskForm", "SheetBase", "SheetOneForm", "PlainBase", "quiet/"):
            self.assertNotIn(f": {name}\n", out)
            self.assertNotIn(name + "\n", out.replace(": SheetTwoForm\n", ""))

    def test_a_known_header_is_listed_without_failing(self):
        each = [f"{HEADER} BareForm", f"{HEADER} SilentForm", f"{PRINTS} SheetTwoForm"]
        cases = [
            (each, 0, f"known, to be moved: {HEADER} BareForm"),
            (each + ["# a comment", "quiet/ui/QuietForm.h QuietForm"], 0,
             "listed as known but without such a screen now (take the line out): quiet/ui/QuietForm.h QuietForm"),
            # Known one by one: a new screen in a header whose other screens are known fails.
            (each[1:], 1, f"a screen that applies no outcome and says not why: {HEADER} BareForm"),
        ]
        for lines, expected, text in cases:
            with self.subTest(known=lines):
                code, out = run_known(run, lines, TREE)
                self.assertEqual(code, expected, out)
                self.assertIn(text, out)

    def test_a_tree_whose_screens_all_apply_or_say_why_passes(self):
        code, out = run(os.path.join(TREE, "quiet"))
        self.assertEqual(code, 0, out)
        self.assertIn("every screen applies its outcomes or says why it has no command", out)


if __name__ == "__main__":
    unittest.main()
