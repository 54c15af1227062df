#!/usr/bin/env python3
"""Lists every place where a widget decides what a rule's answer means, and fails on one.

A command of a screen answers with its ScreenOutcome (base/screen_outcome.h), which the widget hands to
Screen::applyOutcome; a result that carries more holds that outcome as a member. An inner step of a flow
may keep a struct of its own, but that struct never reaches a widget. What counts:

    own answer        a widget file calls a function of the logic whose answer is a struct or an
                      enumeration of the logic named …Outcome or …Result that holds no ScreenOutcome
                      (the widget then reads how the screen goes on out of it)
    result switch     a widget file switches on, or compares with an enumerator, a value a function of the
                      logic answered: the call itself (switch (Area_Check(…))), or a variable that holds
                      such an answer (const Plan p = Area_Click(…); switch (p.step), if (p.step ==
                      Step::Cancel)), when the answer's type is an enumeration of the logic or a struct of
                      the logic holding one

The logic is every header that is no widget file (under a ui/ folder or named after a Form), outside the
platform layer (platform/) and the shared dialogs (lmstool/ui/). The shared dialogs and pop-ups of
lmstool/ui count as widget files here; the screen base (lmstool/ui/screen.*), which applies the outcome, and
the widget library (controls/) are not looked at. Names count as code: not in a comment or a string.

    screen_answers.py [--known FILE] SOURCE_ROOT

Each finding is reported under its file and what it is ("jobs/intake/ui/DoitForm_commands.cpp switch
(p.step)"), so that a known list excuses that one alone and a new one in the same file fails.

--known names a file of such findings (one per line, # for a comment) known and being moved to the
outcome: they are listed but do not fail. A listed one that is gone is reported too, so that its line is
taken out.
"""

import os
import re
import sys

from source_tree import (bracketed, by_name, check_arguments, code_only, file_of_named, findings,
                         is_widget_file, line_kind_name, report_by_file, source_files)

IDENT = r"[A-Za-z_]\w*"
SKIPPED = ("platform/", "controls/", "lmstool/ui/screen.")
OWN_ANSWER = re.compile(r"(Outcome|Result)$")
ENUM = re.compile(rf"\benum\s+(?:class\s+|struct\s+)?({IDENT})\s*(?::\s*[\w:\s]+?)?\s*\{{")
STRUCT = re.compile(rf"\b(?:struct|class)\s+({IDENT})\s*(?:final\s*)?(?::[^{{;]*)?\{{")
# A declaration of a function at the start of a line: its answer's type and its name.
FUNCTION = re.compile(
    rf"^(?:\[\[nodiscard\]\][ \t]+)?(?:(?:static|inline|constexpr|const)[ \t]+)*"
    rf"((?:{IDENT}::)*{IDENT}(?:<[^;(){{}}\n]*>)?)[ \t]*[&*]?[ \t]+({IDENT})[ \t]*\(", re.MULTILINE)
SWITCH = re.compile(r"\bswitch\s*\(")
COMPARE = re.compile(rf"(?:==|!=)\s*((?:{IDENT}::)*)({IDENT})::{IDENT}\b|"
                     rf"\b((?:{IDENT}::)*)({IDENT})::{IDENT}\s*(?:==|!=)")
LOCAL = re.compile(
    rf"\b(?:const\s+)?(?:std::optional<)?((?:{IDENT}::)*{IDENT})>?\s*&?\s+({IDENT})\s*(?==|;|\{{|\()")
ASSIGNED = re.compile(rf"\b({IDENT})\s*=\s*(?:{IDENT}::)*({IDENT})\s*\(")
CALL = re.compile(rf"(?<![\w.>:])((?:{IDENT}::)*)({IDENT})\s*\(")
NOT_TYPES = {"return", "else", "case", "delete", "new", "throw", "co_return", "goto", "using", "typedef"}


def is_widget(relative):
    return (is_widget_file(relative) or relative.startswith("lmstool/ui/")) and not relative.startswith(SKIPPED)


def is_logic(relative):
    return relative.endswith(".h") and not is_widget(relative) and not relative.startswith(
        ("platform/", "lmstool/ui/", "controls/"))


def bare(type_name):
    """The type's own name: without namespaces, std::optional and template arguments."""
    inner = re.sub(r"^std::optional<(.*)>$", r"\1", type_name.strip())
    return re.sub(r"<.*", "", inner).split("::")[-1]


