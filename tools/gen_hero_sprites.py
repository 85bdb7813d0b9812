#!/usr/bin/env python3
"""Writes assets/sprites/1100_heroes_combat.json: the heroes, their swings and impacts, the combat
numbers' badges and pop-ups. The classes (their sprites, colours and lines) come from the game's own class
table in heroes/class_table.cpp. Run it again after changing a recipe here or a class row there; the JSON is
what the game reads."""
import json, math, os, re

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "1100_heroes_combat.json")
INK = "#2a1a10"
SKIN = "#f1d3b0"


def hexc(r, g, b):
    return "#%02x%02x%02x" % (max(0, min(255, int(r))), max(0, min(255, int(g))), max(0, min(255, int(b))))


def shade(c, f):
    r, g, b = c
    if f >= 1:
        return hexc(r + (255 - r) * (f - 1), g + (255 - g) * (f - 1), b + (255 - b) * (f - 1))
    return hexc(r * f, g * f, b * f)


# The classes as the game has them: one row each in the class table, in class-id order.
CLASS_TABLE = os.path.join(os.path.dirname(__file__), "..", "heroes", "class_table.cpp")


class HeroClass:
    """What the art needs of a class row: its number and id name, hero and swing sprites, colour, line."""

    def __init__(self, fields):
        self.key = fields["id"].removeprefix("ClassId::")
        self.line = fields["line"].removeprefix("ClassLine::")
        self.name = fields["sprite"].strip('"').removesuffix("_player")
        self.swing = fields["swing_sprite"].strip('"')
        self.adv = fields["style"] == "2"
        col = int(fields["col"])  # the game's colours are blue, green, red from the high byte down
        self.col = (col & 255, (col >> 8) & 255, (col >> 16) & 255)


def read_classes():
    text = open(CLASS_TABLE, encoding="utf-8").read()
    table = text[text.index("// clang-format off"):text.index("// clang-format on")]
    rows = []
    for row in re.split(r"\n\s*\{(?=\.id = )", table)[1:]:
        fields = dict(re.findall(r'\.(\w+) = ("[^"]*"|\{[^}]*\}|[^,{}]+)', row))
        rows.append(HeroClass({k: v.strip() for k, v in fields.items()}))
    if not rows:
        raise SystemExit("no class rows in " + CLASS_TABLE)
    return rows


CLASSES = read_classes()
ID = {c.key: n for n, c in enumerate(CLASSES)}


class S:
    """Shapes in a unit box scaled by k and moved by (ox, oy)."""

    def __init__(self, k, ox=0, oy=0):
        self.k, self.ox, self.oy, self.layers = k, ox, oy, []

    def p(self, x, y):
        return [round(self.ox + x * self.k, 2), round(self.oy + y * self.k, 2)]

    def add(self, d, **kw):
        d.update(kw)
        self.layers.append(d)

    def poly(self, pts, fill, outline=INK, ow=1.2, **kw):
        self.add({"shape": "poly", "points": [self.p(*q) for q in pts], "fill": fill, "outline": outline,
                  "ow": ow}, **kw)

    def line(self, pts, fill, width=2, **kw):
        self.add({"shape": "line", "points": [self.p(*q) for q in pts], "fill": fill,
                  "width": round(width * self.k, 2)}, **kw)

    def circle(self, x, y, r, fill, outline=INK, ow=1.2, **kw):
        d = {"shape": "circle", "x": self.p(x, y)[0], "y": self.p(x, y)[1], "r": round(r * self.k, 2)}
        if fill:
            d["fill"] = fill
        if outline:
            d["outline"], d["ow"] = outline, ow
        self.add(d, **kw)

    def ellipse(self, x, y, w, h, fill, outline=None, **kw):
        d = {"shape": "ellipse", "x": self.p(x, y)[0], "y": self.p(x, y)[1], "w": round(w * self.k, 2),
             "h": round(h * self.k, 2), "fill": fill}
        if outline:
            d["outline"], d["ow"] = outline, 1.2
        self.add(d, **kw)

    def rrect(self, x, y, w, h, r, fill, outline=INK, **kw):
        self.add({"shape": "rrect", "x": self.p(x, y)[0], "y": self.p(x, y)[1], "w": round(w * self.k, 2),
                  "h": round(h * self.k, 2), "radius": round(r * self.k, 2), "fill": fill, "outline": outline,
                  "ow": 1.2}, **kw)

    def arc(self, x, y, r, a0, a1, fill, width=2, **kw):
        self.add({"shape": "arc", "x": self.p(x, y)[0], "y": self.p(x, y)[1], "r": round(r * self.k, 2),
                  "a0": a0, "a1": a1, "fill": fill, "width": round(width * self.k, 2)}, **kw)

    def star(self, x, y, r, r2, n, fill, outline=None, **kw):
        d = {"shape": "star", "x": self.p(x, y)[0], "y": self.p(x, y)[1], "r": round(r * self.k, 2),
             "r2": round(r2 * self.k, 2), "n": n, "fill": fill}
        if outline:
            d["outline"], d["ow"] = outline, 1
        self.add(d, **kw)


