"""One sprite table file under assets/sprites/ as the art generators write it: sprites with their
recipes, numbered from the file's first id, one JSON object a line."""
import json
import os


class SpriteTable:
    def __init__(self, file_name, first_id):
        self.out = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", file_name)
        self.first_id = first_id
        self.next_id = first_id
        self.sprites = []

    def add(self, name, w, h, layers, frames=1, xo=None, yo=None, box=None, anim=None, speed=1):
        s = {"name": name, "id": self.next_id, "frames": frames, "w": w, "h": h,
             "xorig": w / 2 if xo is None else xo, "yorig": h / 2 if yo is None else yo}
        self.next_id += 1
        if box:
            s["box"] = box
        if speed != 1:
            s["speed"] = speed
        r = {"layers": layers}
        if anim:
            r["anim"] = anim
        s["recipe"] = r
        self.sprites.append(s)

    def write(self):
        with open(self.out, "w", encoding="utf-8") as f:
            f.write("[\n" + ",\n".join("  " + json.dumps(s, ensure_ascii=False) for s in self.sprites) + "\n]\n")
        print(self.out, len(self.sprites), "sprites, ids", self.first_id, "to", self.next_id - 1)
