#!/usr/bin/env python3
"""Checks that every module uses only what it declares.

Modules: the layers platform, l10n, candle_engine, common, app, engines (the loadable modules over
App) and host, the sandbox, and each features/<name>. The layers' uses are fixed below; a feature's are written once, in
scripts/module_deps.txt. The rules:
  1. the declared feature graph has no cycle;
  2. every #include "a/b/..." of a non-test .cpp/.h names a file of its own module, of a module it
     declares, or of a layer below it;
  3. every QML type a .qml file uses (by a QML file's name or a C++ QML_ELEMENT) comes from the same;
  4. a .qml file that uses a type of a feature's QML module (App.features.<name>) imports that module:
     importing App does not bring them, and a missing import shows only when the line runs.
Known breaches are listed in scripts/module_deps_allow.txt. A breach missing from it fails, and so does
a listed line that no longer occurs, so the list only shrinks.

  scripts/module_deps.py                 check (a CTest test runs this)
  scripts/module_deps.py --write-allow   rewrite the allow-list from the tree
  scripts/module_deps.py --graph         print the feature graph as it is used today
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DECLARED = os.path.join(ROOT, "scripts", "module_deps.txt")
ALLOW = os.path.join(ROOT, "scripts", "module_deps_allow.txt")

LOW = ["platform", "l10n", "candle_engine", "common"]
# What each layer may use besides itself; features add their declared ones.
FIXED = {
    "platform": set(),
    "l10n": {"platform"},
    "candle_engine": {"platform"},
    "common": {"platform", "l10n", "candle_engine"},
    "sandbox": {"platform"},
}
SOURCE_DIRS = ["platform", "l10n", "candle_engine", "common", "features", "app", "engines", "host", "sandbox"]
TEST_FILE = re.compile(r"(_test\.(cpp|h)|_test_support\.h|_fixture_test\.h)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
QML_CLASS = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)?(\w+)\b[^;{]*\{(.*?)\n\};", re.S)
QML_NAMED = re.compile(r"QML_NAMED_ELEMENT\((\w+)\)")
QML_MARKS = ("QML_ELEMENT", "QML_SINGLETON", "QML_UNCREATABLE", "QML_VALUE_TYPE")


def module_of(path):
    parts = path.split("/")
    if parts[0] == "features" and len(parts) > 2:
        return "features/" + parts[1]
    return parts[0] if parts[0] in SOURCE_DIRS else None


def read_declared():
    deps = {}
    with open(DECLARED, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, _, rest = line.partition(":")
            deps["features/" + name.strip()] = {"features/" + d for d in rest.split()}
    return deps


def allowed_uses(declared):
    uses = {m: set(v) for m, v in FIXED.items()}
    for m, d in declared.items():
        uses[m] = set(LOW) | d
    features = set(declared)
    uses["app"] = set(LOW) | features
    uses["engines"] = set(LOW) | features | {"app"}
    uses["host"] = set(LOW) | features | {"app", "engines"}
    return uses


def find_cycle(declared):
    state = {}
    stack = []

    def visit(m):
        state[m] = 1
        stack.append(m)
        for d in sorted(declared.get(m, ())):
            if state.get(d) == 1:
                return stack[stack.index(d):] + [d]
            if d not in state:
                found = visit(d)
                if found:
                    return found
        stack.pop()
        state[m] = 2
        return None

    for m in sorted(declared):
        if m not in state:
            found = visit(m)
            if found:
                return found
    return None


def tree_files():
    for top in SOURCE_DIRS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(ROOT, top)):
            dirnames[:] = [d for d in dirnames if not d.startswith(".")]
            for name in filenames:
                rel = os.path.relpath(os.path.join(dirpath, name), ROOT).replace(os.sep, "/")
                yield rel


def strip_qml(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    return re.sub(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|`[^`]*`', '""', text)


def qml_types(files):
    """Each QML type name and the module that defines it."""
    table = {}
    for rel in files:
        if rel.endswith(".qml"):
            table.setdefault(os.path.basename(rel)[:-4], module_of(rel))
        elif rel.endswith(".h") and not TEST_FILE.search(rel):
            text = open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace").read()
            if "QML_" not in text:
                continue
            for name in QML_NAMED.findall(text):
                table.setdefault(name, module_of(rel))
            for cls, body in QML_CLASS.findall(text):
                if any(mark in body for mark in QML_MARKS) and not QML_NAMED.search(body):
                    table.setdefault(cls, module_of(rel))
    return table


FEATURE_QML_MODULES = re.compile(r"^set\(RAVU_FEATURE_QML_MODULES ([^)]*)\)", re.M)
IMPORT = re.compile(r"^\s*import\s+([\w.]+)", re.M)


def feature_qml_uris():
    """features/<name> -> App.features.<name> for every folder that is a QML module of its own."""
    with open(os.path.join(ROOT, "cmake", "app_features.cmake"), encoding="utf-8") as f:
        found = FEATURE_QML_MODULES.search(f.read())
    return {"features/" + n: "App.features." + n for n in found.group(1).split()} if found else {}


def breaches(uses):
    """The uses that break the declarations, and each document's use of a feature module's type
    without importing that module, in one pass over the tree."""
    files = [f for f in tree_files() if module_of(f)]
    found = set()
    unimported = []
    types = qml_types(files)
    uris = feature_qml_uris()
    ident = re.compile(r"\b([A-Z]\w*)\b")
    for rel in files:
        mod = module_of(rel)
        if TEST_FILE.search(rel):
            continue
        path = os.path.join(ROOT, rel)
        if rel.endswith((".cpp", ".h")):
            text = open(path, encoding="utf-8", errors="replace").read()
            for inc in INCLUDE.findall(text):
                other = module_of(inc)
                if other and other != mod and other not in uses.get(mod, set()):
                    found.add(f"{mod} -> {other}  {rel}  {inc}")
        elif rel.endswith(".qml"):
            raw = open(path, encoding="utf-8", errors="replace").read()
            imported = set(IMPORT.findall(raw))
            for name in sorted(set(ident.findall(strip_qml(raw)))):
                other = types.get(name)
                if other and other != mod and other not in uses.get(mod, set()):
                    found.add(f"{mod} -> {other}  {rel}  {name}")
                uri = uris.get(other)
                if uri and uri not in imported:
                    unimported.append(f"{rel} uses {name} without import {uri}")
    return found, unimported


def read_allow():
    if not os.path.exists(ALLOW):
        return set()
    with open(ALLOW, encoding="utf-8") as f:
        return {l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")}


def main(argv):
    declared = read_declared()
    cycle = find_cycle(declared)
    if cycle:
        print("module_deps: the declared features form a cycle: " + " -> ".join(cycle))
        return 1
    unknown = sorted(d for ds in declared.values() for d in ds if d not in declared)
    if unknown:
        print("module_deps: declared but not a feature: " + ", ".join(unknown))
        return 1
    found, unimported = breaches(allowed_uses(declared))
    for line in unimported:
        print("module_deps: " + line)
    if unimported:
        return 1
    if "--graph" in argv:
        edges = defaultdict(set)
        for line in found:
            a, _, rest = line.partition(" -> ")
            edges[a].add(rest.split()[0])
        for a in sorted(edges):
            print(f"{a}: {' '.join(sorted(edges[a]))}")
        return 0
    if "--write-allow" in argv:
        with open(ALLOW, "w", encoding="utf-8") as f:
            f.write("# Uses that break the declared modules today: module -> module  file  header or QML type.\n"
                    "# Only ever shrinks: scripts/module_deps.py fails on a new line and on a line that is gone.\n")
            for line in sorted(found):
                f.write(line + "\n")
        print(f"module_deps: {len(found)} known breaches written")
        return 0
    allow = read_allow()
    new = sorted(found - allow)
    gone = sorted(allow - found)
    for line in new:
        print("module_deps: undeclared use: " + line)
    for line in gone:
        print("module_deps: no longer occurs, delete it from scripts/module_deps_allow.txt: " + line)
    layers = sum(1 for l in found if l.split(" -> ")[0] in LOW)
    print(f"module_deps: {len(found)} known breaches ({layers} from the lower layers), "
          f"{len(new)} new, {len(gone)} gone")
    return 1 if new or gone else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
