#!/usr/bin/env python3
"""Lists every write of a shared row or a shared file made outside the forms that keep other workstations'
changes, and fails on one; lists every save function and fails on one that the table of save cases holds
no row for.

Several workstations share the job databases, the masters and the settings and exchange files. A save of
a job or master row reads the row again inside its transaction and writes only what the clerk changed,
judged against what the screen showed; a change of a shared settings file is made under the file's lock on
what the file holds then. The forms a write may take, and the only ones the check accepts:

    row edit    JobRow_Save(base, edited[, own]), JobRow_SavePrinted(base, edited, printed[, own]) (a print
                that records what it printed, refused when a printed value changed elsewhere) or
                JobRow_SaveProposed(base, proposed, edited[, own]) (a screen that proposes values) whose base is
                the row as the screen showed it: a Row_AsShown(...)
                call (with the screen's shown forms, or {} where every box shows its column as stored), a
                name the same function set from one, a name that says it is the shown row (`shown`,
                `kensaShown`, `s.shown.kensa`), or an empty row (`Rec{}`: a row the save makes whole).
    own columns JobRow_Update(key, change), or the `own` of a JobRow_Save, where every assignment the change
                makes to the row (directly or in a function it hands the row to) is one of:
                  - computed on the value stored now: a compound assignment (|=, &=, ^=, +=, -=), or a
                    right side that reads the row (`now.X = int32_t(uint32_t(now.X) | bit)`) or a local
                    of the change computed from it;
                  - a constant (a literal, a k-name, a qualified name);
                  - made under a compare with what the screen showed: inside an `if` whose condition
                    names the shown values (an identifier holding `shown`/`Shown`, or a local the function
                    computed from one: `const bool mileage = in.mileage != job.shown.mileage`);
                  - a row whose every column the save owns (a JobRow<Rec> of store/job_rows.h without a
                    field list: the register row, the weight-tax tally row).
    move        JobRow_Move(cameOnBoard, board): a job's row moved from the board into the history, the
                history's row read again and given only what the job changed from the row it came onto the
                board from (std::nullopt: a row the job owns whole).
    received    JobRow_Receive(key, put): values received from outside the program (a link's data, a return
                file), which no box showed.
    guarded     the write handed to Row_SaveIfUnchanged, run only once the row proved unchanged.
    record      X_Access(ModeRead/0, rec) then X_Access(write, rec) in one function, or rec set from an
                X_Stored(...) read of the same table, with nothing between that ends the transaction or
                waits on the clerk.
    settings    ini::WriteFiles with a Baseline or a plan, ini::EditProfileKeys, ini::WriteChoiceKeys.
    exchange    ini::WriteExchangeFile or ini::WriteExchangeKeys whose report the caller reads (a refused
                file is told).
    whole file  a file written whole through File_SaveOwn (a file no other workstation writes: this
                workstation's own, or a file the clerk named), File_SaveExchange (a file made for a peer
                program, standing for this job only), File_SaveShared (a file several workstations
                change: under its lock, worked out on what it holds now), or opened QIODevice::NewOnly (a
                marker made new, never over another's); or a writer FILE_REASONS names with its reason.

Anything else is listed by file, line and kind:

    sql         an INSERT, UPDATE, DELETE or REPLACE statement built outside store/;
    record      a table's accessor called with a write mode (ModeWrite, 1, or a mode in a variable that is
                not the enclosing accessor's own parameter) or JobRow_Write, on a record not read again as
                above (store/ included, but for the accessors and row-edit functions themselves);
    base        a JobRow_Save whose base is not the shown row;
    update      an assignment of a JobRow_Update change that takes a value from outside the row with no
                compare against what was shown (a value loaded at opening written back over another's);
    ini         WritePrivateProfileString, WriteProfileKeys, DeleteProfileKey, DeleteProfileSection, or an
                ini::FileWrite{file, keys} without baseline or plan;
    exchange    an ini::WriteExchangeFile or ini::WriteExchangeKeys whose report is dropped;
    file        a QSaveFile, a File_SaveWhole, or a QFile opened to write, outside platform/ and the named
                writers.

With --table FILE... the check also lists the save functions (the functions outside store/ and platform/
that call a row-edit, guarded, keyed-writer or exchange form) and fails on one that no case of the table
names (`.save = "Function"` in the table's sources: the files named save_cases* under a folder given; a
name several files give a save is named with its file, `.save = "path:Function"`, so that one case never
stands for two saves); --unproven FILE lists the saves whose row is still to
be written (a listed save is reported, not failed; a listed save that has a row is reported so that its
line is taken out). --known FILE lists findings being mended elsewhere ("path kind", reported, not failed).

    shared_writes.py [--table FILE]... [--unproven FILE] [--known FILE] SOURCE_ROOT
"""

