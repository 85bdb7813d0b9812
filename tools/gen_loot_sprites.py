#!/usr/bin/env python3
"""Writes assets/sprites/4100_equipment.json: the five equipment kinds (30 frames each: ten level
bands of three tiers), their tooltip frames, the row and accessory slots, the accessories with their
grade panels and buff icons, the vanish puff and the floor line. Run it again after changing a recipe
here; the JSON is what the game reads."""
import json, os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "4100_equipment.json")
INK = "#2a1a10"

# Metal of each level band, from iron to flame.
BANDS = ["#8a8f98", "#b07a3c", "#b8c4d0", "#5fbf8f", "#e0e6ee", "#4f7be0", "#d04a4a", "#9a5cd0", "#e8c040",
         "#ff8a20"]
# Accent of each tier: plain, blue, purple.
TIERS = ["#e8e8e8", "#3a8cff", "#c070ff"]
WOOD = ["#a0703a", "#5a3818"]


def lighter(c, f=0.45):
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return "#%02x%02x%02x" % tuple(int(v + (255 - v) * f) for v in (r, g, b))


def darker(c, f=0.55):
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return "#%02x%02x%02x" % tuple(int(v * f) for v in (r, g, b))


def on(layers, f):
    for l in layers:
        l["frames"] = [f]
    return layers


def shield(metal, gem):
    return [
        {"shape": "poly", "points": [[5, 5], [27, 5], [27, 16], [16, 29], [5, 16]],
         "fill": [lighter(metal), darker(metal)], "outline": INK, "ow": 1.5},
        {"shape": "poly", "points": [[9, 8], [23, 8], [23, 15], [16, 24], [9, 15]], "fill": metal,
         "outline": lighter(metal, 0.7), "ow": 1},
        {"shape": "circle", "x": 16, "y": 14, "r": 3.2, "fill": gem, "outline": INK, "ow": 1},
    ]


def bow(metal, gem):
    return [
        {"shape": "arc", "x": 13, "y": 16, "r": 12, "a0": -70, "a1": 70, "fill": WOOD[0], "width": 3.5},
        {"shape": "arc", "x": 13, "y": 16, "r": 12, "a0": -70, "a1": 70, "fill": metal, "width": 1.5},
        {"shape": "line", "points": [[17, 5], [17, 27]], "fill": "#f4f0e0", "width": 1},
        {"shape": "line", "points": [[4, 16], [26, 16]], "fill": WOOD[1], "width": 1.5},
        {"shape": "poly", "points": [[25, 13], [30, 16], [25, 19]], "fill": gem, "outline": INK, "ow": 0.8},
    ]


def sword(metal, gem):
    return [
        {"shape": "poly", "points": [[14.5, 3], [17.5, 3], [18.5, 20], [13.5, 20]],
         "fill": [lighter(metal, 0.7), metal], "outline": INK, "ow": 1},
        {"shape": "rect", "x": 8, "y": 20, "w": 16, "h": 3, "fill": darker(metal), "outline": INK, "ow": 0.8},
        {"shape": "rect", "x": 14.5, "y": 23, "w": 3, "h": 5, "fill": WOOD[1]},
        {"shape": "circle", "x": 16, "y": 29, "r": 2.2, "fill": gem, "outline": INK, "ow": 0.8},
    ]


def staff(metal, gem):
    return [
        {"shape": "line", "points": [[9, 29], [21, 9]], "fill": WOOD[0], "width": 3},
        {"shape": "arc", "x": 22, "y": 8, "r": 6, "a0": 200, "a1": 340, "fill": metal, "width": 2},
        {"shape": "circle", "x": 22, "y": 7, "r": 4.5, "fill": [lighter(gem, 0.6), gem], "outline": INK, "ow": 1},
        {"shape": "star", "x": 22, "y": 7, "r": 2, "n": 4, "fill": "#ffffff", "alpha": 0.8},
    ]


def hammer(metal, gem):
    return [
        {"shape": "line", "points": [[16, 29], [16, 11]], "fill": WOOD[0], "width": 3},
        {"shape": "rrect", "x": 5, "y": 3, "w": 22, "h": 10, "radius": 2, "fill": [lighter(metal), darker(metal)],
         "outline": INK, "ow": 1.2},
        {"shape": "rect", "x": 14, "y": 3, "w": 4, "h": 10, "fill": gem, "alpha": 0.9},
    ]


