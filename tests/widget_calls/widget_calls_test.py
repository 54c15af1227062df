#!/usr/bin/env python3
"""The widget-call check on a small tree: each kind of call in a widget file, what is no call, what is no
widget file, a known list, and an accessor declared after the check was written."""

import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import known_file, runner  # noqa: E402

run = runner("widget_calls.py")

SHOWN = "area/ui/ShownForm.cpp"
PARTS = "area/ui/shown_parts.h"
FLOW_FORM = "area/PrintFormFlow.cpp"
OUTSIDE = "area/ui/OutsideForm.cpp"
COMPANION = "area/ui/CompanionForm.cpp"


class WidgetCalls(unittest.TestCase):
    def test_every_kind_of_call_is_listed_by_file_line_and_kind(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        expected = [
            f"{SHOWN}:7: message box: Msg_Exclamation:",
            f"{SHOWN}:11: store: Thing_Access:",
            f"{SHOWN}:12: printer: usePrinterTarget:",
            f"{SHOWN}:13: printer: Printer_Select:",
            f"{SHOWN}:16: store: dao::DaoError:",
            f"{SHOWN}:17: store: ThingError:",
            f"{SHOWN}:19: mail: MailTransport:",
            f"{SHOWN}:21: line: CommPort_Open:",
            f"{SHOWN}:22: store: AllDB_Close:",
            f"{PARTS}:5: store: dao::Database:",
            f"{PARTS}:6: line: SerialPort:",
            f"{PARTS}:7: printer: PrintDevice:",
            f"{PARTS}:8: store: ThingState:",
            f"{PARTS}:8: store: storeState:",
            f"{FLOW_FORM}:5: printer: usePrinterTarget:",
        ]
        for line in expected:
            self.assertIn(line, out)
        self.assertIn(f"calls in a widget file: {SHOWN}", out)

    def test_programs_the_registry_and_files_are_listed(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        expected = [
            f"{OUTSIDE}:7: program: startDetached:",
            f"{OUTSIDE}:8: registry: SaveSetting:",
            f"{OUTSIDE}:9: file: QFile:",
            f"{OUTSIDE}:10: file: QFile::exists:",
            f"{OUTSIDE}:10: file: QFileInfo::exists:",
            f"{OUTSIDE}:11: file: Baseline:",
            f"{OUTSIDE}:12: file: WriteProfileKeys:",
            f"{OUTSIDE}:13: program: QProcess::execute:",
            f"{COMPANION}:5: program: ExtProcess_Run:",
            f"{COMPANION}:6: program: LinkProg_Photo:",
        ]
        for line in expected:
            self.assertIn(line, out)
        # A path made from a text is no file operation; a baseline held, handed over or built empty is a
        # value, not the reading of the file that takes one.
        self.assertNotIn(": file: QDir::cleanPath:", out)
        for number in range(16, 24):
            self.assertNotIn(f"{OUTSIDE}:{number}:", out)
        # Of the headers that declare the program's own starts only those names count.
        for number in range(7, 11):
            self.assertNotIn(f"{COMPANION}:{number}:", out)

    def test_what_is_no_call_is_not_listed(self):
        code, out = run(TREE)
        # A plain record, an enumeration's value, a constant, a constexpr helper, a value helper, a
        # member of another object or class, a name in a comment, a string or an #include, a
        # helper of a namespace the file does not use, and the status line, which is no message box.
        self.assertNotIn("area/ui/quiet.cpp", out)
        self.assertNotIn(f"{SHOWN}:9:", out)
        self.assertNotIn(f"{SHOWN}:1:", out)
        self.assertEqual(out.count(f"{SHOWN}:7:"), 1, out)

    def test_the_screen_base_the_widget_library_and_the_logic_are_no_widget_files(self):
        code, out = run(TREE)
        for path in ("lmstool/ui/screen.cpp", "controls/MsgBoxForm.cpp", "area/flow.cpp"):
            self.assertNotIn(path, out)

    def test_a_known_file_is_listed_without_failing(self):
        cases = [
            ([SHOWN, PARTS, FLOW_FORM, OUTSIDE, COMPANION], 0, f"known, to be moved: {SHOWN}"),
            ([SHOWN, PARTS, OUTSIDE, COMPANION], 1, f"calls in a widget file: {FLOW_FORM}"),
            ([SHOWN, PARTS, FLOW_FORM, OUTSIDE, COMPANION, "# a comment", "area/ui/Closed.h"], 0,
             "listed as known but without a call now (take the line out): area/ui/Closed.h"),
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

    def test_a_store_function_declared_later_is_caught_from_its_header(self):
        with tempfile.TemporaryDirectory() as root:
            tree = os.path.join(root, "src")
            shutil.copytree(TREE, tree)
            with open(os.path.join(tree, "area", "ui", "quiet.cpp"), "a", encoding="utf-8") as widget:
                widget.write("void Quiet_Later()\n{\n    Later_Access(0);\n}\n")
            code, out = run(tree)
            self.assertNotIn("Later_Access", out)
            with open(os.path.join(tree, "store", "later.h"), "w", encoding="utf-8") as header:
                header.write("#pragma once\nnamespace lm\n{\nint Later_Access(int mode);\n}\n")
            code, out = run(tree)
            self.assertEqual(code, 1, out)
            self.assertIn("area/ui/quiet.cpp:25: store: Later_Access:", out)

    def test_a_tree_without_calls_passes(self):
        code, out = run(os.path.join(TREE, "lmstool"))
        self.assertEqual(code, 0, out)
        self.assertIn("no message box, store, printer, line, mail, program, registry or file call in a widget file",
                      out)


if __name__ == "__main__":
    unittest.main()