import argparse
import os
import re
import sys

from source_tree import COMMENT, blank, read_known, source_files

STRING = re.compile(r'R"(?P<d>[^(\s]*)\((?P<raw>(?:.|\n)*?)\)(?P=d)"|"(?P<text>(?:\\.|[^"\\\n])*)"')
SQL_WRITE = re.compile(r"^\s*(INSERT|UPDATE|DELETE|REPLACE)\b|\b(INSERT\s+INTO|DELETE\s+FROM|REPLACE\s+INTO)\b"
                       r"|\bUPDATE\s+(\S|$)")
ACCESSOR = re.compile(r"(?<![\w.>:])(?:\w+::)*(\w+_Access|\w+_ServiceRec)\s*\(\s*([^,()]+?)\s*,\s*([\w.\->\[\]]+)")
READ_MODES = ("ModeRead", "0")
WRITE_MODES = ("ModeWrite", "1")
WHOLE_ROW = re.compile(r"(?<![\w.>])(?:\w+::)*(JobRow_Write)\s*\(\s*([\w.\->\[\]]+)")
INI_KEY_WRITE = re.compile(
    r"(?<![\w.>])(?:ini::)?(WritePrivateProfileString|WriteProfileKeys|DeleteProfileKey|DeleteProfileSection)\s*\(")
FILE_WRITE = re.compile(r"(?<![\w.>])(?:ini::)?FileWrite\s*\{")
JOB_SAVE = re.compile(r"(?<![\w.>])(?:\w+::)*JobRow_Save(Printed|Proposed)?\s*(?:<[^;{}()]*>)?\s*\(")
JOB_UPDATE = re.compile(r"(?<![\w.>])(?:\w+::)*JobRow_Update\s*(?:<[^;{}()]*>)?\s*\(")
EXCHANGE = re.compile(r"(?<![\w.>])(?:ini::)?WriteExchange(?:File|Keys)\s*\(")
SAVE_FILE = re.compile(r"(?<![\w.>:])QSaveFile\s+(\w+)\s*[({]")
WHOLE_FILE = re.compile(r"(?<![\w.>])(?:lm::)?File_SaveWhole\s*\(")
# The writers of a file in place that keep what others wrote by their own nature, each with its reason:
# (file, function) → why no named writer is needed.
FILE_REASONS = {
    ("links/cardeed.cpp", "CarDeed_MarkTaken"):
        "writes only the flag byte of its record, in place, on the file as the reader left it",
    ("mail/web_package.cpp", "packForm"):
        "the web form's package, made whole from the shared settings and masters alike on every workstation "
        "and streamed into its save file",
}
FILE_OPEN = re.compile(r"(\w+)\s*(?:\.|->)\s*open\s*\(")
WRITE_FLAGS = re.compile(r"\b(WriteOnly|Append|ReadWrite|Truncate)\b")
# The store's accessors and row-edit functions themselves: their writes are the mechanism.
MECHANISMS = re.compile(r"(_Access|_ServiceRec|^JobRow_\w+|^Row_\w+|^access)$")
# The calls a save function is known by.
SAVE_FORMS = re.compile(
    r"(?<![\w.>])(?:\w+::)*(JobRow_Save|JobRow_SavePrinted|JobRow_SaveProposed|JobRow_Update|JobRow_Receive|JobRow_Add|JobRow_Move|Row_SaveIfUnchanged|WriteFiles|EditProfileKeys|"
    r"WriteChoiceKeys|WriteExchangeFile|WriteExchangeKeys|Row_InsertColumns|Row_DeleteKeyed|Row_UpdateColumns|Row_SetColumnsFrom|"
    r"Row_FollowOnBoard|File_SaveExchange|File_SaveShared)\s*(?:<[^;{}()]*>)?\s*\(")
SHOWN = re.compile(r"[Ss]hown")
KEYWORDS = {"true", "false", "nullptr", "this", "sizeof", "static_cast", "int", "uint", "const", "auto"}


def split_code(text):
    """(code, strings): the text with comments blanked and string literals emptied (lines kept), and the
    string literals with the line each starts on."""
    out, strings, pos = [], [], 0
    pattern = re.compile(COMMENT.pattern + "|" + STRING.pattern)
    for match in pattern.finditer(text):
        out.append(text[pos:match.start()])
        literal = match.group(0)
        if literal.startswith("/"):
            out.append(blank(literal))
        else:
            line = text.count("\n", 0, match.start()) + 1
            body = match.group("raw") if match.group("raw") is not None else match.group("text")
            strings.append((line, body or ""))
            out.append('""' + blank(literal)[2:])
        pos = match.end()
    out.append(text[pos:])
    lines = "".join(out).split("\n")
    code = "\n".join("" if line.lstrip().startswith("#") else line for line in lines)
    return code, strings


