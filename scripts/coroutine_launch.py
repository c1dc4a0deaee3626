#!/usr/bin/env python3
"""Finds coroutines started without an owner or a zone, against an allow-list that only shrinks.

A coroutine the app starts without awaiting goes through AppErrorZone::run: run(owner, body) when an
object's members are used after a co_await (the owner's destruction ends it), run(task) otherwise.
Three shapes are bare launches:
  iife      an immediately-invoked coroutine lambda as a statement of its own: its errors reach no
            one and nothing ties it to the object it uses;
  captures  an immediately-invoked coroutine lambda with captures that is not awaited where it is
            made: the closure dies at the end of the statement, before the first resumption reads
            the captures (pass them as parameters, or use run(owner, body), which keeps the body);
  dropped   a call to a function returning QCoro::Task<...> as a statement of its own (names that
            also have a declaration returning something else are not judged).
Per file, the count of each kind is checked against scripts/coroutine_launch_allow.txt: a file above
its line fails, and so does one below it (lower the line), so the list only shrinks. A file without
a line may have none. Tests (*_test.cpp) are not checked.

  scripts/coroutine_launch.py                 check (a CTest test runs this)
  scripts/coroutine_launch.py --list [FILE]   the bare launches, with their lines
  scripts/coroutine_launch.py --write-allow   lower the allow-list to the tree (never raises a line)
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALLOW = os.path.join(ROOT, "scripts", "coroutine_launch_allow.txt")
SOURCE_DIRS = ["platform", "l10n", "candle_engine", "common", "features", "app", "engines", "host", "sandbox"]
TEST_FILE = re.compile(r"(_test\.(cpp|h)|_test_support\.(cpp|h)|_fixture_test\.h)$")
KINDS = ("iife", "captures", "dropped")

# The return type of a coroutine lambda: ") [mutable] -> QCoro::Task<...> {" or "-> OwnedTask {".
LAMBDA_RETURN = re.compile(r"\)\s*(?:mutable\s*)?->\s*(?:QCoro::Task\s*<|OwnedTask\b)")
TASK_DECL = re.compile(r"QCoro::Task\s*<[^;{()]*?>\s+(?:\w+\s*::\s*)*(\w+)\s*\(")
OTHER_DECL = re.compile(r"(?<![\w:<>,])(?:void|bool|int|qint64|double|QString|QStringList|QVariant\w*|auto|"
                        r"std::optional\s*<[^;{()]*?>|QList\s*<[^;{()]*?>)\s+(?:\w+\s*::\s*)*(\w+)\s*\(")
# A callable object of another type under the same name (a std::function member, a local).
OTHER_CALLABLE = re.compile(r"(?:std::function\s*<[^;{]*?>|\bauto\s*&{0,2}|\bconst\s+auto\s*&{0,2})\s+(\w+)\s*[;={]")
STATEMENT_CALL = re.compile(r"(?:(?<=[;{})])|(?<=\belse)|(?<=\(void\)))\s*((?:[\w]+\s*(?:\.|->|::)\s*)*)(\w+)\s*\(")
KEYWORDS = {"if", "for", "while", "switch", "return", "co_return", "co_await", "sizeof", "catch", "delete", "throw",
            "emit", "Q_EMIT", "static_assert", "decltype"}


def blank(text):
    """Comments and string and character literals as spaces, keeping offsets and line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isdigit() and text[i + 1:i + 2].isalnum():  # 1'000
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            if j < n and text[j] == c:
                j += 1
            out.append(c + " " * (j - i - 1))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def close_of(text, i, pair):
    """The offset of the bracket closing the one at i."""
    opening, closing = pair
    depth = 0
    for j in range(i, len(text)):
        if text[j] == opening:
            depth += 1
        elif text[j] == closing:
            depth -= 1
            if depth == 0:
                return j
    return -1


def open_of(text, i, pair):
    """The offset of the bracket opening the one closing at i."""
    opening, closing = pair
    depth = 0
    for j in range(i, -1, -1):
        if text[j] == closing:
            depth += 1
        elif text[j] == opening:
            depth -= 1
            if depth == 0:
                return j
    return -1


def before(text, i):
    """The text ending at i, without trailing white space."""
    return text[:i].rstrip()


def enclosing_call(text, i):
    """The name of the function whose argument list holds offset i, or None."""
    depth = 0
    for j in range(i - 1, -1, -1):
        c = text[j]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                if c != "(":
                    return None
                m = re.search(r"([\w:]+)\s*$", text[:j])
                return m.group(1) if m else None
            depth -= 1
        elif c == ";" and depth == 0:
            return None
    return None


def lambda_launches(text):
    """(offset, kind) of each immediately-invoked coroutine lambda that is a bare launch."""
    found = []
    for m in LAMBDA_RETURN.finditer(text):
        params_open = open_of(text, m.start(), "()")
        if params_open < 0:
            continue
        intro_close = len(before(text, params_open)) - 1
        if intro_close < 0 or text[intro_close] != "]":
            continue
        intro_open = open_of(text, intro_close, "[]")
        body_open = text.find("{", m.end())
        body_close = close_of(text, body_open, "{}") if body_open >= 0 else -1
        if intro_open < 0 or body_close < 0:
            continue
        after = text[body_close + 1:].lstrip()
        if not after.startswith("("):
            continue  # a lambda kept or passed on, not invoked here
        lead = before(text, intro_open)
        if lead.endswith("co_await"):
            continue  # awaited where it is made: the closure lives until the await ends
        owned = "OwnedTask" in text[m.start():body_open]
        captures = text[intro_open + 1:intro_close].strip()
        if lead == "" or lead[-1] in ";{}:" or lead.endswith("(void)") or lead.endswith("else"):
            found.append((intro_open, "iife"))
        elif captures or owned:
            found.append((intro_open, "captures"))
    return found


