#!/usr/bin/env python3
"""The true-names check on a small tree: names, members and paths the tree holds pass; a name or path it
does not hold is listed by page and line; commands, patterns, suffixes and the program's texts are not looked
at."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import runner  # noqa: E402

run = runner("doc_names.py")


class DocNames(unittest.TestCase):
    def test_names_the_tree_does_not_hold_are_listed(self):
        code, out = run(TREE, "PAGE.md")
        self.assertEqual(code, 1, out)
        for line in ("PAGE.md:5: not in the tree: Thing_Load", "PAGE.md:5: not in the tree: ThingEnd",
                     "PAGE.md:5: not in the tree: src/area/gone.h"):
            self.assertIn(line, out)
        self.assertEqual(out.count("not in the tree"), 3, out)

    def test_what_is_held_or_not_a_name_is_not_listed(self):
        code, out = run(TREE, "PAGE.md")
        for text in ("Thing_Save", ":3:", ":4:", ":6:", "x.Name"):
            self.assertNotIn(text, out)


if __name__ == "__main__":
    unittest.main()
