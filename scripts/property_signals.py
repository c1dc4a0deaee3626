#!/usr/bin/env python3
"""Counts, per header, the Q_PROPERTYs QML cannot follow one by one, against a baseline that only shrinks.

Two kinds are counted:
  shared  a property whose NOTIFY signal another property of the same class also names: every
          binding on any of them is read again whenever one changes;
  maps    a QVariantMap property: QML reads its keys by name, so a misspelt key is an empty text
          and every key is read again when one changes. Typed properties or a Q_GADGET instead.
A header above its line in scripts/property_signals.txt fails, and so does a header below it (lower
the line: the count only goes down). A header without a line may have none of either.

  scripts/property_signals.py                  check (a CTest test runs this)
  scripts/property_signals.py --write-baseline lower the baseline to the tree (never raises a line)
  scripts/property_signals.py --list FILE      the counted properties of one header
"""
import os
import re
import sys
from collections import Counter, defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASELINE = os.path.join(ROOT, "scripts", "property_signals.txt")
SOURCE_DIRS = ["platform", "l10n", "candle_engine", "common", "features", "app", "engines", "host", "sandbox"]
TEST_FILE = re.compile(r"(_test\.h|_test_support\.h|_fixture_test\.h)$")
# A class body starts at its meta-object mark; properties up to the next mark are that class's.
CLASS_MARK = re.compile(r"\bQ_(?:OBJECT|GADGET)\b")
PROPERTY = re.compile(r"\bQ_PROPERTY\s*\(((?:[^()]|\([^()]*\))*)\)", re.S)
NOTIFY = re.compile(r"\bNOTIFY\s+(\w+)")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def counted(text):
    """The header's shared-signal and map properties: two lists of (class index, declaration)."""
    text = strip_comments(text)
    marks = [m.start() for m in CLASS_MARK.finditer(text)] or [0]
    bounds = list(zip(marks, marks[1:] + [len(text)]))
    shared, maps = [], []
    for index, (start, end) in enumerate(bounds):
        props = [" ".join(m.group(1).split()) for m in PROPERTY.finditer(text, start, end)]
        signals = Counter(n.group(1) for p in props for n in [NOTIFY.search(p)] if n)
        for p in props:
            n = NOTIFY.search(p)
            if n and signals[n.group(1)] > 1:
                shared.append((index, p))
            if re.match(r"QVariantMap\s", p):
                maps.append((index, p))
    return shared, maps


def tree_counts():
    counts = {}
    for top in SOURCE_DIRS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(ROOT, top)):
            dirnames[:] = [d for d in dirnames if not d.startswith(".")]
            for name in filenames:
                if not name.endswith(".h") or TEST_FILE.search(name):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                if "Q_PROPERTY" not in text:
                    continue
                shared, maps = counted(text)
                if shared or maps:
                    counts[os.path.relpath(path, ROOT).replace(os.sep, "/")] = (len(shared), len(maps))
    return counts


def read_baseline():
    base = {}
    if os.path.exists(BASELINE):
        with open(BASELINE, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].split()
                if len(line) == 3:
                    base[line[0]] = (int(line[1]), int(line[2]))
    return base


def write_baseline(base):
    with open(BASELINE, "w", encoding="utf-8") as f:
        f.write("# Per header: properties sharing a NOTIFY signal, QVariantMap properties. Only ever goes down:\n"
                "# scripts/property_signals.py fails on a header above its line and on one below it.\n")
        for path in sorted(base):
            f.write(f"{path} {base[path][0]} {base[path][1]}\n")


def main(argv):
    if "--list" in argv:
        path = argv[argv.index("--list") + 1]
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            shared, maps = counted(f.read())
        for kind, items in (("shared", shared), ("map", maps)):
            for index, p in items:
                print(f"{kind} class#{index}: {p}")
        return 0
    counts = tree_counts()
    base = read_baseline()
    if "--write-baseline" in argv:
        lowered = {}
        for path, (shared, maps) in base.items():
            now = counts.get(path, (0, 0))
            kept = (min(shared, now[0]), min(maps, now[1]))
            if kept != (0, 0):
                lowered[path] = kept
        if not base:
            lowered = counts
        write_baseline(lowered)
        print(f"property_signals: {len(lowered)} headers written")
        return 0
    failures = 0
    for path in sorted(set(counts) | set(base)):
        now, was = counts.get(path, (0, 0)), base.get(path, (0, 0))
        for kind, n, b in (("shared-signal", now[0], was[0]), ("QVariantMap", now[1], was[1])):
            if n > b:
                failures += 1
                print(f"property_signals: {path}: {n} {kind} properties, baseline {b}: give each its own NOTIFY "
                      f"(updateProperty) and typed values instead of a map (--list {path}); "
                      f"a header that moved takes its old line along")
            elif n < b:
                failures += 1
                print(f"property_signals: {path}: {n} {kind} properties, below its baseline {b}: "
                      f"lower it (scripts/property_signals.py --write-baseline)")
    total = [sum(c[i] for c in counts.values()) for i in (0, 1)]
    print(f"property_signals: {total[0]} shared-signal and {total[1]} QVariantMap properties in "
          f"{len(counts)} headers, {failures} off the baseline")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
