#!/usr/bin/env python3
"""Writes assets/shipped.txt: every table and room file the game ships, which the start checks before
anything else, so that an install missing one stops with its name instead of playing without it.
Run it after adding, renaming or removing a table or room file (the art generators' files included);
CI runs it after them and fails when the committed list differs."""
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
OUT = os.path.join(ASSETS, "shipped.txt")
# The folders of tables the game cannot do without, and what a table there is called. Hand-made
# PNGs and recordings are optional art, and stay out.
FOLDERS = {"paths": ".json", "rooms": ".room", "sounds": ".json", "sprites": ".json"}


def main():
    lines = []
    for folder, ext in sorted(FOLDERS.items()):
        for name in sorted(os.listdir(os.path.join(ASSETS, folder))):
            if name.endswith(ext) and os.path.isfile(os.path.join(ASSETS, folder, name)):
                lines.append(folder + "/" + name)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("# Every table and room file the game ships; written by tools/gen_asset_list.py.\n")
        f.write("".join(line + "\n" for line in lines))
    print(OUT, len(lines), "files")


if __name__ == "__main__":
    main()