def walk(code, opening):
    """(position, character, depth after it) from the bracket at `opening` to the one that closes it."""
    depth = 0
    for position in range(opening, len(code)):
        char = code[position]
        depth += (char in "({[") - (char in ")}]")
        yield position, char, depth
        if depth == 0:
            return


def closing(code, opening):
    """The position of the bracket that closes the one at `opening` (len(code) when none does)."""
    for position, _, depth in walk(code, opening):
        if depth == 0:
            return position
    return len(code)


def top_level_items(code, opening):
    """The items of the bracket list opened at `opening`, split at its top-level commas."""
    return [text for text, _ in items_at(code, opening)]


def items_at(code, opening):
    """(item, start) of the bracket list opened at `opening`, split at its top-level commas."""
    items, start = [], opening + 1
    for position, char, depth in walk(code, opening):
        if depth == 0 or (char == "," and depth == 1):
            items.append((code[start:position], start))
            start = position + 1
    out = []
    for text, at in items:
        stripped = text.strip()
        if stripped:
            out.append((stripped, at + len(text) - len(text.lstrip())))
    return out


GUARDED = re.compile(r"(?<![\w.>])(?:\w+::)*Row_SaveIfUnchanged\s*(?:<[^;{}()]*>)?\s*\(")


def guarded_spans(code):
    """The spans of the argument lists of every Row_SaveIfUnchanged call: a write there is the guarded save's
    own, made only once the row proved unchanged since the screen read it."""
    return [(match.end(), closing(code, match.end() - 1)) for match in GUARDED.finditer(code)]


HEAD = re.compile(r"\)\s*(const|override|noexcept|mutable|->\s*[\w:<>]+)?\s*$")
NAME_HEAD = re.compile(r"([\w:~]+)\s*(?:<[^<>;{}]*>)?\s*\(")


def function_start(code, position):
    """Where the body of the function around `position` begins: the brace that opens the outermost block
    after a parameter list (a function's, not a namespace's or a class's)."""
    depth, start = 0, 0
    for pos in range(position - 1, -1, -1):
        char = code[pos]
        if char == "}":
            depth += 1
        elif char == "{":
            if depth > 0:
                depth -= 1
                continue
            head = code[max(0, pos - 200):pos].rstrip()
            if HEAD.search(head):
                start = pos
    return start


def function_head(code, start):
    """(name, parameter names) of the function whose body opens at `start`."""
    head_end = code.rfind(")", 0, start)
    if head_end < 0 or start == 0:
        return "", []
    depth, opening = 0, head_end
    for pos in range(head_end, -1, -1):
        if code[pos] == ")":
            depth += 1
        elif code[pos] == "(":
            depth -= 1
            if depth == 0:
                opening = pos
                break
    name = re.search(r"([\w:~]+)\s*$", code[max(0, opening - 200):opening])
    params = [parameter_name(item) for item in top_level_items(code, opening)]
    return (name.group(1).split("::")[-1] if name else ""), params


def parameter_name(item):
    item = item.split("=", 1)[0].strip()
    name = re.search(r"(\w+)\s*(?:\[[^\]]*\])?$", item)
    return name.group(1) if name else ""


# What ends the transaction a read was made in, begins the write's transaction after it, or stands between a
# read and its write for as long as the clerk likes: past one of these, what was read may be out of date
# when it is written.
READ_ENDED = re.compile(
    r"\b(AllDB_Close|Msg_Question|Msg_Exclamation|Msg_Info|Msg_Critical|beginTrans|Writes_InTransaction\w*)\s*\(")


def stored_reads(body, accessor, record):
    """The reads in `body` that set `record` from an X_Stored(...) read of the accessor's table: directly
    (`rec = *X_Stored(key)`) or through a name that holds that read (`now = X_Stored(key); rec = *now`)."""
    table = re.escape(accessor[:accessor.rfind("_")]) if accessor else r"\w+"
    holders, reads = set(), []
    for match in re.finditer(rf"(\w+)\s*(?:=|\{{|\()\s*\*?\s*(?:\w+::)*{table}_Stored\s*\(", body):
        if match.group(1) == record:
            reads.append(match)
        holders.add(match.group(1))
    for holder in holders:
        reads += list(re.finditer(rf"\b{re.escape(record)}\s*(?:=|\{{|\()\s*\*?\s*{re.escape(holder)}\b", body))
    return reads


