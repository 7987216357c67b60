#!/usr/bin/env python3
# Writes the content pack's generated pictures from the database tables:
#   - one collection-book atlas per set (each species' small, large, portrait, caterpillar and pupa sprites)
#     and the packaged "spriteSizes" table of the species images;
#   - the collection book's sketch atlas (the pictures that fill a set page's empty bottom, of a few
#     shapes, and one picture whose name is no sketch's, which the book leaves out);
#   - the set pages' pictures: the tile backings by rarity, the rarity overlays of undiscovered species,
#     the mini-event set's backing and the social sets' backing;
#   - the mini event's atlas (its items' pictures and its points icons);
#   - the creature icon atlas (the creature sprites and the creature records' icon names), the decoration
#     atlas (each decoration's id and sprite name) and the buff icon atlas (each buff's icon name);
#   - the always-loaded atlases, catalogued under their lookup name with the label "StaticAtlases": the
#     summoning flowers ("AttractionFlowers"), the set and trait symbols ("SetSymbols"), the egg rarity
#     symbols ("EggRaritySymbols") and the level pips ("LevelIndicator");
#   - the always-loaded single sprites, one atlas labelled "StaticSprites" whose sprites are looked up by
#     name (the currencies, creatures, flies, storage resources and egg rarities items show).
# Textures are small single-colour fills. Catalogue entries the script does not make are kept as they
# stand. Rerun after changing the tables; `--check` writes nothing and fails when a file is out of step.
import json
import os
import re
import sys

from content_files import sync

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
SETS_PATH = "Assets/Glissom/Sprites/GlissompediaSets"
CREATURE_ICONS = "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/CreaturesPage/CreatureIconsAtlas.spriteatlas"
DECORATIONS = "Assets/Glissom/Sprites/Decorations/Decorations.spriteatlas"
BUFF_ICONS = "Assets/Glissom/Sprites/GUI/Shared/Icons/buffIcons/BuffIcons.spriteatlas"
SKETCHES = "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/sketches/SketchesAtlas.spriteatlas"
# The sketches: name and pixel size, at 20 pixels a world unit (a 64 x 32 sketch fills a box of 320 x 160).
SET_BACKINGS = "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/setsPage/SetOverviewBackings.spriteatlas"
RARITY_OVERLAY = "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/setsPage/Overlay{0}.png"
EVENT_BACKING = "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/book/Backing_Event.png"
SOCIAL_HUD = "Assets/Glissom/Sprites/GUI/HUD/Social/SocialHUDAtlas.spriteatlas"
MINI_EVENT = "Assets/Glissom/Sprites/GUI/MiniEvent/MiniEventAtlas.spriteatlas"
# The mini event's item pictures (the packs by the loader's names, the fertilisers and wisp items its rewards
# name) and its points icons.
MINI_EVENT_SPRITES = ["SeedBag_Basic_Closed", "SeedBag_Premium_Closed", "fertiliserA", "fertiliserB", "WispNets",
                      "WispBurst", "WispHurryItem", "EventPointsDefault", "EventPointsGarden", "EventPointsCapture"]
SKETCH_SHAPES = [("sketch_wide", 64, 32), ("sketch_tall", 32, 64), ("sketch_square", 48, 48),
                 ("sketch_small", 40, 20), ("frame_corner", 16, 16)]
CREATURES = ["beeflyb", "Icon_BeeFly", "Carpenterbee", "Icon_Carpenterbee", "bumbleBee", "Icon_Bumblebee",
             "Glowbug_Stage1", "Glowbug_Stage3"]
SUFFIXES = ["", "-butterfly", "-portrait", "-caterpillar", "-pupa"]
# The words species records store for rarities, and the single sprites items name (the item rules).
RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary"]
ITEM_SPRITES = ["HC", "SC", "AC", "Ability", "CarpenterBee", "BumbleBee", "GlowBug", "Score", "Question",
                "FrogRays", "FlyFat01", "FlyThin01", "EXPDRESC_A", "EXPDRESC_B", "EXPDRESC_C"]
# The level pips' lock states and the highest level a butterfly reaches (VerrinConstants::butterflyMaxLevel).
LOCK_STATES = ["Locked", "Empty", "Full"]
BUTTERFLY_MAX_LEVEL = 5
SUMMON_FLOWER_TYPES = ["Region", "Rarity", "Size", "Special"]
SET_TYPE_EVENT = 2
SET_TYPE_MINI_EVENT_REWARD = 9
FLOWER_ID = re.compile(r"^(set|rarity|size|setEgg)_(\d{1,2})(?:_|\|)(\d{3})$")
CELL = 8
# Sprites per row of an atlas texture.
ROW = 32
# Folders whose every file the script makes; a catalogue entry there that it no longer makes is dropped.
# The games whose avatars a display name may show, with their picture counts.
FRIEND_AVATAR_GAMES = [("Glissom", 7), ("Corvane", 6), ("wyrmfell", 6), ("Mirabow", 6), ("Kindlewood", 6),
                       ("Wavendel", 6), ("Nocterra", 6), ("Nestory", 7)]
