#!/usr/bin/env python3
"""Lists every message box, store, printer, line, mail, program, registry and file call made in a widget
file, and fails on one.

A widget file is a source under a ui/ folder of the source root, or one whose name holds "Form"; the
shared dialogs and the screen base (lmstool/ui) and the widget library (controls) are not: the one request
applier and the message box itself live there. Such a file reaches the user, the store, the printer, the
line, the mail, outside programs, the registry and files only through a flow's outcome: the flow is a plain function of the area's widget-free
library, handed its ports.

The names that count are read from the headers that declare them, so a new accessor is caught as soon as
it is declared:

    message box   the Msg_ functions of base/messages.h, and QMessageBox
    store         the functions and classes of the headers in store/ and platform/dao/, and anything
                  reached through dao:: (catching a dao::DaoError is store handling too)
    printer       the functions and classes of print/print_target.h and of the headers in platform/printer/
    line          the functions and classes of the headers in platform/comm/, and of the line link's
                  transport, ports, handheld link and state (line/line_transport.h, comm_ports.h,
                  hhc_link.h, line_state.h)
    mail          the functions and classes of mail/mail_transport.h
    program       the functions of platform/process/ (starting, finding and stopping outside programs,
                  opening a file with the desktop), QProcess and QDesktopServices
    registry      the functions of platform/registry/, and QSettings
    file          the functions and classes of platform/ini/ and platform/env/file_lock.h (settings files
                  and their locks), and Qt's file classes (QFile, QSaveFile, QTemporaryFile, QLockFile,
                  QDir, QFileInfo, QDirIterator), also where a static function is called through them
                  (QFile::exists); the functions of QDir that only compute a path from a text
                  (cleanPath, separators) are not file operations

A name counts where the widget file uses it as code: not in a comment, a string or an #include, and not as
the member of some other object (x.Name, x->Name) or of a class (Other::Name). Enumerations, their values
and constants do not count: naming which database or which paper a flow is to use hands it a choice, not
a call. Nor do the value helpers listed in NOT_CALLS, which compute a value and touch nothing, nor the
paths QDir computes from a text (PURE_STATICS). A settings file's baseline (CONSTRUCTED_CALLS) is a value
the screen holds and hands to its flow: it counts where it is constructed from its arguments, which reads
the file, not where it is named as a type or built empty.

    widget_calls.py [--known FILE] SOURCE_ROOT

--known names a file of widget files (paths from the source root, one per line, # for a comment) whose
calls are known and being moved into flows: their calls are listed but do not fail. A listed file without
a call any more is reported too, so that its line is taken out.
"""

import glob
import os
import re
import sys

from source_tree import bracketed, check_arguments, code_only as code_text, findings, is_widget_file, report_by_file


# kind: (header patterns from the source root, name filter or None for every name, names added by hand); a
# pattern given as (pattern, filter) takes its own filter.
KINDS = {
    "message box": (["base/messages.h"], re.compile(r"^Msg_"), ["QMessageBox"]),
    "store": (["store/*.h", "platform/dao/*.h"], None, []),
    "printer": (["print/print_target.h", "platform/printer/*.h"], None, []),
    "line": (
        ["platform/comm/*.h", "line/line_transport.h", "line/comm_ports.h", "line/hhc_link.h",
         "line/line_state.h"],
        None,
        [],
    ),
    "mail": (["mail/mail_transport.h"], None, []),
    "program": (
        [
            "platform/process/*.h",
            # The program's own starts of outside programs and companion tools, declared beside other
            # helpers: only those names of these headers count.
            ("base/ext_process.h", re.compile(r"^(ExtProcess_|Shell_Open$)")),
            ("lmstool/link_programs.h", re.compile(r"^(LinkProg_|MeasuringProgram_)")),
        ],
        None,
        ["QProcess", "QDesktopServices"],
    ),
    "registry": (["platform/registry/*.h"], None, ["QSettings"]),
    "file": (
        ["platform/ini/*.h", "platform/env/file_lock.h"],
        None,
        ["QFile", "QSaveFile", "QTemporaryFile", "QLockFile", "QDir", "QFileInfo", "QDirIterator"],
    ),
}

# Classes of those headers that a screen holds as a value and hands to its flows, but whose construction
# from its arguments is the call (a settings file's baseline reads the file): they count where they are
# constructed with arguments, not where they are named as a type or built empty.
CONSTRUCTED_CALLS = {"Baseline"}

