#!/usr/bin/env python3
"""Writes assets/sprites/4200_items.json: the bag items (forging stones, potions, potion skills, cures,
job-change books), the coins and the diamond gem, the item tooltip, the chests of the treasure rooms,
the boss boxes and their glow, and the forge master's two idles. Each item is drawn on a 24-pixel
design grid and painted at the size its scale in the game needs, so that every kind reads at about
the same size in a bag cell. Run it again after changing a recipe here; the JSON is what the game
reads."""
import json, os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "4200_items.json")
INK = "#2a1a10"
LENGTHS = ("x", "y", "w", "h", "r", "r2", "radius", "width", "ow", "size", "dx", "dy")


def scaled(layers, f):
    out = []
    for l in layers:
        l = dict(l)
        for k in LENGTHS:
            if k in l:
                l[k] = round(l[k] * f, 3)
        if "points" in l:
            l["points"] = [[round(px * f, 3), round(py * f, 3)] for px, py in l["points"]]
        if "ow" not in l and "outline" in l:
            l["ow"] = round(f, 3)
        out.append(l)
    return out


def entry(name, sid, size, layers, frames=1, anim=None, grid=24, origin=None, box=None):
    f = size / grid
    w = h = size
    e = {"name": name, "id": sid, "frames": frames, "w": w, "h": h,
         "xorig": origin[0] if origin else w / 2, "yorig": origin[1] if origin else h / 2,
         "box": box if box else [0, 0, w, h], "recipe": {"layers": scaled(layers, f)}}
    if anim:
        e["recipe"]["anim"] = anim
    return e


def stone(light, dark):
    return [
        {"shape": "poly", "points": [[12, 2], [21, 7], [20, 19], [7, 22], [3, 10]], "fill": [light, dark],
         "outline": INK, "ow": 1.2},
        {"shape": "poly", "points": [[12, 2], [13, 11], [3, 10]], "fill": "#ffffff", "alpha": 0.35},
        {"shape": "poly", "points": [[13, 11], [20, 19], [7, 22]], "fill": "#000000", "alpha": 0.2},
        {"shape": "line", "points": [[13, 11], [21, 7]], "fill": "#ffffff", "width": 0.6, "alpha": 0.5},
    ]


def bottle(light, dark, cork="#a0703a", big=False):
    r = 8 if big else 7
    return [
        {"shape": "rect", "x": 9, "y": 1.5, "w": 6, "h": 4, "fill": cork, "outline": INK, "ow": 0.8},
        {"shape": "rrect", "x": 9.5, "y": 5, "w": 5, "h": 5, "radius": 1, "fill": "#d8e8f0",
         "outline": INK, "ow": 0.8, "alpha": 0.9},
        {"shape": "circle", "x": 12, "y": 23 - r, "r": r, "fill": "#d8e8f0", "outline": INK, "ow": 1.2},
        {"shape": "circle", "x": 12, "y": 24 - r, "r": r - 1.6, "fill": [light, dark]},
        {"shape": "circle", "x": 9.5, "y": 20 - r, "r": 1.8, "fill": "#ffffff", "alpha": 0.7},
    ]


def flask(light, dark, mark):
    # A square-shouldered flask with the mark of what it does.
    return [
        {"shape": "rect", "x": 9, "y": 1.5, "w": 6, "h": 4, "fill": "#6a5a4a", "outline": INK, "ow": 0.8},
        {"shape": "poly", "points": [[9.5, 5], [14.5, 5], [14.5, 9], [20, 13], [20, 22], [4, 22], [4, 13],
                                     [9.5, 9]], "fill": "#d8e8f0", "outline": INK, "ow": 1.2},
        {"shape": "poly", "points": [[5.5, 13.5], [18.5, 13.5], [18.5, 20.5], [5.5, 20.5]],
         "fill": [light, dark]},
    ] + mark + [{"shape": "line", "points": [[6, 14], [6, 19]], "fill": "#ffffff", "width": 1, "alpha": 0.6}]


SKULL = [{"shape": "circle", "x": 12, "y": 16, "r": 2.6, "fill": "#f0f0e0"},
         {"shape": "rect", "x": 10.8, "y": 17.5, "w": 2.4, "h": 2, "fill": "#f0f0e0"},
         {"shape": "circle", "x": 11, "y": 16, "r": 0.7, "fill": "#202020"},
         {"shape": "circle", "x": 13, "y": 16, "r": 0.7, "fill": "#202020"}]
