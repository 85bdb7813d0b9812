#!/usr/bin/env python3
"""Writes assets/sprites/5000_skills.json: the fifteen active skill buttons (the skill-1 icon of their
class with a pressed frame), the channel bar's frame, the dark priest's summoning swirl, bat, bite and
the bat's life bar. The buttons take their faces from the panel icons in 5100_skill_panel.json, so
a button and its panel entry always look alike. Run it again after changing a recipe here."""
import copy, json, math, os

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "assets", "sprites", "5000_skills.json")
ICONS = os.path.join(HERE, "..", "assets", "sprites", "5100_skill_panel.json")
INK = "#2a1a10"

BUTTONS = [("zhanshi_skill", "zhanshi_1"), ("sheshou_skill", "sheshou_1"), ("cike_skill", "cike_1"),
           ("fashi_skill", "fashi_1"), ("mushi_skill", "mushi_1"), ("kuangbao_skill", "kuangbao_1"),
           ("qishi_skill", "qishi_1"), ("hanbin_skill", "hanbin_1"), ("shouliezhe_skill", "shouliezhe_1"),
           ("shuangdao_skill", "shuangdao_1"), ("guijianshi_skill", "xixuegui_1"), ("leidian_skill", "leidian_1"),
           ("huoyan_skill", "huoyan_1"), ("shenmu_skill", "shenmu_1"), ("anmu_skill", "anmu_1")]


def button(name, sid, icon):
    # Top-left origin: the cooldown fan covers the square from the button's position 48 pixels on.
    layers = copy.deepcopy(icon["recipe"]["layers"])
    pressed = [{"shape": "rrect", "x": 1, "y": 1, "w": 30, "h": 30, "radius": 6, "fill": "#000000", "alpha": 0.35,
                "frames": [1]},
               {"shape": "rrect", "x": 2, "y": 2, "w": 28, "h": 28, "radius": 5, "outline": "#fff4c0", "ow": 1.2,
                "frames": [1]}]
    return {"name": "s_" + name, "id": sid, "frames": 2, "w": 32, "h": 32, "xorig": 0, "yorig": 0,
            "box": [0, 0, 32, 32], "recipe": {"layers": layers + pressed}}


def bar_frame(sid):
    # Stretched 1.5 by 2 around (272, 588) it holds the bar from (161, 580) to (381, 595).
    return {"name": "Player_skill_bar", "id": sid, "frames": 1, "w": 150, "h": 10, "xorig": 75, "yorig": 5,
            "recipe": {"layers": [
                {"shape": "rrect", "x": 0, "y": 0, "w": 150, "h": 10, "radius": 4, "fill": ["#3a2a44", "#140e1c"]},
                {"shape": "rrect", "x": 0, "y": 0, "w": 150, "h": 10, "radius": 4, "outline": "#e8c070", "ow": 1.2},
                {"shape": "rrect", "x": 1.2, "y": 1.2, "w": 147.6, "h": 7.6, "radius": 3, "outline": INK,
                 "ow": 0.6}]}}


def swirl(sid):
    layers = []
    n = 10
    for f in range(n):
        t = (f + 1) / n
        a = round(0.95 - 0.55 * t, 3)
        layers += [
            {"shape": "circle", "x": 32, "y": 32, "r": 8 + 20 * t, "fill": "#2a0f3a", "alpha": round(0.5 * (1 - t) + 0.1, 3),
             "frames": [f]},
            {"shape": "arc", "x": 32, "y": 32, "r": 6 + 18 * t, "a0": 40 * f, "a1": 40 * f + 220, "fill": "#b070ff",
             "width": 3, "alpha": a, "frames": [f]},
            {"shape": "arc", "x": 32, "y": 32, "r": 3 + 12 * t, "a0": 40 * f + 180, "a1": 40 * f + 360,
             "fill": "#ff5a8a", "width": 2, "alpha": a, "frames": [f]},
            {"shape": "star", "x": 32, "y": 32, "r": 4 + 6 * t, "r2": 2, "n": 4, "fill": "#f0d8ff", "alpha": a,
             "frames": [f]},
        ]
    return {"name": "anmu_zhaohuan_spawneffect", "id": sid, "frames": n, "w": 64, "h": 64, "xorig": 32, "yorig": 32,
            "speed": 0.5, "recipe": {"layers": layers}}