def reread_before(code, position, accessor, record):
    """True when the same function read `record` with the same accessor (or set it from a X_Stored read of
    the same table) before writing it, with nothing between that ends the transaction or waits on the
    clerk: the row as stored now, its own columns set over it (the re-read of a save inside its
    transaction)."""
    body = code[function_start(code, position):position]
    name = re.escape(record)
    accessors = re.escape(accessor) if accessor else r"\w+_Access"
    reads = list(re.finditer(rf"\b{accessors}\s*\(\s*(ModeRead|0)\s*,\s*{name}\b", body)) + \
        list(re.finditer(rf"\bJobRow_ReadInto\s*\(\s*{name}\b", body)) + \
        stored_reads(body, accessor, record.split(".")[0].split("->")[0])
    # The row as stored now handed to the save's own judge (a refusal, a booking's checks) before the edit
    # is written: a read of the same table into another name passed to a call, or an X_Stored read passed.
    table = accessor[:accessor.rfind("_")] if accessor else None
    if table:
        for read in re.finditer(rf"\b{re.escape(accessor)}\s*\(\s*(?:ModeRead|0)\s*,\s*(\w+)\b", body):
            if re.search(rf"\w+\s*\([^;]*\b{re.escape(read.group(1))}\b", body[read.end():]):
                reads.append(read)
        reads += list(re.finditer(rf"\w+\s*\(\s*(?:\w+::)*{re.escape(table)}_Stored\s*\(", body))
    if not reads:
        return False
    last = max(read.end() for read in reads)
    return READ_ENDED.search(body, last) is None


def line_of(code, position):
    return code.count("\n", 0, position) + 1


def writes_mode(code, position, mode, params, own):
    """Whether an accessor's mode argument may be a write: ModeWrite or 1, or an expression or a variable
    that may hold one (a local's initialiser, the values a loop takes); a parameter of the function counts
    as a write (its caller chose it) unless the function is an accessor itself, whose callers are judged.
    A delete (ModeDelete, 4, 5) removes the row its key names and writes no column."""
    if re.fullmatch(r"\w+", mode) and not re.fullmatch(r"\d+|Mode\w+", mode):
        fstart = function_start(code, position)
        if mode in params:
            return not own
        held = list(re.finditer(rf"\b(?:const\s+)?(?:int|auto|AccessMode)\s+{re.escape(mode)}\s*(?:=|:)\s*([^;)]*)",
                                code[fstart:position]))
        if not held:
            return True
        mode = held[-1].group(1)
    return bool(re.search(r"\bModeWrite\b|(?<![\w.])1(?![\w.])|\bModeRekey\b", mode))


# ---- the changes of JobRow_Update --------------------------------------------------------------------------

ASSIGN_OPS = r"(\|=|&=|\^=|\+=|-=|<<=|>>=|=(?!=))"
DECLARATION = re.compile(r"(?:^|[;{}(])\s*(?:const\s+)?(?:[\w:]+(?:<[^;{}]*?>)?\s*[&*]?\s+)(\w+)\s*(=|\{)")


def statement_end(code, position, limit):
    """The end of the expression that starts at `position`: the next `;` (or closing bracket) at depth 0."""
    depth = 0
    for pos in range(position, limit):
        char = code[pos]
        if char in "({[":
            depth += 1
        elif char in ")}]":
            if depth == 0:
                return pos
            depth -= 1
        elif char in ";," and depth == 0:
            if char == ";":
                return pos
    return limit


def identifiers(text):
    """The names an expression reads from its scope: not calls, casts, members, qualified names or
    constants."""
    out = []
    for match in re.finditer(r"(?<![\w.>:])([A-Za-z_]\w*)(?!\w)", text):
        name = match.group(1)
        after = text[match.end():].lstrip()
        if after.startswith(("(", "::", "<")) or name in KEYWORDS:
            continue
        if re.fullmatch(r"k[A-Z]\w*|[A-Z][A-Z0-9_]*|\w+_t|u\d*|[A-Z]\w*Rec", name):
            continue
        out.append(name)
    return out


def tainted(code, start, end, seed):
    """The names declared in code[start:end] whose initialiser reads a name of `seed` or matches it (a
    pattern), and so on: the locals computed from those."""
    names = set()
    changed = True
    while changed:
        changed = False
        for match in DECLARATION.finditer(code, start, end):
            name = match.group(1)
            if name in names:
                continue
            init_end = statement_end(code, match.end(), end)
            init = code[match.end():init_end]
            if seed(init) or any(re.search(rf"\b{re.escape(n)}\b", init) for n in names):
                names.add(name)
                changed = True
    return names


def controlling_conditions(code, start, end, position):
    """The conditions of every `if` in code[start:end] whose statement holds `position`."""
    conditions = []
    for match in re.finditer(r"\bif\s*\(", code[start:end]):
        opening = start + match.end() - 1
        close = closing(code, opening)
        after = close + 1
        while after < end and code[after].isspace():
            after += 1
        stmt_end = closing(code, after) if after < end and code[after] == "{" else statement_end(code, after, end)
        if after <= position <= stmt_end:
            conditions.append(code[opening + 1:close])
    return conditions


