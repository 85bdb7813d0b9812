# Paints nothing itself: writes the recipes of the boss sprites (ids 2500 on) as sprite table data.
import json
import os
import re
import sys

out = []
nid = [2500]
def add(name, frames, w, h, xo, yo, layers, anim=None, box=None, speed=1):
    e = {"name": name, "id": nid[0], "frames": frames, "w": w, "h": h, "xorig": xo, "yorig": yo}
    nid[0] += 1
    if box: e["box"] = box
    if speed != 1: e["speed"] = speed
    r = {"layers": layers}
    if anim: r["anim"] = anim
    e["recipe"] = r
    out.append(e)

INK = "#1b1426"
# ---- boss 1: a horned warlord in dusky crimson armour ----
def boss1_body(extra=None, arm_rot=0):
    L = [
        {"shape": "ellipse", "x": 18, "y": 86, "w": 60, "h": 10, "fill": "#000000", "alpha": 0.35},
        # legs
        {"shape": "rrect", "x": 30, "y": 66, "w": 14, "h": 24, "radius": 4, "fill": ["#5a2430", "#2e121a"], "outline": INK, "ow": 2},
        {"shape": "rrect", "x": 52, "y": 66, "w": 14, "h": 24, "radius": 4, "fill": ["#5a2430", "#2e121a"], "outline": INK, "ow": 2},
        # cape
        {"shape": "poly", "points": [[22, 34], [74, 34], [84, 80], [12, 80]], "fill": ["#3a1a4a", "#1c0c26"], "outline": INK, "ow": 2},
        # torso
        {"shape": "rrect", "x": 24, "y": 30, "w": 48, "h": 42, "radius": 10, "fill": ["#c0394a", "#6a1a28"], "outline": INK, "ow": 2.5},
        {"shape": "poly", "points": [[48, 36], [60, 48], [48, 66], [36, 48]], "fill": ["#ffd36a", "#b8741e"], "outline": INK, "ow": 1.5},
        # shoulders
        {"shape": "circle", "x": 22, "y": 36, "r": 10, "fill": ["#8a8fa8", "#3c3f58"], "outline": INK, "ow": 2},
        {"shape": "circle", "x": 74, "y": 36, "r": 10, "fill": ["#8a8fa8", "#3c3f58"], "outline": INK, "ow": 2},
        {"shape": "star", "x": 22, "y": 36, "r": 7, "r2": 3, "n": 4, "fill": "#d8dcf0"},
        {"shape": "star", "x": 74, "y": 36, "r": 7, "r2": 3, "n": 4, "fill": "#d8dcf0"},
        # head
        {"shape": "circle", "x": 48, "y": 22, "r": 14, "fill": ["#6e7590", "#2c2f44"], "outline": INK, "ow": 2.5},
        # horns
        {"shape": "poly", "points": [[36, 16], [22, 2], [30, 20]], "fill": ["#f4ead0", "#a89870"], "outline": INK, "ow": 1.5},
        {"shape": "poly", "points": [[60, 16], [74, 2], [66, 20]], "fill": ["#f4ead0", "#a89870"], "outline": INK, "ow": 1.5},
        # visor and eyes
        {"shape": "rrect", "x": 38, "y": 20, "w": 20, "h": 6, "radius": 3, "fill": "#120a18"},
        {"shape": "circle", "x": 43, "y": 23, "r": 2.2, "fill": "#ff5a3a"},
        {"shape": "circle", "x": 53, "y": 23, "r": 2.2, "fill": "#ff5a3a"},
        # great axe in the right hand
        {"shape": "line", "points": [[80, 20], [84, 84]], "width": 4, "fill": "#6a4a2a", "rot": arm_rot},
        {"shape": "poly", "points": [[78, 14], [94, 8], [96, 30], [82, 30]], "fill": ["#e8ecf8", "#8088a8"], "outline": INK, "ow": 1.5, "rot": arm_rot},
    ]
    if extra: L += extra
    return L

add("s_enemy_1_boss", 8, 100, 100, 48, 60, boss1_body(), {"kind": "bob", "amount": 2}, [22, 8, 78, 92], 0.15)
atk = boss1_body()
atk += [{"shape": "arc", "x": 70, "y": 40, "r": 30, "a0": -60, "a1": 60, "width": 4, "fill": "#ffe0a0", "alpha": 0.7, "frames": [4, 5, 6]}]
add("s_enemy_1_boss_attack", 8, 100, 100, 48, 60, atk, {"kind": "swing", "amount": 8}, [22, 8, 78, 92], 0.2)
def cast_glow(col, glyph):
    return [
        {"shape": "arc", "x": 48, "y": 50, "r": 44, "width": 3, "fill": col, "alpha": 0.7},
        {"shape": "arc", "x": 48, "y": 50, "r": 38, "a0": 20, "a1": 160, "width": 2, "fill": col, "alpha": 0.5, "rot": 36},
        {"shape": "text", "x": 48, "y": 96, "text": glyph, "size": 14, "color": col, "outline": INK, "ow": 2},
    ]
add("s_enemy_1_boss_zhaohuan", 10, 100, 100, 48, 60, boss1_body(cast_glow("#ffb040", "召")) + [{"shape": "poly", "points": [[8, 90], [8, 40], [22, 46], [8, 52]], "fill": "#ffb040", "outline": INK}], {"kind": "flash", "amount": 0.15}, [22, 8, 78, 92], 0.125)
add("s_enemy_1_boss_ziyu", 10, 100, 100, 48, 60, boss1_body(cast_glow("#ff4a6a", "血")) + [{"shape": "circle", "x": 48, "y": 50, "r": 8, "fill": "#ff2a4a", "alpha": 0.8}], {"kind": "flash", "amount": 0.15}, [22, 8, 78, 92], 0.125)
add("s_enemy_1_boss_xuanyun", 10, 100, 100, 48, 60, boss1_body(cast_glow("#7adcff", "光")) + [{"shape": "star", "x": 48, "y": 4, "r": 10, "n": 8, "fill": "#eaffff", "rot": 12}], {"kind": "flash", "amount": 0.25}, [22, 8, 78, 92], 0.125)

def cast_bar(name, col):
    L = [{"shape": "rrect", "x": 0, "y": 0, "w": 160, "h": 20, "radius": 6, "fill": ["#2a2140", "#151024"], "outline": "#f6e6bd", "ow": 2}]
    for i in range(1, 11):
        L.append({"shape": "rrect", "x": 4, "y": 4, "w": 15.2 * i, "h": 12, "radius": 4, "fill": [col, "#402020"], "frames": [i]})
    add(name, 11, 160, 20, 0, 0, L)
cast_bar("s_enemy_1_boss_zhaohuan_bar", "#ffb040")
cast_bar("s_enemy_1_boss_ziyu_bar", "#ff4a6a")
cast_bar("s_enemy_1_boss_xuanyun_bar", "#7adcff")