FLAKE = [{"shape": "line", "points": [[12, 13.5], [12, 20.5]], "fill": "#ffffff", "width": 1},
         {"shape": "line", "points": [[9, 15], [15, 19]], "fill": "#ffffff", "width": 1},
         {"shape": "line", "points": [[9, 19], [15, 15]], "fill": "#ffffff", "width": 1}]
DROP = [{"shape": "poly", "points": [[12, 13.5], [14.5, 17.5], [12, 20], [9.5, 17.5]], "fill": "#ffffff",
         "alpha": 0.85}]
CROSS = [{"shape": "rect", "x": 11, "y": 14, "w": 2, "h": 6, "fill": "#ffffff"},
         {"shape": "rect", "x": 9, "y": 16, "w": 6, "h": 2, "fill": "#ffffff"}]
STAR = [{"shape": "star", "x": 12, "y": 17, "r": 3.2, "r2": 1.4, "n": 5, "fill": "#ffffff"}]


def book(cover, dark, emblem):
    # Two pictures: the closed book, then a glint across the cover (only the first shows in the bag).
    return [
        {"shape": "rrect", "x": 4, "y": 2.5, "w": 16, "h": 19.5, "radius": 2, "fill": [cover, dark],
         "outline": INK, "ow": 1.2},
        {"shape": "rect", "x": 4, "y": 2.5, "w": 3, "h": 19.5, "fill": "#000000", "alpha": 0.3},
        {"shape": "rect", "x": 18, "y": 3.5, "w": 2, "h": 17.5, "fill": "#fbeccb"},
        {"shape": "rrect", "x": 8.5, "y": 6.5, "w": 8.5, "h": 10, "radius": 1.5, "fill": "#fbeccb",
         "alpha": 0.9},
    ] + emblem + [{"shape": "line", "points": [[8, 20], [17, 4]], "fill": "#ffffff", "width": 1.5,
                   "alpha": 0.6, "frames": [1]}]


E_SHIELD = [{"shape": "poly", "points": [[10, 8], [15.5, 8], [15.5, 12], [12.75, 15.5], [10, 12]],
             "fill": "#8a2010"}]
E_BOW = [{"shape": "arc", "x": 11, "y": 11.5, "r": 4, "a0": -80, "a1": 80, "fill": "#2a6a20", "width": 1.4},
         {"shape": "line", "points": [[11.7, 7.6], [11.7, 15.4]], "fill": "#2a6a20", "width": 0.6}]
E_BLADE = [{"shape": "line", "points": [[10, 15], [15.5, 8]], "fill": "#3a2a6a", "width": 1.4},
           {"shape": "line", "points": [[10, 8], [15.5, 15]], "fill": "#3a2a6a", "width": 1.4}]
E_STAFF = [{"shape": "line", "points": [[11, 15.5], [14, 8.5]], "fill": "#5a3a10", "width": 1.2},
           {"shape": "circle", "x": 14.3, "y": 8.3, "r": 1.6, "fill": "#2a60d0"}]
E_HOLY = [{"shape": "rect", "x": 12, "y": 7.5, "w": 1.6, "h": 8, "fill": "#c08a10"},
          {"shape": "rect", "x": 9.8, "y": 9.6, "w": 6, "h": 1.6, "fill": "#c08a10"}]


def coin(light, dark, rim):
    return [
        {"shape": "circle", "x": 12, "y": 12, "r": 11, "fill": [light, dark], "outline": rim, "ow": 1.5},
        {"shape": "circle", "x": 12, "y": 12, "r": 6.5, "fill": dark, "outline": rim, "ow": 0.8, "alpha": 0.7},
        {"shape": "rect", "x": 10.5, "y": 9, "w": 3, "h": 6, "fill": light, "alpha": 0.9},
        {"shape": "circle", "x": 8, "y": 8, "r": 2, "fill": "#ffffff", "alpha": 0.7},
    ]


