#!/usr/bin/env python3
"""Writes assets/sprites/2000_enemies.json: the common enemies' sprites and their overlays.

The monsters of the game's own list (enemies/enemy_monsters.h) are drawn from one body plan per
family, grown and armed by tier:
  A  orcs of the first dungeon: green, tusked, a club; horns from tier 4, spikes from 6, a crown at 9
  B  demons of the second: red, horned, wings from tier 5, a tail and fangs
  C  forest spiders of the third: round poisonous bodies on legs, two more eyes every few tiers
  D  graveyard ghosts of the fourth: pale sheets with dark eyes, a hood from 4, chains from 6
  E  ember golems of the fifth: charcoal rock with glowing cracks (their fire burns above them)
Each monster's size follows its own bar and aura offsets, so what is drawn matches where its bars sit.
Run it after changing a recipe here: python3 tools/gen_enemy_sprites.py
"""
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "sprites", "2000_enemies.json")


def read_monsters():
    """The game's monster list (enemies/enemy_monsters.h), one row per monster:
    (number, family, tier, scale, HP_X, HP_Y, HP_Y2)."""
    path = os.path.join(HERE, "..", "enemies", "enemy_monsters.h")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    rows = []
    for m in re.finditer(r"^\s*M\(([^)]*)\)", text, re.M):
        cols = [c.strip() for c in m.group(1).split(",")]
        # The family letter, perhaps followed by the name of the monster's own parent class.
        if len(cols) != 12 or not re.fullmatch(r"enemy_\d+", cols[0]) or not re.fullmatch(r"[A-E](_\w+)?", cols[1]):
            sys.exit("%s: cannot read the monster row %r" % (path, m.group(0).strip()))
        name, fam, tier, _sound, scale, _aura, hx, hy, hy2 = cols[:9]
        rows.append((int(name[len("enemy_"):]), fam[0], int(tier), float(scale), int(hx), int(hy), int(hy2)))
    if not rows:
        sys.exit("%s: no monster rows" % path)
    return rows


MONSTERS = read_monsters()

# Body colours by tier (light to dark, plain to menacing), per family.
PALETTE = {
    "A": ["#9bd46a", "#86c95a", "#74b84e", "#67a845", "#5a9a3c", "#4f8a36", "#46782f", "#3c6a2a", "#2f5a22"],
    "B": ["#f0825a", "#ea6e4c", "#e05a40", "#d44a36", "#c63c30", "#b5302a", "#a12624", "#8c1c1e", "#741418"],
    "C": ["#b88ad8", "#a97ccc", "#9a6ec0", "#8a60b2", "#7b52a4", "#6c4696", "#5e3a86", "#513078", "#432668"],
    "D": ["#e4f2f6", "#d8ecf2", "#cce4ee", "#bedcea", "#b0d2e4", "#a2c8de", "#94bcd6", "#86b0ce", "#78a4c6"],
    "E": ["#6a6470", "#625c68", "#5a5462", "#534c5a", "#4c4454", "#443c4c", "#3c3444", "#352e3c", "#2e2834"],
}
ACCENT = {"A": "#f4ecd2", "B": "#ffd24a", "C": "#9cff5a", "D": "#2a2a44", "E": "#ff9a2a"}
INK = "#1a1018"


def shade(hexcol, f):
    """Darker (f < 1) or lighter (f > 1) version of a colour."""
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    if f < 1:
        r, g, b = (int(c * f) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (f - 1)) for c in (r, g, b))
    return "#%02x%02x%02x" % (max(0, min(255, r)), max(0, min(255, g)), max(0, min(255, b)))


def size_of(hp_x, hp_y, hp_y2, scale):
    """Sprite size in sprite pixels: about as wide as the bar, down to the aura at the feet."""
    half_h = hp_y2 if hp_y2 > 6 else 1.4 * hp_y
    w = max(10, round(3.8 * hp_x / scale))
    h = max(10, round(2 * half_h / scale))
    return w, h


