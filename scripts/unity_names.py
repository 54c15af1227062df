#!/usr/bin/env python3
"""Checks that the sources of each library can be compiled in batches (one translation unit per batch).

A batch is the concatenation of several .cpp files of one library, so what one file declares at file scope
is seen by the files after it. This check fails on:
  - a name with internal linkage (in an anonymous namespace, `static` at namespace scope, or a `const`
    variable at namespace scope) defined in two files of one library: in a batch it is a redefinition, or,
    worse, silently an overload of the other file's function;
  - `using namespace X;` at namespace scope: it changes name lookup in the files after it. With
    --shared-directives (the test programs) a directive is accepted where every other file of the library
    with code in the namespace it reaches has the same directive: then each file sees the same names in a
    batch as on its own. Code in the global namespace is in every file, so a directive there must be in all
    of them; a directive in an anonymous namespace reaches the namespace around it (a batch has one
    anonymous namespace for all its files);
  - a macro that a .cpp defines and does not #undef.
A gtest value printer (`PrintTo`) is one overload per type: it is told apart by its parameters.

Usage: unity_names.py [--shared-directives] --root <source folder> <library>=<folder>[,<folder>...] ...
Each library is the .cpp files directly inside its folders. Exit status 1 and one line per fault.
"""

import re
import sys
from pathlib import Path

TOKEN = re.compile(
    r"""(?P<ws>\s+)
      | (?P<id>[^\W\d]\w*)
      | (?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)
      | (?P<str>"")
      | (?P<punct>::|->|>>=|<<=|<=>|>>|<<|==|!=|<=|>=|&&|\|\||\+\+|--|[-+*/%^&|]=|\.\.\.|.)""",
    re.VERBOSE,
)
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\(')
NAMESPACE_KINDS = ("global", "named", "anon")
CLASS_KEYS = ("class", "struct", "union")


def strip_source(text):
    """Removes comments and literals (each literal becomes a placeholder) and gathers the preprocessor lines."""
    out = []
    directives = []
    i = 0
    n = len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = i
            while j < n:
                if text[j] == "\n" and text[j - 1] != "\\":
                    break
                j += 1
            directives.append(re.sub(r"/\*.*?\*/|//.*", "", text[i:j].replace("\\\n", " ")))
            out.append("\n")
            i = j
            continue
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
            continue
        if c in " \t":
            out.append(c)
            i += 1
            continue
        line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            out.append(" ")
            i = n if j < 0 else j + 2
            continue
        raw = RAW_STRING.match(text, i) if c in "uULR" else None
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', raw.end())
            out.append(' "" ')
            i = n if end < 0 else end + len(raw.group(1)) + 2
            continue
        if c in "\"'":
            if c == "'" and in_number(text, i):
                i += 1  # a digit separator
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(' "" ' if c == '"' else " 0 ")
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out), directives


