#!/usr/bin/env python3
"""Checks that the sources of each library can be compiled in batches (one translation unit per batch).

A batch is the concatenation of several .cpp files of one library, so what one file declares at namespace
scope is seen by the files after it. This check fails on:
  - a name with internal linkage (in an anonymous namespace, `static` at namespace scope, or a `const`
    variable at namespace scope) defined in two files of one library: in a batch it is a redefinition, or,
    worse, silently an overload of the other file's function. Type aliases, namespace aliases and
    using-declarations may be repeated word for word (they name the same thing each time);
  - such a name that a header of the source tree also declares in the same namespace or one around it: in a
    batch it hides the header's name from the inline code of that header and from the files after it;
  - `using namespace X;` at namespace scope: it changes name lookup in the files after it. With
    --shared-directives (the test programs) a directive is accepted where every other file of the library
    with code in the namespace it reaches has the same directive: then each file sees the same names in a
    batch as on its own. Code in the global namespace is in every file, so a directive there must be in all
    of them; a directive in an anonymous namespace reaches the namespace around it (a batch has one
    anonymous namespace for all its files);
  - a macro that a .cpp defines and does not #undef.
A gtest value printer (`PrintTo`) is one overload per type: it is told apart by its parameters.

Usage: unity_names.py [--shared-directives] --root <source folder> <library>=<folder>[,<folder>...] ...
Each library is the .cpp files directly inside its folders; the headers are every .h below <root>/src.
Exit status 1 and one line per fault.
"""

import re
import sys
from pathlib import Path

TOKEN = re.compile(
    r"""(?P<skip>//[^\n]*|/\*.*?\*/|\s+)
      | (?P<pp>\#(?:\\\n|[^\n])*)
      | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")
      | (?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
      | (?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
      | (?P<num>\.?\d(?:[eEpP][+-]|[\w.'])*)
      | (?P<id>[^\W\d]\w*)
      | (?P<punct>::|->|\.\.\.|.)""",
    re.VERBOSE | re.DOTALL,
)
IDENT = re.compile(r"[^\W\d]\w*$")
SPECIFIERS = {"static", "inline", "constexpr", "constinit", "const", "volatile", "thread_local", "extern"}
CLASS_KEYS = ("class", "struct", "union")
TYPE_WORDS = {"void", "bool", "char", "char16_t", "char32_t", "wchar_t", "short", "int", "long", "float", "double",
              "signed", "unsigned", "auto", "const", "volatile", "operator", "decltype", "alignas", "noexcept",
              "__attribute__", "sizeof", "return"}


def lex(text):
    """The tokens of a source (literals as "" and 0) and its preprocessor lines."""
    toks, directives = [], []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind == "skip":
            continue
        if kind == "pp":
            directives.append(m.group().strip())
        elif kind in ("raw", "str"):
            toks.append('""')
        elif kind == "chr":
            toks.append("0")
        else:
            toks.append(m.group())
    return toks, directives


def is_identifier(tok):
    return bool(IDENT.match(tok))