def orc(w, h, t, col, attack):
    L = []
    cx = w / 2
    dark = shade(col, 0.6)
    # legs, body, head
    L.append({"shape": "rrect", "x": cx - w * 0.28, "y": h * 0.78, "w": w * 0.2, "h": h * 0.22, "radius": 1, "fill": dark})
    L.append({"shape": "rrect", "x": cx + w * 0.08, "y": h * 0.78, "w": w * 0.2, "h": h * 0.22, "radius": 1, "fill": dark})
    L.append({"shape": "rrect", "x": cx - w * 0.36, "y": h * 0.38, "w": w * 0.72, "h": h * 0.46, "radius": w * 0.16,
              "fill": [shade(col, 1.1), shade(col, 0.8)], "outline": INK, "ow": 0.8})
    if t >= 7:  # armour plate
        L.append({"shape": "rrect", "x": cx - w * 0.26, "y": h * 0.5, "w": w * 0.52, "h": h * 0.22, "radius": 1.5,
                  "fill": ["#9a9aa6", "#5a5a66"], "outline": INK, "ow": 0.6})
    L.append({"shape": "circle", "x": cx, "y": h * 0.3, "r": min(w, h) * 0.24, "fill": [shade(col, 1.15), col],
              "outline": INK, "ow": 0.8})
    er = max(0.7, min(w, h) * 0.05)
    eye = "#ff3a2a" if t >= 5 else "#ffe14a"
    L.append({"shape": "circle", "x": cx - w * 0.09, "y": h * 0.27, "r": er, "fill": eye})
    L.append({"shape": "circle", "x": cx + w * 0.09, "y": h * 0.27, "r": er, "fill": eye})
    # tusks
    L.append({"shape": "poly", "points": [[cx - w * 0.1, h * 0.38], [cx - w * 0.06, h * 0.38], [cx - w * 0.09, h * 0.3]], "fill": ACCENT["A"]})
    L.append({"shape": "poly", "points": [[cx + w * 0.06, h * 0.38], [cx + w * 0.1, h * 0.38], [cx + w * 0.09, h * 0.3]], "fill": ACCENT["A"]})
    if t >= 4:  # helmet horns
        hh = h * (0.1 + 0.015 * t)
        L.append({"shape": "poly", "points": [[cx - w * 0.2, h * 0.2], [cx - w * 0.12, h * 0.14], [cx - w * 0.3, h * 0.2 - hh]], "fill": "#e8dcc0", "outline": INK, "ow": 0.5})
        L.append({"shape": "poly", "points": [[cx + w * 0.2, h * 0.2], [cx + w * 0.12, h * 0.14], [cx + w * 0.3, h * 0.2 - hh]], "fill": "#e8dcc0", "outline": INK, "ow": 0.5})
    if t >= 6:  # shoulder spikes
        for sx in (-1, 1):
            L.append({"shape": "poly", "points": [[cx + sx * w * 0.3, h * 0.42], [cx + sx * w * 0.42, h * 0.44], [cx + sx * w * 0.46, h * 0.3]], "fill": "#c8c8d0", "outline": INK, "ow": 0.5})
    if t >= 9:
        L.append({"shape": "star", "x": cx, "y": h * 0.07, "r": w * 0.12, "n": 5, "fill": "#ffd24a", "outline": INK, "ow": 0.5})
    # the club: raised while walking and winding up, swung down on the blow
    club = "#8a5a2a" if t < 7 else "#6a6a78"
    up = [[w * 0.78, h * 0.6], [w * 0.86, h * 0.06]]
    down = [[w * 0.7, h * 0.5], [w * 0.98, h * 0.78]]
    if attack:
        L.append({"shape": "line", "points": up, "width": max(1.5, w * 0.09), "fill": club, "frames": [0, 1, 2]})
        L.append({"shape": "line", "points": down, "width": max(1.5, w * 0.1), "fill": club, "frames": [3, 4, 5]})
        L.append({"shape": "circle", "x": w * 0.96, "y": h * 0.8, "r": max(1, w * 0.06), "fill": "#fff2c0", "alpha": 0.8, "frames": [3]})
    else:
        L.append({"shape": "line", "points": up, "width": max(1.5, w * 0.09), "fill": club})
    return L