# ---- framework pieces ----
add("enemy_buff_atk", 13, 48, 48, 24, 24, [
    {"shape": "ellipse", "x": 4, "y": 10, "w": 40, "h": 34, "fill": ["#ff7a2a", "#a01818"], "alpha": 0.35},
    {"shape": "arc", "x": 24, "y": 27, "r": 19, "width": 2.5, "fill": "#ffb060", "alpha": 0.8},
    {"shape": "poly", "points": [[24, 2], [30, 14], [18, 14]], "fill": "#ffd080", "alpha": 0.8},
], {"kind": "pulse", "amount": 0.08})
add("skill_enemy_zhiliao", 34, 48, 48, 24, 24, [
    {"shape": "circle", "x": 24, "y": 24, "r": 20, "fill": "#6aff9a", "alpha": 0.18},
    {"shape": "arc", "x": 24, "y": 24, "r": 20, "a0": 0, "a1": 120, "width": 3, "fill": "#b0ffc8", "alpha": 0.8, "rot": 10.6},
    {"shape": "arc", "x": 24, "y": 24, "r": 20, "a0": 180, "a1": 300, "width": 3, "fill": "#b0ffc8", "alpha": 0.8, "rot": 10.6},
    {"shape": "text", "x": 24, "y": 24, "text": "+", "size": 18, "color": "#d8ffe0", "alpha": 0.7},
])
add("UI_boss_hp", 1, 96, 12, 48, 6, [
    {"shape": "rrect", "x": 0, "y": 0, "w": 96, "h": 12, "radius": 4, "outline": "#f6e6bd", "ow": 1.5},
    {"shape": "rrect", "x": 0.5, "y": 0.5, "w": 95, "h": 11, "radius": 4, "outline": INK, "ow": 0.6},
    {"shape": "poly", "points": [[0, 6], [-0.5, 6], [4, 1], [4, 11]], "fill": "#f6e6bd"},
    {"shape": "poly", "points": [[96, 6], [92, 1], [92, 11]], "fill": "#f6e6bd"},
])
add("UI_boss_hp_kuangbao", 6, 96, 12, 48, 6, [
    {"shape": "rrect", "x": 0, "y": 0, "w": 96, "h": 12, "radius": 4, "outline": "#ff4a2a", "ow": 1.8},
    {"shape": "rrect", "x": 0.5, "y": 0.5, "w": 95, "h": 11, "radius": 4, "outline": "#ffd060", "ow": 0.8, "frames": [0, 1, 2]},
    {"shape": "poly", "points": [[96, 6], [92, 1], [92, 11]], "fill": "#ff4a2a"},
    {"shape": "poly", "points": [[0, 6], [4, 1], [4, 11]], "fill": "#ff4a2a"},
    {"shape": "star", "x": 48, "y": 1, "r": 3, "n": 4, "fill": "#ffd060", "frames": [3, 4, 5]},
])
add("S_ui_daduan", 1, 24, 24, 12, 12, [
    {"shape": "circle", "x": 12, "y": 12, "r": 11, "fill": ["#ffe36a", "#c07a10"], "outline": INK, "ow": 2},
    {"shape": "text", "x": 12, "y": 12, "text": "断", "size": 14, "color": "#3a0a0a"},
])
for n, ch in (("boss_kuangbao1", "狂"), ("boss_kuangbao2", "暴")):
    add(n, 1, 30, 30, 15, 15, [
        {"shape": "rrect", "x": 1, "y": 1, "w": 28, "h": 28, "radius": 6, "fill": ["#ff5a2a", "#7a0a10"], "outline": "#ffd86a", "ow": 1.5},
        {"shape": "text", "x": 15, "y": 15, "text": ch, "size": 20, "color": "#fff4d0", "outline": "#3a0006", "ow": 1.5},
    ])
add("O_bg3_zhiliao_effect", 8, 40, 40, 20, 20, [
    {"shape": "circle", "x": 20, "y": 20, "r": 16, "fill": "#7affd0", "alpha": 0.3},
    {"shape": "star", "x": 20, "y": 20, "r": 14, "r2": 4, "n": 4, "fill": "#e0fff4", "alpha": 0.85, "rot": 11},
], {"kind": "pulse", "amount": 0.25}, speed=0.25)

# ---- arena 1: totem, pieces ----
def totem(glow=None):
    L = [
        {"shape": "ellipse", "x": 4, "y": 52, "w": 28, "h": 6, "fill": "#000000", "alpha": 0.35},
        {"shape": "rrect", "x": 8, "y": 8, "w": 20, "h": 48, "radius": 3, "fill": ["#9a6a3a", "#4a2e16"], "outline": INK, "ow": 1.5},
        {"shape": "poly", "points": [[2, 10], [18, 2], [34, 10], [18, 14]], "fill": ["#d04a3a", "#7a1a1a"], "outline": INK, "ow": 1},
        {"shape": "rect", "x": 11, "y": 18, "w": 14, "h": 10, "fill": "#2a1a10"},
        {"shape": "circle", "x": 14, "y": 22, "r": 2, "fill": "#ffd060"},
        {"shape": "circle", "x": 22, "y": 22, "r": 2, "fill": "#ffd060"},
        {"shape": "rect", "x": 11, "y": 36, "w": 14, "h": 10, "fill": "#2a1a10"},
        {"shape": "line", "points": [[12, 41], [24, 41]], "width": 2, "fill": "#e0e0a0"},
    ]
    if glow:
        L.insert(0, {"shape": "circle", "x": 18, "y": 28, "r": 17, "fill": glow, "alpha": 0.35})
        L.append({"shape": "star", "x": 18, "y": 4, "r": 6, "r2": 2, "n": 4, "fill": glow, "rot": 20})
    return L
add("BG1_5_slider", 4, 36, 60, 18, 56, totem(), {"kind": "bob", "amount": 0.8}, [6, 2, 30, 58], 0.1)
add("BG1_5_attack1", 8, 36, 60, 18, 56, totem("#ff7a3a"), {"kind": "flash", "amount": 0.35}, [6, 2, 30, 58], 0.2)
add("BG1_5_attack2", 8, 36, 60, 18, 56, totem("#6aff8a"), {"kind": "flash", "amount": 0.35}, [6, 2, 30, 58], 0.2)
add("O_bg1_4_effect", 8, 40, 40, 20, 20, [
    {"shape": "circle", "x": 20, "y": 20, "r": 16, "fill": "#6aff8a", "alpha": 0.25},
    {"shape": "rect", "x": 17, "y": 8, "w": 6, "h": 24, "fill": "#c8ffd0", "alpha": 0.9},
    {"shape": "rect", "x": 8, "y": 17, "w": 24, "h": 6, "fill": "#c8ffd0", "alpha": 0.9},
], {"kind": "pulse", "amount": 0.2}, speed=0.25)
add("O_bg1_5", 1, 40, 60, 20, 30, [
    {"shape": "line", "points": [[20, 0], [20, 60]], "width": 3, "fill": "#6a4a2a"},
    {"shape": "poly", "points": [[6, 6], [34, 6], [34, 44], [20, 54], [6, 44]], "fill": ["#a02a36", "#4a0c18"], "outline": "#e8c070", "ow": 1.5},
    {"shape": "star", "x": 20, "y": 24, "r": 9, "r2": 4, "n": 5, "fill": "#e8c070"},
])
add("O_bg1_6", 1, 80, 120, 40, 60, [
    {"shape": "line", "points": [[40, 0], [40, 120]], "width": 5, "fill": "#6a4a2a"},
    {"shape": "poly", "points": [[12, 12], [68, 12], [68, 88], [40, 108], [12, 88]], "fill": ["#2a4a9a", "#0c1a4a"], "outline": "#e8c070", "ow": 2.5},
    {"shape": "circle", "x": 40, "y": 48, "r": 16, "outline": "#e8c070", "ow": 3},
    {"shape": "poly", "points": [[40, 36], [50, 56], [30, 56]], "fill": "#e8c070"},
])

