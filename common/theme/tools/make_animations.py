#!/usr/bin/env python3
"""Writes the app's vector animations (Lottie JSON) into common/theme/assets/.

    make_animations.py [assets dir]

- jz.json / light_jz.json: the loading indicator, 60 x 60: a brand-coloured arc turning once a
  second on a faint ring of the same colour (dark and light brand colours).
- xl.json: the pull-to-refresh header, 40 x 40: three dots that swell and fade in turn, in a
  neutral grey that reads on both themes.
- animations/icon_home_logo_icon.json: the selected home tab's logo, 40 x 40, played once: the
  teal badge grows in with a small overshoot, then its white chevron is drawn.

Keyframes are written in the classic form (each with its start "s" and end "e" value), which
every Lottie player reads.
"""
import json
import os
import sys

FPS = 60


def rgba(hex_argb):
    a, r, g, b = (int(hex_argb[i:i + 2], 16) / 255 for i in (1, 3, 5, 7))
    return [round(r, 4), round(g, 4), round(b, 4), round(a, 4)]


def static(value):
    return {'a': 0, 'k': value}


def animated(frames):
    """frames: [(t, value)], values lists; eases in and out between them."""
    keys = []
    for (t, v), (_, nxt) in zip(frames, frames[1:]):
        keys.append({'t': t, 's': v, 'e': nxt,
                     'i': {'x': [0.4] * len(v), 'y': [1] * len(v)},
                     'o': {'x': [0.6] * len(v), 'y': [0] * len(v)}})
    keys.append({'t': frames[-1][0]})
    return {'a': 1, 'k': keys}


def linear(frames):
    keys = []
    for (t, v), (_, nxt) in zip(frames, frames[1:]):
        keys.append({'t': t, 's': v, 'e': nxt,
                     'i': {'x': [1] * len(v), 'y': [1] * len(v)},
                     'o': {'x': [0] * len(v), 'y': [0] * len(v)}})
    keys.append({'t': frames[-1][0]})
    return {'a': 1, 'k': keys}


def transform(position, rotation=None, scale=None, opacity=None):
    return {'o': opacity or static(100), 'r': rotation or static(0), 'p': static(position + [0]),
            'a': static([0, 0, 0]), 's': scale or static([100, 100, 100])}


def group(name, items):
    return {'ty': 'gr', 'nm': name, 'it': items + [{
        'ty': 'tr', 'p': static([0, 0]), 'a': static([0, 0]), 's': static([100, 100]),
        'r': static(0), 'o': static(100), 'sk': static(0), 'sa': static(0)}]}


def layer(index, name, ks, shapes, frames):
    return {'ddd': 0, 'ind': index, 'ty': 4, 'nm': name, 'sr': 1, 'ks': ks, 'ao': 0,
            'shapes': shapes, 'ip': 0, 'op': frames, 'st': 0, 'bm': 0}


def document(name, size, frames, layers):
    return {'v': '5.1.0', 'fr': FPS, 'ip': 0, 'op': frames, 'w': size, 'h': size, 'nm': name,
            'ddd': 0, 'assets': [], 'layers': layers}


def loading(name, brand, track):
    size, frames = 60, FPS
    diameter, width = 40, 4.5
    arc = group('arc', [
        {'ty': 'el', 'nm': 'circle', 'd': 1, 'p': static([0, 0]), 's': static([diameter, diameter])},
        {'ty': 'tm', 'nm': 'trim', 's': static(0), 'e': static(28), 'o': static(0), 'm': 1},
        {'ty': 'st', 'nm': 'stroke', 'c': static(rgba(brand)), 'o': static(100), 'w': static(width),
         'lc': 2, 'lj': 2, 'ml': 4},
    ])
    ring = group('ring', [
        {'ty': 'el', 'nm': 'circle', 'd': 1, 'p': static([0, 0]), 's': static([diameter, diameter])},
        {'ty': 'st', 'nm': 'stroke', 'c': static(rgba(track)), 'o': static(100), 'w': static(width),
         'lc': 2, 'lj': 2, 'ml': 4},
    ])
    spin = linear([(0, [0]), (frames, [360])])
    return document(name, size, frames, [
        layer(1, 'arc', transform([size / 2, size / 2], rotation=spin), [arc], frames),
        layer(2, 'ring', transform([size / 2, size / 2]), [ring], frames),
    ])


def refresh():
    size, frames = 40, 54
    grey = '#FF999999'
    layers = []
    for i, x in enumerate((8, 20, 32)):
        start = i * 9
        pulse = [(0, [70, 70, 100])]
        fade = [(0, [35])]
        for t, s, o in ((start, 70, 35), (start + 12, 120, 100), (start + 24, 70, 35), (frames, 70, 35)):
            if t > pulse[-1][0]:
                pulse.append((t, [s, s, 100]))
                fade.append((t, [o]))
        dot = group('dot', [
            {'ty': 'el', 'nm': 'circle', 'd': 1, 'p': static([0, 0]), 's': static([7, 7])},
            {'ty': 'fl', 'nm': 'fill', 'c': static(rgba(grey)), 'o': static(100), 'r': 1},
        ])
        layers.append(layer(i + 1, f'dot{i + 1}',
                            transform([x, size / 2], scale=animated(pulse), opacity=animated(fade)),
                            [dot], frames))
    return document('xl', size, frames, layers)


def home_logo():
    size, frames = 40, 48
    teal, white = '#FF00ADCB', '#FFFFFFFF'
    badge = group('badge', [
        {'ty': 'rc', 'nm': 'square', 'd': 1, 'p': static([0, 0]), 's': static([32, 32]), 'r': static(9)},
        {'ty': 'fl', 'nm': 'fill', 'c': static(rgba(teal)), 'o': static(100), 'r': 1},
    ])
    grow = animated([(0, [0, 0, 100]), (18, [112, 112, 100]), (26, [100, 100, 100]), (frames, [100, 100, 100])])
    chevron = group('chevron', [
        {'ty': 'sh', 'nm': 'path', 'd': 1, 'ks': static({
            'c': False, 'v': [[-8, 4], [0, -4], [8, 4]], 'i': [[0, 0], [0, 0], [0, 0]], 'o': [[0, 0], [0, 0], [0, 0]]})},
        {'ty': 'tm', 'nm': 'trim', 's': static(0), 'o': static(0), 'm': 1,
         'e': animated([(0, [0]), (16, [0]), (40, [100]), (frames, [100])])},
        {'ty': 'st', 'nm': 'stroke', 'c': static(rgba(white)), 'o': static(100), 'w': static(4),
         'lc': 2, 'lj': 2, 'ml': 4},
    ])
    return document('icon_home_logo_icon', size, frames, [
        layer(1, 'chevron', transform([size / 2, size / 2 + 1]), [chevron], frames),
        layer(2, 'badge', transform([size / 2, size / 2], scale=grow), [badge], frames),
    ])


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[1] if len(argv) > 1 else os.path.join(here, '..', 'assets')
    files = {
        'jz.json': loading('jz', '#FF00D9FF', '#2600D9FF'),
        'light_jz.json': loading('light_jz', '#FF00BDDE', '#2600BDDE'),
        'xl.json': refresh(),
        'animations/icon_home_logo_icon.json': home_logo(),
    }
    for name, doc in files.items():
        os.makedirs(os.path.dirname(os.path.join(out, name)), exist_ok=True)
        with open(os.path.join(out, name), 'w', encoding='utf-8', newline='\n') as f:
            json.dump(doc, f, separators=(',', ':'))
            f.write('\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
