"""What the tests of the source-tree checks (scripts/*.py) share: running a check as a program on a tree
of their own and a known list written for one case."""

import os
import subprocess
import sys
import tempfile

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts")


def runner(script):
    """A function that runs scripts/<script> with its arguments and gives its exit code and output."""
    path = os.path.join(SCRIPTS, script)

    def run(*args):
        done = subprocess.run([sys.executable, path, *args], capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout

    return run


def known_file(lines):
    """A known list of the given lines, in a file of its own (the caller's test removes nothing)."""
    handle = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
    handle.write("".join(line + "\n" for line in lines))
    handle.close()
    return handle.name


def run_known(run, lines, tree):
    """Runs a check on `tree` with a known list of the given lines; its exit code and output."""
    path = known_file(lines)
    try:
        return run("--known", path, tree)
    finally:
        os.unlink(path)
