#!/usr/bin/env python3
# Writes the garden's map document (content/Data/MapData/mapData.json, catalogued under the address
# "Assets/Glissom/Data/MapData/mapData.json") and the perch rows of its markers
# (content/Database/PerchData.json), from the layout below, so the two stay in step.
#
# The garden: eight rooms of 7.2 x 7.0 in two rows of four, centred on the origin inside an outer wall;
# the corners "MapTopLeft" and "MapBottomRight" just outside it, so the camera's limits (half the world
# each way from the origin) frame it. Layers: "5" the backdrop, "7" the entities' layer (every marker and
# the art creatures sit on), "8" the effects. Each room has its room marker, its expansion order marker
# ("ExpOrderSet_<set>_<order>", or "ExpOrderSet_mission_1" for the mission room), its expansion block at
# its lower-left corner and the foliage behind it. Set 1 order 1 is the incubator's room, the first a new
# player opens; its incubator comes before its moss, so the incubator's egg slot is the room's first.
#
# The four score-unlocked feature areas each have a layer of their own ("ScoreUnlockLayer_1" the frog's,
# "_2" the mission bird's, "_3" the snail's, "_4" the mini event's), just in front of the entities, holding
# a cover, a fence of "expansionWallMarker" markers round the covered spot (none for the mini event's) and
# the score label that guards it; the mission room's label is its room's. The snail's marker
# ("FyberCreature") stands in the entities' layer on the snail's spot, and the frog's items by its area.
# These come after the rest, so the older items keep their ids.
#
# The document lists items layer by layer, in the layers' order, which is the order the map's authoring
# export writes them in; unturned items carry a rotation of 360 as that export writes them. Colours have
# eight digits. Rerun after changing the layout; `--check` writes nothing and fails when a file is out of
# step.
import json
import os
import sys

from content_files import sync

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
MAP_PATH = "Data/MapData/mapData.json"
MAP_KEY = "Assets/Glissom/Data/MapData/mapData.json"
PERCH_PATH = "Database/PerchData.json"

ROOM_W, ROOM_H = 7.2, 7.0
# Room centres, left to right, top row then bottom row.
ROOMS = [(-10.8, 3.5), (-3.6, 3.5), (3.6, 3.5), (10.8, 3.5),
         (-10.8, -3.5), (-3.6, -3.5), (3.6, -3.5), (10.8, -3.5)]
# The expansion order of each room: set 1 from the incubator's room (5) outwards, then set 2, and the
# mission room opened by the score.
ORDERS = {5: "1_1", 6: "1_2", 1: "1_3", 2: "1_4", 4: "1_5", 7: "1_6", 0: "2_1", 3: "mission_1"}
INCUBATOR_ROOM = 5

# What each room holds beyond its markers of room and expansion: (symbol, dx, dy, marker, extra fields),
# offsets from the room's centre, in map order. A branch sits low enough that its perches stay in its
# room.
ROOM_CONTENT = {
    5: [("Incubator", -1.0, -1.2, True, {}),
        ("Moss", 1.6, -1.8, False, {}),
        ("FlowerSpot", 2.2, 1.4, True, {}),
        ("AttractFlowerSpawn", -2.4, -0.4, True, {}),
        ("AttractFlowerSpawn", -2.4, -2.0, True, {}),
        ("Branch_01", -0.4, 1.0, False, {})],
    6: [("Moss", -1.4, -1.6, False, {}),
        ("Branch_02", 1.0, 1.2, False, {"scaleX": -1.0}),
        ("FlowerSpot", -2.0, 1.6, True, {}),
        ("DecorationMarker", 2.4, -2.2, True, {})],
    1: [("Moss", 1.2, -1.8, False, {}),
        ("Branch_03", -1.2, 1.0, False, {"rotation": 15.0}),
        ("HiddenBugSpawn", 2.6, 2.2, True, {})],
    2: [("Branch_01", 0.8, 1.0, False, {"scaleX": -1.0}),
        ("Moss", -1.6, -1.4, False, {}),
        ("GiftBoxSpawn", 2.2, -2.4, True, {})],
    4: [("Moss", 0.0, -2.0, False, {}),
        ("Branch_02", -1.0, 1.6, False, {}),
        ("PetalSpawn", 2.4, 0.2, True, {})],
    7: [("Branch_03", 0.6, 1.8, False, {"rotation": 345.0}),
        ("FlowerSpot", -2.2, -1.6, True, {}),
        ("DecorationMarker", 2.0, -2.4, True, {})],
    0: [("Moss", 1.8, -1.2, False, {}),
        ("Branch_01", -1.2, 0.8, False, {}),
        ("PerchMarkerBird", 2.4, 2.4, True, {})],
    3: [("BranchMission_01", -0.6, 0.8, False, {}),
        ("CyclicMissionChar", 1.8, -1.4, True, {}),
        ("ScoreLabelMarker", 0.0, -2.6, True, {"layer": "ScoreUnlockLayer_2"})],
}

