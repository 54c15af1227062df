#!/usr/bin/env python3
"""Lists every write of a shared row or a shared settings file made outside the mechanisms that keep other
workstations' changes, and fails on one.

Several workstations share the job databases, the masters and the settings files. A save of a job or master
row reads the row again inside its transaction and writes only what the screen changed (the row-edit
functions of store/row_edit.h and store/job_rows.h: JobRow_Save, JobRow_Update, and the write handed to
Row_SaveIfUnchanged, which runs only once the row proved unchanged since the screen read it); a
change of a shared settings file is made under the file's lock on what the file holds then, with the
screen's baseline (ini::WriteFiles with a Baseline, ini::EditProfileKeys, a FileWrite with a plan). So an
area of the program (any folder of the source root but platform/, which holds the writers themselves) may
not:

    sql      build an INSERT, UPDATE, DELETE or REPLACE statement (outside store/, the one place that knows
             the tables): a row written past the row-edit functions;
    record   call a table's accessor with the write mode (X_Access(ModeWrite, rec, ...), or mode 1), or
             JobRow_Write (outside store/): a record written whole, over whatever another workstation
             stored in it since it was read. A record the same function read with the same accessor is
             the row as stored now only when nothing between ends or begins a transaction or waits on the
             clerk (AllDB_Close, beginTrans, Writes_InTransaction, a message box);
    ini      write a settings key without its baseline and lock: WritePrivateProfileString, WriteProfileKeys,
             DeleteProfileKey, DeleteProfileSection, or an ini::FileWrite{file, keys} that carries neither a
             baseline nor a plan.

What is not a shared write says so by the function it calls, not by a list kept here: a file this
workstation makes whole for a peer program (the line's diagnosis file, a link program's request) is written
with ini::WriteExchangeFile; a read-modify-write of a settings file is an ini::EditProfileKeys plan; a job
row a save computes on the row as stored now is a JobRow_Update.

    shared_writes.py SOURCE_ROOT
"""

import argparse
import re
import sys

from source_tree import COMMENT, blank, findings

STRING = re.compile(r'R"(?P<d>[^(\s]*)\((?P<raw>(?:.|\n)*?)\)(?P=d)"|"(?P<text>(?:\\.|[^"\\\n])*)"')
SQL_WRITE = re.compile(r"^\s*(INSERT|UPDATE|DELETE|REPLACE)\b|\b(INSERT\s+INTO|DELETE\s+FROM|REPLACE\s+INTO)\b"
                       r"|\bUPDATE\s+(\S|$)")
ACCESSOR = re.compile(r"(?<![\w.>:])(?:\w+::)*(\w+_Access|\w+_ServiceRec)\s*\(\s*(ModeWrite|1)\s*,\s*([\w.\->\[\]]+)")
WHOLE_ROW = re.compile(r"(?<![\w.>])(?:\w+::)*(JobRow_Write)\s*\(\s*([\w.\->\[\]]+)")
INI_KEY_WRITE = re.compile(
    r"(?<![\w.>])(?:ini::)?(WritePrivateProfileString|WriteProfileKeys|DeleteProfileKey|DeleteProfileSection)\s*\(")
FILE_WRITE = re.compile(r"(?<![\w.>])(?:ini::)?FileWrite\s*\{")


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


def top_level_items(code, opening):
    """The items of the brace list opened at `opening`, split at its top-level commas."""
    depth, items, start = 0, [], opening + 1
    for position in range(opening, len(code)):
        char = code[position]
        if char in "({[":
            depth += 1
        elif char in ")}]":
            depth -= 1
            if depth == 0:
                items.append(code[start:position])
                break
        elif char == "," and depth == 1:
            items.append(code[start:position])
            start = position + 1
    return [i.strip() for i in items if i.strip()]


GUARDED = re.compile(r"(?<![\w.>])(?:\w+::)*Row_SaveIfUnchanged\s*(?:<[^;{}()]*>)?\s*\(")