def hero(cid, name, col, adv):
    """A hero facing right, 48 by 60 units; advanced classes are painted larger in a bigger frame."""
    w, h = (58, 62) if adv else (48, 60)
    k = 1.12 if adv else 1.0
    s = S(k, (w - 48 * k) / 2, h - 60 * k)
    light, mid, dark = shade(col, 1.25), shade(col, 1.0), shade(col, 0.55)
    line = CLASSES[cid].line
    s.ellipse(6, 54, 36, 6, "#120e1e", alpha=0.45)
    # legs and boots
    s.rrect(15, 40, 7, 15, 2, "#3b2b3a")
    s.rrect(25, 40, 7, 15, 2, "#3b2b3a")
    # cloak behind (mages and priests wear robes to the ground)
    if line in ("mage", "priest"):
        s.poly([(12, 24), (36, 24), (40, 56), (8, 56)], [mid, dark])
    else:
        s.poly([(13, 24), (35, 24), (37, 44), (11, 44)], [mid, dark])
    s.poly([(14, 25), (34, 25), (31, 36), (17, 36)], [light, mid], outline=None, alpha=0.6)
    # belt
    s.rrect(12, 38, 24, 4, 1, "#5a3a22")
    # head
    s.circle(24, 15, 8.5, SKIN)
    s.circle(27.5, 14, 1.3, INK, outline=None)
    # class headgear and weapon
    if line == "warrior":
        s.poly([(15.5, 13), (24, 4), (32.5, 13), (32.5, 10), (24, 5.5)], [light, dark])
        s.poly([(15.5, 13), (16, 7), (24, 4), (32, 7), (32.5, 13), (30, 11), (18, 11)], [light, dark])
        if cid == ID["kuang_zhanshi"]:  # berserker: horns and a great axe
            s.poly([(16, 8), (9, 0), (12, 9)], "#efe6d2")
            s.poly([(32, 8), (39, 0), (36, 9)], "#efe6d2")
            s.line([(38, 50), (44, 8)], "#6b4424", width=2.6)
            s.poly([(43, 8), (48, 4), (49, 20), (44, 18)], ["#e8e8f0", "#8a8a9a"])
            s.poly([(44, 9), (38, 6), (38, 18), (43.5, 17)], ["#e8e8f0", "#8a8a9a"])
        elif cid == ID["qishi"]:  # knight: plume, lance and tower shield
            s.poly([(23, 4), (30, -3), (33, 2), (26, 6)], "#d8453a")
            s.line([(40, 54), (47, 2)], "#c9b27a", width=2.2)
            s.poly([(45.5, 4), (47.5, -4), (49, 4.5)], "#e8e8f0")
            s.rrect(2, 22, 16, 28, 4, [light, dark])
            s.line([(10, 25), (10, 47)], "#7a1c16", width=2)
            s.line([(4, 33), (16, 33)], "#7a1c16", width=2)
        else:  # warrior: sword and round shield
            s.line([(38, 38), (46, 10)], "#e8e8f0", width=2.6)
            s.line([(35, 34), (41.5, 36.5)], "#8a6a3a", width=2.4)
        if cid != ID["qishi"]:
            s.circle(11, 33, 9, [light, dark])
            s.circle(11, 33, 3.5, "#e8d08a")
    elif line == "archer":
        hood = [(14, 16), (16, 6), (24, 3), (32, 6), (34, 12), (30, 9), (18, 9), (16, 18)]
        s.poly(hood, [light, dark])
        r = 20 if cid == ID["shouliezhe"] else 17
        s.arc(32, 30, r, -65, 65, "#8a5a2a", width=2.8)
        s.line([(32 + r * math.cos(math.radians(65)), 30 - r * math.sin(math.radians(65))),
                (32 + r * math.cos(math.radians(-65)), 30 - r * math.sin(math.radians(-65)))], "#f4f0e6", width=0.8)
        s.line([(26, 30), (50, 30)], "#d8c8a8", width=1.4)
        s.poly([(50, 27.5), (55, 30), (50, 32.5)], "#e8e8f0")
        if cid == ID["hanbingsheshou"]:  # ice archer: a crystal quiver
            s.poly([(6, 18), (10, 12), (14, 18), (10, 30)], ["#e6fbff", "#4ab8e8"])
        elif cid == ID["shouliezhe"]:  # hunter: fang necklace and a hood crest
            s.poly([(20, 24), (24, 30), (28, 24)], "#efe6d2")
            s.poly([(22, 3), (24, -3), (26, 3)], dark)
        else:
            s.rrect(7, 16, 6, 18, 2, "#8a5a2a")
            s.line([(9, 16), (8, 10)], "#f4f0e6", width=1)
            s.line([(11.5, 16), (12.5, 10)], "#f4f0e6", width=1)
    elif line == "assassin":
        s.poly([(15, 13), (16, 6), (24, 3), (32, 6), (33, 13), (30, 17), (18, 17)], [mid, dark])
        s.poly([(18, 12), (31, 12), (30, 15.5), (19, 15.5)], SKIN, outline=None)
        s.circle(27.5, 14, 1.3, INK, outline=None)
        if cid == ID["shuangdaocike"]:  # dual blades, curved
            s.arc(40, 28, 10, -80, 60, "#e8e8f0", width=2.4)
            s.arc(8, 30, 10, 120, 260, "#e8e8f0", width=2.4)
        elif cid == ID["guijianshi"]:  # ghost swordsman: a long spectral blade and wisps
            s.line([(34, 40), (52, 2)], "#bff2ff", width=3)
            s.line([(33, 37), (38, 40)], "#4a4a5a", width=2.4)
            s.circle(8, 12, 4, "#bff2ff", outline=None, alpha=0.5)
            s.circle(5, 22, 2.5, "#bff2ff", outline=None, alpha=0.4)
        else:
            s.line([(36, 36), (44, 26)], "#e8e8f0", width=2.2)
            s.line([(12, 36), (5, 27)], "#e8e8f0", width=2.2)
    elif line == "mage":
        s.poly([(13, 12), (24, -6 if cid else -3), (35, 12)], [light, dark])
        s.line([(12, 12.5), (36, 12.5)], dark, width=2)
        s.line([(40, 56), (40, 10)], "#6b4424", width=2.4)
        if cid == ID["leidianfashi"]:  # lightning
            s.poly([(40, -2), (46, 6), (42, 7), (45, 14), (37, 5), (41, 4.5)], "#f8f06a")
        elif cid == ID["huoyanfashi"]:  # fire
            s.poly([(40, -3), (45, 5), (43.5, 11), (36.5, 11), (35, 5)], ["#ffe36a", "#ff4a2a"], outline="#7a1c16")
        else:
            s.circle(40, 6, 5, ["#ffffff", mid])
    else:  # priest line
        if cid == ID["anmu"]:
            s.poly([(15, 16), (16, 6), (24, 3), (32, 6), (33, 16), (30, 10), (18, 10)], ["#4a2a4a", "#1e121e"])
        else:
            s.arc(24, 4, 8, 0, 360, "#ffe680", width=1.8)
        if cid == ID["shenmu"]:  # holy priest: a mace
            s.line([(38, 44), (42, 14)], "#c9b27a", width=2.4)
            s.star(42.5, 11, 6, 3.5, 6, ["#fff6c0", "#e8b84a"], outline=INK)
        else:  # priest and dark priest: a book
            cover = "#5a2a5a" if cid == ID["anmu"] else "#2a5aa8"
            s.poly([(34, 28), (46, 25), (46, 39), (34, 42)], cover)
            s.poly([(35.5, 29), (44.5, 27), (44.5, 37), (35.5, 39.5)], "#f4ecd8", outline=None)
            if cid == ID["anmu"]:
                s.circle(40, 32, 2.5, "#1e121e", outline=None)
            else:
                s.line([(40, 29.5), (40, 37)], "#e8b84a", width=1.2)
                s.line([(37.5, 32), (42.5, 31.5)], "#e8b84a", width=1.2)
    return {"name": name + "_player", "id": 1100 + cid, "frames": 1, "w": w, "h": h, "xorig": 0, "yorig": 0,
            "box": [0, 0, w, h], "recipe": {"layers": s.layers}}