class Definitions:
    """The function definitions of the tree by name, for following a row handed to a function."""

    def __init__(self, codes):
        self.codes = codes
        self.cache = {}

    def find(self, name):
        if name not in self.cache:
            found = []
            pattern = re.compile(rf"(?<![\w.>])(?:\w+::)*{re.escape(name)}\s*\(")
            for relative, code in self.codes.items():
                for match in pattern.finditer(code):
                    close = closing(code, match.end() - 1)
                    rest = code[close + 1:close + 40]
                    brace = re.match(r"\s*(?:const\s*)?(?:noexcept\s*)?\{", rest)
                    before = code[max(0, match.start() - 30):match.start()]
                    if not brace or re.search(r"\b(return|if|while|for|switch|catch|else)\s*$", before) or \
                            re.search(r"[=,(]\s*$", before):
                        continue
                    body = close + 1 + brace.end() - 1
                    params = [(parameter_name(item), item) for item in top_level_items(code, match.end() - 1)]
                    found.append((relative, code, params, body, closing(code, body)))
            self.cache[name] = found
        return self.cache[name]


def judge_change(code, fstart, fend, body, body_end, row, owned, defs, depth=0):
    """[(position, what)] of the assignments to `row` in code[body:body_end] that take a value from outside
    the row with no compare against what the screen showed; `fstart`..`fend` the enclosing function."""
    if owned:
        return []
    problems = []
    from_row = tainted(code, body, body_end, lambda init: re.search(rf"\b{re.escape(row)}\b", init))
    from_shown = tainted(code, fstart, fend, lambda init: SHOWN.search(init))
    shown_conditions = lambda position: any(
        SHOWN.search(c) or any(re.search(rf"\b{re.escape(n)}\b", c) for n in from_shown)
        for c in controlling_conditions(code, fstart, fend, position))
    assign = re.compile(rf"(?<![\w.>:]){re.escape(row)}((?:\s*(?:\.|->)\s*\w+|\s*\[[^\]]*\])*)\s*{ASSIGN_OPS}")
    for match in assign.finditer(code, body, body_end):
        op = match.group(2)
        rhs_end = statement_end(code, match.end(), body_end)
        rhs = code[match.end():rhs_end]
        if op != "=" or re.search(rf"\b{re.escape(row)}\b", rhs):
            continue
        names = identifiers(rhs)
        if any(n in from_row for n in names) or not names or shown_conditions(match.start()):
            continue
        member = re.sub(r"\s+", "", match.group(1))
        problems.append((match.start(), f"{row}{member} = {' '.join(rhs.split())[:50]}"))
    # A function the row is handed to makes its assignments as the change's own.
    for match in re.finditer(r"(?<![\w.>:])(\w+)\s*\(", code[body:body_end]):
        name = match.group(1)
        opening = body + match.end() - 1
        args = [item for item, _ in items_at(code, opening)]
        if row not in args or name in KEYWORDS:
            continue
        index = args.index(row)
        if shown_conditions(body + match.start()):
            continue  # handed on under a compare with what the screen showed
        definitions = defs.find(name) if depth < 4 else []
        if not definitions:
            problems.append((body + match.start(), f"{row} handed to {name}, which the check cannot read"))
            continue
        for relative, dcode, params, dbody, dend in definitions:
            if index >= len(params) or re.search(r"\bconst\b", params[index][1]) or "&" not in params[index][1]:
                continue
            if judge_change(dcode, dbody, dend, dbody, dend, params[index][0], False, defs, depth + 1):
                problems.append((body + match.start(), f"{row} handed to {name} ({relative}), which sets a "
                                                       "value from outside the row"))
                break
    return problems


def lambda_at(code, start):
    """(row type, row name, body, body end) of the lambda that starts at `start`, or None."""
    match = re.match(r"\s*\[[^\]]*\]\s*\(\s*(?:const\s+)?([\w:]+)\s*&\s*(\w+)\s*\)\s*(?:mutable\s*)?\{",
                     code[start:start + 300])
    if not match:
        return None
    body = start + match.end() - 1
    return match.group(1), match.group(2), body, closing(code, body)


def owned_whole(root):
    """The records whose every column a save owns: the JobRow<Rec> tables of store/job_rows.h without a
    field list (written through JobRow_Update only)."""
    path = os.path.join(root, "store", "job_rows.h")
    if not os.path.exists(path):
        return set()
    code, _ = split_code(open(path, encoding="utf-8").read())
    owned = set()
    for match in re.finditer(r"template\s*<>\s*struct\s+JobRow<(\w+)>\s*\{", code):
        body = code[match.end() - 1:closing(code, match.end() - 1)]
        if "fields()" not in body and "merge(" not in body:
            owned.add(match.group(1))
    return owned


