#!/usr/bin/env python3
"""The screen-answer check on a small tree: a widget that switches on a rule's plan or compares its step, that
switches on a rule's enumeration, or that reads a …Outcome of the logic without a ScreenOutcome is found,
also where the answer arrives as a parameter or a loop variable, or is compared over two lines or around a
nested call. An answer holding its outcome, an outcome itself, a plain number, a control's index, the
screen's own state or numbering of fields handed in, a widget's own handler of a rule's name, comments,
strings and the platform layer are not; and a known list."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "tree")
sys.path.insert(0, os.path.join(HERE, ".."))
from check_tree import run_known, runner  # noqa: E402

run = runner("screen_answers.py")

FORM = "area/ui/AreaForm.cpp"


class ScreenAnswers(unittest.TestCase):
    def test_a_widget_deciding_on_a_rules_answer_is_listed_by_file_and_line(self):
        code, out = run(TREE)
        self.assertEqual(code, 1, out)
        for line in (f"{FORM}:7: result switch: switch (p.step)",
                     f"{FORM}:11: result switch: p.step compared",
                     f"{FORM}:13: own answer: Area_Save -> SaveOutcome",
                     f"{FORM}:14: result switch: switch (Leave_Rule(…))",
                     # a name that another handler gives another answer hides nothing
                     f"{FORM}:43: result switch: q.step compared"):
            self.assertIn(line, out)
        self.assertIn(f"decides what a rule's answer means: {FORM} switch (p.step)", out)

    def test_what_is_no_decision_on_an_answer_is_not_listed(self):
        code, out = run(TREE)
        # An answer holding its outcome, an outcome, a loaded outcome, a number, a control's index, a
        # comment, a string, a widget's own handler and the platform layer.
        for number in range(20, 38):
            self.assertNotIn(f"{FORM}:{number}:", out)
        for text in ("quiet/", "platform/", "RunResult"):
            self.assertNotIn(text, out)

    def test_an_answer_arriving_otherwise_than_in_a_local_is_listed(self):
        code, out = run(TREE)
        for line in (f"{FORM}:58: result switch: switch (l)",  # a lambda's parameter
                     f"{FORM}:68: result switch: light compared",  # a function's parameter
                     f"{FORM}:75: result switch: rule compared",  # each of a list of answers
                     f"{FORM}:77: result switch: Leave_Rule(…) compared",  # around a nested call
                     f"{FORM}:79: result switch: Leave_Rule(…) compared"):  # over two lines
            with self.subTest(line=line):
                self.assertIn(line, out)

    def test_a_screens_own_state_or_numbering_handed_in_is_no_answer(self):
        code, out = run(TREE)
        # The state's shade mapped to a colour; the screen's own fields beside a store template's name.
        for number in range(84, 97):
            with self.subTest(line=number):
                self.assertNotIn(f"{FORM}:{number}:", out)

    def test_a_known_file_is_listed_without_failing(self):
        each = [f"{FORM} switch (p.step)", f"{FORM} p.step compared", f"{FORM} Area_Save -> SaveOutcome",
                f"{FORM} q.step compared", f"{FORM} switch (l)", f"{FORM} light compared",
                f"{FORM} rule compared", f"{FORM} Leave_Rule(…) compared", f"{FORM} switch (Leave_Rule(…))"]
        cases = [
            (each, 0, f"known, to be moved: {FORM} switch (p.step)"),
            (each + ["# a comment", "quiet/ui/QuietForm.cpp switch (p.step)"], 0,
             "listed as known but without an answer now (take the line out): quiet/ui/QuietForm.cpp switch (p.step)"),
            # Known one by one: a new decision in a file whose others are known fails.
            (each[:-1], 1, f"decides what a rule's answer means: {FORM} switch (Leave_Rule(…))"),
        ]
        for lines, expected, text in cases:
            with self.subTest(known=lines):
                code, out = run_known(run, lines, TREE)
                self.assertEqual(code, expected, out)
                self.assertIn(text, out)

    def test_a_tree_without_decisions_passes(self):
        code, out = run(os.path.join(TREE, "quiet"))
        self.assertEqual(code, 0, out)
        self.assertIn("no widget decides what a rule's answer means", out)


if __name__ == "__main__":
    unittest.main()
