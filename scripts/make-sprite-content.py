#!/usr/bin/env python3
# Writes the content pack's generated pictures: one collection-book atlas per set (each species' small,
# large, portrait, caterpillar and pupa sprites), the creature icon atlas, and the packaged "spriteSizes"
# table of the species images. Textures are small single-colour fills; rerun after changing the tables.
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
SETS_PATH = "Assets/Glissom/Sprites/GlissompediaSets"
CREATURE_ICONS = "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/CreaturesPage/CreatureIconsAtlas.spriteatlas"
CREATURES = ["beeflyb", "Icon_BeeFly", "Carpenterbee", "Icon_Carpenterbee", "bumbleBee", "Icon_Bumblebee",
             "Glowbug_Stage1", "Glowbug_Stage3"]
SUFFIXES = ["", "-butterfly", "-portrait", "-caterpillar", "-pupa"]
CELL = 8


def atlas(names, fill):
    return {"texture": {"width": max(1, len(names)) * CELL, "height": CELL, "fill": fill},
            "sprites": [{"name": n, "rect": [i * CELL, 0, CELL, CELL]} for i, n in enumerate(names)]}


def main():
    species = json.load(open(os.path.join(ROOT, "Database", "SpeciesData.json")))["_items"]
    sets = [s["setID"] for s in json.load(open(os.path.join(ROOT, "Database", "SetData.json")))["_items"]]
    catalogue_path = os.path.join(ROOT, "catalogue.json")
    catalogue = json.load(open(catalogue_path))
    assets = [a for a in catalogue["assets"] if "Sprites" not in a.get("labels", [])]
    os.makedirs(os.path.join(ROOT, "Sprites", "GlissompediaSets"), exist_ok=True)
    sizes = {}
    for set_id in sets:
        members = [s["id"] for s in species if s["region"] == set_id]
        names = [m + suffix for m in members for suffix in SUFFIXES]
        path = "Sprites/GlissompediaSets/" + set_id + ".json"
        json.dump(atlas(names, [120, 180, 90, 255]), open(os.path.join(ROOT, path), "w"), indent=1)
        assets.append({"key": SETS_PATH + "/" + set_id + "/" + set_id + ".spriteatlas", "type": "atlas",
                       "path": path, "labels": ["Sprites"]})
        for m in members:
            sizes[SETS_PATH + "/" + set_id + "/" + m + ".png"] = {"Item1": 512, "Item2": 512}
    json.dump(atlas(CREATURES, [230, 200, 60, 255]),
              open(os.path.join(ROOT, "Sprites", "CreatureIcons.json"), "w"), indent=1)
    assets.append({"key": CREATURE_ICONS, "type": "atlas", "path": "Sprites/CreatureIcons.json",
                   "labels": ["Sprites"]})
    json.dump(sizes, open(os.path.join(ROOT, "resources", "spriteSizes.json"), "w"), indent=1)
    catalogue["assets"] = assets
    with open(catalogue_path, "w") as out:
        json.dump(catalogue, out, indent=2)
        out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