GENERATED_FOLDERS = ["Sprites/GlissompediaSets/", "Sprites/Static/", "Sprites/Book/"]


def atlas(names, fill):
    names = list(dict.fromkeys(n for n in names if n))
    columns = max(1, min(len(names), ROW))
    rows = max(1, (len(names) + ROW - 1) // ROW)
    return {"texture": {"width": columns * CELL, "height": rows * CELL, "fill": fill},
            "sprites": [{"name": n, "rect": [(i % ROW) * CELL, (i // ROW) * CELL, CELL, CELL]}
                        for i, n in enumerate(names)]}


def sketch_atlas():
    """The sketches side by side on one texture, each its own size."""
    sprites, x = [], 0
    for name, width, height in SKETCH_SHAPES:
        sprites.append({"name": name, "rect": [x, 0, width, height], "pixelsPerUnit": 20})
        x += width
    height = max(h for _, _, h in SKETCH_SHAPES)
    return {"texture": {"width": x, "height": height, "fill": [235, 225, 205, 255]}, "sprites": sprites}


def table(name):
    with open(os.path.join(ROOT, "Database", name + ".json")) as f:
        return json.load(f)["_items"]


def strings(value):
    """Every text inside a record value (nested lists and objects included)."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings(item)


def flowers(sets, summoning):
    """(trait type, trait index) of every flower the tables make or name."""
    found = []
    for s in sets:
        special = 2 <= s["setType"] <= 9
        found.append(("setEgg" if special else "set", str(s["traitIndex"])))
    for row in summoning:
        found.append((row["traitType"], str(row["index"])))
    for name in os.listdir(os.path.join(ROOT, "Database")):
        with open(os.path.join(ROOT, "Database", name)) as f:
            for text in strings(json.load(f).get("_items", [])):
                match = FLOWER_ID.match(text.split(":")[0].strip())
                if match:
                    found.append((match.group(1), str(int(match.group(2)))))
    return list(dict.fromkeys(found))


def symbol_prefix(trait_type, trait_index, sets, summoning):
    """The prefix of a flower's symbols, as the game database forms it."""
    if trait_type in ("set", "setEgg"):
        match = [s for s in sets if str(s["traitIndex"]) == trait_index]
        if not match:
            return []
        set_type = match[0]["setType"]
        if set_type == SET_TYPE_EVENT:
            return ["FireFly", "Wisp"]
        if set_type == SET_TYPE_MINI_EVENT_REWARD:
            return ["MiniEvent"]
        return [match[0]["setID"]]
    rows = [r for r in summoning if r["traitType"] == trait_type and str(r["index"]) == trait_index]
    return [rows[0]["flowerName"]] if rows else []


def symbols(prefix):
    return [prefix + "White", prefix + "Brown", prefix + "White_Glow"]


def build():
    """Every generated file's text by its path under content/, and the catalogue entries they need."""
    species = table("SpeciesData")
    sets = table("SetData")
    summoning = table("SummoningData")
    tiers = table("FlowerData")
    files = {}
    entries = []

    def add(path, key, names, fill, labels):
        files[path] = json.dumps(atlas(names, fill), indent=1)
        entries.append({"key": key, "type": "atlas", "path": path, "labels": labels})

    sizes = {}
    for set_id in [s["setID"] for s in sets]:
        members = [s["id"] for s in species if s["region"] == set_id]
        add("Sprites/GlissompediaSets/" + set_id + ".json", SETS_PATH + "/" + set_id + "/" + set_id + ".spriteatlas",
            [m + suffix for m in members for suffix in SUFFIXES], [120, 180, 90, 255], ["Sprites"])
        for m in members:
            sizes[SETS_PATH + "/" + set_id + "/" + m + ".png"] = {"Item1": 512, "Item2": 512}
    files["resources/spriteSizes.json"] = json.dumps(sizes, indent=1)

    files["Sprites/Sketches.json"] = json.dumps(sketch_atlas(), indent=1)
    entries.append({"key": SKETCHES, "type": "atlas", "path": "Sprites/Sketches.json", "labels": ["Sprites"]})

    add("Sprites/Book/SetOverviewBackings.json", SET_BACKINGS,
        ["overview_back_" + r + "_" + n for r in RARITIES for n in ("1", "2")], [200, 190, 160, 255], ["Sprites"])
    add("Sprites/Book/SocialHUD.json", SOCIAL_HUD, ["Backing_Social"], [180, 200, 230, 255], ["Sprites"])
    add("Sprites/MiniEvent.json", MINI_EVENT, MINI_EVENT_SPRITES, [240, 160, 90, 255], ["Sprites"])

    def picture(path, key, fill):
        files[path] = json.dumps({"texture": {"width": CELL, "height": CELL, "fill": fill},
                                  "rect": [0, 0, CELL, CELL]}, indent=1)
        entries.append({"key": key, "type": "sprite", "path": path, "labels": ["Sprites"]})

    for rarity in RARITIES[1:]:
        picture("Sprites/Book/Overlay" + rarity + ".json", RARITY_OVERLAY.format(rarity), [120, 120, 200, 160])
    picture("Sprites/Book/Backing_Event.json", EVENT_BACKING, [210, 170, 220, 255])

    creatures = CREATURES + [n for c in table("CreatureDetailData") for n in (c["spriteName"], c["iconName"])]
    add("Sprites/CreatureIcons.json", CREATURE_ICONS, creatures, [230, 200, 60, 255], ["Sprites"])
    add("Sprites/Decorations/Decorations.json", DECORATIONS,
        [n for d in table("DecorData") for n in (d["id"], d["spriteName"])], [150, 110, 70, 255], ["Sprites"])
    add("Sprites/BuffIcons.json", BUFF_ICONS, [b["iconName"] for b in table("BuffData")], [90, 160, 220, 255],
        ["Sprites"])

    flower_traits = flowers(sets, summoning)
    suffixes = [str(t["symbolSuffix"]) for t in tiers]
    add("Sprites/Static/AttractionFlowers.json", "AttractionFlowers",
        ["Attract_" + t + "_" + i + "_" + s for t, i in flower_traits for s in suffixes], [220, 120, 160, 255],
        ["StaticAtlases"])
    set_symbols = []
    for t, i in flower_traits:
        for prefix in symbol_prefix(t, i, sets, summoning):
            set_symbols += symbols(prefix)
    words = [s["region"] for s in species] + [s["rarity"] for s in species] + [s["size"] for s in species]
    words += [r["traitID"] for r in summoning if r["traitType"] in ("rarity", "size")]
    for word in words:
        set_symbols += symbols(word)
    for kind in SUMMON_FLOWER_TYPES:
        set_symbols += ["QuestionMark" + kind, "QuestionMark" + kind + "_Glow"]
    add("Sprites/Static/SetSymbols.json", "SetSymbols", set_symbols, [200, 200, 200, 255], ["StaticAtlases"])
    add("Sprites/Static/EggRaritySymbols.json", "EggRaritySymbols",
        ["Egg_Rarity_" + s["rarity"].lower() for s in species], [240, 230, 200, 255], ["StaticAtlases"])
    add("Sprites/Static/LevelIndicator.json", "LevelIndicator",
        ["indicator_" + state + "_" + str(level) for state in LOCK_STATES
         for level in range(1, BUTTERFLY_MAX_LEVEL + 1)] + ["indicator_Full", "indicator_Remarkable"],
        [250, 210, 90, 255], ["StaticAtlases"])
    # The display name editor's avatars: each game's backing and its numbered pictures.
    add("Sprites/Static/FriendAvatars.json", "FriendAvatars",
        [game + "_" + name for game, count in FRIEND_AVATAR_GAMES
         for name in ["displayBackground"] + ["%02d" % n for n in range(1, count + 1)]],
        [210, 190, 230, 255], ["StaticAtlases"])
    add("Sprites/Static/StaticSprites.json", "StaticSprites", ITEM_SPRITES + ["egg_" + r for r in RARITIES],
        [250, 250, 250, 255], ["StaticSprites"])

    with open(os.path.join(ROOT, "catalogue.json")) as f:
        catalogue = json.load(f)
    made = {e["key"]: e for e in entries}
    assets = []
    for asset in catalogue["assets"]:
        if asset["key"] in made:
            assets.append(made.pop(asset["key"]))
        elif not any(asset.get("path", "").startswith(folder) for folder in GENERATED_FOLDERS):
            assets.append(asset)
    assets += [e for e in entries if e["key"] in made]
    catalogue["assets"] = assets
    files["catalogue.json"] = json.dumps(catalogue, indent=2) + "\n"
    return files


def main(argv):
    check = "--check" in argv[1:]
    files = build()
    differed = sync(ROOT, files, check)
    # Written when not checking; only a check reports them.
    stale = differed if check else []
    for folder in GENERATED_FOLDERS:
        for name in sorted(os.listdir(os.path.join(ROOT, folder))) if os.path.isdir(os.path.join(ROOT, folder)) else []:
            path = folder + name
            if path not in files:
                if check:
                    stale.append(path)
                else:
                    os.remove(os.path.join(ROOT, path))
    if stale:
        print("Out of step with the database tables (rerun scripts/make-sprite-content.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
