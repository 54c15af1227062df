#!/usr/bin/env python3
"""The control-name check on a small tree: a control found by its object name (a literal or a name the logic
wrote) or told by its objectName() is found, also in the screen base outside its lookup of a requested
control; a walk over every child of a type, Qt's search options, the screen base's lookup of a requested
control, the widget library and comments are not, and a known list."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import run_known, runner  # noqa: E402

run = runner("control_names.py")

FORM = "area/ui/AreaForm.cpp"
BASE = "lmstool/ui/screen.cpp"


class ControlNames(unittest.TestCase):
    def test_a_control_found_by_its_name_is_listed_by_file_and_line(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        for line in (f"{FORM}:5: by name:", f"{FORM}:7: by name:", f"{FORM}:9: by name:",
                     f"{FORM}:11: by name:", f"{BASE}:13: by name:"):
            self.assertIn(line, out)
        self.assertIn(f"finds a control by its name: {FORM}", out)

    def test_a_walk_over_children_and_the_requested_controls_lookup_are_not_listed(self):
        code, out = run(TREE)
        for line in (f"{FORM}:13:", f"{FORM}:15:", f"{FORM}:17:", f"{BASE}:6:", "controls/", "quiet/"):
            self.assertNotIn(line, out)

    def test_a_known_file_is_listed_without_failing(self):
        cases = [
            ([FORM, BASE], 0, f"known, to be moved: {FORM}"),
            ([FORM, BASE, "# a comment", "quiet/QuietForm.cpp"], 0,
             "listed as known but without a lookup now (take the line out): quiet/QuietForm.cpp"),
            ([FORM], 1, f"finds a control by its name: {BASE}"),
        ]
        for lines, expected, text in cases:
            with self.subTest(known=lines):
                code, out = run_known(run, lines, TREE)
                self.assertEqual(code, expected, out)
                self.assertIn(text, out)

    def test_a_tree_without_lookups_passes(self):
        code, out = run(os.path.join(TREE, "quiet"))
        self.assertEqual(code, 0, out)
        self.assertIn("no control is found by its name", out)


if __name__ == "__main__":
    unittest.main()