def in_number(text, i):
    """Whether the quote at text[i] separates the digits of a number (1'000)."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] in "_'"):
        j -= 1
    return j < i and text[j].isdigit()


def tokens(text):
    return [m.group() for m in TOKEN.finditer(text) if m.lastgroup != "ws"]


def skip_balanced(toks, i, open_, close):
    """Index just past the bracket that closes toks[i] (an opening bracket)."""
    depth = 0
    while i < len(toks):
        if toks[i] == open_:
            depth += 1
        elif toks[i] == close:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def is_identifier(tok):
    return bool(re.match(r"[^\W\d]\w*$", tok))


def declared_name(stmt):
    """The name a namespace-scope declaration introduces (None if none or qualified), and its kind."""
    i = 0
    if stmt[:1] == ["template"] and stmt[1:2] == ["<"]:
        depth = 0
        while i < len(stmt):
            if stmt[i] == "<":
                depth += 1
            elif stmt[i] == ">":
                depth -= 1
                if depth == 0:
                    break
            elif stmt[i] == ">>":
                depth -= 2
                if depth <= 0:
                    break
            i += 1
        i += 1
    stmt = stmt[i:]
    if not stmt or not is_identifier(stmt[0]) and stmt[0] not in ("::", "[["):
        return None, None
    if stmt[0] == "using":
        if len(stmt) > 2 and is_identifier(stmt[1]) and stmt[2] == "=":
            return stmt[1], "alias"
        return None, None
    if stmt[0] == "typedef":
        names = [t for t in stmt if is_identifier(t)]
        return (names[-1], "type") if names else (None, None)
    if stmt[0] in ("extern", "friend", "namespace", "static_assert", "operator"):
        return None, None
    head = [t for t in stmt if t not in ("static", "inline", "constexpr", "const", "volatile", "thread_local")]
    if head and head[0] in CLASS_KEYS + ("enum",):
        j = 1
        if head[0] == "enum" and j < len(head) and head[j] in CLASS_KEYS:
            j += 1
        if j < len(head) and is_identifier(head[j]) and (j + 1 == len(head) or head[j + 1] in (":", "final", "{")):
            return head[j], "type"
        if j + 1 >= len(head) or head[j + 1] in (":", "{"):
            return None, None
    # A function or variable: the identifier before the first top-level '(', '=', '{', '[', ';' or ','.
    depth = 0
    for k, tok in enumerate(stmt):
        if tok == "<":
            depth += 1
        elif tok == ">":
            depth -= 1
        elif tok == ">>":
            depth -= 2
        elif depth <= 0 and tok in ("(", "=", "{", "[", ";", ","):
            if k == 0 or not is_identifier(stmt[k - 1]):
                return None, None
            if k >= 2 and stmt[k - 2] in ("::", "operator", "~", "."):
                return None, None
            if stmt[k - 1] in ("operator", "decltype", "alignas", "__attribute__"):
                return None, None
            kind = "function" if tok == "(" else "variable"
            return stmt[k - 1], kind
    if len(stmt) >= 2 and is_identifier(stmt[-1]) and stmt[-2] not in ("::", "."):
        return stmt[-1], "variable"
    return None, None


def internal_linkage(stmt, in_anon, kind):
    if in_anon:
        return True
    if "extern" in stmt:
        return False
    if "static" in stmt[:3] or stmt[:2] == ["template", "<"] and "static" in stmt:
        return True
    # A namespace-scope const variable has internal linkage unless declared extern or inline.
    return kind == "variable" and ("const" in stmt[:3] or "constexpr" in stmt[:3]) and "inline" not in stmt


def scan_file(path):
    """Names with internal linkage, the lines of namespace-scope using-directives, and macros left defined."""
    source = path.read_text(encoding="utf-8")
    text, directives = strip_source(source)
    toks = tokens(text)
    names = {}
    usings = []  # (directive, namespace path of the directive)
    opened = {()}  # every namespace path the file has code in
    # Each namespace-level scope: its kind. Anything else (class, function, initializer) is skipped whole.
    scopes = ["global"]
    # The namespace names of those scopes ("" for an anonymous one, None for an extern "C" block).
    path = []
    stmt = []
    tail = False  # inside the rest of a declaration after its initializer's braces
    i = 0
    while i < len(toks):
        tok = toks[i]
        in_anon = "anon" in scopes
        if tok == "}":
            if len(scopes) > 1:
                scopes.pop()
                path.pop()
            stmt, tail = [], False
            i += 1
            continue
        if tok == ";":
            if not tail and stmt:
                record_statement(stmt, in_anon, names, usings, namespace_path(path))
            stmt, tail = [], False
            i += 1
            continue
        if tok == "{":
            if tail:
                i = skip_balanced(toks, i, "{", "}")
                continue
            if stmt[:1] == ["namespace"]:
                scopes.append("anon" if len(stmt) == 1 else "named")
                path.append("".join(stmt[1:]))
                opened.add(namespace_path(path))
                stmt = []
                i += 1
                continue
            if stmt[:1] == ["extern"] and stmt[1:] == ['""']:
                scopes.append(scopes[-1])
                path.append(None)
                stmt = []
                i += 1
                continue
            end = skip_balanced(toks, i, "{", "}")
            if not stmt:
                i = end  # a block after a constructor's member initialisers
                continue
            body_kind = record_statement(stmt, in_anon, names, usings, namespace_path(path))
            head = [t for t in stmt if t not in ("static", "inline", "constexpr", "const")]
            if head[:1] == ["enum"] and head[1:2] not in (["class"], ["struct"]) and in_anon:
                names.update(dict.fromkeys(enumerators(toks[i + 1:end - 1])))
            i = end
            if body_kind == "function":
                stmt, tail = [], False
            elif body_kind == "type":
                stmt, tail = [], False
            else:
                stmt, tail = [], True
            continue
        if not stmt and re.match(r"[A-Z][A-Z0-9_]+$", tok) and i + 1 < len(toks) and toks[i + 1] == "(":
            # A macro call at namespace scope (Q_DECLARE_METATYPE(...), Q_GLOBAL_STATIC(Type, name)).
            end = skip_balanced(toks, i + 1, "(", ")")
            if tok.startswith("Q_GLOBAL_STATIC"):
                args = top_level_commas(toks[i + 2:end - 1])
                if len(args) > 1 and args[1]:
                    names[args[1][-1]] = None
            i = end
            continue
        stmt.append(tok)
        i += 1
    return names, usings, opened, leftover_macros(directives)


def namespace_path(path):
    """The namespace names of a scope path as a tuple (`a::b` split, "" for an anonymous namespace)."""
    return tuple(part for p in path if p is not None for part in (p.split("::") if p else [""]))


def reach(where):
    """The namespace whose lookups a directive in `where` changes: an anonymous namespace's members are
    found from the namespace around it."""
    return where[: where.index("")] if "" in where else where


def record_statement(stmt, in_anon, names, usings, where):
    """Notes what one namespace-scope statement declares; returns its kind."""
    if stmt[:2] == ["using", "namespace"]:
        usings.append((" ".join(stmt), where))
        return None
    name, kind = declared_name(stmt)
    if name == "PrintTo" and kind == "function":
        start = stmt.index("PrintTo") + 1
        name = "PrintTo" + "".join(stmt[start:skip_balanced(stmt, start, "(", ")")])
    if name and internal_linkage(stmt, in_anon, kind):
        # A type alias may be repeated if it names the same type each time.
        names[name] = " ".join(stmt) if kind == "alias" else None
    if kind == "function" and stmt and stmt[-1] not in ("=",) and "=" not in top_level(stmt):
        return "function"
    if kind == "type" and stmt and stmt[0] != "using":
        return "type"
    if not name and stmt and ")" in stmt and "=" not in top_level(stmt):
        return "function"  # a member function or operator definition
    return kind


def top_level(stmt):
    """The tokens of a statement outside parentheses."""
    out = []
    depth = 0
    for tok in stmt:
        if tok == "(":
            depth += 1
        elif tok == ")":
            depth -= 1
        elif depth == 0:
            out.append(tok)
    return out


def top_level_commas(toks):
    """The comma-separated parts of a macro's argument list."""
    parts = [[]]
    depth = 0
    for tok in toks:
        if tok in "([{<":
            depth += 1
        elif tok in ")]}>":
            depth -= 1
        elif tok == "," and depth == 0:
            parts.append([])
            continue
        parts[-1].append(tok)
    return parts


