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
                      the logic holding one. The answer may arrive otherwise than in a local: as a
                      parameter of a function or a lambda, or as a loop variable over a list the logic
                      answered (for (auto r : Area_Rules())); a comparison may run over several lines or
                      hold nested calls (Area_Rule(Area_Count()) == Rule::Keep)

A parameter or a loop variable counts only when its type is an answer itself: an enumeration or a
…Outcome/…Result. The screen's own state handed to a painter (a struct a widget keeps as a member) may hold
enumerations, and an enumeration kept in that state is no rule's answer either: the rule that set it has
already decided, and mapping what the screen holds to a colour or a control is how the widget shows it
(ApointForm's verdict colours). A rule's enumeration that no state keeps, switched on when it arrives, is the
widget deciding what the rule meant: the logic gives the colour or the control then. A template's instance
answered by the store (Field<Rec>) is not an enumeration that shares its bare name.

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
# a member of a widget's class: its type
MEMBER = re.compile(rf"^[ \t]+(?:const[ \t]+)?((?:{IDENT}::)*{IDENT})[ \t]+{IDENT}_?[ \t]*(?:\{{\}}|=[^;\n]*)?;",
                    re.MULTILINE)
TEMPLATED = re.compile(rf"^(?!std::optional<)(?:{IDENT}::)*(?!ScreenOutcome<){IDENT}<")
CONTAINER = re.compile(rf"^(?:std::vector|std::array|QList|QVector)<((?:{IDENT}::)*{IDENT})\b")
# A parameter (of a function or a lambda) or a loop variable: its type and its name.
PARAMETER = re.compile(
    rf"[(,]\s*(?:const\s+)?((?:{IDENT}::)*{IDENT})\s*&?\s+({IDENT})\s*(?=[,)]|:(?!:))")
LOOPED = re.compile(rf"\bfor\s*\(\s*(?:const\s+)?auto\s*&?\s+({IDENT})\s*:\s*(?:{IDENT}::)*({IDENT})\s*\(")
# the key under which a function answering a list of answers keeps the type of each
ELEMENT = "each of "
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
    enums, structs, functions, elements = set(), {}, {}, {}
    for relative, text in source_files(root, is_logic):
        code = code_only(text)
        enums.update(match.group(1) for match in ENUM.finditer(code))
        for match in STRUCT.finditer(code):
            structs[match.group(1)] = bracketed(code, match.end() - 1)
        for match in FUNCTION.finditer(code):
            answer = match.group(1)
            if answer.split("::")[-1] in NOT_TYPES or answer.startswith("std::optional<ScreenOutcome"):
                continue
            if TEMPLATED.match(answer) and not CONTAINER.match(answer):
                # a template's instance (the store's Field<Rec>) is no enumeration of the same bare name
                continue
            functions.setdefault(match.group(2), bare(answer))
            listed = CONTAINER.match(answer)
            if listed:
                elements.setdefault(match.group(2), bare(listed.group(1)))
    # the screens' state: the logic's structs a widget keeps as a member, and the structs they hold
    state = set()
    for relative, text in source_files(root, lambda r: r.endswith(".h") and is_widget(r)):
        state.update(bare(m.group(1)) for m in MEMBER.finditer(code_only(text)) if bare(m.group(1)) in structs)
    waiting = list(state)
    while waiting:
        for word in set(re.findall(IDENT, structs[waiting.pop()])) & set(structs) - state:
            state.add(word)
            waiting.append(word)
    kept = {word for name in state for word in re.findall(IDENT, structs[name]) if word in enums}
    kinds = {}
    for name in set(functions.values()) | set(elements.values()):
        kind = set()
        if (name in enums and name not in kept) or OWN_ANSWER.search(name):
            # the answer itself, not a struct that happens to hold one (a screen's state), nor an
            # enumeration that a screen's state keeps
            kind.add("value")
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
    for function, element in elements.items():
        if element in kinds:
            functions.setdefault(ELEMENT + function, element)
    return {f: t for f, t in functions.items() if t in kinds}, kinds


def line_of(code, position):
    return code.count("\n", 0, position) + 1


OPERATOR_STOPS = ",;{}?!&|=<>+*/%^~"


def operand_edge(code, position, step):
    """Where the operand next to position ends, going back (step -1: where it starts) or forward (step 1):
    over balanced brackets to an operator, a comma or a bracket of the enclosing expression. Going back, a
    keyword before it (return) is no part of it, nor a label's colon (a scope's :: is)."""
    opening, closing = ("([", ")]") if step > 0 else (")]", "([")
    depth, at = 0, position
    while 0 < at < len(code) if step < 0 else at < len(code):
        char = code[at if step > 0 else at - 1]
        if char in opening:
            depth += 1
        elif char in closing:
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and (char in OPERATOR_STOPS or (step < 0 and char == ":" and code[at - 2:at] != "::"
                                                        and code[at:at + 1] != ":")):
            break
        at += step
    if step > 0:
        return at
    keyword = re.match(r"\s*(?:return|co_return|case|throw)\b", code[at:position])
    return at + keyword.end() if keyword else at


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
    # a parameter or a loop variable whose type is an answer itself: an enumeration of the logic or a
    # …Outcome/…Result (a screen's state handed to a painter is no answer, though it may hold one)
    for match in PARAMETER.finditer(code):
        answer = bare(match.group(1))
        if answer in kinds and "value" in kinds[answer]:
            holders.setdefault(match.group(2), set()).add(answer)
    for match in LOOPED.finditer(code):
        if ELEMENT + match.group(2) in functions and match.group(2) not in own_functions:
            holders.setdefault(match.group(1), set()).add(functions[ELEMENT + match.group(2)])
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
        # the outermost call decides: a logic rule's enumeration compared, or one handed to another
        # function of the logic (a nested rule's answer read inside it is that function's business)
        outer = re.match(rf"\s*((?:{IDENT}::)*)({IDENT})\s*\(", expression)
        if outer and outer.end() + len(bracketed(expression, outer.end() - 1)) + 1 == len(expression.rstrip()):
            name = logic_call(outer)
            return name + "(…)" if name and "enum" in kinds[functions[name]] else None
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
    # a comparison with an enumerator, its operand written over several lines or holding nested calls
    for match in re.finditer(rf"(?:==|!=)\s*(?:{IDENT}::)+{IDENT}\b", code):
        start = operand_edge(code, match.start(), -1)
        what = decides(code[start:match.start()])
        if what:
            found.append((line_of(code, start + len(code[start:match.start()]) - len(
                code[start:match.start()].lstrip())), "result switch", f"{what} compared"))
    for match in re.finditer(rf"(?<![\w:])(?:{IDENT}::)+{IDENT}\s*(?:==|!=)", code):
        end = operand_edge(code, match.end(), 1)
        what = decides(code[match.end():end])
        if what:
            found.append((line_of(code, match.start()), "result switch", f"{what} compared"))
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
