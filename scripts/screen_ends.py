#!/usr/bin/env python3
"""Lists every way of ending a screen other than a ScreenOutcome, and fails on one.

A rule or a flow tells its screen how it goes on by returning a ScreenOutcome (base/screen_outcome.h): its
end (stay, close, minimise), its request and the screen it opens; a result that carries more is a struct
whose `outcome` member is that ScreenOutcome. What counts as another way:

    end enumeration   an enumeration whose name ends in "End", or one with a value that says the screen
                      stays, closes or is minimised (Stay, Close, Closed, KeepOpen, Minimise …)
    close flag        a bool declared in a file of the logic (not a widget file) whose name says the screen
                      closes, is to close or is minimised (close, closed, closeRequest, CloseRequest,
                      closeScreen, MinimizeRequest, unload …), a member, a variable or a parameter the
                      function answers through (bool&; a plain bool parameter is what it is handed), or a
                      function of the logic returning a bool whose name says the screen closes (…_Closes,
                      …_ClosesAfter)
    close answer      in a header of the logic, a value its documentation says closes the screen ("closes the
                      screen", "the screen closes"): a function or a port answering a bool, a bool member,
                      or an enumerator — the screen is then ended by the widget reading that value, not by
                      an outcome; a function answering a ScreenOutcome (or a struct holding one) may say so
    global hand-over  a use of the name of a global a hand-over once travelled through (the vehicle a
                      screen works on: CurCarId, the board's LastCarId; the record the scanner read:
                      ExtExitCode), in any file: the vehicle is handed over in the opened screen's
                      hand-over (VehicleRef), a flow's arguments or the outcome's job, an outside
                      program's exit code is returned to the caller that waited for it

The outcome's own header, with ScreenEnd, the one end enumeration, is not looked at. The platform layer (platform/) is below the screens:
its files, sockets and programs close and finish in their own sense, and are not looked at. A widget file
(a source under a ui/ folder, or one whose name holds "Form") keeps its own closing state (`closed_`), so
only its enumerations count there. Names count as code: not in a comment or a string.

    screen_ends.py [--known FILE] SOURCE_ROOT

--known names a file of source files (paths from the source root, one per line, # for a comment) whose
ends are known and being moved to the outcome: they are listed but do not fail. A listed file without one
any more is reported too, so that its line is taken out.
"""

import re
import sys

from source_tree import check_arguments, code_only, findings, is_widget_file, report_by_file


# The one end enumeration, and the layer below the screens.
OUTCOME_HEADER = "base/screen_outcome.h"
SKIPPED_FOLDERS = ("platform/",)

END_VALUES = re.compile(
    r"^(Stay|Stays|Close|Closes|Closed|CloseScreen|KeepOpen|Minimise|Minimize|Minimised|Minimized|Unload)$")
CLOSE_FLAG = re.compile(
    r"^(close|closes|closed|closing|closeRequest|closeRequested|closeScreen|closeForm|minimi[sz]e\w*|"
    r"unload\w*|stay|stays|keepOpen)_?$", re.IGNORECASE)
CLOSE_QUESTION = re.compile(r"^\w+_Closes\w*$")
CLOSE_SAID = re.compile(r"\b(closes the screen|the screen closes)\b")
BOOL_ANSWER = re.compile(
    r"^\s*(?:(?:static|inline|constexpr|\[\[nodiscard\]\])\s+)*(?:bool|std::optional<bool>)\s+[A-Za-z_]")
BOOL_PORT = "std::function<bool("
ENUMERATOR = re.compile(r"^\s*[A-Za-z_]\w*\s*(?:=\s*[^,/]+)?,?\s*//")
BOOL_MEMBER = re.compile(r"^\s*bool\s+[A-Za-z_]\w*[^;]*;\s*//")
GLOBAL_HANDOVER = re.compile(r"\b(CurCarId|LastCarId|ExtExitCode)\b")