def equipment(name, sid, draw):
    layers = []
    for f in range(30):
        band, tier = f // 3, f % 3
        metal, gem = BANDS[band], TIERS[tier]
        fl = []
        if tier == 2:
            fl.append({"shape": "circle", "x": 16, "y": 16, "r": 15, "fill": gem, "alpha": 0.18})
        fl += draw(metal, gem)
        # Tier pips in the corner: one, two or three.
        for k in range(tier + 1):
            fl.append({"shape": "circle", "x": 28 - 3.5 * k, "y": 29, "r": 1.4, "fill": gem, "outline": INK, "ow": 0.5})
        layers += on(fl, f)
    return {"name": name, "id": sid, "frames": 30, "w": 32, "h": 32, "xorig": 16, "yorig": 16, "box": [5, 5, 27, 27],
            "speed": 0, "recipe": {"layers": layers}}


def tooltip(name, sid, rim, glow):
    layers = [
        {"shape": "rrect", "x": 1, "y": 1, "w": 148, "h": 178, "radius": 8, "fill": ["#2e2438", "#1a1420"],
         "outline": rim, "ow": 3},
        {"shape": "line", "points": [[12, 34], [138, 34]], "fill": rim, "width": 1.5},
    ]
    if glow:
        layers.append({"shape": "rrect", "x": 4, "y": 4, "w": 142, "h": 172, "radius": 6, "outline": glow, "ow": 1.5})
    return {"name": name, "id": sid, "frames": 1, "w": 150, "h": 180, "xorig": 0, "yorig": 180, "speed": 0,
            "recipe": {"layers": layers}}


def slot():
    base = [
        {"shape": "rrect", "x": 1, "y": 1, "w": 38, "h": 38, "radius": 6, "fill": ["#5a4030", "#3a2818"],
         "outline": "#d8b070", "ow": 2},
        {"shape": "rrect", "x": 5, "y": 5, "w": 30, "h": 30, "radius": 4, "fill": "#000000", "alpha": 0.25},
    ]
    layers = list(base)
    kinds = {2: shield, 3: bow, 4: sword, 5: staff, 6: hammer}
    for f, draw in kinds.items():
        for l in draw("#d8c8a8", "#d8c8a8"):
            l = dict(l)
            # The accepted kind as a faint engraving, shifted into the 40-pixel socket.
            for key in ("x",):
                if key in l:
                    l[key] = l[key] + 4
            if "y" in l:
                l["y"] = l["y"] + 4
            if "points" in l:
                l["points"] = [[p[0] + 4, p[1] + 4] for p in l["points"]]
            l["alpha"] = 0.35
            l.pop("outline", None)
            l["frames"] = [f]
            layers.append(l)
    layers.append({"shape": "text", "x": 20, "y": 20, "text": "空", "size": 16, "color": "#d8b070", "frames": [0, 1]})
    return {"name": "s_ui_equip", "id": 4110, "frames": 7, "w": 40, "h": 40, "xorig": 20, "yorig": 20,
            "box": [2, 2, 38, 38], "speed": 0, "recipe": {"layers": layers}}


def accessory_slot():
    return {"name": "s_ui_shipin", "id": 4111, "frames": 2, "w": 40, "h": 40, "xorig": 20, "yorig": 20,
            "box": [2, 2, 38, 38], "speed": 0, "recipe": {"layers": [
                {"shape": "circle", "x": 20, "y": 20, "r": 18.5, "fill": ["#4a3450", "#2a1830"], "outline": "#e0b0ff", "ow": 2},
                {"shape": "arc", "x": 20, "y": 20, "r": 13, "fill": "#e0b0ff", "width": 1, "alpha": 0.5},
                {"shape": "star", "x": 20, "y": 20, "r": 6, "n": 6, "fill": "#e0b0ff", "alpha": 0.35},
                {"shape": "circle", "x": 20, "y": 20, "r": 18, "fill": "#ffffff", "alpha": 0.2, "frames": [1]}]}}