GEM = [
    {"shape": "poly", "points": [[6, 3], [18, 3], [22.5, 9], [12, 22], [1.5, 9]], "fill": ["#d8f4ff", "#2a70d0"],
     "outline": "#143c78", "ow": 1.2},
    {"shape": "poly", "points": [[6, 3], [9, 9], [1.5, 9]], "fill": "#ffffff", "alpha": 0.45},
    {"shape": "poly", "points": [[9, 9], [15, 9], [12, 22]], "fill": "#5ab0ff", "alpha": 0.6},
    {"shape": "line", "points": [[1.5, 9], [22.5, 9]], "fill": "#ffffff", "width": 0.8, "alpha": 0.7},
]


def items():
    out = []
    sid = 4200
    # On-screen width is about 36 pixels: painted size = 36 / the kind's scale.
    kinds = [
        ("item_green", 1, stone("#a8f0a0", "#2a8a30"), 1),
        ("item_red", 0.4, stone("#ff9a8a", "#b0201a"), 1),
        ("potion_1", 3.5, bottle("#ff7a7a", "#b01a1a"), 1),
        ("potion_2", 3, bottle("#ff5a9a", "#a0105a", big=True), 1),
        ("enemy_du", 2.5, flask("#9af070", "#3a8a10", SKULL), 1),
        ("enemy_jiansu", 2.5, flask("#9ad8ff", "#2a6ab0", FLAKE), 1),
        ("player_jiebing", 2.5, flask("#ffc070", "#c05a10", DROP), 1),
        ("player_jiedu", 2.5, flask("#f0f0a0", "#8a9a20", CROSS), 1),
        ("player_jieyun", 2.5, flask("#e0a0ff", "#7030b0", STAR), 1),
        ("zhuanzhi_zhanshi", 1.3, book("#d05a3a", "#7a2010", E_SHIELD), 2),
        ("zhuanzhi_sheshou", 1.3, book("#6ac05a", "#2a6a20", E_BOW), 2),
        ("zhuanzhi_cike", 1.3, book("#8a6ad0", "#3a2a6a", E_BLADE), 2),
        ("zhuanzhi_fashi", 1.3, book("#5a90e0", "#1a3a8a", E_STAFF), 2),
        ("zhuanzhi_mushi", 1.3, book("#f0d070", "#a07010", E_HOLY), 2),
    ]
    for name, scale, layers, frames in kinds:
        size = max(8, round(36 / scale))
        out.append(entry(name, sid, size, layers, frames))
        sid += 1
    # Coins at scale 3 (about 24 pixels), the gem at scale 1.
    out.append(entry("s_coin_gold", sid, 8, coin("#ffe680", "#d09010", "#7a5010"), 4,
                     {"kind": "squash", "amount": 0.15}))
    out.append(entry("s_coin_silver", sid + 1, 8, coin("#ffffff", "#9aa0b0", "#4a5060"), 4,
                     {"kind": "squash", "amount": 0.15}))
    out.append(entry("s_coin_copper", sid + 2, 8, coin("#f0b080", "#a05a20", "#5a2a10"), 4,
                     {"kind": "squash", "amount": 0.15}))
    out.append(entry("s_i_blue", sid + 3, 22, GEM, 2, {"kind": "flash", "amount": 0.35}))
    # The tooltip panel, drawn at twice its size: parchment with a dark rim, its left edge the origin.
    out.append({"name": "S_ui_item_show", "id": sid + 4, "frames": 1, "w": 110, "h": 40, "xorig": 0,
                "yorig": 0, "box": [0, 0, 110, 40], "recipe": {"layers": [
                    {"shape": "rrect", "x": 0.5, "y": 0.5, "w": 109, "h": 39, "radius": 4,
                     "fill": ["#3a2a20", "#1a1210"], "outline": "#c8a060", "ow": 1},
                    {"shape": "rrect", "x": 2.5, "y": 2.5, "w": 105, "h": 35, "radius": 3,
                     "outline": "#6a4a30", "ow": 0.5}]}})
    return out


WOOD = ["#b07838", "#6a4018"]