def close_of(toks, i):
    """Index just past the bracket that closes toks[i]."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    open_, close = toks[i], pairs[toks[i]]
    depth = 0
    for j in range(i, len(toks)):
        if toks[j] == open_:
            depth += 1
        elif toks[j] == close:
            depth -= 1
            if depth == 0:
                return j + 1
    return len(toks)


def strip_prefix(stmt):
    """The statement without attributes and a template head."""
    while True:
        if stmt[:2] == ["[", "["]:
            stmt = stmt[close_of(stmt, 0):]
        elif stmt[:1] == ["template"] and stmt[1:2] == ["<"]:
            depth, i = 0, 1
            for i in range(1, len(stmt)):
                depth += {"<": 1, ">": -1, ">>": -2}.get(stmt[i], 0)
                if depth <= 0:
                    break
            stmt = stmt[i + 1:]
        else:
            return stmt


def declarators(stmt):
    """The names a simple declaration declares, and whether the first one is a function."""
    if not stmt or not is_identifier(stmt[0]) and stmt[0] != "::":
        return [], False  # the rest of a constructor's member initialisers, or no declaration
    first = next((k for k, tok in enumerate(stmt) if tok in ("(", "=")), len(stmt))
    qualified = first < len(stmt) and stmt[first] == "(" and stmt[first - 2:first - 1] == ["::"]
    if qualified or "operator" in stmt[:first]:
        return [], True  # a member of a class or namespace declared elsewhere, or an operator
    names = []
    depth = 0
    k = 0
    function = False
    while k < len(stmt):
        tok = stmt[k]
        if tok in ("(", "[", "{") and depth <= 0:
            prev = stmt[k - 1] if k else ""
            if not names or names[-1][1] != k - 1:
                if is_identifier(prev) and prev not in TYPE_WORDS and (k < 2 or stmt[k - 2] not in ("::", "~")):
                    names.append((prev, k - 1))
                    function = function or (tok == "(" and len(names) == 1)
            k = close_of(stmt, k)
            continue
        if tok == "<":
            depth += 1
        elif tok == ">":
            depth -= 1
        elif tok == ">>":
            depth -= 2
        elif depth <= 0 and tok in ("=", ",", ":"):
            prev = stmt[k - 1] if k else ""
            fresh = not names or names[-1][1] != k - 1
            if is_identifier(prev) and prev not in TYPE_WORDS and fresh and (k < 2 or stmt[k - 2] != "::"):
                names.append((prev, k - 1))
            if tok == "=":
                # Skip the initialiser up to the next top-level comma.
                k += 1
                while k < len(stmt) and stmt[k] != ",":
                    k = close_of(stmt, k) if stmt[k] in "([{" else k + 1
                if k >= len(stmt):
                    return [n for n, _ in names], function
                continue
        k += 1
    if is_identifier(stmt[-1]) and stmt[-1] not in TYPE_WORDS and len(stmt) > 1 and stmt[-2] != "::":
        if not names or names[-1][1] != len(stmt) - 1:
            names.append((stmt[-1], len(stmt) - 1))
    return [n for n, _ in names], function


def declared_names(stmt):
    """(names, kind, signature) of one namespace-scope statement; kind is function, variable, type,
    alias (repeatable, with its signature) or None."""
    stmt = strip_prefix(stmt)
    if not stmt or stmt[0] in ("friend", "static_assert", "operator", "typename"):
        return [], None, None
    if stmt[0] == "namespace":
        if len(stmt) > 3 and stmt[2] == "=":
            return [stmt[1]], "alias", " ".join(stmt)
        return [], None, None
    if stmt[0] == "using":
        if len(stmt) > 2 and stmt[2] == "=":
            return [stmt[1]], "alias", " ".join(stmt)
        if stmt[1:2] != ["namespace"] and len(stmt) > 2 and stmt[-2] == "::":
            return [stmt[-1]], "alias", " ".join(stmt)
        return [], None, None
    if stmt[0] == "typedef":
        found = [t for t in stmt if is_identifier(t)]
        return found[-1:], "type", None
    head = [t for t in stmt if t not in SPECIFIERS]
    if head[:1] and head[0] in CLASS_KEYS + ("enum",):
        j = 1
        if head[0] == "enum" and head[1:2] and head[1] in CLASS_KEYS:
            j += 1
        while j < len(head) and head[j] == "[":
            j = close_of(head, j)
        if j < len(head) and is_identifier(head[j]) and (j + 1 == len(head) or head[j + 1] in (":", "final")):
            return [head[j]], "type", None
        if j >= len(head) or head[j] == ":":
            return [], "type", None
    names, function = declarators(stmt)
    return names, ("function" if function else "variable"), None


def internal_linkage(stmt, in_anon, kind):
    if in_anon:
        return True
    stmt = strip_prefix(stmt)
    if "extern" in stmt or kind == "alias":
        return False
    head = stmt[:stmt.index("(")] if "(" in stmt else stmt
    if "static" in head:
        return True
    # A namespace-scope const variable has internal linkage unless it is declared extern or inline.
    return kind == "variable" and ("const" in head or "constexpr" in head) and "inline" not in head


class Scan:
    """The namespace-scope declarations of one file: for each name, its namespace and whether it has
    internal linkage (with the signature of a repeatable alias)."""

    def __init__(self, path):
        toks, directives = lex(path.read_text(encoding="utf-8"))
        self.internal = {}  # name -> (namespace, signature or None, in an anonymous namespace)
        self.declared = {}  # name -> set of namespaces (every namespace-scope name; for headers)
        self.usings = []  # (directive, namespace path: its names, "" for an anonymous namespace)
        self.opened = {()}  # every namespace path the file has code in
        self.macros = leftover_macros(directives)
        self.walk(toks)

    def note(self, stmt, path, in_anon, where=()):
        if stmt[:2] == ["using", "namespace"]:
            self.usings.append((" ".join(stmt), where))
            return None
        names, kind, signature = declared_names(stmt)
        if names == ["PrintTo"] and kind == "function":
            start = stmt.index("PrintTo") + 1
            names = ["PrintTo" + "".join(stmt[start:close_of(stmt, start)])]
        namespace = "::".join(path)
        for name in names:
            self.declared.setdefault(name, set()).add(namespace)
            if internal_linkage(stmt, in_anon, kind) or kind == "alias":
                self.internal[name] = (namespace, signature, in_anon)
        return kind

    def walk(self, toks):
        # The open namespaces: (name parts, anonymous). Anything else (class, function, initializer) is
        # skipped whole.
        scopes = []
        stmt = []
        i = 0
        while i < len(toks):
            tok = toks[i]
            path = [part for parts, _ in scopes for part in parts]
            in_anon = any(anon for _, anon in scopes)
            where = tuple(part for parts, anon in scopes for part in (parts or [""] if anon else parts))
            if tok == "}":
                if scopes:
                    scopes.pop()
                stmt = []
                i += 1
            elif tok == ";":
                if stmt:
                    self.note(stmt, path, in_anon, where)
                stmt = []
                i += 1
            elif tok == "{":
                if stmt[:1] == ["namespace"] or stmt[:2] == ["inline", "namespace"]:
                    parts = [t for t in stmt if is_identifier(t) and t not in ("namespace", "inline")]
                    scopes.append((parts, not parts))
                    self.opened.add(where + (tuple(parts) or ("",)))
                    stmt = []
                    i += 1
                    continue
                if stmt[:2] == ["extern", '""']:
                    scopes.append(([], False))
                    stmt = []
                    i += 1
                    continue
                end = close_of(toks, i)
                kind = self.note(stmt, path, in_anon) if stmt else None
                head = [t for t in stmt if t not in SPECIFIERS]
                if head[:1] == ["enum"] and head[1:2] not in (["class"], ["struct"]):
                    for name in enumerators(toks[i + 1:end - 1]):
                        self.declared.setdefault(name, set()).add("::".join(path))
                        if in_anon:
                            self.internal[name] = ("::".join(path), None, True)
                i = end
                if kind in ("variable", "alias") or (kind == "type" and not head[:1] == ["enum"]):
                    # The rest of the declaration (`} name;`, `= {...};`) up to its semicolon.
                    rest = i
                    while rest < len(toks) and toks[rest] != ";":
                        rest = close_of(toks, rest) if toks[rest] in "([{" else rest + 1
                    if kind == "type" and rest > i:
                        self.note(["int"] + toks[i:rest], path, in_anon)
                    i = rest + 1
                stmt = []
            elif not stmt and re.match(r"[A-Z][A-Z0-9_]+$", tok) and toks[i + 1:i + 2] == ["("]:
                # A macro call at namespace scope (Q_DECLARE_METATYPE(...), Q_GLOBAL_STATIC(Type, name)).
                end = close_of(toks, i + 1)
                if tok.startswith("Q_GLOBAL_STATIC"):
                    args = [t for t in toks[i + 2:end - 1] if is_identifier(t)]
                    if args:
                        self.internal[args[-1]] = ("::".join(path), None, True)
                i = end
            else:
                stmt.append(tok)
                i += 1


def enumerators(body):
    out = []
    expect = True
    depth = 0
    for tok in body:
        if tok in ("(", "[", "{"):
            depth += 1
        elif tok in (")", "]", "}"):
            depth -= 1
        elif depth == 0 and tok == ",":
            expect = True
            continue
        if expect and depth == 0 and is_identifier(tok):
            out.append(tok)
        expect = False
    return out


def leftover_macros(directives):
    defined = set()
    for line in directives:
        m = re.match(r"#\s*(define|undef)\s+(\w+)", line)
        if m:
            (defined.add if m.group(1) == "define" else defined.discard)(m.group(2))
    return sorted(defined)


def encloses(outer, inner):
    """Whether namespace `outer` is `inner` or one around it."""
    return outer == inner or not outer or inner.startswith(outer + "::")


def reach(where):
    """The namespace whose lookups a directive in `where` changes: an anonymous namespace's members are
    found from the namespace around it."""
    return where[:where.index("")] if "" in where else where


def unshared_directives(scans):
    """The namespace-scope directives of one library that some other file with code where they reach lacks.
    `scans` holds (file, Scan). Each fault is told from the smaller side: the files with the directive, or
    the files without it."""
    faults = []
    seen = set()
    for rel, scan in scans:
        for using, where in scan.usings:
            scope = reach(where)
            if (using, scope) in seen:
                continue
            seen.add((using, scope))
            # A file has it if it has the same directive there, or in a namespace inside it (which its code
            # is then in).
            holders = [r for r, o in scans if any(u == using and reach(w) == scope for u, w in o.usings)]
            lacking = [r for r, o in scans if r not in holders and any(q[:len(scope)] == scope for q in o.opened)
                       and not any(u == using and reach(w)[:len(scope)] == scope for u, w in o.usings)]
            if not lacking:
                continue
            place = "::".join(scope) or "the global namespace"
            if len(holders) <= len(lacking):
                for holder in holders:
                    more = f" and {len(lacking) - 2} more" if len(lacking) > 2 else ""
                    faults.append(f"{holder}: '{using};' reaches {place}, where {', '.join(lacking[:2])}{more} "
                                  f"have code without it (give the file's code a namespace of its own, or the "
                                  f"directive to every file)")
            else:
                for other in lacking:
                    more = f" and {len(holders) - 1} more" if len(holders) > 1 else ""
                    faults.append(f"{other}: has code in {place} without '{using};', which {holders[0]}{more} "
                                  f"have there (give this file the directive too)")
    return faults


def main(argv):
    shared = argv[:1] == ["--shared-directives"]
    if shared:
        argv = argv[1:]
    if len(argv) < 2 or argv[0] != "--root":
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(argv[1])
    header_names = {}
    for header in sorted((root / "src").rglob("*.h")):
        for name, namespaces in Scan(header).declared.items():
            for namespace in namespaces:
                header_names.setdefault(name, {}).setdefault(namespace, header.relative_to(root).as_posix())
    faults = []
    for library_arg in argv[2:]:
        library, _, folders = library_arg.partition("=")
        owners = {}
        scans = []
        for folder in folders.split(","):
            for path in sorted((root / folder).glob("*.cpp")):
                rel = path.relative_to(root).as_posix()
                scan = Scan(path)
                scans.append((rel, scan))
                for name, (namespace, signature, in_anon) in scan.internal.items():
                    owners.setdefault(name, []).append((rel, signature))
                    for outer, header in header_names.get(name, {}).items():
                        # (A const variable outside an anonymous namespace that a header declares extern
                        # in the same namespace is that declaration's definition.)
                        if signature is None and encloses(outer, namespace) and (in_anon or outer != namespace):
                            faults.append(f"{rel}: '{name}' hides the one that {header} declares")
                            break
                if not shared:
                    faults += [f"{rel}: '{using};' at namespace scope" for using, _ in scan.usings]
                faults += [f"{rel}: macro {macro} is not #undef'd" for macro in scan.macros]
        for name, found in sorted(owners.items()):
            signatures = {signature for _, signature in found}
            if len(found) > 1 and (None in signatures or len(signatures) > 1):
                files = ", ".join(rel for rel, _ in found)
                faults.append(f"{library}: '{name}' is defined at file scope in {files}")
        if shared:
            faults += unshared_directives(scans)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
