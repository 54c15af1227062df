#!/usr/bin/env python3
"""The screen-end check on a small tree: an end enumeration and a close flag of the logic are found, and a
use of the globals a vehicle was handed over through in any file; the screen outcome's own end, a widget's
closing state, names that only look alike, comments, strings and the platform layer are not, and a known
list."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import known_file, runner  # noqa: E402

run = runner("screen_ends.py")

FLOW_H = "area/area_flow.h"
FLOW_CPP = "area/area_flow.cpp"
FORM = "area/ui/AreaForm.cpp"
ANSWERS = "area/area_answers.h"


class ScreenEnds(unittest.TestCase):
    def test_end_enumerations_and_close_flags_are_listed_by_file_and_line(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        expected = [
            f"{FLOW_H}:4: end enumeration: SaveEnd {{Go, Stay, Close}}",
            f"{FLOW_H}:5: end enumeration: PrintRun {{Done, Closed, Failed}}",
            f"{FLOW_H}:9: close flag: closeRequest",
            f"{FLOW_H}:10: close flag: minimised",
            f"{FLOW_H}:13: close flag: Area_Closes()",
            f"{FLOW_H}:16: close flag: unload",
            f"{FLOW_CPP}:6: close flag: close",
            f"{FLOW_CPP}:8: global hand-over: CurCarId",
            f"{FLOW_CPP}:9: global hand-over: LastCarId",
            f"{FORM}:4: end enumeration: WidgetEnd {{Stay, Close}}",
            f"{FORM}:8: global hand-over: CurCarId",
            f"{FORM}:9: global hand-over: ExtExitCode",
        ]
        for line in expected:
            self.assertIn(line, out)
        self.assertIn(f"ends a screen otherwise than by its outcome: {FLOW_H}", out)

    def test_a_value_documented_as_closing_the_screen_is_listed(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        for line in (f"{ANSWERS}:6: close answer: Written",
                     f"{ANSWERS}:10: close answer: bool readFailed = false;",
                     f"{ANSWERS}:15: close answer: bool Area_Read(int kind);",
                     f"{ANSWERS}:17: close answer: ScreenOutcome<> Area_Print(int kind,"):
            self.assertIn(line, out)
        # An outcome may say that it closes; a value that does not close is no answer.
        for number in (7, 11, 19, 21):
            self.assertNotIn(f"{ANSWERS}:{number}:", out)

    def test_what_does_not_end_a_screen_is_not_listed(self):
        code, out = run(TREE)
        # The outcome's own end, a result without a closing value, a flag named otherwise, a question
        # whether the screen may close, a parameter the rule is handed, comments and strings, a widget's own closing state, and the
        # platform layer.
        for text in ("base/screen_outcome.h", "Found", "selected", "Area_MayClose", "CommentEnd",
                     "StringEnd", "minimized", f"{FLOW_H}:18:", f"{FLOW_H}:19:", "area/quiet.h", "closed_", "platform/",
                     "CurCarIdDisp", "LastCarIdShown"):
            self.assertNotIn(text, out)

    def test_a_known_file_is_listed_without_failing(self):
        cases = [
            ([FLOW_H, FLOW_CPP, FORM, ANSWERS], 0, f"known, to be moved: {FLOW_H}"),
            ([FLOW_H, FORM, ANSWERS], 1, f"ends a screen otherwise than by its outcome: {FLOW_CPP}"),
            ([FLOW_H, FLOW_CPP, FORM, ANSWERS, "# a comment", "area/quiet.h"], 0,
             "listed as known but without an end now (take the line out): area/quiet.h"),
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

    def test_a_tree_without_ends_passes(self):
        code, out = run(os.path.join(TREE, "base"))
        self.assertEqual(code, 0, out)
        self.assertIn("no end enumeration and no close flag besides the screen outcome", out)


if __name__ == "__main__":
    unittest.main()