def chest_body(wood, band):
    return [
        {"shape": "ellipse", "x": 4, "y": 40, "w": 48, "h": 8, "fill": "#000000", "alpha": 0.3},
        {"shape": "rrect", "x": 6, "y": 22, "w": 44, "h": 22, "radius": 3, "fill": wood, "outline": INK, "ow": 1.5},
        {"shape": "poly", "points": [[6, 24], [9, 10], [47, 10], [50, 24]], "fill": wood, "outline": INK,
         "ow": 1.5},
        {"shape": "rect", "x": 6, "y": 21, "w": 44, "h": 4, "fill": band},
        {"shape": "rect", "x": 14, "y": 10, "w": 4, "h": 34, "fill": band},
        {"shape": "rect", "x": 38, "y": 10, "w": 4, "h": 34, "fill": band},
        {"shape": "rrect", "x": 24, "y": 20, "w": 8, "h": 9, "radius": 2, "fill": "#f0d070", "outline": INK,
         "ow": 1},
    ]


def badge(layers):
    # The kind's mark on a round plate over the lid.
    return [{"shape": "circle", "x": 28, "y": 34, "r": 8, "fill": "#fbeccb", "outline": INK, "ow": 1}] + layers


MARKS = {
    "chest_cloth": [{"shape": "poly", "points": [[25, 28], [31, 28], [31, 37], [28, 41], [25, 37]],
                     "fill": "#8a5a30"}],
    "chest_glove": [{"shape": "line", "points": [[24, 40], [32, 28]], "fill": "#6a7080", "width": 2}],
    "chest_hat": [{"shape": "line", "points": [[25, 40], [30, 29]], "fill": "#5a3a10", "width": 1.5},
                  {"shape": "circle", "x": 30.5, "y": 29, "r": 2.2, "fill": "#2a60d0"}],
    "chest_shield": [{"shape": "poly", "points": [[24, 29], [32, 29], [32, 34], [28, 40], [24, 34]],
                      "fill": "#8a2010"}],
    "chest_accessorise": [{"shape": "arc", "x": 26, "y": 34, "r": 5.5, "a0": -80, "a1": 80, "fill": "#2a6a20",
                           "width": 1.6}],
    "chest_potion": [{"shape": "circle", "x": 28, "y": 36, "r": 4, "fill": "#e04a6a"},
                     {"shape": "rect", "x": 26.5, "y": 28.5, "w": 3, "h": 4, "fill": "#d8e8f0"}],
    "chest_zhuanzhi": [{"shape": "rect", "x": 24, "y": 29, "w": 8, "h": 10, "fill": "#7a2010"},
                       {"shape": "rect", "x": 30, "y": 30, "w": 1.5, "h": 8, "fill": "#fbeccb"}],
    "chest_diamond": [{"shape": "poly", "points": [[24, 31], [32, 31], [34, 33.5], [28, 40], [22, 33.5]],
                       "fill": "#5ab0ff", "outline": "#143c78", "ow": 0.8}],
    "chest_gold": [{"shape": "circle", "x": 28, "y": 34, "r": 5, "fill": "#f7c23a", "outline": "#7a5010",
                    "ow": 1}],
    "chest_buff": [{"shape": "poly", "points": [[28, 28], [33, 32], [32, 39], [25, 40], [23, 33]],
                    "fill": "#4ab050", "outline": INK, "ow": 0.8}],
}
BANDS_BY_KIND = {"chest_gold": "#e8c040", "chest_diamond": "#8ac0ff", "chest_zhuanzhi": "#c070ff"}


def chests():
    out = []
    sid = 4230
    for name, mark in MARKS.items():
        band = BANDS_BY_KIND.get(name, "#8a8a98")
        out.append({"name": name, "id": sid, "frames": 1, "w": 56, "h": 48, "xorig": 28, "yorig": 44,
                    "box": [6, 10, 50, 44], "recipe": {"layers": chest_body([WOOD[0], WOOD[1]], band) + badge(mark)}})
        sid += 1
    return out