def swing(cid):
    """Painted near white so that the class colour tints it; each line has its own motion mark."""
    line = CLASSES[cid].line
    s = S(1, 0, 0)
    big = CLASSES[cid].adv
    if line == "warrior":
        r = 26 if big else 22
        s.arc(32, 32, r, -60, 80, "#ffffff", width=7 if cid == ID["kuang_zhanshi"] else 5)
        s.arc(32, 32, r - 6, -40, 60, "#ffffff", width=2, alpha=0.6)
        if cid == ID["qishi"]:
            s.line([(10, 32), (58, 32)], "#ffffff", width=4)
    elif line == "archer":
        s.line([(4, 32), (52, 32)], "#ffffff", width=3)
        s.poly([(52, 26), (62, 32), (52, 38)], "#ffffff", outline=None)
        s.line([(8, 24), (40, 24)], "#ffffff", width=1.5, alpha=0.6)
        s.line([(8, 40), (40, 40)], "#ffffff", width=1.5, alpha=0.6)
        if cid == ID["hanbingsheshou"]:
            s.star(14, 32, 8, 3, 6, "#ffffff", alpha=0.8)
        if cid == ID["shouliezhe"]:
            s.line([(4, 16), (44, 16)], "#ffffff", width=2, alpha=0.8)
            s.poly([(44, 12), (52, 16), (44, 20)], "#ffffff", outline=None, alpha=0.8)
    elif line == "assassin":
        s.line([(10, 50), (54, 14)], "#ffffff", width=4)
        s.line([(10, 14), (54, 50)], "#ffffff", width=4 if cid != ID["cike"] else 2)
        if cid == ID["guijianshi"]:
            s.arc(32, 32, 24, 0, 360, "#ffffff", width=1.5, alpha=0.6)
    elif line == "mage":
        s.circle(32, 32, 12, "#ffffff", outline=None, alpha=0.9)
        s.circle(32, 32, 20, None, outline="#ffffff", ow=2)
        if cid == ID["leidianfashi"]:
            s.poly([(28, 6), (40, 26), (33, 28), (40, 58), (22, 30), (30, 28)], "#ffffff", outline=None)
        if cid == ID["huoyanfashi"]:
            s.star(32, 32, 26, 12, 8, "#ffffff", alpha=0.7)
    else:
        s.line([(32, 8), (32, 56)], "#ffffff", width=6)
        s.line([(14, 26), (50, 26)], "#ffffff", width=6)
        s.circle(32, 26, 22, None, outline="#ffffff", ow=2, alpha=0.7)
        if cid == ID["anmu"]:
            s.circle(32, 26, 8, "#ffffff", outline=None, alpha=0.5)
    return {"name": CLASSES[cid].swing, "id": 1120 + cid, "frames": 1, "w": 64, "h": 64, "xorig": 32, "yorig": 32,
            "recipe": {"layers": s.layers}}