def enumerators(body):
    out = []
    expect = True
    depth = 0
    for tok in body:
        if tok in "([{":
            depth += 1
        elif tok in ")]}":
            depth -= 1
        elif depth == 0 and tok == ",":
            expect = True
            continue
        if expect and depth == 0 and is_identifier(tok):
            out.append(tok)
        expect = False
    return out


def leftover_macros(directives):
    defined = {}
    for line in directives:
        m = re.match(r"#\s*define\s+(\w+)", line)
        if m:
            defined[m.group(1)] = True
        m = re.match(r"#\s*undef\s+(\w+)", line)
        if m:
            defined.pop(m.group(1), None)
    return sorted(defined)


def unshared_directives(files):
    """The namespace-scope directives of one library that some other file with code where they reach lacks.
    `files` holds (file, directives, opened namespaces)."""
    faults = []
    for rel, usings, _ in files:
        for using, where in usings:
            scope = reach(where)
            lacking = []
            for other, other_usings, other_opened in files:
                if other == rel or not any(q[: len(scope)] == scope for q in other_opened):
                    continue
                # The same directive there or in a namespace inside (which its code is then in).
                if not any(u == using and reach(w)[: len(scope)] == scope for u, w in other_usings):
                    lacking.append(other)
            if lacking:
                where_text = "::".join(scope) or "the global namespace"
                more = f" and {len(lacking) - 2} more" if len(lacking) > 2 else ""
                faults.append(f"{rel}: '{using};' reaches {where_text}, where {', '.join(lacking[:2])}{more} "
                              f"have code without it (give the file's code a namespace of its own, or the "
                              f"directive to every file)")
    return faults


def main(argv):
    shared = argv[:1] == ["--shared-directives"]
    if shared:
        argv = argv[1:]
    if len(argv) < 2 or argv[0] != "--root":
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(argv[1])
    faults = []
    for spec in argv[2:]:
        library, _, folders = spec.partition("=")
        owners = {}
        scanned = []
        for folder in folders.split(","):
            for path in sorted((root / folder).glob("*.cpp")):
                rel = path.relative_to(root).as_posix()
                names, usings, opened, macros = scan_file(path)
                for name, alias in names.items():
                    owners.setdefault(name, []).append((rel, alias))
                scanned.append((rel, usings, opened))
                if not shared:
                    for using, _ in usings:
                        faults.append(f"{rel}: '{using};' at namespace scope")
                for macro in macros:
                    faults.append(f"{rel}: macro {macro} is not #undef'd")
        for name, found in sorted(owners.items()):
            aliases = {alias for _, alias in found}
            if len(found) > 1 and (None in aliases or len(aliases) > 1):
                files = ", ".join(rel for rel, _ in found)
                faults.append(f"{library}: '{name}' has internal linkage in {files}")
        if shared:
            faults.extend(unshared_directives(scanned))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
