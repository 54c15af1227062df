#!/usr/bin/env python3
"""The shared-write check on a small tree: each kind of write outside the mechanisms caught with its file,
line and kind (a record read before a question or before the write's transaction began among them); the
mechanisms, reads, comments, strings and other objects' members not; the store's own
statements not, its settings key without a baseline all the same; the writer itself not; a clean tree
passes."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import runner  # noqa: E402

run = runner("shared_writes.py")

CAUGHT = "area/caught.cpp"


class SharedWrites(unittest.TestCase):
    def test_every_kind_of_write_outside_the_mechanisms_is_listed_by_file_line_and_kind(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        expected = [
            f"{CAUGHT}:4: sql: UPDATE F顧客",
            f"{CAUGHT}:5: sql: INSERT INTO M町村",
            f"{CAUGHT}:6: record: Kokyaku_Access(ModeWrite",
            f"{CAUGHT}:7: record: Sharyo_Access(1",
            f"{CAUGHT}:8: record: JobRow_Write",
            f"{CAUGHT}:9: ini: WritePrivateProfileString",
            f"{CAUGHT}:10: ini: FileWrite without baseline or plan",
            f"{CAUGHT}:11: ini: FileWrite without baseline or plan",
            f"{CAUGHT}:12: ini: DeleteProfileKey",
        ]
        for line in expected:
            self.assertIn(line, out)
        self.assertEqual(out.count(f"{CAUGHT}:"), len(expected), out)
        # A record read in one function and written in another; read, then the clerk asked; read before the
        # write's transaction began.
        self.assertIn("area/elsewhere.cpp:9: record: Index_Access(ModeWrite", out)
        self.assertIn("area/elsewhere.cpp:20: record: Sagyo_Access(ModeWrite", out)
        self.assertIn("area/elsewhere.cpp:29: record: Index_Access(1", out)
        self.assertEqual(out.count("area/elsewhere.cpp:"), 3, out)

    def test_the_mechanisms_reads_and_what_only_looks_like_a_write_are_not_listed(self):
        code, out = run(TREE)
        self.assertNotIn("area/kept.cpp", out)
        self.assertNotIn("platform/ini/", out)

    def test_the_store_writes_its_tables_but_no_settings_key_without_a_baseline(self):
        code, out = run(TREE)
        self.assertIn("store/accessor.cpp:7: ini: WritePrivateProfileString", out)
        self.assertEqual(out.count("store/accessor.cpp:"), 1, out)

    def test_a_tree_on_the_mechanisms_passes(self):
        code, out = run(os.path.join(TREE, "clean"))
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
