"""Every function of the program's own code stays short enough to read as a
list of named steps: from the line with its name to its closing brace at most
MAX_LINES lines.

Usage: function_length_test.py SOURCE_DIR [--list N]
  --list N   prints every function longer than N lines, longest first, and
             passes (for looking at the code, not for the test).

The C++ is read with comments, literals and preprocessor lines blanked out,
and its braces are followed from namespace and class level: a brace block
opened there behind a parameter list is a function body.  A file whose braces
do not balance (code that only one branch of an #if completes) fails the
test instead of being skipped, so that nothing goes unmeasured.
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from checks import check, summary  # noqa: E402

MAX_LINES = 60
FOLDERS = ["src/app", "src/calc", "src/cli", "src/ui", "src/version"]
WEB_SOURCES = "web/*.cpp"


def blanked(text):
    """The text with comments, string and character literals and preprocessor
    lines turned into blanks; line feeds stay where they are."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            # a directive, with its continuation lines
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append(" \n")
                    i += 2
                    continue
                out.append(" ")
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
            continue
        raw = re.match(r'R"([^ ()\\\n]{0,16})\(', text[i:i + 20])
        if raw and re.search(r"(^|[^\w])(u8|u|U|L)?$", text[max(0, i - 3):i]):
            closing = ")" + raw.group(1) + '"'
            end = text.find(closing, i + raw.end())
            end = n if end < 0 else end + len(closing)
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
            continue
        if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum() \
                and re.search(r"\b[0-9][0-9A-Za-z']*$", text[max(0, i - 40):i]):
            out.append(" ")  # a digit separator
            i += 1
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(" " * (min(j + 1, n) - i))
            i = j + 1
            continue
        out.append(c)
        line_start = c == "\n" or (line_start and c in " \t")
        i += 1
    return "".join(out)


def without_templates(header):
    """The header without its leading «template <...>» clauses."""
    while True:
        m = re.match(r"\s*template\s*<", header)
        if not m:
            return header
        depth, j = 1, m.end()
        while j < len(header) and depth:
            depth += {"<": 1, ">": -1}.get(header[j], 0)
            j += 1
        header = header[j:]


def top_level(text):
    """text with everything inside () and [] blanked."""
    out, depth = [], 0
    for c in text:
        if c in "([":
            depth += 1
            out.append(" ")
        elif c in ")]":
            depth = max(0, depth - 1)
            out.append(" ")
        else:
            out.append(c if depth == 0 else " ")
    return "".join(out)


def declaration(header):
    """The header without access specifiers and «template <...>» clauses."""
    return without_templates(re.sub(r"^\s*((public|private|protected)\s*:\s*)+", "", header))


def initialiser_colon(header):
    """Where the member initialiser list of a constructor begins: the first
    single ":" outside brackets after the parameter list; -1 if none."""
    opening = header.find("(")
    if opening < 0:
        return -1
    m = re.search(r"(?<!:):(?!:)", top_level(header[opening:]))
    return opening + m.start() if m else -1


def kind_of(header):
    """What a brace opened at namespace or class level opens: "namespace",
    "class", "function" or "data"."""
    header = declaration(header)
    flat = top_level(header)
    if re.search(r"\bnamespace\b", flat) or re.match(r"\s*extern\s*$", flat):
        return "namespace"
    if re.search(r"\benum\b", flat):
        return "data"
    if re.search(r"\b(class|struct|union)\b", flat) and "=" not in flat:
        return "class"
    if "(" not in header:
        return "data"
    assignment = re.search(r"(?<![=!<>+\-*/%&|^])=(?!=)", flat.replace("operator", "        "))
    if assignment and not re.search(r"\boperator\s*\S*$", header[:assignment.start()]):
        return "function" if "[" in header[assignment.end():] else "data"
    return "function"


def parameter_list(text):
    """Where the last bracketed group of text opens, or -1."""
    depth = 0
    for j in range(len(text) - 1, -1, -1):
        if text[j] == ")":
            depth += 1
        elif text[j] == "(" and depth > 0:
            depth -= 1
            if depth == 0:
                return j
    return -1