# impact sprite, the class whose colour it takes, look
IMPACTS = [
    ("attack_effect_zhanshi", "zhanshi", "slash"), ("skill_effect_zhanshi", "zhanshi", "bigslash"),
    ("attack_effect_kuangbao", "kuang_zhanshi", "slash"), ("skill_effect_kuangbao", "kuang_zhanshi", "bigslash"),
    ("attack_effect_qishi", "qishi", "thrust"), ("skill_effect_qishi", "qishi", "bigslash"),
    ("attack_effect_sheshou", "sheshou", "pierce"), ("attack_effect_hanbinsheshou", "hanbingsheshou", "frost"),
    ("attack_effect_shouliezhe", "shouliezhe", "pierce"), ("attack_effect_cike", "cike", "cross"),
    ("attack_effect_shuangdao", "shuangdaocike", "cross"), ("skill_effect_shuangdao", "shuangdaocike", "flurry"),
    ("attack_effect_guijianshi", "guijianshi", "cross"), ("skill_effect_guijianshi", "guijianshi", "flurry"),
    ("attack_effect_fashi", "fashi", "burst"), ("skill_effect_fashi", "fashi", "bigburst"),
    ("attack_effect_leidianfashi", "leidianfashi", "bolt"), ("skill_effect_leidianfashi", "leidianfashi", "bigbolt"),
    ("attack_effect_huoyanfashi", "huoyanfashi", "flame"), ("skill_effect_huoyanfashi", "huoyanfashi", "bigflame"),
    ("attack_effect_mushi", "mushi", "glow"), ("skill_effect_mushi", "mushi", "bigglow"),
    ("attack_effect_shenmu", "shenmu", "glow"), ("skill_effect_shenmu", "shenmu", "bigglow"),
    ("attack_effect_anmu", "anmu", "shadow"), ("skill_effect_anmu", "anmu", "shadow"),
]
N_IMPACT = 8