# The score-unlocked areas: layer number, the covered spot's centre, its fence (none: no fence) and where its
# label stands (none: the label is the room's, above).
AREAS = [
    (1, (-12.5, -5.6), [(-13.0, -6.0), (-12.0, -6.0), (-12.0, -5.2), (-13.0, -5.2)], (-12.5, -5.2)),
    (2, (10.8, 0.9), [(9.6, 0.4), (12.0, 0.4), (12.0, 1.4), (9.6, 1.4)], None),
    (3, (5.5, -5.6), [(5.0, -6.0), (6.0, -6.0), (6.0, -5.2), (5.0, -5.2)], (5.5, -5.2)),
    (4, (-3.6, -5.6), [], (-3.6, -5.2)),
]
SNAIL_SPOT = (5.5, -5.6)
# The mini event's entity ("MiniEventMarker"), in the stump's room between its branch and its flower spot,
# where no tap of the first rooms' play lands on its touch box.
MINI_EVENT_SPOT = (9.2, -3.6)
# The frog's corner, in the entities' layer by its area: the frog ("Frog"), its cage ("FrogFoodArea", an item
# of its own that the cage food hangs under, so not a marker, whose objects are switched off), the cage's two
# resting spots and two spots in the garden where its food turns up ("FrogTreatSpawn").
FROG_ITEMS = [
    ("Frog", -13.6, -5.4, True),
    ("FrogFoodArea", -11.2, -5.9, False),
    ("FrogHangout_Cage_Back", -11.0, -6.2, True),
    ("FrogHangout_Background", -10.6, -5.6, True),
    ("FrogTreatSpawn", -9.6, 1.8, True),
    ("FrogTreatSpawn", 1.6, 2.2, True),
]

# Spots added after the rest, so the older items keep their ids: (room, symbol, dx, dy, marker, extra
# fields). A decoration spot in the incubator's room, the first a new player can uncover, petal spawn
# spots beside the one of room 4, so petals drift from the first rooms on, and a gift slot in the
# incubator's room, so a gift received early has its box in the open garden.
LATER_ROOM_CONTENT = [
    (5, "DecorationMarker", 2.6, -0.2, True, {}),
    (5, "PetalSpawn", 0.4, 2.6, True, {}),
    (6, "PetalSpawn", 0.2, -2.6, True, {}),
    (1, "PetalSpawn", -2.4, -2.4, True, {}),
    (5, "GiftBoxSpawn", 0.6, -2.6, True, {}),
]

# The backdrop: a tiled ground over the whole garden and a tree at the back of every room, tinted.
TREE_TINTS = ["C8E6C9FF", "A5D6A7FF", "DCEDC8FF", "B2DFDBFF", "C5E1A5FF", "E6EE9CFF", "AED581FF", "81C784FF"]

# The perch rows: the perch spots of the branches (moth) and the leaf and pupa spots of the moss, as
# offsets from the marker's centre, with the spot's facing and its priority.
PERCHES = [
    ("Branch_01", "moth", [-2.0, 1.5, 0.0], 1, 0),
    ("Branch_01", "moth", [0.5, 2.2, 0.0], -1, 1),
    ("Branch_01", "moth", [2.4, 1.1, 0.0], 1, 2),
    ("Branch_02", "moth", [-1.6, 1.2, 0.0], 1, 0),
    ("Branch_02", "moth", [1.4, 1.8, 0.0], -1, 1),
    ("Branch_03", "moth", [-1.2, 2.0, 0.0], 1, 0),
    ("Branch_03", "moth", [1.8, 1.0, 0.0], -1, 1),
    ("Moss", "leaf", [-0.8, 0.3, 0.0], 1, 0),
    ("Moss", "leaf", [0.8, 0.3, 0.0], -1, 0),
    ("Moss", "pupa", [0.0, -0.6, 0.0], 1, 0),
]


def r(value):
    # Sums of the layout's tenths, without their float noise.
    return round(value, 4)


class Document:
    def __init__(self):
        self.next_id = 1
        self.layers = []
        self.items = {}

    def guid(self):
        value = "g" + str(self.next_id)
        self.next_id += 1
        return value

    def layer(self, name, z):
        self.layers.append({"ZPos": z, "name": name, "GUID": self.guid()})
        self.items.setdefault(name, [])

    def item(self, layer, symbol, x, y, marker, **fields):
        record = {"ZPos": fields.get("z", 0.0), "YPos": r(y), "scaleY": fields.get("scaleY", 1.0),
                  "rotation": fields.get("rotation", 360.0), "scaleX": fields.get("scaleX", 1.0), "XPos": r(x)}
        if "HexColor" in fields:
            record["HexColor"] = fields["HexColor"]
        record.update({"LayerID": layer, "SymbolID": symbol, "GUID": self.guid(), "isMarker": marker,
                       "isTiled": "tile" in fields,
                       "tileSizeX": fields.get("tile", (0.0, 0.0))[0], "tileSizeY": fields.get("tile", (0.0, 0.0))[1],
                       "materialID": ""})
        self.items.setdefault(layer, []).append(record)

    def json(self):
        items = [i for layer in self.layers for i in self.items[layer["name"]]]
        return {"LayerData": self.layers, "MapItemData": items}


