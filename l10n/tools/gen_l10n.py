#!/usr/bin/env python3
"""Generates the C++ message catalogue, the placeholder metadata and the Lt accessor
from the catalogue files in l10n/catalogue/.

    gen_l10n.py <catalogue dir> <output dir> <accessor source count>

Exits non-zero (and so fails the build) when the catalogue breaks one of its invariants
or its totals differ from the expected ones below: a key added or lost by an edit must be
a deliberate change of these numbers, never an accident.
"""
import os
import re
import sys

EXPECTED = {
    'keys': 7707,
    'upper_keys': 1338,
    'lower_keys': 6369,
    'texts': 7241,
    'functions': 466,
    'functions_by_arity': {1: 271, 2: 101, 3: 57, 4: 36, 5: 1},
    'placeholder_names': 793,
    'distinct_placeholder_names': 134,
    'accessors': 3984,
    'getters': 3833,
    'methods': 151,
    # Of the keys above, those the app added for its own screens (status "app"); the rest are the
    # shared message table's, whose totals are given beside them.
    'app_keys': 56,
    'app_functions': 3,
    'shared_keys': 7651,
    'shared_one_name_lists': 268,
    'shared_placeholder_names': 790,
}

# Keys that are C++ keywords get a trailing underscore as accessor name.
RESERVED = set('''alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
char16_t char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export extern false
float for friend goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or
or_eq private protected public register reinterpret_cast requires return short signed sizeof static
static_assert static_cast struct switch template this thread_local throw true try typedef typeid typename
union unsigned using virtual void volatile wchar_t while xor xor_eq signals slots emit foreach forever
load of tryOf'''.split())

KEY_RE = re.compile(r'^[A-Za-z][A-Za-z0-9_]*$')
NAME_RE = re.compile(r'^[A-Za-z][A-Za-z0-9_]*$')


class CatalogueError(Exception):
    pass


def unescape(field):
    out = []
    i = 0
    while i < len(field):
        c = field[i]
        if c == '\\' and i + 1 < len(field):
            n = field[i + 1]
            if n in '\\tn':
                out.append({'\\': '\\', 't': '\t', 'n': '\n'}[n])
                i += 2
                continue
        out.append(c)
        i += 1
    return ''.join(out)


def read_tsv(path, columns):
    rows = []
    with open(path, encoding='utf-8', newline='\n') as f:
        header = f.readline().rstrip('\n').split('\t')
        if header != columns:
            raise CatalogueError(f'{path}: header {header} != {columns}')
        for n, line in enumerate(f, start=2):
            line = line.rstrip('\n')
            if not line:
                continue
            fields = line.split('\t')
            if len(fields) != len(columns):
                raise CatalogueError(f'{path}:{n}: {len(fields)} fields')
            rows.append(dict(zip(columns, fields)))
    return rows


def utf16_key(s):
    return s.encode('utf-16-be')


def parse_template(text, names):
    """Splits a function template into literal pieces and argument slots. A brace pair around
    one of the message's own placeholder names is a slot; every other brace is literal."""
    segments = []
    literal = []
    i = 0
    while i < len(text):
        if text[i] == '{':
            m = re.match(r'\{([A-Za-z][A-Za-z0-9_]*)\}', text[i:])
            if m and m.group(1) in names:
                if literal:
                    segments.append(('lit', ''.join(literal)))
                    literal = []
                segments.append(('arg', names.index(m.group(1))))
                i += len(m.group(0))
                continue
        literal.append(text[i])
        i += 1
    if literal:
        segments.append(('lit', ''.join(literal)))
    return segments