def impact(i, name, key, look):
    col = CLASSES[ID[key]].col
    light, mid, dark = shade(col, 1.4), shade(col, 1.0), shade(col, 0.6)
    s = S(1, 0, 0)
    c = 32
    for f in range(N_IMPACT):
        t = (f + 1) / N_IMPACT
        a = round(1 - 0.8 * t, 3)
        fr = {"frames": [f]}
        if look in ("slash", "bigslash", "thrust"):
            L = (14 + 14 * t) * (1.3 if look == "bigslash" else 1)
            s.line([(c - L, c + L * 0.6), (c + L, c - L * 0.6)], light, width=5 * (1 - t) + 1.5, alpha=a, **fr)
            s.line([(c - L * 0.8, c + L * 0.5), (c + L * 0.8, c - L * 0.5)], "#ffffff", width=1.5, alpha=a, **fr)
            if look == "bigslash":
                s.line([(c - L, c - L * 0.6), (c + L, c + L * 0.6)], mid, width=4 * (1 - t) + 1, alpha=a, **fr)
            if look == "thrust":
                s.circle(c, c, 4 + 10 * t, None, outline=light, ow=2, alpha=a, **fr)
        elif look == "pierce":
            s.star(c, c, 6 + 18 * t, 2 + 4 * t, 4, light, alpha=a, **fr)
            s.circle(c, c, 3 + 4 * t, "#ffffff", outline=None, alpha=a, **fr)
        elif look == "frost":
            s.star(c, c, 8 + 20 * t, 3 + 5 * t, 6, [light, mid], alpha=a, **fr)
            s.circle(c, c, 5 + 14 * t, None, outline="#e6fbff", ow=2, alpha=a, **fr)
        elif look in ("cross", "flurry"):
            L = 8 + 16 * t
            for d in ((0, 0), (6, -4), (-5, 5)) if look == "flurry" else ((0, 0),):
                s.line([(c - L + d[0], c - L + d[1]), (c + L + d[0], c + L + d[1])], light, width=3, alpha=a, **fr)
                s.line([(c - L + d[0], c + L + d[1]), (c + L + d[0], c - L + d[1])], light, width=3, alpha=a, **fr)
        elif look in ("burst", "bigburst"):
            R = (6 + 20 * t) * (1.2 if look == "bigburst" else 1)
            s.circle(c, c, R, [light, mid], outline=None, alpha=a * 0.8, **fr)
            s.circle(c, c, R * 0.5, "#ffffff", outline=None, alpha=a, **fr)
            s.star(c, c, R * 1.2, R * 0.6, 8, light, alpha=a * 0.6, **fr)
        elif look in ("bolt", "bigbolt"):
            sc = 1.2 if look == "bigbolt" else 1
            s.poly([(c - 4 * sc, 2), (c + 8 * sc, c - 2), (c + 1, c), (c + 6 * sc, 62), (c - 8 * sc, c + 2), (c - 1, c)],
                   [light, "#ffffff"], outline=mid, alpha=a, **fr)
            s.circle(c, c, 6 + 12 * t, None, outline=light, ow=2, alpha=a, **fr)
        elif look in ("flame", "bigflame"):
            R = 10 + 14 * t
            s.poly([(c, c - R * 1.5), (c + R * 0.8, c), (c + R * 0.5, c + R * 0.8), (c - R * 0.5, c + R * 0.8),
                    (c - R * 0.8, c)], ["#ffe36a", mid], outline=dark, alpha=a, **fr)
            s.circle(c, c + R * 0.3, R * 0.4, "#fff6c0", outline=None, alpha=a, **fr)
        elif look in ("glow", "bigglow"):
            R = 8 + 14 * t
            s.ellipse(c - R * 1.4, c - R * 0.5, R * 2.8, R, [light, mid], alpha=a * 0.7, **fr)
            s.line([(c, c - R * 0.9), (c, c + R * 0.9)], "#ffffff", width=3, alpha=a, **fr)
            s.line([(c - R * 0.6, c - R * 0.2), (c + R * 0.6, c - R * 0.2)], "#ffffff", width=3, alpha=a, **fr)
        else:  # shadow
            R = 8 + 16 * t
            s.circle(c, c, R, [mid, "#2a1230"], outline=None, alpha=a * 0.8, **fr)
            s.star(c, c, R * 1.1, R * 0.4, 5, "#1e121e", alpha=a * 0.7, **fr)
    return {"name": name, "id": 1140 + i, "frames": N_IMPACT, "w": 64, "h": 64, "xorig": 32, "yorig": 32,
            "speed": 0.5, "recipe": {"layers": s.layers}}