# ---- banner letters: one set per arena of the game's arena table, a character each ----
def read_arenas():
    """The game's arena table (enemies/boss_room.cpp): per arena, in order, its boss's object and
    its banner letters' objects."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "enemies", "boss_room.cpp")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    arenas = []
    for m in re.finditer(r"\.boss = (\w+)::static_type\(\),.*?\.letters = \{(.*?)\},\s*\.lead_alarm", text, re.S):
        letters = re.findall(r"\{(\w+)::static_type\(\), [-\d.]+\}", m.group(2))
        if not letters:
            sys.exit("%s: the arena of %s has no banner letters" % (path, m.group(1)))
        arenas.append((m.group(1), letters))
    if not arenas:
        sys.exit("%s: no arena rows" % path)
    return arenas


# What each boss's banner spells, and its colour.
BANNERS = {"enemy_1_boss": ("首领来袭", "#ff6a3a"), "enemy_2_boss": ("虫母醒", "#b0e040"),
           "enemy_3_boss": ("毒巫降临", "#7ae0a0"), "enemy_4_boss": ("冰火双魂", "#7ab0ff"),
           "enemy_5_boss": ("五色火灵王", "#ffc040")}
for boss, letters in read_arenas():
    if boss not in BANNERS or len(BANNERS[boss][0]) != len(letters):
        sys.exit("the banner of %s needs a text of %d characters here" % (boss, len(letters)))
    text, col = BANNERS[boss]
    for name, ch in zip(letters, text):
        add(name, 1, 26, 26, 13, 13, [
            {"shape": "rrect", "x": 1, "y": 1, "w": 24, "h": 24, "radius": 5, "fill": ["#2a1a30", "#0e0814"], "outline": col, "ow": 1.5},
            {"shape": "text", "x": 13, "y": 13.5, "text": ch, "size": 18, "color": "#fff4d8", "outline": col, "ow": 1},
        ])

# ---- the arena backdrops: one layered scene per dungeon ----
scenes = [  # sky top, sky bottom, far, near, ground top, ground bottom, accent
    ("#2a1838", "#6a3040", "#3a2030", "#502838", "#6a4a3a", "#3a2a22", "#ff8a4a"),   # 1: war camp at dusk
    ("#1a2a18", "#3a5a30", "#24381e", "#304a26", "#4a5a2a", "#28321a", "#c0e050"),   # 2: hive swamp
    ("#101c2a", "#24425a", "#1a2c3a", "#22384a", "#2e4a4a", "#182a2a", "#6affc0"),   # 3: poisoned crypt
    ("#141a3a", "#3a2a5a", "#201c44", "#2c2650", "#3a3a5a", "#1e1e34", "#8ab0ff"),   # 4: soul gate
    ("#2a1008", "#7a2a10", "#3a1810", "#54200e", "#6a3a1a", "#3a1e0e", "#ffc040"),   # 5: fire altar
]
L = []
for f, (s0, s1, far, near, g0, g1, acc) in enumerate(scenes):
    fr = [f]
    L += [
        {"shape": "rect", "x": 0, "y": 0, "w": 272, "h": 285, "fill": [s0, s1], "frames": fr},
        {"shape": "circle", "x": 210, "y": 40, "r": 18, "fill": acc, "alpha": 0.35, "frames": fr},
        {"shape": "poly", "points": [[0, 110], [40, 60], [80, 95], [130, 50], [180, 100], [230, 58], [272, 90], [272, 150], [0, 150]], "fill": far, "frames": fr},
        {"shape": "poly", "points": [[0, 130], [30, 105], [70, 125], [120, 98], [170, 128], [220, 104], [272, 122], [272, 170], [0, 170]], "fill": near, "frames": fr},
        {"shape": "rect", "x": 0, "y": 150, "w": 272, "h": 135, "fill": [g0, g1], "frames": fr},
        {"shape": "ellipse", "x": 26, "y": 172, "w": 220, "h": 96, "fill": g1, "alpha": 0.6, "outline": acc, "ow": 1, "frames": fr},
        {"shape": "ellipse", "x": 56, "y": 190, "w": 160, "h": 60, "outline": acc, "ow": 0.8, "alpha": 0.5, "frames": fr},
        {"shape": "rect", "x": 0, "y": 148, "w": 272, "h": 3, "fill": acc, "alpha": 0.25, "frames": fr},
    ]
    for k in range(6):
        L.append({"shape": "circle", "x": 20 + 46 * k, "y": 160 + (k % 2) * 8, "r": 2, "fill": acc, "alpha": 0.7, "frames": fr})
add("s_boss_arena", 5, 272, 285, 136, 142.5, L)

# ---- first forms of shared effects ----
add("enemy_spawneffect", 10, 48, 48, 24, 24, [
    {"shape": "circle", "x": 24, "y": 24, "r": 20, "fill": "#ffffff", "alpha": 0.2},
    {"shape": "arc", "x": 24, "y": 24, "r": 18, "a0": 0, "a1": 270, "width": 3, "fill": "#ffffff", "rot": 36},
    {"shape": "arc", "x": 24, "y": 24, "r": 11, "a0": 90, "a1": 330, "width": 2.5, "fill": "#ffffff", "rot": -36},
    {"shape": "star", "x": 24, "y": 24, "r": 6, "n": 4, "fill": "#ffffff"},
], {"kind": "pulse", "amount": 0.15}, speed=0.25)
# The stun ring: drawn from its top-left corner, so that it rings the stunned hero's head.
add("O_debuff_xuanyun", 4, 40, 20, 0, 0, [
    {"shape": "ellipse", "x": 4, "y": 6, "w": 32, "h": 10, "outline": "#ffe36a", "ow": 1.5, "alpha": 0.9},
    {"shape": "star", "x": 9, "y": 11, "r": 4, "fill": "#ffe36a", "outline": "#7a5a08", "dx": 7},
    {"shape": "star", "x": 30, "y": 8, "r": 3.5, "fill": "#fff4b0", "outline": "#7a5a08", "dx": -6},
    {"shape": "star", "x": 20, "y": 15, "r": 3, "fill": "#ffd040", "outline": "#7a5a08", "dx": 4},
], speed=0.2)
add("guihun_zhiliao_effect", 8, 40, 48, 20, 28, [
    {"shape": "ellipse", "x": 8, "y": 6, "w": 24, "h": 34, "fill": ["#c8ffe8", "#40c090"], "alpha": 0.55},
    {"shape": "circle", "x": 15, "y": 18, "r": 2.5, "fill": "#0a3a2a"},
    {"shape": "circle", "x": 25, "y": 18, "r": 2.5, "fill": "#0a3a2a"},
    {"shape": "text", "x": 20, "y": 40, "text": "+", "size": 14, "color": "#e0fff0"},
], {"kind": "bob", "amount": 3}, speed=0.25)
add("win_effect", 10, 120, 48, 60, 24, [
    {"shape": "poly", "points": [[0, 12], [14, 12], [8, 24], [14, 36], [0, 36]], "fill": "#a02a36", "outline": INK},
    {"shape": "poly", "points": [[120, 12], [106, 12], [112, 24], [106, 36], [120, 36]], "fill": "#a02a36", "outline": INK},
    {"shape": "rrect", "x": 10, "y": 4, "w": 100, "h": 40, "radius": 8, "fill": ["#ffe79a", "#d09a30"], "outline": "#5a2a08", "ow": 2.5},
    {"shape": "text", "x": 60, "y": 24, "text": "胜利", "size": 26, "color": "#7a1a08", "outline": "#fff4d0", "ow": 1.5},
    {"shape": "star", "x": 20, "y": 8, "r": 5, "fill": "#fffbe0", "frames": [1, 3, 5, 7, 9]},
    {"shape": "star", "x": 100, "y": 40, "r": 5, "fill": "#fffbe0", "frames": [0, 2, 4, 6, 8]},
], {"kind": "pulse", "amount": 0.06}, speed=0.2)

# ---- boss 2: the hive mother, a bloated insect queen in sickly green and amber ----
def boss2_body(extra=None):
    L = [
        {"shape": "ellipse", "x": 14, "y": 84, "w": 72, "h": 12, "fill": "#000000", "alpha": 0.35},
        # legs
        {"shape": "line", "points": [[30, 70], [14, 88]], "width": 4, "fill": "#3a2a14"},
        {"shape": "line", "points": [[70, 70], [86, 88]], "width": 4, "fill": "#3a2a14"},
        {"shape": "line", "points": [[38, 74], [30, 92]], "width": 4, "fill": "#3a2a14"},
        {"shape": "line", "points": [[62, 74], [70, 92]], "width": 4, "fill": "#3a2a14"},
        # wings
        {"shape": "ellipse", "x": 2, "y": 20, "w": 34, "h": 46, "fill": ["#e8fff0", "#9ad0b0"], "alpha": 0.55, "outline": "#e8fff0", "ow": 1},
        {"shape": "ellipse", "x": 64, "y": 20, "w": 34, "h": 46, "fill": ["#e8fff0", "#9ad0b0"], "alpha": 0.55, "outline": "#e8fff0", "ow": 1},
        # abdomen with stripes
        {"shape": "ellipse", "x": 24, "y": 44, "w": 52, "h": 42, "fill": ["#d8c040", "#7a5a10"], "outline": INK, "ow": 2.5},
        {"shape": "rect", "x": 28, "y": 56, "w": 44, "h": 5, "fill": "#3a2a10", "alpha": 0.8},
        {"shape": "rect", "x": 30, "y": 68, "w": 40, "h": 5, "fill": "#3a2a10", "alpha": 0.8},
        # thorax and head
        {"shape": "ellipse", "x": 32, "y": 26, "w": 36, "h": 26, "fill": ["#6ad040", "#2a6a18"], "outline": INK, "ow": 2},
        {"shape": "circle", "x": 50, "y": 20, "r": 13, "fill": ["#8ae050", "#3a8a20"], "outline": INK, "ow": 2},
        {"shape": "circle", "x": 44, "y": 19, "r": 4.5, "fill": "#ff3a3a", "outline": INK},
        {"shape": "circle", "x": 56, "y": 19, "r": 4.5, "fill": "#ff3a3a", "outline": INK},
        {"shape": "circle", "x": 43, "y": 18, "r": 1.5, "fill": "#ffffff"},
        {"shape": "circle", "x": 55, "y": 18, "r": 1.5, "fill": "#ffffff"},
        # antennae and crown
        {"shape": "line", "points": [[44, 9], [34, 0]], "width": 2, "fill": "#2a4a10"},
        {"shape": "line", "points": [[56, 9], [66, 0]], "width": 2, "fill": "#2a4a10"},
        {"shape": "poly", "points": [[42, 10], [46, 3], [50, 8], [54, 3], [58, 10]], "fill": "#ffd04a", "outline": INK, "ow": 1},
    ]
    if extra: L += extra
    return L
add("s_enemy_2_boss", 8, 100, 100, 50, 60, boss2_body(), {"kind": "squash", "amount": 0.04}, [20, 8, 80, 92], 0.15)
add("s_enemy_2_boss_attack", 8, 100, 100, 50, 60, boss2_body([{"shape": "poly", "points": [[46, 86], [54, 86], [50, 98]], "fill": "#f0f0d0", "outline": INK}]), {"kind": "swing", "amount": 6}, [20, 8, 80, 92], 0.2)
add("s_enemy_2_boss_fuhuo", 10, 100, 100, 50, 60, boss2_body(cast_glow("#7affb0", "修")), {"kind": "flash", "amount": 0.15}, [20, 8, 80, 92], 0.125)
add("s_enemy_2_boss_jinhua", 10, 100, 100, 50, 60, boss2_body(cast_glow("#d07aff", "进")), {"kind": "flash", "amount": 0.2}, [20, 8, 80, 92], 0.125)
add("s_enemy_2_boss_dadan", 10, 100, 100, 50, 60, boss2_body(cast_glow("#ffd04a", "催")), {"kind": "flash", "amount": 0.2}, [20, 8, 80, 92], 0.125)
cast_bar("s_enemy_2_boss_fuhuo_bar", "#7affb0")
cast_bar("s_enemy_2_boss_jinhua_bar", "#d07aff")
cast_bar("s_enemy_2_boss_dadan_bar", "#ffd04a")
add("enemy_buff_wudi", 8, 60, 60, 30, 36, [
    {"shape": "ellipse", "x": 2, "y": 2, "w": 56, "h": 56, "fill": ["#bfe8ff", "#4a8aff"], "alpha": 0.28},
    {"shape": "arc", "x": 30, "y": 30, "r": 27, "width": 2.5, "fill": "#e0f4ff", "alpha": 0.9},
    {"shape": "arc", "x": 30, "y": 30, "r": 22, "a0": 30, "a1": 150, "width": 2, "fill": "#ffffff", "alpha": 0.7, "rot": 45},
])

def egg(extra=None, crack=False, tint=("#f4f0d0", "#b8a860")):
    L = [
        {"shape": "ellipse", "x": 30, "y": 176, "w": 100, "h": 20, "fill": "#000000", "alpha": 0.35},
        {"shape": "ellipse", "x": 24, "y": 20, "w": 112, "h": 164, "fill": list(tint), "outline": INK, "ow": 6},
        {"shape": "ellipse", "x": 44, "y": 44, "w": 28, "h": 48, "fill": "#ffffff", "alpha": 0.45},
        {"shape": "circle", "x": 100, "y": 120, "r": 10, "fill": "#8a7a3a", "alpha": 0.6},
        {"shape": "circle", "x": 70, "y": 150, "r": 7, "fill": "#8a7a3a", "alpha": 0.6},
        {"shape": "circle", "x": 108, "y": 70, "r": 6, "fill": "#8a7a3a", "alpha": 0.6},
    ]
    if extra: L += extra
    return L
add("egg_slider", 4, 160, 200, 80, 110, egg(), {"kind": "pulse", "amount": 0.02}, [24, 20, 136, 184], 0.1)
add("egg_attack", 6, 160, 200, 80, 110, egg([{"shape": "line", "points": [[60, 60], [80, 90], [70, 110]], "width": 5, "fill": INK}], tint=("#ffe0e0", "#c08870")), {"kind": "swing", "amount": 8}, [24, 20, 136, 184], 0.5)
shell = [
    {"shape": "ellipse", "x": 30, "y": 176, "w": 100, "h": 20, "fill": "#000000", "alpha": 0.35},
    {"shape": "poly", "points": [[24, 110], [40, 180], [120, 180], [136, 110], [116, 96], [100, 118], [80, 92], [60, 118], [40, 96]], "fill": ["#d8d0a8", "#8a7a40"], "outline": INK, "ow": 6},
    {"shape": "ellipse", "x": 48, "y": 118, "w": 64, "h": 30, "fill": "#3a6a20", "alpha": 0.8},
    {"shape": "poly", "points": [[30, 60], [60, 40], [56, 74]], "fill": "#d8d0a8", "outline": INK, "ow": 4, "frames": [0, 1, 2], "dy": 14, "rot": 20},
    {"shape": "poly", "points": [[130, 60], [100, 40], [104, 74]], "fill": "#d8d0a8", "outline": INK, "ow": 4, "frames": [0, 1, 2], "dy": 14, "rot": -20},
]
add("egg_dead", 6, 160, 200, 80, 110, shell, None, [24, 20, 136, 184], 0.25)
add("egg_fuhuo", 8, 160, 200, 80, 110, egg([{"shape": "circle", "x": 80, "y": 100, "r": 76, "fill": "#7affb0", "alpha": 0.3}], tint=("#f0fff0", "#90c080")), {"kind": "flash", "amount": 0.3}, [24, 20, 136, 184], 0.25)



# ---- boss 3: the poison witch-archer, hooded, with a great bow ----
def boss3_body(extra=None, draw=0):
    L = [
        {"shape": "ellipse", "x": 10, "y": 50, "w": 36, "h": 6, "fill": "#000000", "alpha": 0.35},
        {"shape": "poly", "points": [[16, 22], [40, 22], [46, 52], [10, 52]], "fill": ["#2a6a5a", "#10302a"], "outline": INK, "ow": 1.2},
        {"shape": "rrect", "x": 20, "y": 20, "w": 16, "h": 18, "radius": 4, "fill": ["#7a4aa0", "#3a1a5a"], "outline": INK, "ow": 1},
        {"shape": "poly", "points": [[28, 2], [40, 20], [16, 20]], "fill": ["#3a8a6a", "#1a4a3a"], "outline": INK, "ow": 1.2},
        {"shape": "circle", "x": 28, "y": 17, "r": 6, "fill": "#1a0e22"},
        {"shape": "circle", "x": 25.5, "y": 17, "r": 1.3, "fill": "#7aff6a"},
        {"shape": "circle", "x": 30.5, "y": 17, "r": 1.3, "fill": "#7aff6a"},
        # bow and string
        {"shape": "arc", "x": 14 - draw, "y": 30, "r": 16, "a0": 100, "a1": 260, "width": 2.2, "fill": "#c8a060"},
        {"shape": "line", "points": [[11 - draw, 14.5], [18 + draw, 30], [11 - draw, 45.5]], "width": 0.8, "fill": "#f0f0e0"},
        {"shape": "line", "points": [[4, 30], [26, 30]], "width": 1.2, "fill": "#8ad060", "frames": [0, 1, 2, 3]},
        {"shape": "poly", "points": [[1, 30], [5, 28], [5, 32]], "fill": "#7aff6a"},
    ]
    if extra: L += extra
    return L
add("s_enemy_3_boss", 8, 56, 56, 28, 34, boss3_body(), {"kind": "bob", "amount": 0.8}, [14, 4, 42, 54], 0.15)
add("s_enemy_3_boss_attack", 8, 56, 56, 28, 34, boss3_body([{"shape": "circle", "x": 6, "y": 30, "r": 5, "fill": "#7aff6a", "alpha": 0.5, "frames": [4, 5, 6, 7]}], draw=1), {"kind": "swing", "amount": 3}, [14, 4, 42, 54], 0.2)
def glow3(col, glyph):
    return [{"shape": "arc", "x": 28, "y": 30, "r": 25, "width": 1.5, "fill": col, "alpha": 0.7},
            {"shape": "text", "x": 46, "y": 8, "text": glyph, "size": 9, "color": col, "outline": INK, "ow": 1}]
add("s_enemy_3_boss_bing", 10, 56, 56, 28, 34, boss3_body(glow3("#9ae0ff", "冰") + [{"shape": "star", "x": 6, "y": 30, "r": 5, "n": 6, "fill": "#dff6ff"}], draw=2), {"kind": "flash", "amount": 0.2}, [14, 4, 42, 54], 0.125)
add("s_enemy_3_boss_juneng", 10, 56, 56, 28, 34, boss3_body(glow3("#ffb040", "聚") + [{"shape": "circle", "x": 6, "y": 30, "r": 5, "fill": "#ffd080"}], draw=2), {"kind": "flash", "amount": 0.25}, [14, 4, 42, 54], 0.125)
cast_bar("s_enemy_3_boss_bing_bar", "#9ae0ff")
cast_bar("s_enemy_3_boss_juneng_bar", "#ffb040")
add("O_buff_fantan", 6, 64, 64, 32, 36, [
    {"shape": "circle", "x": 32, "y": 32, "r": 30, "fill": ["#fff0b0", "#c08a20"], "alpha": 0.22},
    {"shape": "arc", "x": 32, "y": 32, "r": 29, "width": 2.5, "fill": "#ffe080"},
    {"shape": "star", "x": 32, "y": 6, "r": 5, "n": 4, "fill": "#fffbe0", "rot": 60},
    {"shape": "text", "x": 32, "y": 32, "text": "反", "size": 14, "color": "#ffe080", "alpha": 0.6},
], {"kind": "pulse", "amount": 0.05})
for n, col, shape in (("O_bullet_poison", "#7aff6a", "#2a8a2a"), ("O_bullet_ice", "#dff6ff", "#4aa0e0"), ("O_bullet_power", "#ffd080", "#e05a10")):
    add(n, 1, 16, 8, 8, 4, [
        {"shape": "ellipse", "x": 0, "y": 1, "w": 12, "h": 6, "fill": [shape, col, "h"], "alpha": 0.6},
        {"shape": "poly", "points": [[16, 4], [10, 1], [10, 7]], "fill": col, "outline": INK, "ow": 0.6},
    ])
add("O_bg3_1", 8, 40, 56, 20, 40, [
    {"shape": "ellipse", "x": 4, "y": 46, "w": 32, "h": 8, "fill": "#000000", "alpha": 0.35},
    {"shape": "rrect", "x": 10, "y": 22, "w": 20, "h": 28, "radius": 3, "fill": ["#5a6a7a", "#2a323a"], "outline": INK, "ow": 1.2},
    {"shape": "ellipse", "x": 4, "y": 16, "w": 32, "h": 10, "fill": ["#6a7a8a", "#3a4a5a"], "outline": INK, "ow": 1.2},
    {"shape": "ellipse", "x": 8, "y": 17, "w": 24, "h": 7, "fill": "#6affc0", "alpha": 0.85},
    {"shape": "circle", "x": 20, "y": 8, "r": 5, "fill": "#b0ffe0", "alpha": 0.6, "dy": -0.5},
], {"kind": "flash", "amount": 0.15}, [4, 4, 36, 54], 0.2)
add("O_bg3_1_effect", 8, 160, 160, 80, 80, [
    {"shape": "arc", "x": 80, "y": 80, "r": 30, "width": 6, "fill": "#6affc0", "alpha": 0.7},
    {"shape": "circle", "x": 80, "y": 80, "r": 20, "fill": "#b0ffe0", "alpha": 0.25},
], {"kind": "pulse", "amount": 0.9}, speed=0.2)
L = [{"shape": "ellipse", "x": 4, "y": 30, "w": 24, "h": 5, "fill": "#000000", "alpha": 0.35}]
for i in range(10):
    h = 6 + 2.4 * i
    L += [{"shape": "ellipse", "x": 6, "y": 33 - h, "w": 20, "h": h, "fill": ["#a0e070", "#3a6a20"], "outline": INK, "ow": 1, "frames": [i]},
          {"shape": "ellipse", "x": 11, "y": 35 - h, "w": 10, "h": max(2, h / 3), "fill": "#e0ffc0", "alpha": 0.5, "frames": [i]}]
L.append({"shape": "arc", "x": 16, "y": 20, "r": 13, "width": 1.2, "fill": "#ffe080", "alpha": 0.8, "frames": [9]})
add("BG_3_9_1", 10, 32, 36, 16, 28, L, None, [4, 4, 28, 34], 0.25)
add("BG_3_9_2", 6, 32, 36, 16, 28, [
    {"shape": "poly", "points": [[6, 34], [10, 20], [16, 26], [22, 18], [26, 34]], "fill": ["#a0e070", "#3a6a20"], "outline": INK, "ow": 1},
    {"shape": "circle", "x": 16, "y": 14, "r": 3, "fill": "#e0ffc0", "dy": -2, "dx": -1.5},
    {"shape": "circle", "x": 16, "y": 14, "r": 3, "fill": "#e0ffc0", "dy": -2, "dx": 1.5},
], None, [4, 4, 28, 34], 0.25)
L = [{"shape": "rrect", "x": 0, "y": 0, "w": 62, "h": 8, "radius": 3, "fill": "#1a1424", "outline": "#f6e6bd", "ow": 1}]
for i in range(10):
    L.append({"shape": "rrect", "x": 2, "y": 2, "w": 5.8 * (i + 1), "h": 4, "radius": 2, "fill": "#a0e070", "frames": [i]})
add("enemy_skill_bar6", 10, 62, 8, 0, 0, L)
add("O_debuff_bing", 8, 40, 40, 20, 20, [
    {"shape": "poly", "points": [[20, 2], [26, 14], [38, 20], [26, 26], [20, 38], [14, 26], [2, 20], [14, 14]], "fill": ["#eaffff", "#6ab0e0"], "outline": "#2a5a8a", "ow": 1.5, "alpha": 0.85},
    {"shape": "star", "x": 20, "y": 20, "r": 6, "n": 6, "fill": "#ffffff"},
], {"kind": "pulse", "amount": 0.08}, speed=0.25)
add("O_debuff_du", 8, 80, 60, 40, 30, [
    {"shape": "ellipse", "x": 6, "y": 14, "w": 68, "h": 38, "fill": ["#9aff6a", "#2a7a2a"], "alpha": 0.55},
    {"shape": "circle", "x": 26, "y": 22, "r": 12, "fill": "#7ae05a", "alpha": 0.5, "dx": 0.8},
    {"shape": "circle", "x": 54, "y": 28, "r": 10, "fill": "#7ae05a", "alpha": 0.5, "dx": -0.8},
    {"shape": "text", "x": 40, "y": 32, "text": "毒", "size": 16, "color": "#1a4a10", "alpha": 0.8},
], {"kind": "bob", "amount": 2})


# ---- the dungeon-4 pair: a fire spectre (the soul caller) and an ice spectre (the soul master) ----
def spectre(robe, robe_dark, eye, trim, extra=None, lean=0):
    L = [
        {"shape": "ellipse", "x": 14, "y": 56, "w": 36, "h": 7, "fill": "#000000", "alpha": 0.35},
        # tattered robe
        {"shape": "poly", "points": [[20 + lean, 18], [44 + lean, 18], [52, 58], [46, 52], [40, 60], [32, 52], [24, 60], [18, 52], [12, 58]], "fill": [robe, robe_dark], "outline": INK, "ow": 1.5},
        {"shape": "poly", "points": [[24 + lean, 24], [40 + lean, 24], [36, 50], [28, 50]], "fill": trim, "alpha": 0.35},
        # sleeves
        {"shape": "poly", "points": [[20 + lean, 24], [6, 38], [12, 42], [24, 32]], "fill": [robe, robe_dark], "outline": INK, "ow": 1.2},
        {"shape": "poly", "points": [[44 + lean, 24], [58, 38], [52, 42], [40, 32]], "fill": [robe, robe_dark], "outline": INK, "ow": 1.2},
        {"shape": "circle", "x": 9, "y": 40, "r": 4, "fill": eye, "alpha": 0.9},
        {"shape": "circle", "x": 55, "y": 40, "r": 4, "fill": eye, "alpha": 0.9},
        # hood and skull face
        {"shape": "poly", "points": [[32 + lean, 2], [46 + lean, 16], [44 + lean, 28], [20 + lean, 28], [18 + lean, 16]], "fill": [robe, robe_dark], "outline": INK, "ow": 1.5},
        {"shape": "ellipse", "x": 24 + lean, "y": 12, "w": 16, "h": 14, "fill": "#140a1e"},
        {"shape": "circle", "x": 28.5 + lean, "y": 18, "r": 2.2, "fill": eye},
        {"shape": "circle", "x": 35.5 + lean, "y": 18, "r": 2.2, "fill": eye},
        {"shape": "line", "points": [[28 + lean, 23], [36 + lean, 23]], "width": 1, "fill": trim},
        # a crown of flames (fire) or ice spikes (ice) over the hood
        {"shape": "poly", "points": [[22 + lean, 8], [25 + lean, -1], [28 + lean, 6], [32 + lean, -4], [36 + lean, 6], [39 + lean, -1], [42 + lean, 8]], "fill": [eye, trim], "outline": INK, "ow": 1},
    ]
    if extra: L += extra
    return L

def pair_glow(col, glyph):
    return [{"shape": "arc", "x": 32, "y": 34, "r": 29, "width": 2, "fill": col, "alpha": 0.75},
            {"shape": "arc", "x": 32, "y": 34, "r": 24, "a0": 200, "a1": 340, "width": 1.5, "fill": col, "alpha": 0.5, "rot": 36},
            {"shape": "text", "x": 54, "y": 8, "text": glyph, "size": 10, "color": col, "outline": INK, "ow": 1.2}]

FIRE = ("#e0542a", "#5a140e", "#ffd34a", "#ff9a3a")
ICE = ("#3a7ad0", "#10224a", "#bff4ff", "#7ad8ff")
for name, pal in (("s_enemy_41_boss", FIRE), ("s_enemy_42_boss", ICE)):
    add(name, 8, 64, 64, 32, 40, spectre(*pal), {"kind": "bob", "amount": 1.5}, [12, 2, 52, 60], 0.15)
    strike = [{"shape": "arc", "x": 32, "y": 34, "r": 26, "a0": -70, "a1": 70, "width": 3, "fill": pal[3], "alpha": 0.8, "frames": [4, 5, 6]}]
    add(name + "_attack", 8, 64, 64, 32, 40, spectre(*pal, extra=strike, lean=3), {"kind": "swing", "amount": 6}, [12, 2, 52, 60], 0.2)
soul_white = [{"shape": "circle", "x": 32, "y": 34, "r": 9, "fill": "#ffffff", "alpha": 0.75}]
soul_blue = [{"shape": "circle", "x": 32, "y": 34, "r": 9, "fill": "#5ab0ff", "alpha": 0.75}]
add("s_enemy_41_boss_baihun", 10, 64, 64, 32, 40, spectre(*FIRE, extra=pair_glow("#f4f4ff", "白") + soul_white), {"kind": "flash", "amount": 0.2}, [12, 2, 52, 60], 0.125)
add("s_enemy_41_boss_lanhun", 10, 64, 64, 32, 40, spectre(*FIRE, extra=pair_glow("#5ab0ff", "蓝") + soul_blue), {"kind": "flash", "amount": 0.2}, [12, 2, 52, 60], 0.125)
add("s_enemy_42_boss_fuhuo", 10, 64, 64, 32, 40, spectre(*ICE, extra=pair_glow("#c080ff", "召") + [{"shape": "star", "x": 32, "y": 34, "r": 10, "n": 5, "fill": "#e0c0ff", "alpha": 0.8}]), {"kind": "flash", "amount": 0.2}, [12, 2, 52, 60], 0.125)
add("s_enemy_42_boss_yinbao", 10, 64, 64, 32, 40, spectre(*ICE, extra=pair_glow("#ff7a3a", "爆") + [{"shape": "star", "x": 32, "y": 34, "r": 12, "r2": 4, "n": 8, "fill": "#ffb060", "alpha": 0.85}]), {"kind": "flash", "amount": 0.3}, [12, 2, 52, 60], 0.125)
cast_bar("s_enemy_41_boss_baihun_bar", "#f4f4ff")
cast_bar("s_enemy_41_boss_lanhun_bar", "#5ab0ff")
cast_bar("s_enemy_42_boss_fuhuo_bar", "#c080ff")
cast_bar("s_enemy_42_boss_yinbao_bar", "#ff7a3a")
for name, col, frame in (("UI_boss_hp2", "#ffb060", "#f6e6bd"), ("UI_boss_hp3", "#7ad8ff", "#f6e6bd")):
    L = [
        {"shape": "rrect", "x": 0, "y": 0, "w": 50, "h": 10, "radius": 3, "outline": frame, "ow": 1.2},
        {"shape": "rrect", "x": 0.5, "y": 0.5, "w": 49, "h": 9, "radius": 3, "outline": INK, "ow": 0.5},
        {"shape": "circle", "x": 2, "y": 5, "r": 2.5, "fill": col, "outline": INK, "ow": 0.5},
        {"shape": "circle", "x": 48, "y": 5, "r": 2.5, "fill": col, "outline": INK, "ow": 0.5},
    ]
    add(name, 1, 50, 10, 25, 2, L)
    K = [
        {"shape": "rrect", "x": 0, "y": 0, "w": 50, "h": 10, "radius": 3, "outline": "#ff4a2a", "ow": 1.5},
        {"shape": "rrect", "x": 0.5, "y": 0.5, "w": 49, "h": 9, "radius": 3, "outline": "#ffd060", "ow": 0.7, "frames": [0, 1, 2]},
        {"shape": "circle", "x": 2, "y": 5, "r": 2.5, "fill": "#ff4a2a"},
        {"shape": "circle", "x": 48, "y": 5, "r": 2.5, "fill": "#ff4a2a"},
        {"shape": "star", "x": 25, "y": 0.5, "r": 2, "n": 4, "fill": "#ffd060", "frames": [3, 4, 5]},
    ]
    add(name + "_kuangbao", 6, 50, 10, 25, 2, K)
# the soul gate: a dark stone arch with a swirl of white souls
add("O_bg4_3", 8, 96, 96, 48, 60, [
    {"shape": "ellipse", "x": 10, "y": 84, "w": 76, "h": 10, "fill": "#000000", "alpha": 0.4},
    {"shape": "rrect", "x": 8, "y": 20, "w": 18, "h": 70, "radius": 3, "fill": ["#6a6a80", "#2a2a3a"], "outline": INK, "ow": 2},
    {"shape": "rrect", "x": 70, "y": 20, "w": 18, "h": 70, "radius": 3, "fill": ["#6a6a80", "#2a2a3a"], "outline": INK, "ow": 2},
    {"shape": "arc", "x": 48, "y": 28, "r": 31, "a0": 0, "a1": 180, "width": 12, "fill": "#4a4a60"},
    {"shape": "ellipse", "x": 22, "y": 14, "w": 52, "h": 74, "fill": ["#c8e8ff", "#2a3a6a"], "alpha": 0.55},
    {"shape": "arc", "x": 48, "y": 50, "r": 18, "a0": 0, "a1": 250, "width": 3, "fill": "#f0f8ff", "alpha": 0.8, "rot": 45},
    {"shape": "arc", "x": 48, "y": 50, "r": 10, "a0": 90, "a1": 330, "width": 2, "fill": "#ffffff", "alpha": 0.7, "rot": -45},
    {"shape": "star", "x": 48, "y": 0, "r": 7, "r2": 3, "n": 4, "fill": "#d8ecff"},
], {"kind": "flash", "amount": 0.1}, None, 0.15)
def white_soul(alpha=1.0, rise=0):
    return [
        {"shape": "ellipse", "x": 8, "y": 6 + rise, "w": 24, "h": 26, "fill": ["#ffffff", "#b8c8e8"], "alpha": 0.85 * alpha, "outline": "#6a7aa8", "ow": 1},
        {"shape": "poly", "points": [[8, 22 + rise], [32, 22 + rise], [28, 38], [22, 32], [18, 40], [12, 32]], "fill": ["#f0f4ff", "#98a8d0"], "alpha": 0.8 * alpha},
        {"shape": "circle", "x": 15, "y": 16 + rise, "r": 2.5, "fill": "#1a1030", "alpha": alpha},
        {"shape": "circle", "x": 25, "y": 16 + rise, "r": 2.5, "fill": "#1a1030", "alpha": alpha},
        {"shape": "ellipse", "x": 16, "y": 23 + rise, "w": 8, "h": 4, "fill": "#1a1030", "alpha": alpha},
    ]
add("BG_4_4_spawn", 6, 40, 44, 20, 24, [{"shape": "circle", "x": 20, "y": 40, "r": 8, "fill": "#e0ecff", "alpha": 0.5}] + white_soul(0.6, 8), {"kind": "pulse", "amount": 0.1}, None, 0.2)
add("BG_4_4_slider", 8, 40, 44, 20, 24, white_soul(), {"kind": "bob", "amount": 1.5}, None, 0.25)
add("BG_4_4_dead", 6, 40, 44, 20, 24, white_soul(0.4), {"kind": "pulse", "amount": -0.1}, None, 0.2)
for n in ("guihun_attack_effect1", "guihun_attack_effect2"):
    add(n, 6, 120, 120, 60, 60, [
        {"shape": "star", "x": 60, "y": 60, "r": 56, "r2": 18, "n": 6, "fill": ["#ffffff", "#a0b8ff"], "alpha": 0.8},
        {"shape": "circle", "x": 60, "y": 60, "r": 22, "fill": "#ffffff", "alpha": 0.7},
    ], {"kind": "pulse", "amount": 0.2}, None, 0.3)

# ---- boss 5: the five-fire elemental, a crowned flame lord ----
def boss5_body(extra=None, arms=0, core="#ffd34a"):
    L = [
        {"shape": "ellipse", "x": 12, "y": 52, "w": 40, "h": 8, "fill": "#000000", "alpha": 0.35},
        # body of flame
        {"shape": "poly", "points": [[32, 6], [44, 18], [50, 36], [46, 54], [38, 48], [32, 58], [26, 48], [18, 54], [14, 36], [20, 18]], "fill": ["#ff7a2a", "#7a1a0a"], "outline": INK, "ow": 1.5},
        {"shape": "poly", "points": [[32, 16], [40, 28], [40, 44], [32, 50], [24, 44], [24, 28]], "fill": [core, "#ff6a1a"], "alpha": 0.9},
        # arms of fire
        {"shape": "poly", "points": [[16, 28], [2, 20 - arms], [6, 34], [18, 38]], "fill": ["#ff9a3a", "#8a2a0a"], "outline": INK, "ow": 1.2},
        {"shape": "poly", "points": [[48, 28], [62, 20 - arms], [58, 34], [46, 38]], "fill": ["#ff9a3a", "#8a2a0a"], "outline": INK, "ow": 1.2},
        # face
        {"shape": "poly", "points": [[26, 24], [31, 26], [26, 28]], "fill": "#1a0a06"},
        {"shape": "poly", "points": [[38, 24], [33, 26], [38, 28]], "fill": "#1a0a06"},
        {"shape": "arc", "x": 32, "y": 30, "r": 5, "a0": 200, "a1": 340, "width": 1.5, "fill": "#1a0a06"},
        # crown
        {"shape": "poly", "points": [[22, 12], [24, 2], [28, 8], [32, 0], [36, 8], [40, 2], [42, 12]], "fill": ["#ffe890", "#c08a20"], "outline": INK, "ow": 1},
    ]
    if extra: L += extra
    return L
add("s_enemy_5_boss", 8, 64, 64, 32, 40, boss5_body(), {"kind": "bob", "amount": 1.2}, [12, 2, 52, 60], 0.15)
add("s_enemy_5_boss_attack", 8, 64, 64, 32, 40, boss5_body([{"shape": "arc", "x": 32, "y": 32, "r": 28, "a0": -60, "a1": 60, "width": 3, "fill": "#ffe0a0", "alpha": 0.8, "frames": [4, 5, 6]}], arms=8), {"kind": "swing", "amount": 6}, [12, 2, 52, 60], 0.2)
for name, col, glyph in (("bing", "#7ad8ff", "冰"), ("du", "#7aff6a", "毒"), ("damage", "#ffd34a", "力"), ("xixue", "#ff7ac8", "血"),
                         ("xuanyun", "#b0b0c0", "晕"), ("jiasu", "#ff5a4a", "风"), ("fenshen", "#e0c0ff", "分")):
    extra = pair_glow(col, glyph)
    if name == "fenshen":
        extra += [{"shape": "ellipse", "x": 0, "y": 10, "w": 20, "h": 44, "fill": col, "alpha": 0.35},
                  {"shape": "ellipse", "x": 44, "y": 10, "w": 20, "h": 44, "fill": col, "alpha": 0.35}]
    elif name == "jiasu":
        extra += [{"shape": "arc", "x": 32, "y": 46, "r": 20, "a0": 180, "a1": 360, "width": 2, "fill": "#ffd0c0", "alpha": 0.7, "rot": 30}]
    else:
        extra += [{"shape": "circle", "x": 32, "y": 34, "r": 8, "fill": col, "alpha": 0.8}]
    add("s_enemy_5_boss_" + name, 10, 64, 64, 32, 40, boss5_body(extra, arms=4, core=col), {"kind": "flash", "amount": 0.2}, [12, 2, 52, 60], 0.125)
    cast_bar("s_enemy_5_boss_" + name + "_bar", col)
add("buff_effect_jiasu", 13, 64, 32, 32, 16, [
    {"shape": "ellipse", "x": 2, "y": 6, "w": 60, "h": 22, "fill": "#ffb0a0", "alpha": 0.2},
    {"shape": "arc", "x": 32, "y": 16, "r": 26, "a0": 160, "a1": 380, "width": 2, "fill": "#ffe0d0", "alpha": 0.8, "rot": 27},
    {"shape": "arc", "x": 32, "y": 16, "r": 18, "a0": 0, "a1": 200, "width": 1.5, "fill": "#ffffff", "alpha": 0.7, "rot": -27},
])

# The boss sprites of the sprite table, one entry a line, painted by the game at start-up.
path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "2500_bosses.json")
with open(path, "w") as f:
    f.write("[\n" + ",\n".join("  " + json.dumps(e, ensure_ascii=False) for e in out) + "\n]\n")
print(len(out), nid[0])
