#!/usr/bin/env python3
"""Checks that every module uses only what it declares.

Modules: the layers platform, l10n, candle_engine, common, app, engines (the loadable modules over
App) and host, the sandbox, and each features/<name>. The layers' uses are fixed below; a feature's are written once, in
scripts/module_deps.txt. A large feature's sub-folders (features/trade/<sub>/) are modules inside it, with
their uses among each other written in scripts/module_deps_<feature>.txt; rules 1 to 3 hold for them as well,
between sub-folders of the one feature. The rules:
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
# Features whose sub-folders are modules of their own, each with its declarations file.
SPLIT = {"features/trade": os.path.join(ROOT, "scripts", "module_deps_trade.txt")}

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


def sub_module_of(path):
    """features/trade/<sub> for a file below one of a split feature's sub-folders, else None."""
    parts = path.split("/")
    if len(parts) > 3 and "/".join(parts[:2]) in SPLIT:
        return "/".join(parts[:3])
    return None


def read_declared(path=DECLARED, prefix="features/"):
    deps = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, _, rest = line.partition(":")
            deps[prefix + name.strip()] = {prefix + d for d in rest.split()}
    return deps


def read_split():
    """Each split feature's sub-folder and the sub-folders it may use."""
    deps = {}
    for feature, path in SPLIT.items():
        deps.update(read_declared(path, feature + "/"))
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


def qml_sources(files):
    """Each QML type name and the file that defines it."""
    table = {}
    for rel in files:
        if rel.endswith(".qml"):
            table.setdefault(os.path.basename(rel)[:-4], rel)
        elif rel.endswith(".h") and not TEST_FILE.search(rel):
            text = open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace").read()
            if "QML_" not in text:
                continue
            for name in QML_NAMED.findall(text):
                table.setdefault(name, rel)
            for cls, body in QML_CLASS.findall(text):
                if any(mark in body for mark in QML_MARKS) and not QML_NAMED.search(body):
                    table.setdefault(cls, rel)
    return table


def qml_types(files):
    """Each QML type name and the module that defines it."""
    return {name: module_of(rel) for name, rel in qml_sources(files).items()}


FEATURE_QML_MODULES = re.compile(r"^set\(RAVU_FEATURE_QML_MODULES ([^)]*)\)", re.M)
IMPORT = re.compile(r"^\s*import\s+([\w.]+)", re.M)


def feature_qml_uris():
    """features/<name> -> App.features.<name> for every folder that is a QML module of its own."""
    with open(os.path.join(ROOT, "cmake", "app_features.cmake"), encoding="utf-8") as f:
        found = FEATURE_QML_MODULES.search(f.read())
    return {"features/" + n: "App.features." + n for n in found.group(1).split()} if found else {}


def breaches(uses, split=None):
    """The uses that break the declarations, and each document's use of a feature module's type
    without importing that module, in one pass over the tree. With split, also each use from one
    sub-folder of a split feature of another sub-folder it does not declare."""
    split = split or {}
    files = [f for f in tree_files() if module_of(f)]
    found = set()
    unimported = []
    sources = qml_sources(files)
    types = {name: module_of(rel) for name, rel in sources.items()}
    sub_types = {name: sub_module_of(rel) for name, rel in sources.items()}

    def crosses(sub, other):
        return sub and other and other != sub and other not in split.get(sub, set())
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
                if crosses(sub_module_of(rel), sub_module_of(inc)):
                    found.add(f"{sub_module_of(rel)} -> {sub_module_of(inc)}  {rel}  {inc}")
        elif rel.endswith(".qml"):
            raw = open(path, encoding="utf-8", errors="replace").read()
            imported = set(IMPORT.findall(raw))
            for name in sorted(set(ident.findall(strip_qml(raw)))):
                other = types.get(name)
                if other and other != mod and other not in uses.get(mod, set()):
                    found.add(f"{mod} -> {other}  {rel}  {name}")
                if crosses(sub_module_of(rel), sub_types.get(name)):
                    found.add(f"{sub_module_of(rel)} -> {sub_types[name]}  {rel}  {name}")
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
    split = read_split()
    for graph in (declared, split):
        cycle = find_cycle(graph)
        if cycle:
            print("module_deps: the declared modules form a cycle: " + " -> ".join(cycle))
            return 1
    unknown = sorted(d for ds in declared.values() for d in ds if d not in declared)
    unknown += sorted(d for ds in split.values() for d in ds if d not in split)
    # Every sub-folder of a split feature is declared, so a new one cannot slip past the check.
    for feature in SPLIT:
        folder = os.path.join(ROOT, feature)
        unknown += sorted(feature + "/" + d for d in os.listdir(folder)
                          if os.path.isdir(os.path.join(folder, d)) and feature + "/" + d not in split)
    if unknown:
        print("module_deps: used or present but not declared: " + ", ".join(unknown))
        return 1
    found, unimported = breaches(allowed_uses(declared), split)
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
