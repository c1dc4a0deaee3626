#!/usr/bin/env python3
"""Merges an English message table (key, kind, placeholders, text, status) into
l10n/catalogue/messages_en.tsv.

    import_messages.py <message table> <catalogue dir>

A row whose text the table knows ("quoted" or "conflict") replaces ours; a row the table has
no text for ("missing") keeps the text we wrote. The key set and every key's kind and
placeholder names must stay the same: a new or changed key is a change to review by hand.
"""
import os
import sys


def read(path):
    rows = {}
    order = []
    with open(path, encoding='utf-8', newline='\n') as f:
        header = f.readline().rstrip('\n').split('\t')
        if header != ['key', 'kind', 'placeholders', 'text', 'status']:
            sys.exit(f'{path}: unexpected header {header}')
        for line in f:
            line = line.rstrip('\n')
            if line:
                fields = line.split('\t')
                rows[fields[0]] = fields
                order.append(fields[0])
    return rows, order


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    table, _ = read(argv[1])
    path = os.path.join(argv[2], 'messages_en.tsv')
    ours, order = read(path)
    # Rows marked "app" are the app's own screen texts, which the table does not hold.
    shared = {key for key in ours if ours[key][4] != 'app'}
    if set(table) != shared:
        added = sorted(set(table) - shared)[:10]
        lost = sorted(shared - set(table))[:10]
        sys.exit(f'key sets differ; new: {added} gone: {lost}')
    replaced = 0
    for key in order:
        if key not in table:
            continue
        t, o = table[key], ours[key]
        if t[1:3] != o[1:3]:
            sys.exit(f'{key}: kind or placeholders changed ({o[1:3]} -> {t[1:3]})')
        if t[4] in ('quoted', 'conflict') and (t[3], t[4]) != (o[3], o[4]):
            ours[key] = t
            replaced += 1
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8', newline='\n') as f:
        f.write('key\tkind\tplaceholders\ttext\tstatus\n')
        for key in order:
            f.write('\t'.join(ours[key]) + '\n')
    os.replace(tmp, path)
    print(f'{replaced} texts taken from {argv[1]}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