def guarded_spans(code):
    """The spans of the argument lists of every Row_SaveIfUnchanged call: a write there is the guarded save's
    own, made only once the row proved unchanged since the screen read it."""
    spans = []
    for match in GUARDED.finditer(code):
        depth = 0
        for position in range(match.end() - 1, len(code)):
            if code[position] == "(":
                depth += 1
            elif code[position] == ")":
                depth -= 1
                if depth == 0:
                    spans.append((match.end(), position))
                    break
    return spans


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
            if re.search(r"\)\s*(const|override|noexcept|mutable|->\s*[\w:<>]+)?\s*$", head):
                start = pos
    return start


# What ends the transaction a read was made in, begins the write's transaction after it, or stands between a
# read and its write for as long as the clerk likes: past one of these, what was read may be out of date
# when it is written.
READ_ENDED = re.compile(
    r"\b(AllDB_Close|Msg_Question|Msg_Exclamation|Msg_Info|Msg_Critical|beginTrans|Writes_InTransaction\w*)\s*\(")


def reread_before(code, position, accessor, record):
    """True when the same function read `record` with the same accessor before writing it, with nothing
    between that ends the transaction or waits on the clerk: the row as stored now, its own columns set over
    it (the re-read of a save inside its transaction). A store's X_Stored read, made inside the caller's
    transaction by its contract, counts as that re-read."""
    body = code[function_start(code, position):position]
    name = re.escape(record)
    accessors = re.escape(accessor) if accessor else r"\w+_Access"
    reads = list(re.finditer(rf"\b{accessors}\s*\(\s*(ModeRead|0)\s*,\s*{name}\b", body)) + \
        list(re.finditer(rf"\bJobRow_ReadInto\s*\(\s*{name}\b", body)) + \
        list(re.finditer(r"\b\w+_Stored\s*\(", body))
    if not reads:
        return False
    last = max(read.end() for read in reads)
    return READ_ENDED.search(body, last) is None


def line_of(code, position):
    return code.count("\n", 0, position) + 1


def writes_in(relative, text):
    """[(line, kind, what)] of every shared write outside the mechanisms in one file."""
    code, strings = split_code(text)
    in_store = relative.startswith("store/")
    spans = guarded_spans(code)
    guarded_lines = {line for start, end in spans for line in range(line_of(code, start), line_of(code, end) + 1)}
    found = []
    if not in_store:
        for line, body in strings:
            if SQL_WRITE.search(body) and line not in guarded_lines:
                found.append((line, "sql", body.strip()[:60]))
        for match in ACCESSOR.finditer(code):
            if any(start <= match.start() < end for start, end in spans):
                continue
            if reread_before(code, match.start(), match.group(1), match.group(3)):
                continue
            found.append((line_of(code, match.start()), "record", match.group(1) + "(" + match.group(2)))
        for match in WHOLE_ROW.finditer(code):
            if any(start <= match.start() < end for start, end in spans):
                continue
            if reread_before(code, match.start(), None, match.group(2)):
                continue
            found.append((line_of(code, match.start()), "record", match.group(1)))
    if not relative.startswith("platform/ini/"):
        for match in INI_KEY_WRITE.finditer(code):
            found.append((line_of(code, match.start()), "ini", match.group(1)))
        for match in FILE_WRITE.finditer(code):
            items = top_level_items(code, match.end() - 1)
            baseline = len(items) >= 3 and items[2] not in ("nullptr", "{}", "NULL")
            plan = len(items) >= 4
            if not baseline and not plan:
                found.append((line_of(code, match.start()), "ini", "FileWrite without baseline or plan"))
    return sorted(found)


def scan(root):
    # platform/ holds the writers themselves, but for the settings files' own writer.
    return findings(root, lambda relative: not relative.startswith("platform/") or relative.startswith("platform/ini/"),
                    writes_in)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", help="the source root (src)")
    args = parser.parse_args()
    found = scan(args.root)
    for relative, writes in found.items():
        print("shared writes outside the row-edit and keyed writers: " + relative)
        for line, kind, what in writes:
            print(f"  {relative}:{line}: {kind}: {what}")
    if not found:
        print("every shared row and settings write goes through the row-edit functions and the keyed writer")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