def popup(name, sid, col, glyph, text):
    s = S(1)
    layers = []
    for f in range(8):
        dy = -2 * f
        a = round(1 - f / 10, 3)
        layers.append({"shape": "circle", "x": 24, "y": 22 + dy, "r": 12, "fill": col, "outline": INK, "ow": 1.2,
                       "alpha": a, "frames": [f]})
        layers.append({"shape": "text", "x": 24, "y": 22 + dy, "text": glyph, "size": 14, "color": "#ffffff",
                       "alpha": a, "frames": [f]})
        layers.append({"shape": "text", "x": 24, "y": 42 + dy, "text": text, "size": 11, "color": col,
                       "outline": INK, "ow": 1, "alpha": a, "frames": [f]})
    return {"name": name, "id": sid, "frames": 8, "w": 48, "h": 52, "xorig": 24, "yorig": 40, "speed": 0.25,
            "recipe": {"layers": layers}}


def level_effect():
    layers = []
    for f in range(10):
        t = f / 9
        a = round(1 - 0.7 * t, 3)
        layers.append({"shape": "circle", "x": 32, "y": 40, "r": 8 + 20 * t, "outline": "#ffd84a", "ow": 2,
                       "alpha": a, "frames": [f]})
        layers.append({"shape": "poly", "points": [[32, 30 - 14 * t], [40, 40 - 14 * t], [35, 40 - 14 * t],
                       [35, 50 - 14 * t], [29, 50 - 14 * t], [29, 40 - 14 * t], [24, 40 - 14 * t]],
                       "fill": ["#fff6c0", "#e8a020"], "outline": INK, "ow": 1, "alpha": a, "frames": [f]})
    return {"name": "level_effect", "id": 1180, "frames": 10, "w": 64, "h": 64, "xorig": 32, "yorig": 48,
            "speed": 0.3, "recipe": {"layers": layers}}


def icon(name, sid, layers):
    return {"name": name, "id": sid, "frames": 1, "w": 16, "h": 16, "xorig": 8, "yorig": 8,
            "recipe": {"layers": layers}}