def garden():
    doc = Document()
    doc.layer("5", 20.0)
    doc.layer("7", 0.0)
    doc.layer("8", -10.0)

    half_w, half_h = 2 * ROOM_W, ROOM_H  # the rooms span x -14.4 .. 14.4 and y -7 .. 7
    doc.item("5", "Ground_01", 0.0, 0.0, False, tile=(2 * half_w + 3.2, 2 * half_h + 4.0), HexColor="E8F5E9FF")
    for i, (x, y) in enumerate(ROOMS):
        doc.item("5", "Tree_01", x - 2.6, y + 2.0, False, z=2.0, HexColor=TREE_TINTS[i],
                 scaleX=-1.0 if i % 2 else 1.0)
    for i, (x, y) in enumerate(ROOMS):
        if i != INCUBATOR_ROOM:
            doc.item("5", "BlockFoliage_Behind", x, y, False, z=-1.0, scaleX=1.2, scaleY=1.2)

    doc.item("7", "MapTopLeft", -16.0, 9.0, True)
    doc.item("7", "MapBottomRight", 16.0, -9.0, True)
    # The outer wall, walked point to nearest point: every 3 units round the rectangle x -15 .. 15,
    # y -7.5 .. 7.5, from its top-left corner clockwise.
    points = [(-15.0 + 3 * k, 7.5) for k in range(10)] + [(15.0, 7.5 - 3 * k) for k in range(5)]
    points += [(15.0 - 3 * k, -7.5) for k in range(10)] + [(-15.0, -7.5 + 3 * k) for k in range(5)]
    for x, y in points:
        doc.item("7", "OuterWallMarker", x, y, True)
    # An inner wall round the old stump in the last room.
    for x, y in [(12.0, -5.0), (13.2, -5.0), (13.2, -6.2), (12.0, -6.2)]:
        doc.item("7", "InnerWallMarker_01", x, y, True)

    for i in [INCUBATOR_ROOM] + [k for k in range(len(ROOMS)) if k != INCUBATOR_ROOM]:
        x, y = ROOMS[i]
        doc.item("7", "RoomMarker", x, y, True)
        doc.item("7", "ExpOrderSet_" + ORDERS[i], x + 0.4, y + 0.4, True)
        doc.item("7", "BlockFoliage_01_Active", x - ROOM_W / 2, y - ROOM_H / 2, True)
        for symbol, dx, dy, marker, extra in ROOM_CONTENT[i]:
            fields = {k: v for k, v in extra.items() if k != "layer"}
            doc.item(extra.get("layer", "7"), symbol, x + dx, y + dy, marker, **fields)

    doc.item("8", "SUN", 0.0, 8.0, True)
    for number, _, _, _ in AREAS:
        doc.layer("ScoreUnlockLayer_" + str(number), -1.0)
    for number, (cx, cy), fence, label in AREAS:
        layer = "ScoreUnlockLayer_" + str(number)
        doc.item(layer, "ScoreUnlockCover", cx, cy, False)
        for fx, fy in fence:
            doc.item(layer, "expansionWallMarker", fx, fy, True)
        if label:
            doc.item(layer, "ScoreLabelMarker", label[0], label[1], True)
    doc.item("7", "FyberCreature", SNAIL_SPOT[0], SNAIL_SPOT[1], True)
    for room, symbol, dx, dy, marker, extra in LATER_ROOM_CONTENT:
        x, y = ROOMS[room]
        doc.item("7", symbol, x + dx, y + dy, marker, **extra)
    for symbol, x, y, marker in FROG_ITEMS:
        doc.item("7", symbol, x, y, marker)
    doc.item("7", "MiniEventMarker", MINI_EVENT_SPOT[0], MINI_EVENT_SPOT[1], True)
    return doc.json()


def perch_rows():
    return {"DataValid": True, "_items": [
        {"id": n + 1, "markerID": marker, "slotID": kind, "position": position, "xScale": x_scale,
         "priority": priority}
        for n, (marker, kind, position, x_scale, priority) in enumerate(PERCHES)]}


def catalogue():
    with open(os.path.join(ROOT, "catalogue.json")) as f:
        text = f.read()
    data = json.loads(text)
    if any(a["key"] == MAP_KEY for a in data["assets"]):
        return text
    entry = {"key": MAP_KEY, "type": "text", "path": MAP_PATH, "labels": ["MapData"]}
    at = next((n + 1 for n, a in enumerate(data["assets"]) if a["key"] == "Database_PerchData"),
              len(data["assets"]))
    data["assets"].insert(at, entry)
    return json.dumps(data, indent=2) + "\n"


def main(argv):
    check = "--check" in argv[1:]
    files = {MAP_PATH: json.dumps(garden(), indent=2) + "\n",
             PERCH_PATH: json.dumps(perch_rows(), indent=2) + "\n",
             "catalogue.json": catalogue()}
    stale = sync(ROOT, files, check)
    if check and stale:
        print("Out of step with the map's layout (rerun scripts/make-map-content.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