# Static functions of the classes above that compute a value from a text and touch nothing.
PURE_STATICS = {
    ("QDir", "cleanPath"), ("QDir", "toNativeSeparators"), ("QDir", "fromNativeSeparators"),
    ("QDir", "separator"), ("QDir", "isAbsolutePath"), ("QDir", "isRelativePath"), ("QDir", "listSeparator"),
}

# Namespaces whose every name is a call of its kind wherever it is named.
NAMESPACES = {"dao": "store"}

# Functions of those headers that only compute a value from their arguments and reach nothing.
NOT_CALLS = {
    "toQColor",  # a document colour as a QColor
    "JobDb_Name",  # the file name of a job database
    "LinkMarkChar", "LinkMarkCode", "LinkMarkWord", "LinkMark_OfChar",  # the glyphs of the parts links
    "PartLinks_Section", "PartLinks_PartsTable", "PartLinks_File", "PartLinks_Place",  # where they are kept
    "Frame_Check", "Frame_NormaliseBeam", "LineRecv_Name", "LineReply_Text",  # line frame text
    "Hhc_FrameInit", "HhcFrame_SetMarks", "Hhc_Bcc", "Hhc_BccGood", "Hhc_FillFrame",  # handheld frames
    "HhcSendFile_Name", "HhcRecvFile_Name",
    "MailServer_Parse", "Mail_HeaderSafe",  # the settings' server text, a header value's check
}

IDENT = r"[A-Za-z_]\w*"


def code_only(text):
    return code_text(text, keep_quote=True)


def declared_names(text):
    """{name: namespace} of what a header declares at namespace scope, with the innermost namespace the
    name lives in ("lm" for the program's own, "dao" for lm::dao, "" for an anonymous one).

    Functions and handling types count; members of classes and bodies of functions are skipped. Not taken:
    enumerations, constants, aliases, forward declarations, constexpr functions (compile-time values),
    macros, and plain records (a struct of data members only, which carries values and does nothing)."""
    code = code_only(text)
    names = {}
    scopes = []  # one per open brace: a namespace's name, or None for any other body
    statement, start = "", 0
    position = 0
    while position < len(code):
        char = code[position]
        if char == "{":
            head = re.sub(r"\s+", " ", statement.strip())
            in_namespaces = all(scope is not None for scope in scopes)
            space = re.match(r"^(?:inline )?namespace ?([\w:]*)$", head)
            linkage = re.match(r"^extern \S+$", head)
            if in_namespaces and not space and not linkage:
                take(head, names, scopes, body=bracketed(code, position))
            if space:
                scopes.append(space.group(1).split("::")[-1])
            elif linkage:
                scopes.append(scopes[-1] if scopes else "")
            else:
                scopes.append(None)
            statement = ""
        elif char == "}":
            if scopes:
                scopes.pop()
            statement = ""
        elif char == ";":
            if all(scope is not None for scope in scopes):
                take(statement.strip(), names, scopes, body=None)
            statement = ""
        else:
            statement += char
        position += 1
    return names


def does_something(keyword, head, body):
    """True for a class or a struct with a member function (a handle, an error, a state); False for a plain
    record (data members only); the base's name for a struct of data members over a base, which is what
    its base is."""
    if keyword == "class":
        return True
    flat = body
    while True:  # the members' own bodies and brace initialisers out of the way
        shorter = re.sub(r"\{[^{}]*\}", ";", flat)
        if shorter == flat:
            break
        flat = shorter
    for member in flat.split(";"):
        member = re.sub(r"\s+", " ", member).strip()
        if re.match(r"^(public|private|protected) ?:", member):
            member = member.split(":", 1)[1].strip()
        before = member.split("(", 1)[0]
        if "(" in member and "=" not in before and not re.search(r"\boperator\b", before):
            if re.search(rf"({IDENT}) ?$", before):
                return True
    base = re.search(rf"[^:]: ?(?:public |protected |private )?((?:{IDENT}::)*{IDENT})", head + " ")
    return base.group(1).split("::")[-1] if base else False


def take(head, names, scopes, body):
    space = scopes[-1] if scopes else ""
    head = re.sub(r"\s+", " ", head)
    head = re.sub(r"^template ?<[^{;]*?> ?(?=(class|struct|union|using|[A-Za-z_]))", "", head)
    if not head or head.startswith(("using namespace", "namespace", "enum", "friend", "static_assert")):
        return
    match = re.match(rf"^(class|struct|union) (?:\[\[.*?\]\] )?({IDENT})\b", head)
    if match:
        if body is not None:
            names[match.group(2)] = (space, does_something(match.group(1), head, body))
        return
    if head.startswith("using "):
        return
    if re.search(r"\bconstexpr\b", head) or "(" not in head:
        return
    before = head.split("(", 1)[0]
    if "=" in before:
        return  # a constant or variable with an initialiser
    match = re.search(rf"({IDENT}) ?$", before)
    if not match:
        return
    name = match.group(1)
    if name == "operator" or re.match(r"^Q_[A-Z_]+$|^[A-Z_]+$", name) or "operator" in before:
        return
    names[name] = (space, True)