def main():
    out = [hero(cid, c.name, c.col, c.adv) for cid, c in enumerate(CLASSES)]
    out += [swing(cid) for cid in range(len(CLASSES))]
    out += [impact(i, n, c, l) for i, (n, c, l) in enumerate(IMPACTS)]
    out.append(popup("de_buff_jiansu", 1181, "#4ab8e8", "❄", "减速"))
    out.append(popup("de_buff_poison", 1182, "#58b848", "☠", "中毒"))
    out.append(level_effect())
    out.append({"name": "S_text_critical", "id": 1183, "frames": 1, "w": 24, "h": 12, "xorig": 12, "yorig": 12,
                "recipe": {"layers": [
                    {"shape": "star", "x": 12, "y": 6, "r": 6, "r2": 3, "n": 8, "fill": "#ffffff"},
                    {"shape": "text", "x": 12, "y": 6, "text": "暴击", "size": 7, "color": "#ffffff",
                     "outline": "#2a1a10", "ow": 0.6}]}})
    out.append({"name": "s_player_hit_box", "id": 1184, "frames": 1, "w": 16, "h": 16, "xorig": 8, "yorig": 8,
                "recipe": {"layers": [{"shape": "rect", "x": 0, "y": 0, "w": 16, "h": 16, "fill": "#ff00ff",
                                       "alpha": 0.3}]}})
    out.append({"name": "s_skill_fuhuo_icon", "id": 1185, "frames": 1, "w": 32, "h": 32, "xorig": 16, "yorig": 16,
                "recipe": {"layers": [
                    {"shape": "circle", "x": 16, "y": 16, "r": 14, "fill": ["#fff6c0", "#e8a020"],
                     "outline": INK, "ow": 1.5},
                    {"shape": "line", "points": [[16, 8], [16, 25]], "width": 3, "fill": "#7a1c16"},
                    {"shape": "line", "points": [[10, 14], [22, 14]], "width": 3, "fill": "#7a1c16"}]}})
    out.append(icon("UI_icon_enemy_hp", 1186, [
        {"shape": "circle", "x": 5.5, "y": 6, "r": 3.6, "fill": "#e8453a", "outline": INK, "ow": 0.8},
        {"shape": "circle", "x": 10.5, "y": 6, "r": 3.6, "fill": "#e8453a", "outline": INK, "ow": 0.8},
        {"shape": "poly", "points": [[2.2, 7.5], [13.8, 7.5], [8, 14]], "fill": "#e8453a"}]))
    out.append(icon("UI_icon_enemy_attack", 1187, [
        {"shape": "line", "points": [[3, 13], [13, 3]], "width": 2.4, "fill": "#e8e8f0"},
        {"shape": "line", "points": [[3, 9], [7, 13]], "width": 2, "fill": "#8a6a3a"}]))
    out.append(icon("UI_icon_speed", 1188, [
        {"shape": "poly", "points": [[9, 1], [3, 9], [8, 9], [6, 15], [13, 6], [8, 6]], "fill": "#f8e04a",
         "outline": INK, "ow": 0.8}]))
    out.append(icon("UI_icon_critical", 1189, [
        {"shape": "star", "x": 8, "y": 8, "r": 7, "r2": 3, "n": 6, "fill": "#ff8a3a", "outline": INK, "ow": 0.8}]))
    out.append({"name": "s_player_stop", "id": 1190, "frames": 1, "w": 40, "h": 60, "xorig": 40, "yorig": 0,
                "box": [0, 0, 40, 60], "recipe": {"layers": [{"shape": "rect", "x": 0, "y": 0, "w": 40, "h": 60,
                                                             "fill": "#7a4e2a", "alpha": 0.3}]}})
    out.append({"name": "s_skill_wall", "id": 1191, "frames": 1, "w": 20, "h": 64, "xorig": 20, "yorig": 0,
                "box": [0, 0, 20, 64], "recipe": {"layers": [{"shape": "rect", "x": 0, "y": 0, "w": 20, "h": 64,
                                                             "fill": "#7a4e2a", "alpha": 0.3}]}})
    layers = []
    for f in range(8):
        t = (f + 1) / 8
        a = round(1 - 0.8 * t, 3)
        layers.append({"shape": "circle", "x": 32, "y": 32, "r": 6 + 20 * t, "outline": "#bff2ff", "ow": 3,
                       "alpha": a, "frames": [f]})
        layers.append({"shape": "star", "x": 32, "y": 32, "r": 10 + 10 * t, "r2": 4, "n": 4, "fill": "#e8453a",
                       "alpha": a, "frames": [f]})
    out.append({"name": "cike_skill_buff", "id": 1192, "frames": 8, "w": 64, "h": 64, "xorig": 32, "yorig": 32,
                "speed": 0.5, "recipe": {"layers": layers}})
    with open(OUT, "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(e, ensure_ascii=False) for e in out) + "\n]\n")


main()