def logic_answers(root):
    """({function name: answer type}, {answer type: kind}) of the logic's functions whose answer is one of
    its own enumerations or structs; kind is 'own' for a …Outcome/…Result without a ScreenOutcome,
    'enum' for an enumeration or a struct holding one, or both."""
    enums, structs, functions = set(), {}, {}
    for relative, text in source_files(root, is_logic):
        code = code_only(text)
        enums.update(match.group(1) for match in ENUM.finditer(code))
        for match in STRUCT.finditer(code):
            structs[match.group(1)] = bracketed(code, match.end() - 1)
        for match in FUNCTION.finditer(code):
            answer = match.group(1)
            if answer.split("::")[-1] in NOT_TYPES or answer.startswith("std::optional<ScreenOutcome"):
                continue
            functions.setdefault(match.group(2), bare(answer))
    kinds = {}
    for name in set(functions.values()):
        kind = set()
        if name in enums:
            kind.add("enum")
            if OWN_ANSWER.search(name):
                kind.add("own")
        elif name in structs:
            words = set(re.findall(IDENT, structs[name]))
            if words & enums:
                kind.add("enum")
            if OWN_ANSWER.search(name) and "ScreenOutcome" not in words:
                kind.add("own")
        if kind:
            kinds[name] = kind
    return {f: t for f, t in functions.items() if t in kinds}, kinds


def line_of(code, position):
    return code.count("\n", 0, position) + 1


def answers_in(code, functions, kinds, own_functions):
    """[(line, kind, what)] of one widget file; own_functions are the names the widgets define for
    themselves (their handlers)."""
    found = []
    # variable: every answer type a variable of that name holds somewhere in the file (one name reused in
    # several handlers for different answers hides none of them)
    holders = {}
    for match in LOCAL.finditer(code):
        if bare(match.group(1)) in kinds:
            holders.setdefault(match.group(2), set()).add(bare(match.group(1)))
    for match in re.finditer(rf"\b(?:const\s+)?auto\s*&?\s+({IDENT})\s*=\s*(?:{IDENT}::)*({IDENT})\s*\(", code):
        if match.group(2) in functions and match.group(2) not in own_functions:
            holders.setdefault(match.group(1), set()).add(functions[match.group(2)])
    for match in ASSIGNED.finditer(code):
        if match.group(2) in functions and match.group(2) not in own_functions and match.group(1) not in holders:
            holders[match.group(1)] = {functions[match.group(2)]}
    def logic_call(call):
        """The logic function a call names: a widget's own function of that name counts only when the call
        names the logic's namespace (seibi::SSCommand3_Click)."""
        name, qualifier = call.group(2), call.group(1).split("::")[-2:-1]
        if name not in functions:
            return None
        if name in own_functions and not (qualifier and qualifier[0][:1].islower()):
            return None
        return name

    for match in CALL.finditer(code):
        name = logic_call(match)
        if name and "own" in kinds[functions[name]]:
            found.append((line_of(code, match.start()), "own answer", f"{name} -> {functions[name]}"))

    def decides(expression):
        for call in CALL.finditer(expression):
            name = logic_call(call)
            if name and "enum" in kinds[functions[name]]:
                return name + "(…)"
        held = re.match(rf"\s*({IDENT})\s*(?:(?:\.|->)\s*({IDENT}))?\s*$", expression)
        if held and any("enum" in kinds[answer] for answer in holders.get(held.group(1), ())):
            return expression.strip()
        return None

    for match in SWITCH.finditer(code):
        what = decides(bracketed(code, match.end() - 1))
        if what:
            found.append((line_of(code, match.start()), "result switch", f"switch ({what})"))
    for line_number, line in enumerate(code.split("\n"), start=1):
        for match in re.finditer(rf"((?:{IDENT}::)*{IDENT}\s*\([^()]*\)|{IDENT}(?:\s*(?:\.|->)\s*{IDENT})?)\s*"
                                 rf"(?:==|!=)\s*(?:{IDENT}::)+{IDENT}\b", line):
            what = decides(match.group(1))
            if what:
                found.append((line_number, "result switch", f"{what} compared"))
    return sorted(set(found))


MEMBER_DEFINED = re.compile(rf"\b[A-Z]\w*::({IDENT})\s*\(")
MEMBER_DECLARED = re.compile(rf"^[ \t]+(?:(?:virtual|static|void|bool|int)[ \t]+)+({IDENT})\s*\(", re.MULTILINE)


def scan(root):
    functions, kinds = logic_answers(root)
    # A widget's own functions, by folder: its class is declared and defined in the files of its folder.
    own = {}
    for relative, text in source_files(root, is_widget):
        code = code_only(text)
        names = own.setdefault(os.path.dirname(relative), set())
        names.update(m.group(1) for m in MEMBER_DEFINED.finditer(code))
        names.update(m.group(1) for m in MEMBER_DECLARED.finditer(code))
    return by_name(findings(root, is_widget, lambda relative, text: answers_in(
        code_only(text), functions, kinds, own.get(os.path.dirname(relative), set()))))


def main():
    root, known = check_arguments(__doc__, "file of widget files whose answers are known and being moved")
    return report_by_file(scan(root), known, "decides what a rule's answer means: ",
                          line_kind_name, "an answer",
                          "no widget decides what a rule's answer means", file_of_named)


if __name__ == "__main__":
    sys.exit(main())
