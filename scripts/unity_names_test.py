#!/usr/bin/env python3
"""Runs unity_names.py over small source trees, one per fault it must find and one it must accept."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).with_name("unity_names.py")

HEADER = """#pragma once
namespace lm
{
QString trimmed(const QString& s);
namespace print
{
inline constexpr int kBlack = 0;
extern const int kLimit;
} // namespace print
} // namespace lm
"""


def run(files, shared=False):
    """The fault lines of the check over a library `lib` made of the given .cpp files (with
    --shared-directives, as the test programs are checked, if `shared`)."""
    with tempfile.TemporaryDirectory() as root:
        (Path(root) / "src/h").mkdir(parents=True)
        (Path(root) / "src/h/api.h").write_text(HEADER, encoding="utf-8")
        (Path(root) / "src/a").mkdir()
        for name, text in files.items():
            (Path(root) / "src/a" / name).write_text(text, encoding="utf-8")
        mode = ["--shared-directives"] if shared else []
        result = subprocess.run([sys.executable, str(CHECK)] + mode + ["--root", root, "lib=src/a"],
                                capture_output=True, text=True, check=False)
        faults = result.stdout.splitlines()
        assert (result.returncode == 1) == bool(faults), result
        return faults


class UnityNames(unittest.TestCase):
    def test_a_file_scope_name_in_two_files_is_a_fault_whatever_declares_it(self):
        cases = {
            "anonymous function": ("namespace {\nvoid fail(int r) {}\n}", "namespace {\nvoid fail(int r, int t) {}\n}"),
            "attribute first": ("namespace {\n[[noreturn]] void fail(int r) { throw r; }\n}",
                                "namespace {\nvoid fail() {}\n}"),
            "static function": ("namespace lm {\nstatic int count() { return 1; }\n}",
                                "namespace lm {\nnamespace {\nint count = 2;\n}\n}"),
            "second declarator": ("namespace {\nconst QColor kWhite(1, 2, 3), kBlack2(0, 0, 0);\n}",
                                  "namespace {\nconst QColor kBlack2 = Qt::black;\n}"),
            "enumerator": ("namespace {\nenum { kFirst, kSecond = 2 };\n}",
                           "namespace {\ntemplate <class W> W* kSecond(W* w) { return w; }\n}"),
            "const at namespace scope": ("namespace lm {\nconst QString kTable = QStringLiteral(\"F\");\n}",
                                         "namespace lm {\nconst QString kTable = QStringLiteral(\"G\");\n}"),
            "variable after a type": ("namespace {\nstruct Row { QString text; } row;\n}",
                                      "namespace {\nconst char* const row = \"x\";\n}"),
            "different aliases": ("namespace {\nusing Fields = List<A>;\n}", "namespace {\nusing Fields = List<B>;\n}"),
            "alias beside a definition": ("namespace {\nusing vb::kCrLf;\n}",
                                          "namespace {\nconst QString kCrLf = QStringLiteral(\"\\r\\n\");\n}"),
        }
        for case, (one, two) in cases.items():
            with self.subTest(case):
                faults = run({"one.cpp": one, "two.cpp": two})
                self.assertEqual(len(faults), 1, faults)
                self.assertIn("is defined at file scope in src/a/one.cpp, src/a/two.cpp", faults[0])

    def test_a_name_that_hides_a_headers_name_in_an_enclosing_namespace_is_a_fault(self):
        for case, text in {
            "same namespace": "namespace lm::print {\nnamespace {\nconst QColor kBlack(0, 0, 0);\n}\n}",
            "enclosing namespace": "namespace lm::print {\nnamespace {\nQString trimmed(const QString& s);\n}\n}",
        }.items():
            with self.subTest(case):
                faults = run({"one.cpp": text})
                self.assertEqual(len(faults), 1, faults)
                self.assertIn("hides the one that src/h/api.h declares", faults[0])

    def test_using_directives_at_namespace_scope_and_macros_left_defined_are_faults(self):
        faults = run({"one.cpp": "#define LEFT 1\n#define RIGHT 2\n#undef RIGHT\nnamespace lm {\n"
                                 "using namespace settings::sysinit;\nvoid f() { using namespace print; }\n}"})
        self.assertEqual(faults, ["src/a/one.cpp: 'using namespace settings :: sysinit;' at namespace scope",
                                  "src/a/one.cpp: macro LEFT is not #undef'd"])

    def test_what_may_stand_in_several_files_passes(self):
        same = ("namespace lm::print {\nnamespace {\nusing T = dao::ColumnType;\nnamespace k = settings::prtinit;\n"
                "using vb::kCrLf;\n}\n// kCrLf in a comment, \"kCrLf\" in a string\n"
                "const int kLimit = 3;\nFoo::Foo(int a) : a_(a), b_{1} {}\n"
                "QString inner() { static const QString kOnce = QStringLiteral(\"x\"); return kOnce; }\n}\n")
        self.assertEqual(run({"one.cpp": same, "two.cpp": same.replace("kLimit = 3", "kOther = 4")}), [])

    def test_value_printers_are_told_apart_by_their_type(self):
        one = "namespace {\nvoid PrintTo(const Row& r, std::ostream* os) {}\n}"
        self.assertEqual(run({"one.cpp": one, "two.cpp": one.replace("Row", "Cell")}), [])
        faults = run({"one.cpp": one, "two.cpp": one})
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("'PrintTo(constRow&r,std::ostream*os)' is defined at file scope", faults[0])

    def test_shared_directives_pass_only_where_every_file_they_reach_has_them(self):
        anon = "namespace lm::test {\nnamespace {\n%s\nint %s() { return 1; }\n}\n}\n"
        cases = {
            "every file, global": ({"one.cpp": "using namespace lm;\nint one();",
                                    "two.cpp": "using namespace lm;\nnamespace lm {\nint two();\n}"}, []),
            "every file, shared anonymous namespace": (
                {"one.cpp": anon % ("using namespace seibi;", "one"),
                 "two.cpp": anon % ("using namespace seibi;", "two")}, []),
            "a file's own namespace": ({"one.cpp": (anon % ("using namespace seibi;", "one")).replace(
                "lm::test {", "lm::test::one_test {"), "two.cpp": anon % ("", "two")}, []),
            "one file lacks it": ({"one.cpp": anon % ("using namespace seibi;", "one"), "two.cpp": anon % ("", "two")},
                                  ["src/a/one.cpp: 'using namespace seibi;' reaches lm::test, where src/a/two.cpp"]),
            "most files have it, one lacks it": (
                {"one.cpp": anon % ("using namespace seibi;", "one"), "two.cpp": anon % ("using namespace seibi;", "two"),
                 "three.cpp": anon % ("", "three")},
                ["src/a/three.cpp: has code in lm::test without 'using namespace seibi;', which src/a/one.cpp and 1 more"]),
            "global, reaching namespaced code": (
                {"one.cpp": "using namespace lm::recordbook;\nint one();",
                 "two.cpp": "namespace lm::recordbook {\nint two();\n}"},
                ["src/a/one.cpp: 'using namespace lm :: recordbook;' reaches the global namespace, where src/a/two.cpp"]),
        }
        for case, (files, expected) in cases.items():
            with self.subTest(case):
                faults = run(files, shared=True)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, start in zip(faults, expected):
                    self.assertTrue(fault.startswith(start), fault)


if __name__ == "__main__":
    unittest.main()
