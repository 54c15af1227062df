#!/usr/bin/env python3
"""The hook-table check on a small tree: a global table of callbacks is found, free or a class's static
member, through a std::function, an alias of one, a container of them or a struct holding one (directly or
through a member); a const accessor, an object's own member, a pointer, a function parameter, comments,
strings and the platform layer are not; and a known list."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import known_file, runner  # noqa: E402

run = runner("hook_tables.py")

HOOKS_H = "area/area_hooks.h"
HOOKS_CPP = "area/area_hooks.cpp"
NESTED = "area/nested.h"
FORM = "area/ui/AreaForm.h"


class HookTables(unittest.TestCase):
    def test_each_kind_of_table_is_listed_by_file_and_line(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        expected = [
            f"{HOOKS_H}:7: hook accessor: areaHooks() returns AreaHooks&",
            f"{HOOKS_CPP}:13: hook accessor: stepProbe() returns std::function<void(int)>&",
            f"{NESTED}:12: hook accessor: outer() returns Outer&",
            f"{FORM}:11: hook accessor: links() returns Links&",
            f"{FORM}:15: hook accessor: picker() returns Picker&",
            f"{FORM}:16: hook accessor: windows() returns std::array<Picker, 3>&",
        ]
        for line in expected:
            self.assertIn(line, out)
        self.assertIn(f"keeps callbacks in a global: {HOOKS_H}", out)

    def test_what_holds_no_changeable_global_callback_is_not_listed(self):
        _, out = run(TREE)
        # The definition of a declared accessor, a const accessor, an object's own member, a pointer to
        # callbacks, a function taking one, plain values, comments and strings, and the platform layer.
        for text in (f"{HOOKS_CPP}:4:", "readHooks", "own()", "pointing", "plain", "counter", "commented",
                     "quoted", "area/quiet.cpp", "runValues", "clockSource", "platform/"):
            self.assertNotIn(text, out)

    def test_a_known_file_is_listed_without_failing(self):
        every = [HOOKS_H, HOOKS_CPP, NESTED, FORM]
        cases = [
            (every, 0, f"known, to be moved: {FORM}"),
            ([HOOKS_H, HOOKS_CPP, NESTED], 1, f"keeps callbacks in a global: {FORM}"),
            (every + ["# a comment", "area/quiet.cpp"], 0,
             "listed as known but without a hook accessor now (take the line out): area/quiet.cpp"),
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

    def test_a_tree_without_tables_passes(self):
        code, out = run(os.path.join(TREE, "base"))
        self.assertEqual(code, 0, out)
        self.assertIn("no global table of callbacks: every link arrives as a port", out)


if __name__ == "__main__":
    unittest.main()