def collect_names(root):
    """{name: (kind, namespace)} of every call named by the headers of each kind."""
    by_name = {}
    for kind, (patterns, keep, extra) in KINDS.items():
        for pattern in patterns:
            pattern, only = pattern if isinstance(pattern, tuple) else (pattern, keep)
            for header in sorted(glob.glob(os.path.join(root, pattern))):
                with open(header, encoding="utf-8", errors="replace") as text:
                    for name, (space, acts) in declared_names(text.read()).items():
                        if not space or (only is not None and not only.search(name)) or name in NOT_CALLS:
                            continue
                        by_name.setdefault(name, (kind, space, acts))
        for name in extra:
            by_name.setdefault(name, (kind, "", True))
    # A struct over a base is what its base is: a record over a record is a record, over anything
    # declared elsewhere (an exception, a QObject) it handles something.
    def acts(name, seen=()):
        value = by_name[name][2] if name in by_name else False
        if isinstance(value, str):
            return name not in seen and (value not in by_name or acts(value, seen + (name,)))
        return value
    return {name: (kind, space) for name, (kind, space, _) in by_name.items() if acts(name)}


def file_scopes(code):
    """The namespaces a file opens or takes in with using namespace, and the names it takes in one by one."""
    spaces, names = {"lm"}, set()
    for match in re.finditer(r"\b(?:using\s+)?namespace\s+([\w:]+)\s*[{;]", code):
        spaces.update(part for part in match.group(1).split("::") if part)
    for match in re.finditer(rf"\busing\s+(?:[\w:]+::)({IDENT})\s*;", code):
        names.add(match.group(1))
    return spaces, names


def calls_in(text, by_name):
    """[(line number, kind, name, line text)] of every call in one file's text.

    A name of the program's namespace counts wherever it stands unqualified; a name of a namespace inside
    it (print::, mail::, schema::) counts when so qualified or in a file that opens or uses that namespace;
    a name qualified by anything else is some other scope's name."""
    code = code_only(text)
    spaces, taken = file_scopes(code)
    original = text.split("\n")
    words = re.compile(rf"(?<![\w])((?:{IDENT}\s*::\s*)*)({IDENT})\b")
    found = []
    for number, line in enumerate(code.split("\n"), 1):
        seen = set()
        for match in words.finditer(line):
            qualifier, name = match.group(1), match.group(2)
            if re.search(r"(\.|->)\s*$", line[: match.start()]):
                continue  # a member of some other object
            parts = [p.strip() for p in qualifier.split("::") if p.strip()]
            kind = None
            inside = [p for p in parts if p in NAMESPACES]
            if inside:
                kind = NAMESPACES[inside[0]]
                name = "::".join(parts[parts.index(inside[0]) :] + [name])
            elif parts and parts[-1] in by_name and by_name[parts[-1]][1] == "" and (
                parts[-1], name) not in PURE_STATICS and not re.match(r"^[A-Z][A-Za-z]*$", name):
                kind = by_name[parts[-1]][0]  # a static function called through a class that counts
                name = parts[-1] + "::" + name
            elif name in by_name:
                kind, space = by_name[name]
                if parts:
                    if parts[-1] != space:
                        kind = None
                elif space != "lm" and space not in spaces and name not in taken and space != "":
                    kind = None
            if kind and name.split("::")[-1] in CONSTRUCTED_CALLS and not re.match(
                r"\s*[({]\s*[^)}\s]", line[match.end() :]):
                kind = None  # named as a type or built empty: a value, not the reading that makes one
            if kind and (kind, name) not in seen:
                seen.add((kind, name))
                found.append((number, kind, name, original[number - 1].strip()))
    return found


def scan(root, by_name):
    """{relative path: [(line, kind, name, text)]} of every widget file with a call."""
    return findings(root, is_widget_file, lambda relative, text: calls_in(text, by_name))


def main():
    root, known = check_arguments(__doc__, "file of widget files whose calls are known and being moved")
    return report_by_file(
        scan(root, collect_names(root)), known, "calls in a widget file: ",
        lambda call: f"{call[0]}: {call[1]}: {call[2]}: {call[3][:120]}", "a call",
        "no message box, store, printer, line, mail, program, registry or file call in a widget file")


if __name__ == "__main__":
    sys.exit(main())