def demon(w, h, t, col, attack):
    L = []
    cx = w / 2
    dark = shade(col, 0.55)
    if t >= 5:  # bat wings behind the body
        span = 0.5
        for sx in (-1, 1):
            L.append({"shape": "poly", "points": [[cx + sx * w * 0.1, h * 0.4], [cx + sx * w * span, h * 0.12],
                                                   [cx + sx * w * 0.46, h * 0.5], [cx + sx * w * 0.3, h * 0.46]],
                      "fill": shade(col, 0.45), "outline": INK, "ow": 0.5})
    # tail
    L.append({"shape": "line", "points": [[cx, h * 0.8], [cx - w * 0.3, h * 0.9], [cx - w * 0.42, h * 0.72]], "width": max(1, w * 0.05), "fill": dark})
    L.append({"shape": "poly", "points": [[cx - w * 0.46, h * 0.66], [cx - w * 0.36, h * 0.7], [cx - w * 0.44, h * 0.78]], "fill": dark})
    # body: a pear
    L.append({"shape": "ellipse", "x": cx - w * 0.3, "y": h * 0.34, "w": w * 0.6, "h": h * 0.6,
              "fill": [shade(col, 1.15), shade(col, 0.75)], "outline": INK, "ow": 0.8})
    L.append({"shape": "circle", "x": cx, "y": h * 0.3, "r": min(w, h) * 0.22, "fill": [shade(col, 1.2), col], "outline": INK, "ow": 0.8})
    # horns grow with the tier
    hl = h * (0.08 + 0.025 * t)
    for sx in (-1, 1):
        L.append({"shape": "poly", "points": [[cx + sx * w * 0.06, h * 0.16], [cx + sx * w * 0.16, h * 0.2],
                                               [cx + sx * w * (0.2 + 0.01 * t), max(0.5, h * 0.18 - hl)]],
                  "fill": ["#fff0d0", "#c8b088"], "outline": INK, "ow": 0.5})
    er = max(0.7, min(w, h) * 0.05)
    L.append({"shape": "circle", "x": cx - w * 0.08, "y": h * 0.28, "r": er, "fill": ACCENT["B"]})
    L.append({"shape": "circle", "x": cx + w * 0.08, "y": h * 0.28, "r": er, "fill": ACCENT["B"]})
    if t >= 8:
        L.append({"shape": "circle", "x": cx, "y": h * 0.2, "r": er * 0.9, "fill": ACCENT["B"]})
    L.append({"shape": "poly", "points": [[cx - w * 0.08, h * 0.36], [cx + w * 0.08, h * 0.36], [cx, h * 0.42]], "fill": "#fff6e0"})
    # claws: spread, then a slash
    if attack:
        L.append({"shape": "line", "points": [[cx + w * 0.26, h * 0.5], [cx + w * 0.44, h * 0.3]], "width": max(1, w * 0.07), "fill": dark, "frames": [0, 1, 2]})
        L.append({"shape": "arc", "x": cx + w * 0.2, "y": h * 0.55, "r": w * 0.26, "a0": -60, "a1": 60, "width": max(1, w * 0.05), "fill": "#ffe890", "alpha": 0.9, "frames": [3, 4]})
        L.append({"shape": "line", "points": [[cx + w * 0.26, h * 0.5], [cx + w * 0.46, h * 0.7]], "width": max(1, w * 0.07), "fill": dark, "frames": [3, 4, 5]})
    else:
        L.append({"shape": "line", "points": [[cx + w * 0.26, h * 0.5], [cx + w * 0.42, h * 0.56]], "width": max(1, w * 0.07), "fill": dark})
    return L