def load_catalogue(cat_dir):
    rows = read_tsv(os.path.join(cat_dir, 'messages_en.tsv'),
                    ['key', 'kind', 'placeholders', 'text', 'status'])
    entries = []
    seen = set()
    prev = None
    for r in rows:
        key = r['key']
        if not KEY_RE.match(key):
            raise CatalogueError(f'bad key {key!r}')
        if key in seen:
            raise CatalogueError(f'duplicate key {key}')
        seen.add(key)
        if prev is not None and utf16_key(prev) >= utf16_key(key):
            raise CatalogueError(f'keys out of order: {prev} before {key}')
        prev = key
        if r['status'] not in ('quoted', 'conflict', 'written', 'app'):
            raise CatalogueError(f'{key}: status {r["status"]!r}')
        text = unescape(r['text'])
        names = r['placeholders'].split(',') if r['placeholders'] else []
        for nm in names:
            if not NAME_RE.match(nm):
                raise CatalogueError(f'{key}: bad placeholder name {nm!r}')
        if len(set(names)) != len(names):
            raise CatalogueError(f'{key}: placeholder named twice')
        e = {'key': key, 'text': text, 'names': names, 'segments': None, 'app': r['status'] == 'app'}
        if r['kind'] == 'text':
            if names:
                raise CatalogueError(f'{key}: a fixed text with placeholders')
        elif r['kind'] == 'function':
            if not names:
                raise CatalogueError(f'{key}: a function without placeholders')
            segs = parse_template(text, names)
            used = [s[1] for s in segs if s[0] == 'arg']
            if sorted(set(used)) != list(range(len(names))):
                raise CatalogueError(f'{key}: template does not use every placeholder')
            first = []
            for u in used:
                if u not in first:
                    first.append(u)
            if first != list(range(len(names))):
                raise CatalogueError(f'{key}: placeholders first used out of argument order')
            e['segments'] = segs
        else:
            raise CatalogueError(f'{key}: kind {r["kind"]!r}')
        entries.append(e)
    return entries


def parse_value(v):
    if v.startswith('"') and v.endswith('"') and len(v) >= 2:
        return ('text', v[1:-1])
    if re.match(r'^-?\d+$', v):
        return ('int', int(v))
    raise CatalogueError(f'bad fixed value {v!r}')


def load_accessors(cat_dir, by_key):
    rows = read_tsv(os.path.join(cat_dir, 'accessors.tsv'), ['key', 'parameters'])
    accessors = []
    seen = set()
    for r in rows:
        key = r['key']
        if key not in by_key:
            raise CatalogueError(f'accessor for unknown key {key}')
        if key in seen:
            raise CatalogueError(f'accessor {key} twice')
        seen.add(key)
        e = by_key[key]
        params = []
        if r['parameters']:
            for part in r['parameters'].split(','):
                if '=' in part:
                    name, value = part.split('=', 1)
                    params.append({'name': name, 'fixed': parse_value(value)})
                else:
                    name, typ = part.split(':', 1)
                    if typ not in ('text', 'int', 'any'):
                        raise CatalogueError(f'{key}: parameter type {typ!r}')
                    params.append({'name': name, 'type': typ})
        if [p['name'] for p in params] != e['names']:
            raise CatalogueError(f'{key}: accessor parameters {[p["name"] for p in params]} '
                                 f'!= placeholders {e["names"]}')
        accessors.append({'key': key, 'index': e['index'], 'params': params,
                          'ident': key + '_' if key in RESERVED else key})
    return accessors