IDENT = r"[A-Za-z_]\w*"
ENUM = re.compile(rf"\benum\s+(?:class\s+|struct\s+)?({IDENT})?\s*(?::\s*[\w:\s]+?)?\s*\{{([^{{}}]*)\}}")
BOOL_DECLARED = re.compile(
    rf"\bbool\s*(&?)\s*((?:{IDENT}\s*(?:=[^,;(){{}}]*|\{{[^{{}}]*\}})?\s*,\s*)*{IDENT})\s*(?=[=;{{,)])")
BOOL_FUNCTION = re.compile(rf"\bbool\s+({IDENT})\s*\(")


def paren_depths(code):
    """The depth of round brackets at each position of the code."""
    depths, depth = [], 0
    for char in code:
        depths.append(depth)
        depth += 1 if char == "(" else -1 if char == ")" and depth > 0 else 0
    return depths


def line_of(code, position):
    return code.count("\n", 0, position) + 1


def close_answers(text):
    """[(line number, kind, what)] of the values a logic header documents as closing the screen: a bool
    answer or port under a comment that says so, or a bool member or an enumerator whose own comment says so."""
    found, said = [], []
    lines = text.split("\n")
    for number, line in enumerate(lines, start=1):
        stripped = line.strip()
        if stripped.startswith("//"):
            said.append(stripped[2:].strip())
            continue
        comment = " ".join(said)
        said = []
        own = line.split("//", 1)[1] if "//" in line else ""
        if own and CLOSE_SAID.search(own) and (ENUMERATOR.match(line) or BOOL_MEMBER.match(line)):
            found.append((number, "close answer", line.split("//", 1)[0].strip().rstrip(",")))
        elif comment and CLOSE_SAID.search(comment):
            declaration = line + (lines[number] if number < len(lines) else "")
            if BOOL_ANSWER.match(line) or BOOL_PORT in declaration:
                found.append((number, "close answer", stripped))
    return found


def ends_in(text, relative):
    """[(line number, kind, name)] of every end enumeration and close flag of one file."""
    if ("/" + relative).endswith("/" + OUTCOME_HEADER.split("/")[-1]):
        return []  # the outcome itself
    code = code_only(text)
    found = []
    for match in ENUM.finditer(code):
        name = match.group(1) or "(unnamed)"
        values = [v.split("=")[0].strip() for v in match.group(2).split(",")]
        closing = [v for v in values if END_VALUES.match(v)]
        if name.endswith("End") or closing:
            said = f"{name} {{{', '.join(v for v in values if v)}}}"
            found.append((line_of(code, match.start()), "end enumeration", said))
    for match in GLOBAL_HANDOVER.finditer(code):
        found.append((line_of(code, match.start()), "global hand-over", match.group(1)))
    if is_widget_file(relative):
        return found
    if relative.endswith(".h"):
        found.extend(close_answers(text))
    depth = paren_depths(code)
    for match in BOOL_DECLARED.finditer(code):
        # A parameter is what the rule is handed (whether the window is minimised): only one it answers
        # through (bool&) counts.
        if depth[match.start()] > 0 and not match.group(1):
            continue
        for part in match.group(2).split(","):
            name = re.split(r"[={\s]", part.strip(), maxsplit=1)[0]
            if CLOSE_FLAG.match(name):
                found.append((line_of(code, match.start()), "close flag", name))
    for match in BOOL_FUNCTION.finditer(code):
        if CLOSE_QUESTION.match(match.group(1)):
            found.append((line_of(code, match.start()), "close flag", match.group(1) + "()"))
    return sorted(set(found))


def scan(root):
    """{relative path: [(line, kind, name)]} of every file with another way of ending a screen."""
    return findings(root, lambda relative: not relative.startswith(SKIPPED_FOLDERS),
                    lambda relative, text: ends_in(text, relative))


def main():
    root, known = check_arguments(__doc__, "file of source files whose ends are known and being moved")
    return report_by_file(scan(root), known, "ends a screen otherwise than by its outcome: ",
                          lambda end: f"{end[0]}: {end[1]}: {end[2]}", "an end",
                          "no end enumeration and no close flag besides the screen outcome")


if __name__ == "__main__":
    sys.exit(main())
