#!/usr/bin/env python3
"""The include-cycle check on a small tree: a three-folder circle with a subfolder caught in it."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import known_file, runner  # noqa: E402

run = runner("include_cycles.py")



class IncludeCycles(unittest.TestCase):
    def test_a_circle_fails_naming_each_include_on_it(self):
        code, out = run(TREE)
        self.assertEqual(code, 1)
        self.assertIn("include cycle: a -> b -> c -> a", out)
        self.assertIn('a/x.h:3 includes "b/y.h"', out)
        self.assertIn('c/z.cpp:1 includes "a/x.h"', out)
        # The subfolder that closes a second circle through b.
        self.assertIn('also c/d/w.h:2 includes "b/y.h"', out)
        # A folder's own headers and headers outside the tree are no edges.
        self.assertNotIn("a/own.h", out)
        self.assertNotIn("generated_elsewhere", out)

    def test_known_folders_pass_only_when_they_hold_the_whole_circle(self):
        cases = [
            (["a", "b", "c"], 0, "known, to be mended: a -> b -> c -> a"),
            (["a", "b"], 1, "include cycle: a -> b -> c -> a"),
            (["a", "b", "c", "gone"], 0, "without a cycle now (take the line out): gone"),
        ]
        for lines, expected, text in cases:
            with self.subTest(known=lines):
                path = known_file(lines)
                try:
                    code, out = run("--known", path, TREE)
                finally:
                    os.unlink(path)
                self.assertEqual(code, expected, out)
                self.assertIn(text, out)

    def test_a_tree_without_circles_passes(self):
        code, out = run(os.path.join(TREE, "c"))
        self.assertEqual(code, 0, out)
        self.assertIn("no include cycle between folders", out)


if __name__ == "__main__":
    unittest.main()