def bat(sid):
    # Painted large and drawn at 0.3: a dusk-purple bat facing left, wings beating over four frames.
    layers = []
    cx, cy = 100, 72
    for f, lift in enumerate([0, 22, 34, 18]):
        for side in (-1, 1):
            tip = (cx + side * 96, cy - 30 - lift * 0.9)
            mid = (cx + side * 60, cy - 36 - lift * 0.6)
            layers.append({"shape": "poly", "points": [
                [cx + side * 14, cy - 16], [mid[0], mid[1]], [tip[0], tip[1]],
                [cx + side * 86, cy + 8 - lift * 0.5], [cx + side * 66, cy - 2 - lift * 0.3],
                [cx + side * 50, cy + 14 - lift * 0.3], [cx + side * 32, cy + 4], [cx + side * 14, cy + 18]],
                "fill": ["#6a3a9a", "#2a1440"], "outline": "#120a1c", "ow": 3, "frames": [f]})
            layers.append({"shape": "line", "points": [[cx + side * 14, cy - 14], [mid[0], mid[1]], [tip[0], tip[1]]],
                           "fill": "#b890e0", "width": 2.5, "alpha": 0.6, "frames": [f]})
    layers += [
        {"shape": "ellipse", "x": cx - 22, "y": cy - 26, "w": 44, "h": 56, "fill": ["#4a2a6a", "#1e0e2e"],
         "outline": "#120a1c", "ow": 3},
        {"shape": "poly", "points": [[cx - 16, cy - 20], [cx - 12, cy - 44], [cx - 2, cy - 24]], "fill": "#3a1e56",
         "outline": "#120a1c", "ow": 2},
        {"shape": "poly", "points": [[cx + 16, cy - 20], [cx + 12, cy - 44], [cx + 2, cy - 24]], "fill": "#3a1e56",
         "outline": "#120a1c", "ow": 2},
        {"shape": "circle", "x": cx - 9, "y": cy - 8, "r": 5, "fill": "#ff3a3a", "outline": "#ffd0d0", "ow": 1},
        {"shape": "circle", "x": cx + 9, "y": cy - 8, "r": 5, "fill": "#ff3a3a", "outline": "#ffd0d0", "ow": 1},
        {"shape": "poly", "points": [[cx - 7, cy + 6], [cx - 3, cy + 16], [cx, cy + 6]], "fill": "#ffffff"},
        {"shape": "poly", "points": [[cx + 7, cy + 6], [cx + 3, cy + 16], [cx, cy + 6]], "fill": "#ffffff"},
    ]
    return {"name": "anmu_zhaohuan", "id": sid, "frames": 4, "w": 200, "h": 140, "xorig": 100, "yorig": 70,
            "speed": 0.25, "recipe": {"layers": layers}}


def bite(sid):
    # Jaws closing on the target, drawn three times its size.
    layers = []
    n = 6
    for f in range(n):
        gap = 7 - 7 * min(1, f / 3)
        a = 1 if f < 4 else round(1 - (f - 3) / 3, 3)
        for side in (-1, 1):
            y0 = 12 + side * (gap + 1)
            layers.append({"shape": "arc", "x": 12, "y": 12 + side * (gap + 6), "r": 8,
                           "a0": 200 if side < 0 else 20, "a1": 340 if side < 0 else 160, "fill": "#ff5a8a",
                           "width": 2, "alpha": a, "frames": [f]})
            for k in range(3):
                x = 7 + 5 * k
                layers.append({"shape": "poly", "points": [[x - 2, y0 - side * 0], [x + 2, y0], [x, y0 - side * 4]],
                               "fill": "#ffffff", "outline": "#3a1430", "ow": 0.5, "alpha": a, "frames": [f]})
    return {"name": "anmu_zhaohuan_effect", "id": sid, "frames": n, "w": 24, "h": 24, "xorig": 12, "yorig": 12,
            "speed": 0.4, "recipe": {"layers": layers}}


def life_bar(sid):
    # Frame i: i + 1 tenths of the bat's life left.
    layers = [{"shape": "rrect", "x": 0, "y": 0, "w": 70, "h": 8, "radius": 3, "fill": "#140e1c", "alpha": 0.85}]
    for f in range(10):
        layers.append({"shape": "rrect", "x": 1.5, "y": 1.5, "w": 67 * (f + 1) / 10, "h": 5, "radius": 2,
                       "fill": ["#d890ff", "#7a3ab0"], "frames": [f]})
    layers.append({"shape": "rrect", "x": 0, "y": 0, "w": 70, "h": 8, "radius": 3, "outline": "#e8d0ff", "ow": 1})
    return {"name": "enemy_skill_bar5", "id": sid, "frames": 10, "w": 70, "h": 8, "xorig": 0, "yorig": 0,
            "recipe": {"layers": layers}}


def main():
    icons = {e["name"]: e for e in json.load(open(ICONS))}
    out = []
    for i, (name, icon) in enumerate(BUTTONS):
        out.append(button(name, 5000 + i, icons[icon]))
    out.append(bar_frame(5020))
    out.append(swirl(5021))
    out.append(bat(5022))
    out.append(bite(5023))
    out.append(life_bar(5024))
    with open(OUT, "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(e, ensure_ascii=False) for e in out) + "\n]\n")


if __name__ == "__main__":
    main()