def base_is_shown(code, fstart, position, base):
    """Whether a JobRow_Save's base is the shown row (see the accepted forms)."""
    base = base.strip()
    if "?" in base and ":" in base:
        condition, branches = base.split("?", 1)
        then, otherwise = branches.rsplit(":", 1)
        return base_is_shown(code, fstart, position, then) and base_is_shown(code, fstart, position, otherwise)
    if "Row_AsShown" in base or re.fullmatch(r"[\w:<>]*\s*\{\s*\}|[\w:<>]+\(\s*\)", base):
        return True
    parts = [part.strip() for part in re.split(r"\.|->", base)]
    last = parts[-1]
    if any(SHOWN.search(part) for part in parts):
        return True
    set_from = re.finditer(rf"\b{re.escape(last)}\s*(?:=|\{{|\()\s*Row_AsShown\s*\(", code[fstart:position])
    return any(True for _ in set_from)


# ---- the file ----------------------------------------------------------------------------------------------


def writes_in(relative, code, strings, context):
    """[(line, kind, what)] of every shared write outside the accepted forms in one file."""
    in_store = relative.startswith("store/")
    in_platform = relative.startswith("platform/")
    spans = guarded_spans(code)
    guarded_lines = {line for start, end in spans for line in range(line_of(code, start), line_of(code, end) + 1)}
    guarded = lambda position: any(start <= position < end for start, end in spans)
    found = []

    def mechanism(position):
        name, params = function_head(code, function_start(code, position))
        return bool(MECHANISMS.search(name)), params

    if not in_store and not in_platform:
        for line, body in strings:
            if SQL_WRITE.search(body) and line not in guarded_lines:
                found.append((line, "sql", body.strip()[:60]))
    if not in_platform:
        for match in ACCESSOR.finditer(code):
            if match.group(1) not in context["mode_first"]:
                continue  # an accessor whose first argument is not its mode (a table, a call)
            mode = match.group(2).strip()
            if re.fullmatch(r"(?:const\s+)?[\w:<>]+\s*[&*]?\s+\w+", mode) or guarded(match.start()):
                continue  # the accessor's own declaration
            own, params = mechanism(match.start())
            if own and in_store:
                continue
            if not writes_mode(code, match.start(), mode, params, own):
                continue
            if reread_before(code, match.start(), match.group(1), match.group(3)):
                continue
            found.append((line_of(code, match.start()), "record", match.group(1) + "(" + mode))
        for match in WHOLE_ROW.finditer(code):
            if guarded(match.start()) or (in_store and mechanism(match.start())[0]):
                continue
            if reread_before(code, match.start(), None, match.group(2)):
                continue
            found.append((line_of(code, match.start()), "record", match.group(1)))
        for match in JOB_SAVE.finditer(code):
            if in_store and mechanism(match.start())[0]:
                continue
            items = top_level_items(code, match.end() - 1)
            if items and re.fullmatch(r"(?:const\s+)?[\w:<>]+\s*[&*]?\s*\w+", items[0]) and " " in items[0]:
                continue  # a declaration
            if items and not base_is_shown(code, function_start(code, match.start()), match.start(), items[0]):
                found.append((line_of(code, match.start()), "base", "JobRow_Save(" + " ".join(items[0].split())))
            # The save's own columns, set on the merged row: judged as a JobRow_Update's change.
            # JobRow_SavePrinted with the screen's proposals takes them before the edit: its own columns
            # come one later (the first lambda from the usual place on).
            own = 3 if match.group(1) else 2
            with_at = items_at(code, match.end() - 1)
            if match.group(1) == "Printed" and len(with_at) > own + 1 and not lambda_at(code, with_at[own][1]):
                own += 1
            if len(with_at) > own and lambda_at(code, with_at[own][1]):
                fstart = function_start(code, match.start())
                fend = closing(code, fstart) if fstart else len(code)
                rec, row, body, body_end = lambda_at(code, with_at[own][1])
                for position, what in judge_change(code, fstart, fend, body, body_end, row,
                                                   rec in context["owned"], context["defs"]):
                    found.append((line_of(code, position), "update", what))
        for line, what in updates_in(relative, code, context):
            found.append((line, "update", what))
    if not relative.startswith("platform/ini/"):
        for match in INI_KEY_WRITE.finditer(code):
            found.append((line_of(code, match.start()), "ini", match.group(1)))
        for match in FILE_WRITE.finditer(code):
            items = top_level_items(code, match.end() - 1)
            baseline = len(items) >= 3 and items[2] not in ("nullptr", "{}", "NULL")
            plan = len(items) >= 4
            if not baseline and not plan:
                found.append((line_of(code, match.start()), "ini", "FileWrite without baseline or plan"))
        for match in EXCHANGE.finditer(code):
            before = code[:match.start()].rstrip()
            if before.endswith("::"):
                before = before[:-2].rstrip()
                before = before[:len(before) - len(re.search(r"\w*$", before).group(0))].rstrip()
            if not before or before[-1] in ";{}" or before.endswith("(void)"):
                found.append((line_of(code, match.start()), "exchange", "WriteExchangeFile report dropped"))
    if not in_platform and relative not in ("base/files.cpp", "base/files.h"):  # the named writers' own
        reasoned = lambda position: (relative, function_head(code, function_start(code, position))[0]) in \
            FILE_REASONS
        for match in SAVE_FILE.finditer(code):
            if not reasoned(match.start()):
                found.append((line_of(code, match.start()), "file", "QSaveFile " + match.group(1)))
        for match in WHOLE_FILE.finditer(code):
            if not reasoned(match.start()):
                found.append((line_of(code, match.start()), "file", "File_SaveWhole"))
        for match in FILE_OPEN.finditer(code):
            args = code[match.end():closing(code, match.end() - 1)]
            if not WRITE_FLAGS.search(args) or "NewOnly" in args or reasoned(match.start()):
                continue
            if re.search(rf"QSaveFile\s+{re.escape(match.group(1))}\b|QSaveFile\s*\*\s*{re.escape(match.group(1))}\b",
                         code):
                continue  # listed at its declaration
            found.append((line_of(code, match.start()), "file", match.group(1) + ".open to write"))
    return sorted(set(found))