def spider(w, h, t, col, attack):
    L = []
    cx = w / 2
    dark = shade(col, 0.45)
    legs = 3 if t < 4 else 4
    for i in range(legs):
        yy = h * (0.5 + 0.08 * i)
        reach = w * (0.46 + 0.02 * i)
        for sx in (-1, 1):
            L.append({"shape": "line", "points": [[cx, yy], [cx + sx * reach * 0.8, yy - h * 0.14], [cx + sx * reach, h * 0.96]],
                      "width": max(0.8, w * 0.04), "fill": dark})
    L.append({"shape": "ellipse", "x": cx - w * 0.3, "y": h * 0.28, "w": w * 0.6, "h": h * 0.5,
              "fill": [shade(col, 1.2), shade(col, 0.7)], "outline": INK, "ow": 0.8})
    # poison markings
    L.append({"shape": "ellipse", "x": cx - w * 0.1, "y": h * 0.34, "w": w * 0.2, "h": h * 0.14, "fill": ACCENT["C"], "alpha": 0.85})
    if t >= 6:
        for sx in (-1, 1):
            L.append({"shape": "poly", "points": [[cx + sx * w * 0.16, h * 0.3], [cx + sx * w * 0.24, h * 0.34], [cx + sx * w * 0.24, h * 0.16]], "fill": "#2a1a3a"})
    eyes = 2 + 2 * min(3, (t - 1) // 2)
    er = max(0.6, min(w, h) * 0.04)
    for i in range(eyes):
        row, colm = divmod(i, 2)
        ex = cx + (-1 if colm == 0 else 1) * w * (0.06 + 0.05 * row)
        L.append({"shape": "circle", "x": ex, "y": h * (0.62 - 0.05 * row), "r": er, "fill": "#ff4a4a" if t >= 5 else "#ffe14a"})
    # fangs drip on the bite
    L.append({"shape": "poly", "points": [[cx - w * 0.07, h * 0.72], [cx - w * 0.03, h * 0.72], [cx - w * 0.05, h * 0.8]], "fill": "#f0f0f0"})
    L.append({"shape": "poly", "points": [[cx + w * 0.03, h * 0.72], [cx + w * 0.07, h * 0.72], [cx + w * 0.05, h * 0.8]], "fill": "#f0f0f0"})
    if attack:
        L.append({"shape": "circle", "x": cx, "y": h * 0.88, "r": max(1, w * 0.06), "fill": ACCENT["C"], "alpha": 0.9, "frames": [3, 4]})
        L.append({"shape": "circle", "x": cx + w * 0.1, "y": h * 0.94, "r": max(0.8, w * 0.04), "fill": ACCENT["C"], "alpha": 0.7, "frames": [4, 5]})
    if t >= 9:
        L.append({"shape": "star", "x": cx, "y": h * 0.22, "r": w * 0.1, "fill": "#ffd24a", "outline": INK, "ow": 0.5})
    return L


def ghost(w, h, t, col, attack):
    L = []
    cx = w / 2
    hem = []
    n = 4
    for i in range(n + 1):
        x = w * 0.14 + (w * 0.72) * i / n
        hem.append([x, h * (0.96 if i % 2 == 0 else 0.84)])
    body = [[w * 0.14, h * 0.4]] + hem[::-1][::-1] + [[w * 0.86, h * 0.4]]
    body = [[w * 0.14, h * 0.4]] + hem + [[w * 0.86, h * 0.4]]
    L.append({"shape": "poly", "points": body, "fill": [col, shade(col, 0.8)], "alpha": 0.95})
    L.append({"shape": "circle", "x": cx, "y": h * 0.38, "r": w * 0.36, "fill": [shade(col, 1.1), col], "outline": shade(col, 0.55), "ow": 0.8})
    if t >= 4:  # hood
        L.append({"shape": "arc", "x": cx, "y": h * 0.38, "r": w * 0.34, "a0": 10, "a1": 170, "width": max(1, w * 0.1), "fill": "#3a3a5a"})
    er = max(0.8, w * 0.08)
    L.append({"shape": "ellipse", "x": cx - w * 0.2, "y": h * 0.3, "w": er * 1.6, "h": er * 2.2, "fill": ACCENT["D"]})
    L.append({"shape": "ellipse", "x": cx + w * 0.2 - er * 1.6, "y": h * 0.3, "w": er * 1.6, "h": er * 2.2, "fill": ACCENT["D"]})
    if t >= 5:  # cold glow in the eyes
        L.append({"shape": "circle", "x": cx - w * 0.2 + er * 0.8, "y": h * 0.3 + er * 1.1, "r": er * 0.45, "fill": "#6ae0ff"})
        L.append({"shape": "circle", "x": cx + w * 0.2 - er * 0.8, "y": h * 0.3 + er * 1.1, "r": er * 0.45, "fill": "#6ae0ff"})
    L.append({"shape": "ellipse", "x": cx - w * 0.08, "y": h * 0.52, "w": w * 0.16, "h": h * 0.08, "fill": ACCENT["D"]})
    if t >= 6:  # chains
        L.append({"shape": "line", "points": [[w * 0.1, h * 0.6], [w * 0.9, h * 0.7]], "width": max(0.8, w * 0.04), "fill": "#8a8a96"})
    if t >= 9:
        L.append({"shape": "star", "x": cx, "y": h * 0.05, "r": w * 0.1, "fill": "#c8f0ff", "outline": INK, "ow": 0.5})
    if attack:  # a wail
        L.append({"shape": "arc", "x": cx, "y": h * 0.55, "r": w * 0.44, "a0": -40, "a1": 40, "width": max(0.8, w * 0.04), "fill": "#bff4ff", "alpha": 0.8, "frames": [2, 3, 4]})
        L.append({"shape": "ellipse", "x": cx - w * 0.1, "y": h * 0.5, "w": w * 0.2, "h": h * 0.14, "fill": ACCENT["D"], "frames": [2, 3, 4]})
    return L


def golem(w, h, t, col, attack):
    L = []
    cx = w / 2
    dark = shade(col, 0.6)
    L.append({"shape": "rrect", "x": cx - w * 0.34, "y": h * 0.74, "w": w * 0.24, "h": h * 0.26, "radius": 1, "fill": dark})
    L.append({"shape": "rrect", "x": cx + w * 0.1, "y": h * 0.74, "w": w * 0.24, "h": h * 0.26, "radius": 1, "fill": dark})
    L.append({"shape": "poly", "points": [[cx - w * 0.42, h * 0.3], [cx + w * 0.42, h * 0.3], [cx + w * 0.36, h * 0.8], [cx - w * 0.36, h * 0.8]],
              "fill": [shade(col, 1.25), col], "outline": INK, "ow": 0.8})
    L.append({"shape": "rrect", "x": cx - w * 0.2, "y": h * 0.08, "w": w * 0.4, "h": h * 0.26, "radius": 1.5, "fill": [shade(col, 1.3), col], "outline": INK, "ow": 0.8})
    # glowing cracks, more of them by tier
    cracks = [
        [[cx - w * 0.2, h * 0.4], [cx - w * 0.06, h * 0.52], [cx - w * 0.16, h * 0.66]],
        [[cx + w * 0.22, h * 0.38], [cx + w * 0.08, h * 0.5], [cx + w * 0.2, h * 0.7]],
        [[cx - w * 0.3, h * 0.6], [cx - w * 0.18, h * 0.74]],
        [[cx + w * 0.02, h * 0.36], [cx, h * 0.78]],
    ]
    for c in cracks[: 1 + min(3, t // 3)]:
        L.append({"shape": "line", "points": c, "width": max(0.8, w * 0.04), "fill": ACCENT["E"]})
    er = max(0.7, w * 0.05)
    L.append({"shape": "rect", "x": cx - w * 0.13, "y": h * 0.18, "w": er * 2, "h": er, "fill": "#ffd24a"})
    L.append({"shape": "rect", "x": cx + w * 0.13 - er * 2, "y": h * 0.18, "w": er * 2, "h": er, "fill": "#ffd24a"})
    if t >= 4:
        for sx in (-1, 1):
            L.append({"shape": "poly", "points": [[cx + sx * w * 0.38, h * 0.3], [cx + sx * w * 0.26, h * 0.3], [cx + sx * w * 0.4, h * 0.12]], "fill": shade(col, 1.4), "outline": INK, "ow": 0.5})
    if t >= 7:
        L.append({"shape": "circle", "x": cx, "y": h * 0.5, "r": w * 0.08, "fill": ["#fff0a0", "#ff6a1a"]})
    # fists: raised, then a slam with sparks
    if attack:
        L.append({"shape": "rrect", "x": cx + w * 0.3, "y": h * 0.12, "w": w * 0.18, "h": h * 0.18, "radius": 1, "fill": dark, "outline": INK, "ow": 0.5, "frames": [0, 1, 2]})
        L.append({"shape": "rrect", "x": cx + w * 0.3, "y": h * 0.72, "w": w * 0.2, "h": h * 0.2, "radius": 1, "fill": dark, "outline": INK, "ow": 0.5, "frames": [3, 4, 5]})
        L.append({"shape": "star", "x": cx + w * 0.4, "y": h * 0.92, "r": w * 0.12, "n": 6, "fill": ACCENT["E"], "alpha": 0.85, "frames": [3, 4]})
    else:
        L.append({"shape": "rrect", "x": cx + w * 0.3, "y": h * 0.5, "w": w * 0.18, "h": h * 0.18, "radius": 1, "fill": dark, "outline": INK, "ow": 0.5})
    return L


BODY = {"A": orc, "B": demon, "C": spider, "D": ghost, "E": golem}
WALK = {"A": ("squash", 0.06), "B": ("bob", 0.8), "C": ("squash", 0.08), "D": ("bob", 1.2), "E": ("squash", 0.04)}


def monster_sprites(next_id):
    out = []
    for n, fam, tier, scale, hx, hy, hy2 in MONSTERS:
        w, h = size_of(hx, hy, hy2, scale)
        col = PALETTE[fam][tier - 1]
        box = [round(w * 0.12), round(h * 0.1), round(w * 0.88), h]
        kind, amount = WALK[fam]
        out.append({"name": "s_enemy_%d_slider" % n, "id": next_id, "frames": 4, "w": w, "h": h,
                    "xorig": w / 2, "yorig": h / 2, "box": box, "speed": 0.15,
                    "recipe": {"layers": BODY[fam](w, h, tier, col, False), "anim": {"kind": kind, "amount": amount}}})
        out.append({"name": "s_enemy_%d_attack" % n, "id": next_id + 1, "frames": 6, "w": w, "h": h,
                    "xorig": w / 2, "yorig": h / 2, "box": box, "speed": 0.2,
                    "recipe": {"layers": BODY[fam](w, h, tier, col, True), "anim": {"kind": "swing", "amount": 6}}})
        next_id += 2
    return out, next_id


def ui_sprites(next_id):
    out = []

    def add(name, frames, w, h, xo, yo, layers, anim=None, speed=1):
        nonlocal next_id
        e = {"name": name, "id": next_id, "frames": frames, "w": w, "h": h, "xorig": xo, "yorig": yo, "speed": speed,
             "recipe": {"layers": layers}}
        if anim:
            e["recipe"]["anim"] = anim
        out.append(e)
        next_id += 1

    # Elite auras under the feet, pulsing with the shared 8-frame clock.
    for name, col in (("guanghuan_green", "#4aff8a"), ("guanghuan_red", "#ff4a5a"), ("guanghuan_yellow", "#ffe84a"),
                      ("guanghuan_blue", "#4ac8ff"), ("guanghuan_gray", "#c8c8d4")):
        add(name, 8, 64, 24, 32, 12, [
            {"shape": "ellipse", "x": 2, "y": 2, "w": 60, "h": 20, "fill": col, "alpha": 0.25},
            {"shape": "ellipse", "x": 6, "y": 4, "w": 52, "h": 16, "outline": col, "ow": 2, "alpha": 0.9},
            {"shape": "ellipse", "x": 16, "y": 8, "w": 32, "h": 8, "fill": col, "alpha": 0.35}], {"kind": "pulse", "amount": 0.08})
    # The damage-bonus aura: a red ring of flames, 12 frames.
    add("guanghuan_2", 12, 48, 24, 24, 12, [
        {"shape": "ellipse", "x": 2, "y": 4, "w": 44, "h": 16, "outline": "#ff5a2a", "ow": 2.5},
        {"shape": "star", "x": 8, "y": 10, "r": 5, "n": 4, "fill": "#ffb02a", "dx": 3},
        {"shape": "star", "x": 40, "y": 14, "r": 4, "n": 4, "fill": "#ff7a2a", "dx": -3}], {"kind": "pulse", "amount": 0.1})
    # Cast and evolution bars: frame k shows k of ten steps filled.
    for name, col, glyph in (("enemy_skill_bar3", "#b48aff", "召"), ("enemy_skill_bar2", "#6aff8a", "愈"), ("S_ui_jinhua", "#ffb43a", "进")):
        layers = [{"shape": "rrect", "x": 10, "y": 1, "w": 60, "h": 8, "radius": 3, "fill": "#1a1424", "outline": "#f4e6c4", "ow": 1},
                  {"shape": "circle", "x": 5, "y": 5, "r": 5, "fill": col, "outline": "#1a1424", "ow": 1},
                  {"shape": "text", "x": 5, "y": 5, "text": glyph, "size": 8, "color": "#1a1424"}]
        for k in range(1, 10):
            layers.append({"shape": "rect", "x": 12 + 5.6 * (k - 1), "y": 3, "w": 5, "h": 4, "fill": col, "frames": list(range(k, 10))})
        add(name, 10, 72, 10, 0, 0, layers)
    # The six fires of family E, 7 frames: yellow, red, gray, pink, green, blue.
    for i, (inner, outer) in enumerate((("#fff6a0", "#ffd02a"), ("#ffb07a", "#e8301a"), ("#e0e0e8", "#7a7a86"),
                                        ("#ffd0ea", "#ff5aa8"), ("#d0ffb0", "#3ac83a"), ("#c0f0ff", "#2a8aff")), start=1):
        add("BG_5_3_%d" % i, 7, 12, 16, 6, 14, [
            {"shape": "poly", "points": [[6, 1], [10, 7], [11, 11], [6, 15], [1, 11], [2, 7]], "fill": [outer, shade(outer, 0.7)]},
            {"shape": "poly", "points": [[6, 5], [8.5, 9], [8, 12], [6, 14], [4, 12], [3.5, 9]], "fill": inner}], {"kind": "squash", "amount": 0.12})
    # Bar frames, frame 1 the flash of a hit: plain and elite (golden trim).
    for name, trim in (("S_ui_hp_1", "#f4e6c4"), ("S_ui_hp_jy_1", "#ffcf3a")):
        add(name, 2, 60, 8, 0, 0, [
            {"shape": "rrect", "x": 0, "y": 0, "w": 60, "h": 8, "radius": 3, "fill": "#1a1424", "outline": trim, "ow": 1, "frames": [0]},
            {"shape": "rrect", "x": 0, "y": 0, "w": 60, "h": 8, "radius": 3, "fill": "#5a1a1a", "outline": "#ffffff", "ow": 1, "frames": [1]}])
    # Elite portraits in the target panel: a boosted elite and a champion.
    add("S_ui_hp_jy_2", 1, 24, 24, 12, 12, [
        {"shape": "circle", "x": 12, "y": 12, "r": 11, "fill": ["#ffe07a", "#c8861a"], "outline": INK, "ow": 1},
        {"shape": "star", "x": 12, "y": 12.5, "r": 7, "fill": "#fff6d0", "outline": "#8a5a10", "ow": 0.8}])
    add("S_ui_hp_jy_3", 1, 24, 24, 12, 12, [
        {"shape": "circle", "x": 12, "y": 12, "r": 11, "fill": ["#e0e0ea", "#6a6a7a"], "outline": INK, "ow": 1},
        {"shape": "poly", "points": [[5, 15], [6, 7], [9.5, 11], [12, 5], [14.5, 11], [18, 7], [19, 15]], "fill": "#fff6d0", "outline": "#4a4a58", "ow": 0.8}])
    # Icons of the stat an elite boosts: hit points, attack, critical, attack speed.
    add("buff_hp", 1, 16, 16, 0, 0, [
        {"shape": "rrect", "x": 0, "y": 0, "w": 16, "h": 16, "radius": 4, "fill": "#2a1a24", "outline": "#f4e6c4", "ow": 1},
        {"shape": "circle", "x": 5.5, "y": 6.5, "r": 3, "fill": "#ff4a5a"}, {"shape": "circle", "x": 10.5, "y": 6.5, "r": 3, "fill": "#ff4a5a"},
        {"shape": "poly", "points": [[2.7, 7.5], [13.3, 7.5], [8, 13.5]], "fill": "#ff4a5a"}])
    add("buff_min_atk", 1, 16, 16, 0, 0, [
        {"shape": "rrect", "x": 0, "y": 0, "w": 16, "h": 16, "radius": 4, "fill": "#2a1a24", "outline": "#f4e6c4", "ow": 1},
        {"shape": "line", "points": [[4, 12], [12, 4]], "width": 2.5, "fill": "#e8e8f0"},
        {"shape": "line", "points": [[3, 9], [7, 13]], "width": 2, "fill": "#c8862a"}])
    add("buff_crt", 1, 16, 16, 0, 0, [
        {"shape": "rrect", "x": 0, "y": 0, "w": 16, "h": 16, "radius": 4, "fill": "#2a1a24", "outline": "#f4e6c4", "ow": 1},
        {"shape": "star", "x": 8, "y": 8.5, "r": 6, "r2": 2.2, "n": 4, "fill": "#ffd24a"}])
    add("buff_atk_speed", 1, 16, 16, 0, 0, [
        {"shape": "rrect", "x": 0, "y": 0, "w": 16, "h": 16, "radius": 4, "fill": "#2a1a24", "outline": "#f4e6c4", "ow": 1},
        {"shape": "poly", "points": [[9, 2], [4, 9], [8, 9], [6, 14], [12, 6], [8, 6]], "fill": "#6ae0ff"}])
    # Spawn effects: a swirl that closes (its tint is set by the effect), 10 frames.
    for name, col in (("s_enemy_spawneffect", "#ffffff"), ("s_enemy_spawneffect_zhaohuan", "#e0c8ff"), ("s_enemy_spawneffect_lianji", "#ffffff")):
        add(name, 10, 48, 48, 24, 24, [
            {"shape": "circle", "x": 24, "y": 24, "r": 20, "fill": col, "alpha": 0.18},
            {"shape": "arc", "x": 24, "y": 24, "r": 18, "a0": 0, "a1": 200, "width": 3, "fill": col, "rot": 36},
            {"shape": "arc", "x": 24, "y": 24, "r": 11, "a0": 180, "a1": 380, "width": 2.5, "fill": col, "rot": -54},
            {"shape": "star", "x": 24, "y": 24, "r": 6, "n": 4, "fill": col, "frames": [6, 7, 8, 9]}], None, 0.34)
    return out, next_id


def affix_sprites(next_id):
    """The affix row's icons, the debuffs on heroes, the skills' effects and the blue soul."""
    out = []

    def add(name, frames, w, h, xo, yo, layers, anim=None, speed=1, box=None):
        nonlocal next_id
        e = {"name": name, "id": next_id, "frames": frames, "w": w, "h": h, "xorig": xo, "yorig": yo, "speed": speed,
             "recipe": {"layers": layers}}
        if box:
            e["box"] = box
        if anim:
            e["recipe"]["anim"] = anim
        out.append(e)
        next_id += 1

    add("s_buff_wall", 1, 16, 16, 0, 0, [{"shape": "rect", "x": 0, "y": 0, "w": 16, "h": 16, "fill": "#000000"}])

    # The evolution: a rising golden swirl, 12 frames.
    add("O_buff_jinhua", 12, 96, 96, 48, 48, [
        {"shape": "circle", "x": 48, "y": 48, "r": 40, "fill": "#ffe07a", "alpha": 0.25},
        {"shape": "arc", "x": 48, "y": 48, "r": 36, "a0": 0, "a1": 240, "width": 5, "fill": "#ffb43a", "rot": 30},
        {"shape": "arc", "x": 48, "y": 48, "r": 24, "a0": 180, "a1": 400, "width": 4, "fill": "#fff2a0", "rot": -45},
        {"shape": "poly", "points": [[48, 18], [60, 40], [52, 40], [52, 70], [44, 70], [44, 40], [36, 40]], "fill": "#fff6d0", "outline": "#c8861a", "ow": 1.5}],
        None, 0.25)
    # The explosion: drawn at 3 times, 8 frames of a growing fireball.
    add("guihun_baozha_effect", 8, 32, 32, 16, 16, [
        {"shape": "circle", "x": 16, "y": 16, "r": 6, "fill": ["#fff6a0", "#ff7a1a"], "frames": [0, 1]},
        {"shape": "star", "x": 16, "y": 16, "r": 11, "r2": 6, "n": 9, "fill": ["#fff0a0", "#ff5a1a"], "frames": [2, 3, 4]},
        {"shape": "circle", "x": 16, "y": 16, "r": 14, "fill": "#ff8a3a", "alpha": 0.5, "frames": [5, 6, 7]},
        {"shape": "circle", "x": 16, "y": 16, "r": 10, "outline": "#5a4a4a", "ow": 3, "alpha": 0.6, "frames": [6, 7]}],
        None, 0.3)
    # The blue soul: a pale lantern flame with a face, drawn at half size.
    add("O_bg4_5", 6, 64, 80, 32, 44, [
        {"shape": "circle", "x": 32, "y": 44, "r": 28, "fill": "#5ac8ff", "alpha": 0.25},
        {"shape": "poly", "points": [[32, 6], [46, 30], [50, 50], [40, 66], [24, 66], [14, 50], [18, 30]], "fill": ["#e8faff", "#3a9ae8"], "outline": "#1a5a9a", "ow": 2},
        {"shape": "ellipse", "x": 23, "y": 40, "w": 6, "h": 9, "fill": "#1a3a6a"}, {"shape": "ellipse", "x": 35, "y": 40, "w": 6, "h": 9, "fill": "#1a3a6a"},
        {"shape": "arc", "x": 32, "y": 54, "r": 5, "a0": 200, "a1": 340, "width": 2, "fill": "#1a3a6a"}],
        {"kind": "bob", "amount": 2}, 0.2)
    # The blue soul's life bar: frame k shows k + 1 of ten cells.
    life = [{"shape": "rrect", "x": 0, "y": 0, "w": 64, "h": 8, "radius": 3, "fill": "#1a1424", "outline": "#bfe8ff", "ow": 1}]
    for k in range(10):
        life.append({"shape": "rect", "x": 2 + 6 * k, "y": 2, "w": 5, "h": 4, "fill": "#5ac8ff", "frames": list(range(k, 10))})
    add("enemy_skill_bar4", 10, 64, 8, 0, 0, life)
    # The inspire effect: a red-gold banner flash over each enemy, 8 frames.
    add("jili_effect", 8, 40, 40, 20, 20, [
        {"shape": "arc", "x": 20, "y": 26, "r": 16, "a0": 20, "a1": 160, "width": 3, "fill": "#ffb43a", "dy": -1.5},
        {"shape": "poly", "points": [[20, 4], [26, 14], [22, 14], [22, 22], [18, 22], [18, 14], [14, 14]], "fill": "#ff6a3a", "outline": "#fff2a0", "ow": 1, "dy": -1}],
        {"kind": "flash", "amount": 0.4}, 0.3)
    return out, next_id


def tidy(v):
    """Two decimals are plenty for sprite pixels."""
    if isinstance(v, float):
        r = round(v, 2)
        return int(r) if r == int(r) else r
    if isinstance(v, list):
        return [tidy(x) for x in v]
    if isinstance(v, dict):
        return {k: tidy(x) for k, x in v.items()}
    return v


def main():
    sprites, nid = monster_sprites(2000)
    if nid > 2100:
        sys.exit("the monsters' sprites run past id 2099 into the bars' ids; move the bars up")
    ui, nid = ui_sprites(2100)
    affixes, nid = affix_sprites(2200)
    entries = tidy(sprites + ui + affixes)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("[\n")
        f.write(",\n".join("  " + json.dumps(e, ensure_ascii=False, separators=(", ", ": ")) for e in entries))
        f.write("\n]\n")
    print("wrote %d sprites to %s" % (len(entries), os.path.relpath(OUT)))


if __name__ == "__main__":
    main()
