#!/usr/bin/env python3
"""The shared-write check on a small tree: each kind of write outside the accepted forms caught with its
file, line and kind (a record read before a question or before the write's transaction began among them,
and each blind spot the check once had: a JobRow_Update change that sets a value loaded at opening, a
JobRow_Save whose base is not the shown row, a shared file written whole, a write mode in a variable, an
X_Stored read of another table taken as the re-read, the store writing a record it did not read again, an
exchange file's refusal dropped, a change handed on through a function); the accepted forms, reads,
comments, strings and other objects' members not; a clean tree passes. The table of save cases: a save
without a row fails, a listed unproven save does not, a row naming no save fails, a name two files give a
save is proven only by a row naming its file; a listed unproven line whose saves are all proven (a bare name
among them proven by a row naming its file) or that names no save is reported; the known list."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
TABLE = os.path.join(HERE, "table")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import known_file, runner  # noqa: E402

run = runner("shared_writes.py")

CAUGHT = "area/caught.cpp"
CLEAN = os.path.join(TREE, "clean")
TWINS = os.path.join(HERE, "twins")


class SharedWrites(unittest.TestCase):
    def test_every_kind_of_write_outside_the_accepted_forms_is_listed_by_file_line_and_kind(self):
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
            # The blind spots, each planted once.
            f"{CAUGHT}:20: update: now.検査時走行距離[slot] = st.EditMileage",
            f"{CAUGHT}:29: base: JobRow_Save(s.opened.hoken",
            f"{CAUGHT}:35: file: QSaveFile f",
            f"{CAUGHT}:37: file: g.open to write",
            f"{CAUGHT}:44: record: Sharyo_Access(mode",
            f"{CAUGHT}:48: record: Sharyo_Access(mode",
            f"{CAUGHT}:57: record: Index_Access(ModeWrite",
            f"{CAUGHT}:64: exchange: WriteExchangeFile report dropped",
            f"{CAUGHT}:74: update: rec.受注番号 = job.orderNo",
            f"{CAUGHT}:81: update: now handed to fillItems (area/caught.cpp), which sets a value from outside the row",
            f"{CAUGHT}:91: file: File_SaveWhole",
            f"{CAUGHT}:97: base: JobRow_Save(s.opened.kensa",
            f"{CAUGHT}:104: update: row.使用本拠地 = s.loadedBase",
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

    def test_the_accepted_forms_reads_and_what_only_looks_like_a_write_are_not_listed(self):
        code, out = run(TREE)
        self.assertNotIn("area/kept.cpp", out)
        self.assertNotIn("platform/ini/", out)

    def test_the_store_writes_its_tables_but_no_record_unread_and_no_settings_key_without_a_baseline(self):
        code, out = run(TREE)
        self.assertIn("store/accessor.cpp:7: ini: WritePrivateProfileString", out)
        self.assertIn("store/accessor.cpp:13: record: Yoyaku_Access(ModeWrite", out)
        self.assertEqual(out.count("store/accessor.cpp:"), 2, out)
        self.assertNotIn("store/job_rows.h", out)

    def test_a_tree_on_the_accepted_forms_passes(self):
        code, out = run(CLEAN)
        self.assertEqual(code, 0, out)

    def test_a_finding_on_the_known_list_is_reported_not_failed_and_a_mended_one_is_named(self):
        known = known_file([f"{CAUGHT} {kind}" for kind in ("sql", "record", "ini", "update", "base", "file",
                                                            "exchange")] +
                           ["area/elsewhere.cpp record", "store/accessor.cpp ini", "store/accessor.cpp record",
                            "area/kept.cpp update"])
        code, out = run("--known", known, TREE)
        self.assertEqual(code, 0, out)
        self.assertIn("(known, being mended)", out)
        self.assertIn("take the line out): area/kept.cpp update", out)

    def test_every_save_function_has_a_case_in_the_table(self):
        code, out = run("--table", os.path.join(TABLE, "cases.cpp"), CLEAN)
        self.assertEqual(code, 0, out)
        self.assertIn("proven: flow.cpp: save", out)

    def test_a_save_without_a_case_fails_unless_it_is_listed_as_unproven(self):
        code, out = run("--table", os.path.join(TABLE, "empty.cpp"), CLEAN)
        self.assertEqual(code, 1, out)
        self.assertIn("a save without a case in the table: flow.cpp: save", out)
        code, out = run("--table", os.path.join(TABLE, "empty.cpp"), "--unproven", known_file(["save"]), CLEAN)
        self.assertEqual(code, 0, out)
        self.assertIn("unproven, its case still to be written: flow.cpp: save", out)
        code, out = run("--table", os.path.join(TABLE, "cases.cpp"), "--unproven", known_file(["save"]), CLEAN)
        self.assertIn("listed as unproven but its case is in the table (take the line out): save", out)
        # The bare name of a save that a row proves by its file, and a name no save has, are done with too.
        code, out = run("--table", os.path.join(TABLE, "cases_named.cpp"), "--unproven",
                        known_file(["save", "Gone_Save"]), CLEAN)
        self.assertEqual(code, 0, out)
        self.assertIn("proven: flow.cpp: save", out)
        self.assertIn("listed as unproven but its case is in the table (take the line out): save", out)
        self.assertIn("listed as unproven but no save has that name (take the line out): Gone_Save", out)

    def test_a_name_two_files_give_a_save_is_proven_only_by_a_case_naming_its_file(self):
        code, out = run("--table", os.path.join(TABLE, "twins_bare.cpp"), TWINS)
        self.assertEqual(code, 1, out)
        self.assertIn("a save without a case in the table: a/flow.cpp: save", out)
        self.assertIn("a save without a case in the table: b/flow.cpp: save", out)
        self.assertIn("a case names save, which several files give a save: name it with its file", out)
        code, out = run("--table", os.path.join(TABLE, "twins_named.cpp"), TWINS)
        self.assertEqual(code, 0, out)
        self.assertIn("save functions: 2, with a case in the table: 2", out)
        code, out = run("--table", os.path.join(TABLE, "empty.cpp"), "--unproven", known_file(["a/flow.cpp:save"]),
                        TWINS)
        self.assertEqual(code, 1, out)
        self.assertIn("unproven, its case still to be written: a/flow.cpp: save", out)
        self.assertIn("a save without a case in the table: b/flow.cpp: save", out)

    def test_a_case_that_names_no_save_fails(self):
        code, out = run("--table", os.path.join(TABLE, "stray.cpp"), CLEAN)
        self.assertEqual(code, 1, out)
        self.assertIn("a case of the table names no save function: Gone_Save", out)


if __name__ == "__main__":
    unittest.main()