def updates_in(relative, code, context):
    """[(line, what)] of the JobRow_Update changes of one file that set a value from outside the row."""
    out = []
    for match in JOB_UPDATE.finditer(code):
        fstart = function_start(code, match.start())
        fname, params = function_head(code, fstart)
        if relative.startswith("store/") and MECHANISMS.search(fname):
            continue
        items = items_at(code, match.end() - 1)
        if len(items) < 2 or (re.search(r"[&*]\s*\w+$", items[0][0]) and " " in items[0][0]):
            continue  # a declaration
        change, at = items[1]
        judged = judge_handed(code, fstart, at, change, context, params, fname, relative)
        out += [(line_of(code, position), what) for position, what in judged]
    return out


def judge_handed(code, fstart, at, change, context, params, fname, relative):
    """The problems of the change handed to a JobRow_Update at `at`: a lambda there, a lambda the function
    keeps under that name, or the lambdas every caller hands when it is the function's parameter."""
    fend = closing(code, fstart) if fstart else len(code)
    found = lambda_at(code, at)
    if found is None and re.fullmatch(r"\w+", change):
        held = re.search(rf"\b{re.escape(change)}\s*=\s*(?=\[)", code[fstart:at])
        if held:
            found = lambda_at(code, fstart + held.end())
        elif change in params:
            return judge_callers(fname, params.index(change), context)
    if found is None:
        return [(at, f"change {' '.join(change.split())[:40]}, which the check cannot read")]
    rec, row, body, body_end = found
    return judge_change(code, fstart, fend, body, body_end, row, rec in context["owned"], context["defs"])


def judge_callers(fname, index, context):
    """The problems of the lambdas handed to `fname` at parameter `index` anywhere in the tree, reported at
    the call (each call's problems are its own file's; gathered by the caller's file)."""
    context["forwarders"].setdefault(fname, index)
    return []


def forwarded_updates(context):
    """{relative: [(line, what)]} of the lambdas handed to functions that pass their change on to a
    JobRow_Update."""
    out = {}
    for fname, index in context["forwarders"].items():
        pattern = re.compile(rf"(?<![\w.>:])(?:\w+::)*{re.escape(fname)}\s*\(")
        for relative, code in context["codes"].items():
            for match in pattern.finditer(code):
                items = items_at(code, match.end() - 1)
                if index >= len(items):
                    continue
                change, at = items[index]
                if re.search(r"[&*]\s*\w+$", change) and " " in change:
                    continue  # the function's own declaration
                fstart = function_start(code, match.start())
                fend = closing(code, fstart) if fstart else len(code)
                found = lambda_at(code, at)
                held = re.search(rf"\b{re.escape(change)}\s*=\s*(?=\[)", code[fstart:at]) \
                    if re.fullmatch(r"\w+", change) else None
                if found is None and held:
                    found = lambda_at(code, fstart + held.end())
                if found is None:
                    if fname not in function_head(code, fstart)[0] and not re.search(
                            rf"\b{re.escape(change)}\b", " ".join(function_head(code, fstart)[1])):
                        out.setdefault(relative, []).append(
                            (line_of(code, at), "update", f"change {change} handed to {fname}, which the check "
                                                          "cannot read"))
                    continue
                rec, row, body, body_end = found
                for position, what in judge_change(code, fstart, fend, body, body_end, row,
                                                   rec in context["owned"], context["defs"]):
                    out.setdefault(relative, []).append((line_of(code, position), "update", what))
    return out