def boss_boxes():
    # Six pictures: closed, the lid lifting and light pouring out; played once when the box opens.
    out = []
    looks = [("s_boss_box1", ["#c08040", "#7a4a20"], "#8a8a98"), ("s_boss_box2", ["#7a90b0", "#3a4a70"], "#d8d8e0"),
             ("s_boss_box3", ["#e0b040", "#8a5a10"], "#fff0a0")]
    for n, (name, wood, band) in enumerate(looks):
        layers = [{"shape": "ellipse", "x": 4, "y": 42, "w": 48, "h": 8, "fill": "#000000", "alpha": 0.3},
                  {"shape": "rrect", "x": 6, "y": 24, "w": 44, "h": 22, "radius": 3, "fill": wood, "outline": INK,
                   "ow": 1.5},
                  {"shape": "rect", "x": 14, "y": 24, "w": 4, "h": 22, "fill": band},
                  {"shape": "rect", "x": 38, "y": 24, "w": 4, "h": 22, "fill": band}]
        for f in range(6):
            lift = 3 * f
            layers.append({"shape": "poly", "points": [[10, 18 - lift], [46, 18 - lift], [28, 4 - lift]],
                           "fill": "#fff4b0", "alpha": 0.15 * f, "frames": [f]})
            layers.append({"shape": "poly", "points": [[6, 26 - lift], [9, 12 - lift], [47, 12 - lift], [50, 26 - lift]],
                           "fill": wood, "outline": INK, "ow": 1.5, "frames": [f]})
            layers.append({"shape": "rect", "x": 6, "y": 23 - lift, "w": 44, "h": 4, "fill": band, "frames": [f]})
        layers.append({"shape": "rrect", "x": 24, "y": 22, "w": 8, "h": 9, "radius": 2, "fill": "#f0d070",
                       "outline": INK, "ow": 1})
        out.append({"name": name, "id": 4245 + n, "frames": 6, "w": 56, "h": 56, "xorig": 28, "yorig": 50,
                    "box": [6, 8, 50, 48], "speed": 0.25, "recipe": {"layers": layers}})
    # The glow over a boss box: a soft ring breathing through its 41 pictures.
    out.append({"name": "tresure_ef", "id": 4248, "frames": 41, "w": 64, "h": 64, "xorig": 32, "yorig": 32,
                "box": [0, 0, 64, 64], "recipe": {"layers": [
                    {"shape": "circle", "x": 32, "y": 32, "r": 30, "fill": "#ffffff", "alpha": 0.18},
                    {"shape": "circle", "x": 32, "y": 32, "r": 22, "fill": "#ffffff", "alpha": 0.25},
                    {"shape": "star", "x": 32, "y": 32, "r": 30, "r2": 8, "n": 8, "fill": "#ffffff", "alpha": 0.35,
                     "rot": 2.2}], "anim": {"kind": "pulse", "amount": 0.12}}})
    return out


def hub_figures():
    out = []
    here = os.path.dirname(__file__)
    hub = json.load(open(os.path.join(here, "..", "assets", "sprites", "100_hub.json"), encoding="utf-8"))
    npc = next(e for e in hub if e["name"] == "npc_1")
    # The forge master's two idles: a slow breath, then a short hammer swing.
    for n, (name, anim, frames) in enumerate([("tzbg5_1", {"kind": "bob", "amount": 1}, 4),
                                               ("tzbg5_2", {"kind": "swing", "amount": 6}, 4)]):
        e = dict(npc)
        e["name"], e["id"], e["frames"] = name, 4250 + n, frames
        e["recipe"] = {"layers": npc["recipe"]["layers"], "anim": anim}
        out.append(e)
    # A shop shelf: frame 0 at rest, frame 1 lit while the pointer is on it.
    layers = [{"shape": "rrect", "x": 2, "y": 26, "w": 52, "h": 12, "radius": 2, "fill": ["#b07838", "#6a4018"],
               "outline": INK, "ow": 1.5},
              {"shape": "ellipse", "x": 8, "y": 20, "w": 40, "h": 10, "fill": "#fbeccb", "alpha": 0.5},
              {"shape": "rrect", "x": 1, "y": 25, "w": 54, "h": 14, "radius": 3, "outline": "#ffe080", "ow": 2,
               "frames": [1]}]
    out.append({"name": "s_shelf", "id": 4252, "frames": 2, "w": 56, "h": 40, "xorig": 28, "yorig": 28,
                "box": [0, 0, 56, 40], "recipe": {"layers": layers}})
    return out


def main():
    sprites = items() + chests() + boss_boxes() + hub_figures()
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(json.dumps(s, ensure_ascii=False) for s in sprites) + "\n]\n")


if __name__ == "__main__":
    main()
