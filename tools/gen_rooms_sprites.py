#!/usr/bin/env python3
"""Writes assets/sprites/3200_runs_rooms.json: what the special rooms of a key run hold: the gold
monster and its gauge, the forge master and his anvil, the shrine with its gifts, blessing icons
and effect, and the dungeon merchant with his shelves. Run it again after changing a recipe here."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from sprite_table import SpriteTable  # noqa: E402

table = SpriteTable("3200_runs_rooms.json", 3200)
add = table.add


INK = "#1b1426"

# The gold monster: a round coin-bellied creature that waddles.
add("s_enemy_gold", 40, 40, [
    {"shape": "ellipse", "x": 4, "y": 8, "w": 32, "h": 30, "fill": ["#fff0a0", "#d09010"], "outline": "#6a4a08", "ow": 2},
    {"shape": "circle", "x": 14, "y": 18, "r": 3, "fill": "#ffffff", "outline": INK},
    {"shape": "circle", "x": 26, "y": 18, "r": 3, "fill": "#ffffff", "outline": INK},
    {"shape": "circle", "x": 15, "y": 18, "r": 1.3, "fill": INK},
    {"shape": "circle", "x": 27, "y": 18, "r": 1.3, "fill": INK},
    {"shape": "circle", "x": 20, "y": 29, "r": 5, "fill": ["#ffe680", "#c08010"], "outline": "#6a4a08"},
    {"shape": "text", "x": 20, "y": 29, "text": "$", "size": 8, "font": "num", "color": "#6a4a08"},
    {"shape": "star", "x": 20, "y": 6, "r": 6, "fill": "#ffd24a", "outline": "#6a4a08"},
], frames=4, box=[4, 6, 36, 38], anim={"kind": "squash", "amount": 0.08}, yo=38)

# The forge master: a stout smith in a leather apron; hammering swings his hammer down and back.
def smith(hammer_up):
    return [
        {"shape": "ellipse", "x": 8, "y": 16, "w": 24, "h": 26, "fill": ["#c08060", "#7a4a30"], "outline": INK, "ow": 1.5},
        {"shape": "rrect", "x": 12, "y": 26, "w": 16, "h": 16, "radius": 3, "fill": "#5a3a20", "outline": INK},
        {"shape": "circle", "x": 20, "y": 10, "r": 7, "fill": "#e0b090", "outline": INK, "ow": 1.5},
        {"shape": "ellipse", "x": 14, "y": 12, "w": 12, "h": 7, "fill": "#6a4a30"},
        {"shape": "circle", "x": 17, "y": 9, "r": 1, "fill": INK},
        {"shape": "circle", "x": 23, "y": 9, "r": 1, "fill": INK},
    ]


add("npc_dazao_slider", 40, 44, smith(True) + [
    {"shape": "rect", "x": 30, "y": 20, "w": 3, "h": 16, "fill": "#8a5a30"},
    {"shape": "rect", "x": 27, "y": 17, "w": 9, "h": 6, "fill": "#9a9aa8", "outline": INK}],
    frames=4, yo=44, anim={"kind": "bob", "amount": 0.8})
add("npc_dazao_dazao", 40, 44, smith(True) + [
    {"shape": "line", "points": [[28, 26], [36, 12]], "width": 3, "fill": "#8a5a30", "frames": [0, 1, 2]},
    {"shape": "rect", "x": 32, "y": 6, "w": 8, "h": 6, "fill": "#9a9aa8", "outline": INK, "frames": [0, 1, 2]},
    {"shape": "line", "points": [[28, 26], [38, 30]], "width": 3, "fill": "#8a5a30", "frames": [3, 4, 5]},
    {"shape": "rect", "x": 34, "y": 28, "w": 6, "h": 8, "fill": "#9a9aa8", "outline": INK, "frames": [3, 4, 5]},
    {"shape": "star", "x": 38, "y": 36, "r": 4, "fill": "#ffd24a", "frames": [3, 4]}],
    frames=6, yo=44)
# The anvil: plain, and lit while a piece held over it may be forged.
add("s_dazao", 56, 48, [
    {"shape": "ellipse", "x": 2, "y": 2, "w": 52, "h": 44, "fill": "#ffd24a", "alpha": 0.45, "frames": [1]},
    {"shape": "poly", "points": [[4, 12], [52, 12], [44, 21], [14, 21]], "fill": ["#b0b0c0", "#6a6a78"], "outline": INK, "ow": 1.5},
    {"shape": "rect", "x": 20, "y": 21, "w": 16, "h": 12, "fill": "#5a5a66", "outline": INK},
    {"shape": "rrect", "x": 10, "y": 33, "w": 36, "h": 9, "radius": 2, "fill": "#4a4a56", "outline": INK},
    {"shape": "rect", "x": 10, "y": 12, "w": 36, "h": 2, "fill": "#ffffff", "alpha": 0.5},
], frames=2, box=[4, 2, 52, 46])

# The shrine: a stone idol whose eyes and rune light up over its 20 frames once tapped.
shrine = [
    {"shape": "rrect", "x": 4, "y": 40, "w": 32, "h": 10, "radius": 2, "fill": ["#8a8a98", "#4a4a56"], "outline": INK},
    {"shape": "rrect", "x": 9, "y": 8, "w": 22, "h": 34, "radius": 8, "fill": ["#b0b0c0", "#6a6a78"], "outline": INK, "ow": 1.5},
    {"shape": "circle", "x": 20, "y": 16, "r": 6, "fill": "#8a8a98", "outline": INK},
]
for f in range(20):
    glow = min(1.0, f / 14.0)
    shrine += [
        {"shape": "circle", "x": 17.5, "y": 15, "r": 1.4, "fill": "#9ad0ff", "alpha": 0.2 + 0.8 * glow, "frames": [f]},
        {"shape": "circle", "x": 22.5, "y": 15, "r": 1.4, "fill": "#9ad0ff", "alpha": 0.2 + 0.8 * glow, "frames": [f]},
        {"shape": "star", "x": 20, "y": 30, "r": 3 + 3 * glow, "fill": "#9ad0ff", "alpha": 0.25 + 0.75 * glow, "frames": [f]},
    ]
    if f >= 15:
        shrine.append({"shape": "circle", "x": 20, "y": 28, "r": 16, "outline": "#9ad0ff", "ow": 1.5,
                       "alpha": 0.9 - 0.15 * (f - 15), "frames": [f]})
add("s_shenxiang", 40, 52, shrine, frames=20, yo=40, box=[4, 8, 36, 50])

# The shrine's gifts float above it; the icons show the same marks small in a hero's row.
def orb(col):
    return [{"shape": "circle", "x": 12, "y": 12, "r": 11, "fill": [col, INK], "alpha": 0.9, "outline": "#ffffff", "ow": 1}]


add("s_skill_fuhuo", 24, 24, orb("#ff7090") + [
    {"shape": "poly", "points": [[12, 19], [5, 11], [8, 6], [12, 9], [16, 6], [19, 11]], "fill": "#ffffff"}],
    frames=4, anim={"kind": "bob", "amount": 1.5})
add("s_i_potion3", 24, 24, orb("#e04050") + [
    {"shape": "rrect", "x": 8, "y": 9, "w": 8, "h": 10, "radius": 3, "fill": "#ff5060", "outline": "#ffffff"},
    {"shape": "rect", "x": 10, "y": 5, "w": 4, "h": 4, "fill": "#c8c8d0"}],
    frames=4, anim={"kind": "bob", "amount": 1.5})
MARKS = {"jiasu": ("#40c0ff", [{"shape": "poly", "points": [[13, 4], [6, 13], [11, 13], [9, 20], [17, 10], [12, 10]], "fill": "#ffffff"}]),
         "jiabao": ("#ff9020", [{"shape": "star", "x": 12, "y": 12, "r": 7, "r2": 3, "n": 4, "fill": "#ffffff"}]),
         "jiagong": ("#e03030", [{"shape": "line", "points": [[6, 18], [18, 6]], "width": 3, "fill": "#ffffff"},
                                 {"shape": "line", "points": [[7, 11], [13, 17]], "width": 2, "fill": "#ffffff"}])}
for k, (col, mark) in MARKS.items():
    add("s_skill_" + k, 24, 24, orb(col) + mark, frames=4, anim={"kind": "bob", "amount": 1.5})
    add("s_skill_%s_buff" % k, 32, 32, [
        {"shape": "rrect", "x": 1, "y": 1, "w": 30, "h": 30, "radius": 6, "fill": [col, INK], "outline": "#ffffff", "ow": 1.5}]
        + [{"shape": "text", "x": 16, "y": 16, "text": {"jiasu": "速", "jiabao": "暴", "jiagong": "攻"}[k], "size": 16, "color": "#ffffff",
            "outline": INK, "ow": 1}], box=[1, 1, 31, 31])
add("shenxiang_effect", 48, 48, [
    {"shape": "circle", "x": 24, "y": 24, "r": 8, "outline": "#9ad0ff", "ow": 3, "frames": [0]},
    {"shape": "circle", "x": 24, "y": 24, "r": 12, "outline": "#9ad0ff", "ow": 3, "frames": [1]},
    {"shape": "circle", "x": 24, "y": 24, "r": 16, "outline": "#c0e4ff", "ow": 2.5, "frames": [2]},
    {"shape": "circle", "x": 24, "y": 24, "r": 19, "outline": "#e0f0ff", "ow": 2, "frames": [3]},
    {"shape": "circle", "x": 24, "y": 24, "r": 22, "outline": "#ffffff", "ow": 1.5, "alpha": 0.6, "frames": [4]},
    {"shape": "star", "x": 24, "y": 24, "r": 10, "fill": "#ffffff", "alpha": 0.8, "frames": [0, 1, 2]},
], frames=6)

# The dungeon merchant: a hooded trader; he rises out of a puff of smoke, then sways.
trader = [
    {"shape": "poly", "points": [[8, 46], [14, 14], [26, 14], [32, 46]], "fill": ["#5a3a7a", "#2a1a40"], "outline": INK, "ow": 1.5},
    {"shape": "circle", "x": 20, "y": 14, "r": 8, "fill": "#3a2a50", "outline": INK},
    {"shape": "circle", "x": 17, "y": 15, "r": 1.3, "fill": "#ffd24a"},
    {"shape": "circle", "x": 23, "y": 15, "r": 1.3, "fill": "#ffd24a"},
    {"shape": "circle", "x": 30, "y": 34, "r": 4, "fill": ["#ffe680", "#c08010"], "outline": "#6a4a08"},
]
add("jianshang_slider", 40, 48, trader, frames=4, yo=46, anim={"kind": "swing", "amount": 3})
add("jianshang_create", 40, 48,
    [dict(l, alpha=min(1.0, 0.15 + f / 5.0), frames=[f]) for f in range(6) for l in trader]
    + [{"shape": "circle", "x": 20, "y": 30, "r": 6 + 3 * f, "fill": "#c8c8d0", "alpha": max(0.0, 0.6 - 0.1 * f), "frames": [f]}
       for f in range(6)], frames=6, yo=46)
# A shelf: a small stand with a cloth, lit while the pointer is over it.
add("s_jianshang_shop", 64, 64, [
    {"shape": "rrect", "x": 2, "y": 2, "w": 60, "h": 60, "radius": 8, "fill": "#ffd24a", "alpha": 0.35, "frames": [1]},
    {"shape": "rrect", "x": 6, "y": 34, "w": 52, "h": 24, "radius": 3, "fill": ["#a07040", "#5a3a20"], "outline": INK, "ow": 1.5},
    {"shape": "rect", "x": 6, "y": 34, "w": 52, "h": 6, "fill": "#7a2a3a"},
    {"shape": "ellipse", "x": 12, "y": 20, "w": 40, "h": 16, "fill": "#000000", "alpha": 0.25},
], frames=2, box=[4, 4, 60, 60])

table.write()
