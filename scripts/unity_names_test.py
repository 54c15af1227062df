#!/usr/bin/env python3
"""Cases for unity_names.py: small libraries written to a temporary folder, each checked as the build checks
the test programs (--shared-directives) and as it checks the libraries. A check that found nothing would
otherwise pass for ever."""
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = Path(__file__).with_name("unity_names.py")

# (case, files of one library, faults expected with --shared-directives, faults expected without)
CASES = [
    ("helpers of one name in two files",
     {"a.cpp": "namespace lm::test {\nnamespace {\nint rowsOf(int n) { return n; }\n}\n}\n",
      "b.cpp": "namespace {\nint rowsOf(const char* s) { return 0; }\n}\n"},
     ["'rowsOf' has internal linkage"], ["'rowsOf' has internal linkage"]),
    ("fixtures and constants of one name",
     {"a.cpp": "namespace {\nclass Fixture {};\nconst int kRows = 1;\n}\n",
      "b.cpp": "namespace {\nstruct Fixture { int x; };\n}\nconst int kRows = 2;\n"},
     ["'Fixture' has internal linkage", "'kRows' has internal linkage"],
     ["'Fixture' has internal linkage", "'kRows' has internal linkage"]),
    ("distinct names and value printers per type",
     {"a.cpp": "namespace {\nvoid PrintTo(const A& a, std::ostream* os) {}\nint one() { return 1; }\n}\n",
      "b.cpp": "namespace {\nvoid PrintTo(const B& b, std::ostream* os) {}\nint two() { return 2; }\n}\n"},
     [], []),
    ("a directive that every file has in the same place",
     {"a.cpp": "using namespace lm;\nnamespace { int one() { return 1; } }\n",
      "b.cpp": "using namespace lm;\nnamespace { int two() { return 2; } }\n"},
     [], ["'using namespace lm;' at namespace scope"] * 2),
    ("a directive in the shared anonymous namespace that one file lacks",
     {"a.cpp": "namespace lm::test {\nnamespace {\nusing namespace seibi;\n}\n}\n",
      "b.cpp": "namespace lm::test {\nnamespace {\nint two() { return 2; }\n}\n}\n"},
     ["reaches lm::test, where lib/b.cpp"], ["at namespace scope"]),
    ("a directive in a namespace of the file's own",
     {"a.cpp": "namespace lm::test::a_test {\nnamespace {\nusing namespace seibi;\n}\n}\n",
      "b.cpp": "namespace lm::test {\nnamespace {\nint two() { return 2; }\n}\n}\n"},
     [], ["at namespace scope"]),
    ("a global directive reaches a file whose code is all in a namespace",
     {"a.cpp": "using namespace lm::recordbook;\nnamespace { int one() { return 1; } }\n",
      "b.cpp": "namespace lm::recordbook {\nint two() { return 2; }\n}\n"},
     ["reaches the global namespace, where lib/b.cpp"], ["at namespace scope"]),
    ("a macro left defined",
     {"a.cpp": "#define ROWS 3\nnamespace { int one() { return ROWS; } }\n",
      "b.cpp": "#define COLS 3\nnamespace { int two() { return COLS; } }\n#undef COLS\n"},
     ["macro ROWS is not #undef'd"], ["macro ROWS is not #undef'd"]),
]


def run(folder, shared):
    args = [sys.executable, str(SCRIPT)] + (["--shared-directives"] if shared else [])
    done = subprocess.run(args + ["--root", str(folder), "lib=lib"], capture_output=True, text=True)
    return done.returncode, [line for line in done.stdout.splitlines() if line]


def main():
    failures = []
    for name, files, with_shared, without in CASES:
        with tempfile.TemporaryDirectory() as tmp:
            lib = Path(tmp) / "lib"
            lib.mkdir()
            for file, text in files.items():
                (lib / file).write_text(text, encoding="utf-8")
            for shared, expected in ((True, with_shared), (False, without)):
                code, lines = run(tmp, shared)
                missing = [e for e in expected if not any(e in line for line in lines)]
                if missing or len(lines) != len(expected) or code != (1 if expected else 0):
                    failures.append(f"{name} (shared={shared}): exit {code}, got {lines}, expected {expected}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
