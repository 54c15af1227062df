#!/usr/bin/env python3
"""The unchecked-cast check on a small tree: every integer cast of a text's number (functional, static_cast,
C-style, rounding; vb::Val, vb::CDbl and Val inside its namespace) is found by file and line; the checked readers, a
conversion that throws on overflow, a cast to double, another object's or namespace's Val, comments and
strings are not; and a known list."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import known_file, runner  # noqa: E402

run = runner("unchecked_casts.py")

READS = "area/reads.cpp"
INSIDE = "vb/inside.cpp"


class UncheckedCasts(unittest.TestCase):
    def test_every_integer_cast_of_val_is_listed_by_file_and_line(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        expected = [
            f"{READS}:6: functional cast: int(vb::Val(",
            f"{READS}:10: functional cast: qint64(vb::Val(",
            f"{READS}:14: static_cast: static_cast<int>(vb::Val(",
            f"{READS}:18: C-style cast: (int)vb::Val(",
            f"{READS}:22: functional cast: uint8_t(vb::Val(",
            f"{READS}:26: rounding: qRound(vb::Val(",
            f"{READS}:30: rounding: std::lround(vb::Val(",
            f"{READS}:34: static_cast: static_cast<unsigned long long>(vb::Val(",
            f"{READS}:38: functional cast: qint64(vb::CDbl(",
            f"{READS}:42: C-style cast: (short)(vb::Val(",
            f"{INSIDE}:6: functional cast: int32_t(Val(",
        ]
        for line in expected:
            self.assertIn(line, out)
        self.assertIn(f"casts a text's number to an integer unchecked: {READS}", out)

    def test_what_is_no_unchecked_cast_is_not_listed(self):
        code, out = run(TREE)
        for line in range(43, 70):
            self.assertNotIn(f"{READS}:{line}:", out)
        self.assertNotIn("clean/", out)

    def test_a_known_file_is_listed_without_failing(self):
        cases = [
            ([READS, INSIDE], 0, f"known, to be moved: {READS}"),
            ([READS], 1, f"casts a text's number to an integer unchecked: {INSIDE}"),
            ([READS, INSIDE, "# a comment", "clean/plain.cpp"], 0,
             "listed as known but without a cast now (take the line out): clean/plain.cpp"),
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

    def test_a_tree_without_casts_passes(self):
        code, out = run(os.path.join(TREE, "clean"))
        self.assertEqual(code, 0, out)
        self.assertIn("no text's number cast to an integer unchecked", out)


if __name__ == "__main__":
    unittest.main()