def sprites():
    out = [
        equipment("s_shield", 4100, shield),
        equipment("s_accessorise", 4101, bow),
        equipment("s_glove", 4102, sword),
        equipment("s_hat", 4103, staff),
        equipment("s_cloth", 4104, hammer),
        tooltip("S_ui_equip_show_1", 4105, "#a8a8a8", None),
        tooltip("S_ui_equip_show_2", 4106, "#3a8cff", None),
        tooltip("S_ui_equip_show_3", 4107, "#b070ff", None),
        tooltip("S_ui_equip_show_4", 4108, "#ffd84a", "#fff0a0"),
        {"name": "s_item_effect", "id": 4109, "frames": 6, "w": 40, "h": 40, "xorig": 20, "yorig": 20, "speed": 0.3,
         "recipe": {"layers": [
             {"shape": "circle", "x": 20, "y": 20, "r": 6, "fill": "#ffffff", "alpha": 0.8},
             {"shape": "star", "x": 20, "y": 20, "r": 10, "n": 8, "fill": "#fff0b0", "alpha": 0.6}],
             "anim": {"kind": "pulse", "amount": 0.6}}},
        slot(),
        accessory_slot(),
        {"name": "s_drop_stopper", "id": 4112, "frames": 1, "w": 272, "h": 8, "xorig": 0, "yorig": 0,
         "box": [0, 0, 272, 8], "speed": 0, "recipe": {"layers": [{"shape": "rect", "x": 0, "y": 0, "w": 272, "h": 8,
                                                                     "fill": "#000000", "alpha": 0}]}},
        {"name": "s_equip_ui", "id": 4113, "frames": 2, "w": 120, "h": 40, "xorig": 60, "yorig": 20,
         "box": [0, 0, 120, 40], "speed": 0, "recipe": {"layers": [
             {"shape": "rrect", "x": 1, "y": 1, "w": 118, "h": 38, "radius": 6, "fill": ["#5a4030", "#3a2818"],
              "outline": "#d8b070", "ow": 1.5},
             {"shape": "rrect", "x": 1, "y": 1, "w": 118, "h": 38, "radius": 6, "fill": "#ffffff", "alpha": 0.15,
              "frames": [1]}]}},
    ]
    return out


def acc(name, sid, layers):
    return {"name": name, "id": sid, "frames": 1, "w": 22, "h": 22, "xorig": 11, "yorig": 11, "box": [2, 2, 20, 20],
            "speed": 0, "recipe": {"layers": layers}}


def ring(band, gem, extra):
    return [{"shape": "arc", "x": 11, "y": 13, "r": 6.5, "fill": band, "width": 3},
            {"shape": "arc", "x": 11, "y": 13, "r": 6.5, "fill": lighter(band, 0.5), "width": 1}] + extra


