#!/usr/bin/env python3
"""Writes assets/sprites/3100_runs_map.json: the dungeon rooms, doors and their icons, the minimap, the
run's gauges' extras, the victory's key effect, the affix icons and the levelling ground's pieces.
Run it again after changing a recipe here; the JSON is what the game reads."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from sprite_table import SpriteTable  # noqa: E402

table = SpriteTable("3100_runs_map.json", 3100)
add = table.add


# One look per dungeon in frames 0..5 (frame 4 is never shown): dungeon 1 frame 0, 2 frame 3, 3 frame 2,
# 4 frame 1, 5 frame 5.
DUNGEON = {0: ("#3d5a3a", "#1f3320", "#6f8f52"),   # 1: mossy forest hall
           3: ("#3a4a66", "#1c2538", "#6f8fbf"),   # 2: frozen crypt
           2: ("#5a4a3a", "#2e2418", "#a08050"),   # 3: desert tomb
           1: ("#4a3a5a", "#241a30", "#8a6aa8"),   # 4: soul hall
           5: ("#5a2e2a", "#2e1412", "#c0503a"),   # 5: burning keep
           4: ("#333333", "#1a1a1a", "#666666")}


def room_layers(extra):
    layers = []
    for f, (top, bottom, trim) in DUNGEON.items():
        layers += [
            {"shape": "rect", "x": 0, "y": 0, "w": 272, "h": 280, "fill": [top, bottom], "frames": [f]},
            {"shape": "rrect", "x": 14, "y": 14, "w": 244, "h": 252, "radius": 10, "fill": [bottom, top],
             "outline": trim, "ow": 3, "frames": [f]},
            {"shape": "rect", "x": 14, "y": 200, "w": 244, "h": 66, "fill": trim, "alpha": 0.25, "frames": [f]},
        ]
        for i in range(6):
            layers.append({"shape": "rect", "x": 20 + 40 * i, "y": 206, "w": 34, "h": 4, "fill": trim,
                           "alpha": 0.5, "frames": [f]})
    layers += [
        {"shape": "rect", "x": 0, "y": 0, "w": 272, "h": 10, "fill": "#120e1e"},
        {"shape": "rect", "x": 0, "y": 270, "w": 272, "h": 10, "fill": "#120e1e"},
        {"shape": "rect", "x": 0, "y": 0, "w": 10, "h": 280, "fill": "#120e1e"},
        {"shape": "rect", "x": 262, "y": 0, "w": 10, "h": 280, "fill": "#120e1e"},
    ]
    return layers + extra


def torch(x):
    return [{"shape": "rect", "x": x - 2, "y": 40, "w": 4, "h": 18, "fill": "#5a3a20"},
            {"shape": "ellipse", "x": x - 5, "y": 28, "w": 10, "h": 14, "fill": ["#fff3a0", "#ff7a20"]}]


def bones(n):
    out = []
    for i in range(n):
        x = 40 + (i * 67) % 190
        y = 150 + (i * 29) % 40
        out.append({"shape": "ellipse", "x": x, "y": y, "w": 18, "h": 6, "fill": "#d8d0c0", "alpha": 0.5})
    return out


ROOM_W, ROOM_H = 272, 280
rooms = {
    "S_key1_start": torch(60) + torch(212) + [
        {"shape": "circle", "x": 136, "y": 140, "r": 34, "outline": "#ffd24a", "ow": 3, "alpha": 0.6},
        {"shape": "star", "x": 136, "y": 140, "r": 20, "fill": "#ffd24a", "alpha": 0.6}],
    "S_key1_baowu": torch(60) + torch(212) + [
        {"shape": "ellipse", "x": 96, "y": 150, "w": 80, "h": 22, "fill": "#ffd24a", "alpha": 0.35}],
    "S_key1_shenxiang": torch(60) + torch(212) + [
        {"shape": "rrect", "x": 106, "y": 60, "w": 60, "h": 20, "radius": 4, "fill": "#9a9aa8", "alpha": 0.5}],
    "S_key1_shop": torch(60) + torch(212) + [
        {"shape": "rect", "x": 50, "y": 80, "w": 172, "h": 10, "fill": "#8a5a30", "alpha": 0.6}],
    "S_key1_glod": torch(60) + torch(212) + [
        {"shape": "circle", "x": 70 + 30 * i, "y": 190, "r": 7, "fill": "#ffd24a", "alpha": 0.6} for i in range(5)],
    "S_key1_chongzhu": torch(60) + torch(212) + [
        {"shape": "rect", "x": 196, "y": 120, "w": 40, "h": 60, "fill": ["#ff7a20", "#5a2010"], "alpha": 0.5}],
    "S_key1_boss": torch(40) + torch(232) + [
        {"shape": "circle", "x": 136, "y": 150, "r": 70, "outline": "#c0392b", "ow": 4, "alpha": 0.5},
        {"shape": "star", "x": 136, "y": 150, "r": 60, "n": 5, "outline": "#c0392b", "ow": 2, "alpha": 0.4}],
}
for t in (1, 2, 3):
    for i, v in enumerate("abc"):
        rooms["S_key1_xiaoguai_%d_%s" % (t, v)] = torch(60) + torch(212) + bones(2 + t + i)
for name, extra in rooms.items():
    add(name, ROOM_W, ROOM_H, room_layers(extra), frames=6)

# Doors: an arch in the colour of what lies behind, a glow that breathes while it stands.
DOORS = {"s_door_start": "#ffd24a", "s_door_tresure": "#ffb020", "s_door_shenxiang": "#9ad0ff",
         "s_door_shop": "#7fe07a", "s_door_gold": "#ffe680", "s_door_chongzhu": "#ff7a20",
         "s_door_1a": "#8fe37a", "s_door_1b": "#e0c040", "s_door_1c": "#e07040", "s_door_2a": "#8fe37a",
         "s_door_2b": "#e0c040", "s_door_2c": "#e07040", "s_door_3a": "#8fe37a", "s_door_3b": "#e0c040",
         "s_door_3c": "#e07040", "s_door_boss": "#ff3030", "s_door_back": "#ffffff"}


def door_layers(glow, closed=False):
    inner = "#120e1e" if closed else glow
    ls = [
        {"shape": "rrect", "x": 6, "y": 10, "w": 108, "h": 150, "radius": 50, "fill": ["#7a6a5a", "#3a2e24"],
         "outline": "#1b1426", "ow": 5},
        {"shape": "rrect", "x": 24, "y": 30, "w": 72, "h": 130, "radius": 36, "fill": [inner, "#1b1426"]},
    ]
    if closed:
        ls += [{"shape": "rect", "x": 24 + 14 * i, "y": 40, "w": 6, "h": 120, "fill": "#5a5a66"} for i in range(5)]
    else:
        ls.append({"shape": "ellipse", "x": 36, "y": 60, "w": 48, "h": 80, "fill": "#ffffff", "alpha": 0.35})
    return ls


for name, glow in DOORS.items():
    add(name, 120, 160, door_layers(glow), frames=4, box=[6, 10, 114, 160], anim={"kind": "flash", "amount": 0.25})
add("S_door_1_no", 120, 160, door_layers("#444444", closed=True), frames=4, box=[6, 10, 114, 160])


def icon(name, layers):
    add(name, 32, 32, [{"shape": "circle", "x": 16, "y": 16, "r": 15, "fill": ["#3a2f55", "#1b1426"],
                        "outline": "#ffd24a", "ow": 1.5}] + layers)


icon("door_back_ui", [{"shape": "poly", "points": [[8, 16], [18, 8], [18, 13], [25, 13], [25, 19], [18, 19], [18, 24]],
                       "fill": "#ffd24a"}])
icon("door_tresure_ui", [{"shape": "rrect", "x": 7, "y": 12, "w": 18, "h": 12, "radius": 2, "fill": "#c08040",
                          "outline": "#3a2010"}, {"shape": "rect", "x": 7, "y": 15, "w": 18, "h": 2, "fill": "#ffd24a"}])
icon("door_shenxiang_ui", [{"shape": "poly", "points": [[16, 6], [22, 12], [20, 26], [12, 26], [10, 12]], "fill": "#9ad0ff"}])
icon("door_shop_ui", [{"shape": "text", "x": 16, "y": 16, "text": "商", "size": 16, "color": "#7fe07a"}])
icon("door_gold_ui", [{"shape": "circle", "x": 16, "y": 16, "r": 8, "fill": ["#ffe680", "#d09010"], "outline": "#7a5010"}])
icon("door_dazao_ui", [{"shape": "rect", "x": 8, "y": 18, "w": 16, "h": 6, "fill": "#9a9aa8"},
                       {"shape": "rect", "x": 14, "y": 8, "w": 4, "h": 10, "fill": "#8a5a30"}])
for i, col in ((1, "#8fe37a"), (2, "#e0c040"), (3, "#e07040")):
    icon("enemy_level_%d" % i, [{"shape": "star", "x": 8 + 8 * k if i > 1 else 16, "y": 16, "r": 5, "fill": col}
                                for k in range(i)] if i > 1 else [{"shape": "star", "x": 16, "y": 16, "r": 7, "fill": col}])
icon("enemy_level_boss", [{"shape": "circle", "x": 16, "y": 15, "r": 8, "fill": "#e8e0d0"},
                          {"shape": "circle", "x": 13, "y": 14, "r": 2, "fill": "#c0392b"},
                          {"shape": "circle", "x": 19, "y": 14, "r": 2, "fill": "#c0392b"},
                          {"shape": "rect", "x": 12, "y": 21, "w": 8, "h": 4, "fill": "#e8e0d0"}])

# Minimap icons: frame 0 visited, frame 1 not yet.
MINI = {"s_mini_enemy": "#c0392b", "s_mini_start": "#ffd24a", "s_mini_baowu": "#ffb020",
        "s_mini_shenxiang": "#9ad0ff", "s_mini_shop": "#7fe07a", "s_mini_gold": "#ffe680",
        "s_mini_chongzhu": "#ff7a20", "s_mini_boss": "#ff3030"}
for name, col in MINI.items():
    add(name, 60, 60, [
        {"shape": "rrect", "x": 2, "y": 2, "w": 56, "h": 56, "radius": 6, "fill": [col, "#1b1426"], "outline": "#e8e8f0",
         "ow": 2, "frames": [0]},
        {"shape": "rrect", "x": 2, "y": 2, "w": 56, "h": 56, "radius": 6, "fill": ["#5a5a66", "#1b1426"],
         "outline": col, "ow": 3, "frames": [1]},
        {"shape": "circle", "x": 30, "y": 30, "r": 10, "fill": col},
    ], frames=2, xo=0, yo=0)
add("s_mini_map", 32, 32, [
    {"shape": "rrect", "x": 1, "y": 1, "w": 30, "h": 30, "radius": 5, "fill": ["#fbeccb", "#e2c48e"], "outline": "#7a4e2a", "ow": 2},
    {"shape": "rect", "x": 7, "y": 7, "w": 5, "h": 5, "fill": "#7a4e2a"}, {"shape": "rect", "x": 14, "y": 7, "w": 5, "h": 5, "fill": "#7a4e2a"},
    {"shape": "rect", "x": 21, "y": 7, "w": 5, "h": 5, "fill": "#7a4e2a"}, {"shape": "rect", "x": 7, "y": 14, "w": 5, "h": 5, "fill": "#7a4e2a"},
    {"shape": "rect", "x": 14, "y": 14, "w": 5, "h": 5, "fill": "#c0392b"}, {"shape": "rect", "x": 21, "y": 14, "w": 5, "h": 5, "fill": "#7a4e2a"},
    {"shape": "rect", "x": 7, "y": 21, "w": 5, "h": 5, "fill": "#7a4e2a"}, {"shape": "rect", "x": 14, "y": 21, "w": 5, "h": 5, "fill": "#7a4e2a"},
    {"shape": "rect", "x": 21, "y": 21, "w": 5, "h": 5, "fill": "#7a4e2a"},
    {"shape": "rrect", "x": 1, "y": 1, "w": 30, "h": 30, "radius": 5, "outline": "#ffd24a", "ow": 2, "frames": [1]},
], frames=2)
add("s_wall", 8, 8, [{"shape": "rect", "x": 0, "y": 0, "w": 8, "h": 8, "fill": "#000000"}], xo=0, yo=0)

# The levelling arena: a ring of stones in the camp's dusk.
add("key_lianji", ROOM_W, ROOM_H, [
    {"shape": "rect", "x": 0, "y": 0, "w": 272, "h": 280, "fill": ["#2a2140", "#4a3a30"]},
    {"shape": "ellipse", "x": 20, "y": 120, "w": 232, "h": 140, "fill": ["#6a5a40", "#3a2e20"], "outline": "#9a8a60", "ow": 3},
] + [{"shape": "rrect", "x": 24 + 38 * i, "y": 96 + (i % 2) * 8, "w": 16, "h": 30, "radius": 4, "fill": ["#9a9aa8", "#4a4a58"]}
     for i in range(7)] + torch(20) + torch(252))

add("S_ui_treasurebox_timer_mouse", 24, 16, [
    {"shape": "poly", "points": [[2, 2], [22, 8], [2, 14]], "fill": ["#fff3a0", "#ffb020"], "outline": "#5a3a10"}])
add("item_blue", 20, 20, [
    {"shape": "poly", "points": [[10, 1], [19, 8], [10, 19], [1, 8]], "fill": ["#bfe8ff", "#2a70d0"], "outline": "#10306a"},
    {"shape": "poly", "points": [[10, 3], [14, 8], [10, 8]], "fill": "#ffffff", "alpha": 0.7}], frames=4,
    anim={"kind": "pulse", "amount": 0.1})
add("key_effect", 80, 80, [
    {"shape": "circle", "x": 40, "y": 40, "r": 36, "fill": "#fff3a0", "alpha": 0.35},
    {"shape": "star", "x": 40, "y": 40, "r": 30, "n": 8, "fill": ["#ffffff", "#ffd24a"]},
    {"shape": "text", "x": 40, "y": 42, "text": "UP", "size": 20, "font": "num", "color": "#7a4e2a"}],
    frames=30, anim={"kind": "pulse", "amount": 0.3}, speed=0.5)

# Affix icons by affix number: summon, tough, split, brutal, freeze, inspire, explode, flourish,
# invincible, self-heal.
AFFIX = [("enemy_skill_zhaohuan", "召", "#a070e0"), ("enemy_skill_qiangren", "韧", "#9a9aa8"),
         ("enemy_skill_fenlie", "裂", "#7fe07a"), ("enemy_skill_canbao", "暴", "#e04030"),
         ("enemy_skill_bing", "冰", "#7ac8ff"), ("enemy_skill_jili", "励", "#ffb020"),
         ("enemy_skill_baozha", "爆", "#ff7a20"), ("enemy_skill_fansheng", "繁", "#50c070"),
         ("enemy_skill_wudi", "敌", "#ffd24a"), ("enemy_skill_ziyu", "愈", "#ff8ab0")]
for name, glyph, col in AFFIX:
    add(name, 20, 20, [
        {"shape": "rrect", "x": 0.5, "y": 0.5, "w": 19, "h": 19, "radius": 4, "fill": [col, "#1b1426"], "outline": "#1b1426"},
        {"shape": "text", "x": 10, "y": 10, "text": glyph, "size": 13, "color": "#ffffff", "outline": "#1b1426", "ow": 1}])

# The levelling ground's help and the hint keeper's chat bubble.
add("tz_guaiwushuoming", 24, 24, [
    {"shape": "circle", "x": 12, "y": 12, "r": 11, "fill": ["#fbeccb", "#e2c48e"], "outline": "#7a4e2a", "ow": 2},
    {"shape": "text", "x": 12, "y": 12, "text": "?", "size": 16, "font": "num", "color": "#7a4e2a"}])
PAGES = ["怪物词条说明", "召唤 强韧 分裂", "残暴 冰冻 激励", "爆炸 繁盛 无敌 自愈"]
add("tz_guaiwushuoming2", 400, 300, [
    {"shape": "rrect", "x": 2, "y": 2, "w": 396, "h": 296, "radius": 14, "fill": ["#fbeccb", "#e2c48e"], "outline": "#7a4e2a", "ow": 4}]
    + [{"shape": "text", "x": 200, "y": 150, "text": t, "size": 28, "color": "#7a4e2a", "frames": [i]} for i, t in enumerate(PAGES)]
    + [{"shape": "text", "x": 200, "y": 270, "text": "%d/%d" % (i + 1, len(PAGES)), "size": 16, "font": "num", "color": "#7a4e2a", "frames": [i]}
       for i in range(len(PAGES))], frames=len(PAGES))
# Drawn at its speaker with the text 10 right of it and 27 above: the body stands round that point.
add("S_ui_chat_2", 204, 58, [
    {"shape": "rrect", "x": 2, "y": 2, "w": 200, "h": 42, "radius": 12, "fill": "#fbeccb", "outline": "#7a4e2a", "ow": 2},
    {"shape": "poly", "points": [[18, 42], [34, 42], [12, 56]], "fill": "#fbeccb"}], xo=0, yo=34)

table.write()