# ---- the save functions and their table ----------------------------------------------------------------


def saves_in(relative, code):
    """The names of the functions of one file that save shared rows or files (see --table)."""
    names = set()
    for match in SAVE_FORMS.finditer(code):
        name, _ = function_head(code, function_start(code, match.start()))
        if name:
            names.add(name)
    return names


def table_rows(paths):
    rows = set()
    for path in paths:
        files = [path] if os.path.isfile(path) else \
            [os.path.join(d, f) for d, _, fs in os.walk(path) for f in fs if f.startswith("save_cases")]
        for file in files:
            if file.endswith((".cpp", ".h")):
                text = open(file, encoding="utf-8").read()
                rows |= set(re.findall(r"\.save\s*=\s*\"((?:[\w/.+-]+:)?\w+)\"", text))
    return rows


def scan(root):
    codes, strings = {}, {}
    for relative, text in source_files(root):
        codes[relative], strings[relative] = split_code(text)
    mode_first = set()
    for code in codes.values():
        mode_first |= set(re.findall(r"\b(\w+_Access|\w+_ServiceRec)\s*\(\s*(?:int|AccessMode)\s+\w+", code))
    context = {"codes": codes, "defs": Definitions(codes), "owned": owned_whole(root), "forwarders": {},
               "mode_first": mode_first}
    found = {}
    for relative in codes:
        writes = writes_in(relative, codes[relative], strings[relative], context)
        if writes:
            found[relative] = writes
    for relative, writes in forwarded_updates(context).items():
        found[relative] = sorted(set(found.get(relative, []) + writes))
    saves = {}
    for relative, code in codes.items():
        if not relative.startswith(("store/", "platform/")):
            for name in saves_in(relative, code):
                saves.setdefault(name, []).append(relative)
    return found, saves


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", action="append", default=[], help="a source (or folder) of the save cases")
    parser.add_argument("--unproven", action="append", default=[],
                        help="a file of save functions whose case is still to be written (may be given again)")
    parser.add_argument("--known", help="file of findings ('path kind') being mended elsewhere")
    parser.add_argument("root", help="the source root (src)")
    args = parser.parse_args()
    found, saves = scan(args.root)
    known = read_known(args.known)
    failed = False
    for relative, writes in found.items():
        print("shared writes outside the accepted forms: " + relative)
        for line, kind, what in writes:
            listed = f"{relative} {kind}" in known
            failed |= not listed
            print(f"  {relative}:{line}: {kind}: {what}" + ("  (known, being mended)" if listed else ""))
    kinds = {f"{relative} {kind}" for relative, writes in found.items() for _, kind, _ in writes}
    for gone in sorted(known - kinds):
        print(f"listed as known but without its finding now (take the line out): {gone}")
    if not found:
        print("every shared row and file write goes through the accepted forms")
    if args.table:
        rows = table_rows(args.table)
        unproven = set().union(*(read_known(path) for path in args.unproven))
        # A save is named by its function; a name several files give a save is named with its file
        # ("path:Function"), so that one case never stands for two saves.
        entries = sorted((relative, name) for name, files in saves.items() for relative in files)

        def names(relative, name):
            return {f"{relative}:{name}"} | ({name} if len(saves[name]) == 1 else set())

        proven = [entry for entry in entries if names(*entry) & rows]
        print(f"save functions: {len(entries)}, with a case in the table: {len(proven)}")
        for relative, name in entries:
            if names(relative, name) & rows:
                print(f"  proven: {relative}: {name}")
            elif names(relative, name) & unproven:
                print(f"  unproven, its case still to be written: {relative}: {name}")
            else:
                failed = True
                print(f"  a save without a case in the table: {relative}: {name}")
        every = set().union(*(names(*entry) for entry in entries)) if entries else set()
        # A listed line is done with once every save it stands for is proven, however the rows name them
        # (a bare name proven by a "path:Function" row among them); a line that stands for no save is too.
        for line in sorted(unproven):
            stands = [entry for entry in entries if line in (f"{entry[0]}:{entry[1]}", entry[1])]
            if line in rows or (stands and all(names(*entry) & rows for entry in stands)):
                print(f"listed as unproven but its case is in the table (take the line out): {line}")
            elif not stands:
                print(f"listed as unproven but no save has that name (take the line out): {line}")
        for name in sorted(rows - every):
            failed = True
            if name in saves:
                print(f"a case names {name}, which several files give a save: name it with its file "
                      f"({', '.join(f'{relative}:{name}' for relative in saves[name])})")
            else:
                print(f"a case of the table names no save function: {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