def function_name(code, header_start, header_end):
    """The function's name and the line (1-based) it stands on: the word just
    before the parameter list, or where the header begins."""
    header = code[header_start:header_end]
    decl = declaration(header)
    offset = header_start + len(header) - len(decl)
    colon = initialiser_colon(decl)
    opening = parameter_list(decl[:colon] if colon >= 0 else decl)
    # «noexcept(...)», a trailing «-> decltype(...)»: the list is further left
    while opening > 0 and re.search(r"\b(noexcept|decltype|throw)\s*$", decl[:opening]):
        opening = parameter_list(decl[:opening])
    m = re.search(r"(operator\s*\(\s*\)|operator\s*[^\s\w(]+|[\w:~]+(<[^()]*>)?)\s*$", decl[:max(opening, 0)])
    if opening < 0 or not m:
        position = offset + len(decl) - len(decl.lstrip())
        name = decl.strip()[:40]
    else:
        position = offset + m.start()
        name = m.group(1)
    return name, code.count("\n", 0, position) + 1


def functions(code):
    """(name, name line, last line) of every function body in code; raises
    ValueError when the braces do not balance."""
    found = []
    stack = []  # what each open brace opens
    header_start = 0
    for i, c in enumerate(code):
        at_declaration_level = all(k in ("namespace", "class") for k in stack)
        if c == "{":
            if not at_declaration_level:
                stack.append("inner")
                continue
            header = code[header_start:i]
            before = header.rstrip()[-1:]
            if header.count("(") > header.count(")"):
                stack.append("initialiser")  # a default argument
            elif initialiser_colon(declaration(header)) >= 0 and (before.isalnum() or before in "_>"):
                stack.append("initialiser")  # a member initialised with braces
            elif kind_of(header) == "function":
                stack.append(function_name(code, header_start, i))
            else:
                stack.append(kind_of(header))
                header_start = i + 1
        elif c == "}":
            if not stack:
                raise ValueError(f"an unmatched }} in line {code.count(chr(10), 0, i) + 1}")
            top = stack.pop()
            if isinstance(top, tuple):
                found.append((top[0], top[1], code.count("\n", 0, i) + 1))
            if top != "initialiser" and all(k in ("namespace", "class") for k in stack):
                header_start = i + 1
        elif c == ";" and at_declaration_level:
            header_start = i + 1
    if stack:
        raise ValueError("a brace that is never closed")
    return found


def measured(root):
    sources = []
    for folder in FOLDERS:
        sources += sorted((root / folder).rglob("*.cpp")) + sorted((root / folder).rglob("*.h"))
    sources += sorted(root.glob(WEB_SOURCES))
    results, unreadable = [], []
    for path in sources:
        code = blanked(path.read_text(encoding="utf-8", errors="replace"))
        try:
            for name, first, last in functions(code):
                results.append((last - first + 1, path.relative_to(root), first, name))
        except ValueError as error:
            unreadable.append(f"{path.relative_to(root)}: {error}")
    return sources, results, unreadable


def main():
    root = pathlib.Path(sys.argv[1])
    sources, results, unreadable = measured(root)
    if "--list" in sys.argv:
        bound = int(sys.argv[sys.argv.index("--list") + 1])
        for length, path, line, name in sorted(results, key=lambda r: -r[0]):
            if length > bound:
                print(f"{length:4} {path}:{line} {name}")
        print(f"{len(results)} functions in {len(sources)} files")
        return 0
    check("sources found", len(sources) > 20, f"only {len(sources)} files below {root}")
    check("functions found", len(results) > 10 * len(FOLDERS), f"only {len(results)} functions")
    for problem in unreadable:
        check("braces balance", False, problem)
    for length, path, line, name in sorted(results, key=lambda r: -r[0]):
        check(f"{path}:{line} {name}", length <= MAX_LINES, f"{length} lines, more than {MAX_LINES}")
    return summary()


if __name__ == "__main__":
    sys.exit(main())