def load_gaps(cat_dir, by_key):
    keys = []
    with open(os.path.join(cat_dir, 'language_only_gaps.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            if line not in by_key:
                raise CatalogueError(f'gap list names unknown key {line}')
            if by_key[line]['app']:
                raise CatalogueError(f'gap list names the app\'s own key {line}: those are gaps anyway')
            keys.append(line)
    # The copy catalogues were made before the app's own keys existed: none of them holds one.
    keys += [k for k, e in by_key.items() if e['app']]
    return sorted(set(keys), key=utf16_key)


def load_aliases(cat_dir, by_key):
    """Second spellings of keys: alias -> the catalogue's key. Optional file."""
    path = os.path.join(cat_dir, 'aliases.tsv')
    aliases = {}
    if not os.path.exists(path):
        return aliases
    for row in read_tsv(path, ['alias', 'key']):
        alias, key = row['alias'], row['key']
        if not KEY_RE.match(alias):
            raise CatalogueError(f'bad alias {alias!r}')
        if alias in by_key:
            raise CatalogueError(f'alias {alias} is a key of its own')
        if key not in by_key:
            raise CatalogueError(f'alias {alias} names unknown key {key}')
        if alias in aliases:
            raise CatalogueError(f'alias {alias} twice')
        aliases[alias] = key
    return aliases


def check_totals(entries, accessors):
    functions = [e for e in entries if e['segments'] is not None]
    arity = {}
    for e in functions:
        arity[len(e['names'])] = arity.get(len(e['names']), 0) + 1
    all_names = [n for e in entries for n in e['names']]
    got = {
        'keys': len(entries),
        'upper_keys': sum(1 for e in entries if e['key'][0].isupper()),
        'lower_keys': sum(1 for e in entries if e['key'][0].islower()),
        'texts': len(entries) - len(functions),
        'functions': len(functions),
        'functions_by_arity': arity,
        'placeholder_names': len(all_names),
        'distinct_placeholder_names': len(set(all_names)),
        'accessors': len(accessors),
        'getters': sum(1 for a in accessors if not a['params']),
        'methods': sum(1 for a in accessors if a['params']),
        'app_keys': sum(1 for e in entries if e['app']),
        'app_functions': sum(1 for e in functions if e['app']),
        'shared_keys': sum(1 for e in entries if not e['app']),
        'shared_one_name_lists': sum(1 for e in entries if not e['app'] and len(e['names']) == 1),
        'shared_placeholder_names': sum(len(e['names']) for e in entries if not e['app']),
    }
    wrong = [f'{k}: expected {EXPECTED[k]}, found {got[k]}' for k in EXPECTED if got[k] != EXPECTED[k]]
    if wrong:
        raise CatalogueError('catalogue totals are off:\n  ' + '\n  '.join(wrong))


def cxx_u16(s):
    out = ['u"']
    for ch in s:
        o = ord(ch)
        if ch == '\\':
            out.append('\\\\')
        elif ch == '"':
            out.append('\\"')
        elif ch == '\n':
            out.append('\\n')
        elif ch == '\t':
            out.append('\\t')
        elif ch == '?':
            out.append('\\?')
        elif o < 0x20 or o == 0x7f:
            out.append('\\x%02x""' % o)
        else:
            out.append(ch)
    out.append('"')
    return ''.join(out)


def write_if_changed(path, content):
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == content:
                return
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8', newline='\n') as f:
        f.write(content)
    os.replace(tmp, path)


HEADER = '// Generated by l10n/tools/gen_l10n.py from l10n/catalogue/. Do not edit.\n'


def string_pool(name, strings):
    """The strings back to back in one literal, and where each starts (one more entry for the end).
    A table of offsets stays in read-only data; a table of views held a pointer each, which the
    loader writes at every start."""
    lines = [f'constexpr char16_t {name}Chars[] =']
    offsets = [0]
    for text in strings:
        lines.append(f'    {cxx_u16(text)}')
        offsets.append(offsets[-1] + len(text.encode('utf-16-le')) // 2)
    if not strings:
        lines.append('    u""')
    lines[-1] += ';'
    lines += ['', f'constexpr quint32 {name}Offsets[] = {{']
    for i in range(0, len(offsets), 16):
        lines.append('    ' + ', '.join(str(o) for o in offsets[i:i + 16]) + ',')
    lines += ['};', '',
              f'QStringView {name[1].lower() + name[2:]}At(int index)', '{',
              f'    return QStringView({name}Chars + {name}Offsets[index],',
              f'                       qsizetype({name}Offsets[index + 1] - {name}Offsets[index]));', '}', '']
    return lines


def gen_messages(entries, gaps, aliases=None):
    aliases = aliases or {}
    lines = [HEADER, '#include "l10n/intl/message_table.h"', '', '#include <algorithm>', '',
             'namespace {', '', 'using namespace std::string_view_literals;', '']
    lines += string_pool('kKey', [e['key'] for e in entries])
    lines += string_pool('kText', [e['text'] for e in entries])
    # Message functions: their literal pieces and argument slots, and per key where they start.
    segs = []
    ranges = []
    for e in entries:
        if e['segments'] is None:
            ranges.append((0, 0))
            continue
        start = len(segs)
        for s in e['segments']:
            segs.append(s)
        ranges.append((start, len(e['segments'])))
    lines.append('constexpr MessageTable::Segment kSegments[] = {')
    for kind, v in segs:
        if kind == 'lit':
            lines.append(f'    {{{cxx_u16(v)}sv, -1}},')
        else:
            lines.append(f'    {{{{}}, {v}}},')
    lines += ['};', '', 'struct Range', '{', '    quint16 first;', '    quint8 count;', '};', '',
              'constexpr Range kFunctionRanges[] = {']
    for first, count in ranges:
        lines.append(f'    {{{first}, {count}}},')
    lines += ['};', '', 'constexpr quint16 kLanguageOnlyGaps[] = {']
    index = {e['key']: i for i, e in enumerate(entries)}
    for k in gaps:
        lines.append(f'    {index[k]}, // {k}')
    lines += ['};', '']
    # Second spellings, sorted like the keys, each with the index of the key it stands for.
    index_of = {e['key']: i for i, e in enumerate(entries)}
    lines += ['struct Alias', '{', '    std::u16string_view name;', '    int index;', '};', '',
              'constexpr Alias kAliases[] = {']
    for alias in sorted(aliases, key=utf16_key):
        lines.append(f'    {{{cxx_u16(alias)}sv, {index_of[aliases[alias]]}}}, // {aliases[alias]}')
    if not aliases:
        lines.append('    {u""sv, -1},')
    lines += ['};', '',
              f'static_assert(std::size(kKeyOffsets) == {len(entries) + 1});',
              f'static_assert(std::size(kTextOffsets) == {len(entries) + 1});',
              f'static_assert(std::size(kFunctionRanges) == {len(entries)});',
              '', '} // namespace', '',
              'namespace MessageTable {', '',
              'int count()', '{', '    return int(std::size(kKeyOffsets)) - 1;', '}', '',
              'QStringView key(int index)', '{', '    return keyAt(index);', '}', '',
              'int indexOf(QStringView key)', '{',
              '    // Keys are sorted by UTF-16 code units, the order QStringView::compare uses.',
              '    // One offset a key (the table\'s last entry is the end): the search runs over them.',
              '    const quint32* end = std::end(kKeyOffsets) - 1;',
              '    const quint32* it = std::lower_bound(std::begin(kKeyOffsets), end, key, [](const quint32& offset, QStringView k) {',
              '        return keyAt(int(&offset - kKeyOffsets)).compare(k) < 0;',
              '    });',
              '    const int first = int(it - kKeyOffsets);',
              '    if (it != end && keyAt(first) == key)',
              '        return first;',
              '    // A second spelling of a key resolves to the key.',
              '    const auto* aliasEnd = std::end(kAliases);',
              '    const auto* alias = std::lower_bound(std::begin(kAliases), aliasEnd, key,',
              '        [](const Alias& a, QStringView b) { return QStringView(a.name).compare(b) < 0; });',
              '    if (alias != aliasEnd && QStringView(alias->name) == key && !alias->name.empty())',
              '        return alias->index;',
              '    return -1;',
              '}', '',
              'QStringView englishText(int index)', '{', '    return textAt(index);', '}', '',
              'std::span<const Segment> segments(int index)', '{',
              '    const Range& r = kFunctionRanges[index];',
              '    return {kSegments + r.first, r.count};', '}', '',
              'bool inLanguageOnlyCatalogues(int index)', '{',
              '    return !std::binary_search(std::begin(kLanguageOnlyGaps), std::end(kLanguageOnlyGaps), quint16(index));',
              '}', '', '} // namespace MessageTable', '']
    return '\n'.join(lines)


def gen_metadata(entries):
    names = []
    offsets = []
    for e in entries:
        offsets.append((len(names), len(e['names'])))
        names.extend(e['names'])
    lines = [HEADER, '#include "l10n/intl/message_table.h"', '', 'namespace {', '',
             'using namespace std::string_view_literals;', '',
             'constexpr std::u16string_view kNames[] = {']
    for n in names:
        lines.append(f'    {cxx_u16(n)}sv,')
    lines += ['};', '', 'struct NameRange', '{', '    quint16 first;', '    quint8 count;', '};', '',
              'constexpr NameRange kNameRanges[] = {']
    for first, count in offsets:
        lines.append(f'    {{{first}, {count}}},')
    lines += ['};', '', f'static_assert(std::size(kNameRanges) == {len(entries)});', '',
              '} // namespace', '', 'namespace MessageTable {', '',
              'std::span<const std::u16string_view> placeholderNames(int index)', '{',
              '    const NameRange& r = kNameRanges[index];',
              '    return {kNames + r.first, r.count};', '}', '',
              'int argumentCount(int index)', '{', '    return kNameRanges[index].count;', '}', '',
              '} // namespace MessageTable', '']
    return '\n'.join(lines)


CXX_TYPES = {'text': 'const QString&', 'int': 'qint64', 'any': 'const QVariant&'}


def decl(a):
    params = ', '.join(f'{CXX_TYPES[p["type"]]} {p["name"]}' for p in a['params'] if 'type' in p)
    return f'QString {a["ident"]}({params}) const'


def fixed_value(v):
    kind, value = v
    if kind == 'text':
        return f'QVariant(QStringLiteral({cxx_u16(value)[1:]}))'
    return f'QVariant(qint64({value}))'


def gen_header(accessors):
    lines = [HEADER, '#pragma once', '',
             '#include <QString>', '#include <QVariant>', '', '#include <memory>', '',
             'class QObject;', 'class PlaceholderMetadata;', 'struct AppLocale;', '',
             '/// The localisation accessor: one member per message key that screens read, named as the key',
             '/// (keys that are C++ keywords get a trailing underscore: delete_, or_, register_). Each',
             '/// member looks its key up in the current locale, over-the-air translations first, with the',
             '/// English text as the last fallback. Instances hold no state and all answer alike.',
             'class Lt', '{', 'public:',
             '    /// Loads the texts of a locale and makes it the current one; nullptr when the',
             '    /// over-the-air layer has not been started yet.',
             '    static std::shared_ptr<const Lt> load(const AppLocale& locale);',
             '    /// The accessor of the localisation host that serves the given object (the app\'s host when',
             '    /// none is given); nullptr before the host\'s first load.',
             '    static const Lt* tryOf(const QObject* context = nullptr);',
             '    /// As tryOf, but never fails: before the first load it answers with the English defaults.',
             '    static const Lt& of(const QObject* context = nullptr);',
             '    /// Placeholder names of every key, built on first use and never changed.',
             '    static const PlaceholderMetadata& _metadata();', '']
    for a in accessors:
        lines.append(f'    {decl(a)};')
    lines += ['};', '']
    return '\n'.join(lines)


def gen_accessor_source(accessors):
    lines = [HEADER, '#include "l10n/lt.h"', '#include "l10n/lt_runtime.h"', '']
    for a in accessors:
        idx = a['index']
        if not a['params']:
            lines.append(f'{decl(a).replace(a["ident"] + "(", "Lt::" + a["ident"] + "(", 1)}')
            lines.append(f'{{\n    return LtRuntime::text({idx});\n}}\n')
            continue
        args = ', '.join(fixed_value(p['fixed']) if 'fixed' in p else
                         (f'QVariant({p["name"]})' if p['type'] != 'any' else p['name'])
                         for p in a['params'])
        lines.append(f'{decl(a).replace(a["ident"] + "(", "Lt::" + a["ident"] + "(", 1)}')
        lines.append(f'{{\n    return LtRuntime::message({idx}, {{{args}}});\n}}\n')
    return '\n'.join(lines)


def gen_accessor_index(accessors):
    lines = [HEADER, '#include "l10n/lt_runtime.h"', '', '#include <algorithm>', '', 'namespace {', '',
             'struct Entry', '{', '    quint16 key;', '    qint16 firstFixed; // -1: no fixed arguments',
             '    quint8 fixedCount;', '};', '']
    fixed = []
    entries = []
    for a in accessors:
        fx = [p for p in a['params'] if 'fixed' in p]
        if fx:
            # A fixed-value accessor passes all of its arguments itself except any it takes.
            entries.append((a['index'], len(fixed), len(a['params'])))
            for p in a['params']:
                fixed.append(fixed_value(p['fixed']) if 'fixed' in p else 'QVariant()')
        else:
            entries.append((a['index'], -1, 0))
    lines.append('constexpr Entry kAccessors[] = {')
    for e in entries:
        lines.append(f'    {{{e[0]}, {e[1]}, {e[2]}}},')
    lines += ['};', '', '} // namespace', '', 'namespace LtRuntime {', '',
              'static const Entry* find(int keyIndex)', '{',
              '    const auto* it = std::lower_bound(std::begin(kAccessors), std::end(kAccessors), keyIndex,',
              '        [](const Entry& a, int k) { return int(a.key) < k; });',
              '    return it != std::end(kAccessors) && int(it->key) == keyIndex ? it : nullptr;',
              '}', '',
                            'QVariantList fixedArguments(int keyIndex)', '{',
              '    // Values that a fixed-value accessor passes itself; an invalid value marks a slot the caller fills.',
              '    static const QVariant kFixed[] = {']
    for v in fixed:
        lines.append(f'        {v},')
    if not fixed:
        lines.append('        QVariant(),')
    lines += ['    };',
              '    const Entry* it = find(keyIndex);',
              '    if (!it || it->firstFixed < 0)',
              '        return {};',
              '    return QVariantList(kFixed + it->firstFixed, kFixed + it->firstFixed + it->fixedCount);',
              '}', '',
              '} // namespace LtRuntime', '']
    return '\n'.join(lines)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    cat_dir, out_dir, parts = argv[1], argv[2], int(argv[3])
    try:
        entries = load_catalogue(cat_dir)
        for i, e in enumerate(entries):
            e['index'] = i
        by_key = {e['key']: e for e in entries}
        accessors = load_accessors(cat_dir, by_key)
        accessors.sort(key=lambda a: a['index'])
        gaps = load_gaps(cat_dir, by_key)
        aliases = load_aliases(cat_dir, by_key)
        check_totals(entries, accessors)
    except (CatalogueError, OSError, ValueError) as err:
        print(f'gen_l10n: {err}', file=sys.stderr)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    write_if_changed(os.path.join(out_dir, 'messages_en.cpp'), gen_messages(entries, gaps, aliases))
    write_if_changed(os.path.join(out_dir, 'placeholder_metadata_table.cpp'), gen_metadata(entries))
    # A second spelling of a key with an accessor gets an accessor of its own that reads the key.
    by_accessor_key = {a['key']: a for a in accessors}
    alias_accessors = [dict(by_accessor_key[key], ident=alias + '_' if alias in RESERVED else alias)
                       for alias, key in sorted(aliases.items()) if key in by_accessor_key]
    write_if_changed(os.path.join(out_dir, 'lt.h'), gen_header(accessors + alias_accessors))
    write_if_changed(os.path.join(out_dir, 'lt_accessor_index.cpp'), gen_accessor_index(accessors))
    per = (len(accessors) + parts - 1) // parts
    for p in range(parts):
        chunk = accessors[p * per:(p + 1) * per] + (alias_accessors if p == parts - 1 else [])
        write_if_changed(os.path.join(out_dir, f'lt_accessors_{p}.cpp'), gen_accessor_source(chunk))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