def accessories():
    return [
        acc("mofashu_zhiyu", 4120, [
            {"shape": "rrect", "x": 3, "y": 3, "w": 16, "h": 17, "radius": 2, "fill": ["#5fd08a", "#2a8050"],
             "outline": INK, "ow": 1},
            {"shape": "rect", "x": 3, "y": 3, "w": 3, "h": 17, "fill": "#1e5a38"},
            {"shape": "rect", "x": 10, "y": 7, "w": 4, "h": 10, "fill": "#ffffff"},
            {"shape": "rect", "x": 7, "y": 10, "w": 10, "h": 4, "fill": "#ffffff"}]),
        acc("mofashu_shandian", 4121, [
            {"shape": "rrect", "x": 3, "y": 3, "w": 16, "h": 17, "radius": 2, "fill": ["#6a7cff", "#2a2a90"],
             "outline": INK, "ow": 1},
            {"shape": "rect", "x": 3, "y": 3, "w": 3, "h": 17, "fill": "#1a1a60"},
            {"shape": "poly", "points": [[13, 5], [8, 12], [11, 12], [9, 18], [15, 10], [12, 10]], "fill": "#ffe640",
             "outline": "#806000", "ow": 0.6}]),
        acc("kulou_baoji", 4122, ring("#c0c0c8", "#ffffff", [
            {"shape": "circle", "x": 11, "y": 6.5, "r": 4.5, "fill": "#f4f0e0", "outline": INK, "ow": 0.8},
            {"shape": "circle", "x": 9.3, "y": 6, "r": 1.1, "fill": INK},
            {"shape": "circle", "x": 12.7, "y": 6, "r": 1.1, "fill": INK},
            {"shape": "rect", "x": 9.5, "y": 9, "w": 3, "h": 1.5, "fill": INK}])),
        acc("liliang_gongji", 4123, ring("#e0a030", "#ff3030", [
            {"shape": "poly", "points": [[11, 2], [15, 6], [11, 10], [7, 6]], "fill": ["#ff8080", "#c01010"],
             "outline": INK, "ow": 0.8}])),
        acc("yingyan_gongsu", 4124, ring("#d8d8e0", "#40c060", [
            {"shape": "ellipse", "x": 5, "y": 3, "w": 12, "h": 7, "fill": "#fff8d0", "outline": INK, "ow": 0.8},
            {"shape": "circle", "x": 11, "y": 6.5, "r": 2.3, "fill": "#e0a020"},
            {"shape": "circle", "x": 11, "y": 6.5, "r": 1, "fill": INK}])),
        acc("yanqiufazhang_jingyan", 4125, [
            {"shape": "line", "points": [[6, 20], [14, 9]], "fill": "#8a5a2a", "width": 2.5},
            {"shape": "circle", "x": 14, "y": 7, "r": 5, "fill": "#fff8f0", "outline": INK, "ow": 0.8},
            {"shape": "circle", "x": 15, "y": 7, "r": 2.4, "fill": "#3a90e0"},
            {"shape": "circle", "x": 15, "y": 7, "r": 1, "fill": INK}]),
        acc("xiaochoufama_jinqian", 4126, [
            {"shape": "poly", "points": [[3, 17], [6, 5], [11, 12], [16, 5], [19, 17]], "fill": ["#e04080", "#8020a0"],
             "outline": INK, "ow": 0.8},
            {"shape": "circle", "x": 6, "y": 5, "r": 2, "fill": "#ffd84a"},
            {"shape": "circle", "x": 16, "y": 5, "r": 2, "fill": "#ffd84a"},
            {"shape": "circle", "x": 11, "y": 16, "r": 3.5, "fill": ["#ffe680", "#d09010"], "outline": "#7a5010",
             "ow": 0.8}]),
        # Grade panels: bottom corner at the origin, opening to the right (mirrored to the left).
    ] + [
        {"name": "S_ui_shipin_show%d" % (g + 1), "id": 4127 + g, "frames": 1, "w": 52, "h": 52, "xorig": 0,
         "yorig": 52, "speed": 0, "recipe": {"layers": [
             {"shape": "rrect", "x": 0.5, "y": 0.5, "w": 51, "h": 51, "radius": 4, "fill": ["#3a3046", "#201828"],
              "outline": rim, "ow": 1.5},
             {"shape": "line", "points": [[4, 11], [48, 11]], "fill": rim, "width": 0.8}]}}
        for g, rim in enumerate(["#a8a8a8", "#3a8cff", "#ffb040"])
    ] + [
        {"name": name, "id": sid, "frames": 1, "w": 32, "h": 32, "xorig": 0, "yorig": 0, "box": [0, 0, 32, 32],
         "speed": 0, "recipe": {"layers": [
             {"shape": "rrect", "x": 1, "y": 1, "w": 30, "h": 30, "radius": 6, "fill": [lighter(col, 0.3), darker(col)],
              "outline": INK, "ow": 1.5}] + glyph}}
        for name, sid, col, glyph in [
            ("s_kulou_buff", 4130, "#8a8a98", [
                {"shape": "circle", "x": 16, "y": 14, "r": 8, "fill": "#f4f0e0", "outline": INK, "ow": 1},
                {"shape": "circle", "x": 13, "y": 13, "r": 2, "fill": INK},
                {"shape": "circle", "x": 19, "y": 13, "r": 2, "fill": INK},
                {"shape": "rect", "x": 13, "y": 20, "w": 6, "h": 4, "fill": "#f4f0e0", "outline": INK, "ow": 1}]),
            ("s_yingyan_buff", 4131, "#30a060", [
                {"shape": "poly", "points": [[4, 18], [16, 8], [28, 14], [18, 16], [12, 26]], "fill": "#f0e0b0",
                 "outline": INK, "ow": 1},
                {"shape": "circle", "x": 19, "y": 12, "r": 1.6, "fill": INK}]),
            ("s_liliang_buff", 4132, "#c03030", [
                {"shape": "rrect", "x": 9, "y": 8, "w": 14, "h": 16, "radius": 4, "fill": "#f1d3b0", "outline": INK,
                 "ow": 1},
                {"shape": "line", "points": [[13, 9], [13, 16]], "fill": INK, "width": 1},
                {"shape": "line", "points": [[17, 9], [17, 16]], "fill": INK, "width": 1}]),
        ]
    ]


if __name__ == "__main__":
    with open(OUT, "w") as f:
        json.dump(sprites() + accessories(), f, ensure_ascii=False, indent=None, separators=(",", ":"))
        f.write("\n")