def task_names(texts):
    tasks, others = set(), set()
    for text in texts:
        tasks.update(TASK_DECL.findall(text))
        others.update(OTHER_DECL.findall(text))
        others.update(OTHER_CALLABLE.findall(text))
    return tasks - others - KEYWORDS


def dropped_tasks(text, names):
    found = []
    for m in STATEMENT_CALL.finditer(text):
        name = m.group(2)
        if name not in names or (m.group(1) == "" and name in KEYWORDS):
            continue
        if re.match(r"(?:return|co_return|co_await|throw|delete)\b", m.group(1)):
            continue  # "return ::name(...)": the task is handed on
        paren = m.end() - 1
        close = close_of(text, paren, "()")
        if close < 0:
            continue
        rest = text[close + 1:].lstrip()
        if not rest.startswith(";"):
            continue
        # A declaration ("QCoro::Task<> name(...);") is not a call, nor is a name of the global scope
        # returned or awaited.
        lead = before(text, m.start(1) if m.group(1) else m.start(2))
        if re.search(r"(?:>|\bOwnedTask|\bauto|::|\breturn|\bco_return|\bco_await)$", lead):
            continue
        found.append((m.start(2), "dropped"))
    return found


def sources():
    for top in SOURCE_DIRS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(ROOT, top)):
            dirnames[:] = [d for d in dirnames if not d.startswith(".")]
            for name in filenames:
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(dirpath, name)
                    yield os.path.relpath(path, ROOT).replace(os.sep, "/"), path


def launches():
    """path -> list of (line, kind) of every bare launch in the tree's non-test sources."""
    texts = {}
    for rel, path in sources():
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[rel] = blank(f.read())
    names = task_names(texts.values())
    out = {}
    for rel, text in texts.items():
        if TEST_FILE.search(rel) or rel == "common/base/error_zone.h":
            continue
        hits = lambda_launches(text) + dropped_tasks(text, names)
        if hits:
            out[rel] = sorted((text.count("\n", 0, at) + 1, kind) for at, kind in hits)
    return out


def counts_of(found):
    counts = {}
    for path, hits in found.items():
        c = defaultdict(int)
        for _, kind in hits:
            c[kind] += 1
        counts[path] = tuple(c[k] for k in KINDS)
    return counts


def read_allow():
    allow = {}
    if os.path.exists(ALLOW):
        with open(ALLOW, encoding="utf-8") as f:
            for line in f:
                fields = line.split("#", 1)[0].split()
                if len(fields) == 1 + len(KINDS):
                    allow[fields[0]] = tuple(int(x) for x in fields[1:])
    return allow


def write_allow(allow):
    with open(ALLOW, "w", encoding="utf-8") as f:
        f.write("# Bare coroutine launches left per file: " + ", ".join(KINDS) + ". Only ever goes down:\n"
                "# scripts/coroutine_launch.py fails on a file above its line and on one below it.\n")
        for path in sorted(allow):
            f.write(path + " " + " ".join(str(n) for n in allow[path]) + "\n")


def main(argv):
    found = launches()
    if "--list" in argv:
        only = argv[argv.index("--list") + 1] if len(argv) > argv.index("--list") + 1 else None
        for path in sorted(found):
            if only and path != only:
                continue
            for line, kind in found[path]:
                print(f"{path}:{line}: {kind}")
        return 0
    counts = counts_of(found)
    allow = read_allow()
    zero = (0,) * len(KINDS)
    if "--write-allow" in argv:
        lowered = {}
        source = allow if os.path.exists(ALLOW) else counts
        for path, was in source.items():
            now = counts.get(path, zero)
            kept = tuple(min(a, b) for a, b in zip(was, now))
            if kept != zero:
                lowered[path] = kept
        write_allow(lowered)
        print(f"coroutine_launch: {len(lowered)} files written")
        return 0
    failures = 0
    for path in sorted(set(counts) | set(allow)):
        now, was = counts.get(path, zero), allow.get(path, zero)
        for kind, n, b in zip(KINDS, now, was):
            if n > b:
                failures += 1
                lines = ", ".join(str(line) for line, k in found.get(path, []) if k == kind)
                print(f"coroutine_launch: {path}: {n} {kind} launch(es), {b} allowed (lines {lines}); "
                      f"start it with AppErrorZone::run(owner, body) or AppErrorZone::run(task)")
            elif n < b:
                failures += 1
                print(f"coroutine_launch: {path}: {n} {kind} launch(es) now, lower its line in "
                      f"scripts/coroutine_launch_allow.txt from {b}")
    if failures:
        return 1
    print(f"coroutine_launch: {sum(sum(c) for c in counts.values())} allowed launches in {len(counts)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
