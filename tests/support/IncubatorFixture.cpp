/*
 * Builds a small garden out of real managers and recording doubles, then drives it frame by frame
 * for the incubator and egg tests. The constructor wires the services, the status panels and the
 * tables, and registers how each kind of entity is made. Load then starts the rooms, loads the map
 * and opens both rooms, which has to happen before a test presses or summons. The press and summon
 * helpers work through the touch handler and the panel's button, and the waiting helpers advance
 * the engine in steps of 0.1 s. The destructor takes the garden apart while its services still
 * exist.
 */
#include "tests/support/IncubatorFixture.h"

#include "engine/Runtime/Engine.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Button.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Data/LayerDataItem.h"
#include "platform/Managers/MiscManager.h"

namespace test::incubator {

namespace {

// LayerID "7" matches the name of the layer that Load adds, not its GUID "g100"; a marker made
// here therefore belongs to that layer.
VerrinGamePlatform::Data::MapDataItem MarkerAt(const char* guid, const char* symbol, float x, float y) {
    VerrinGamePlatform::Data::MapDataItem item;
    item.GUID = guid;
    item.LayerID = "7";
    item.SymbolID = symbol;
    item.isMarker = true;
    item.XPos = x;
    item.YPos = y;
    item.ZPos = 0.0f;
    item.scaleX = 1.0f;
    item.scaleY = 1.0f;
    return item;
}

}  // namespace

IncubatorFixture::IncubatorFixture() : interfaceRoot(BuildPanelRoot(engine, "EntityStatusIncubator")) {
    time.SetEpoch(1'800'000'000);
    runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    touches = &engine.createObject("touches").addComponent<Quorrel::Groundwell::TouchManager>();
    loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr, nullptr);
    rewardIcons.setUp = [this](VerrinGamePlatform::UI::RewardIconTemplate& icon) { icon.Init(loader); };

    // The incubator uses the layer that came with the root, while the egg and caterpillar panels
    // are built here and start hidden. All three slots are filled before the root is initialised.
    auto* root = interfaceRoot.root;
    root->_entityStatusIncubator = *interfaceRoot.layer;
    eng::SceneObject& eggLayer = root->sceneObject().createChild("EntityStatusEgg");
    eggLayer.addComponent<eng::UiRect>().setSizeDelta({1080, 400});
    eggPanel = &eggLayer.addComponent<VerrinGamePlatform::UI::EntityStatusLayerTemplate>();
    AddPanelRows(eggLayer, *eggPanel);
    eggLayer.setActive(false);
    root->_entityStatusEgg = eggLayer;
    eng::SceneObject& youngLayer = root->sceneObject().createChild("EntityStatusCaterpillarPupa");
    youngLayer.addComponent<eng::UiRect>().setSizeDelta({1080, 400});
    caterpillarPupaPanel = &youngLayer.addComponent<VerrinGamePlatform::UI::EntityStatusLayerTemplate>();
    AddPanelRows(youngLayer, *caterpillarPupaPanel);
    youngLayer.setActive(false);
    root->_entityStatusCaterpillarPupa = youngLayer;
    root->Init(nullptr, nullptr, nullptr, &localisation, nullptr, inventory.get(), &reference, &audio, nullptr,
               &dialogs);
    engine.tick(1.0 / 60.0);
    root->GameSceneLoaded = true;

    // These managers refer to one another, so some are handed over before their own Init has run.
    // That works because only addresses are passed on here; rooms and markers are not started
    // until Load.
    rooms->Init(nullptr, &registry, &expansions, nullptr);
    registry.Init(reference, &rules, rooms.get());
    expansions.Init(rooms.get(), inventory.get(), misc, nullptr);
    forest.Init(registry, *rooms, nullptr);
    markers.Init(registry, *inventory, time, &map.manager, rooms.get(), &expansions, nullptr);
    beds.fixture = this;
    // Each factory runs when the marker manager asks for an entity, and Build reads entityAnimator
    // at that moment. A test that wants another animator must set it before the entity is made, so
    // before Load for the incubator.
    markers.SetKindFactory("TYPE_INCUBATOR", [this]() -> GameEntity* {
        return &Build<IncubatorEntity>(IncubatorEntity::Template(), markers, beds, &forest, &notifications, summons,
                                       &persistence, &loader);
    });
    markers.SetKindFactory("TYPE_EGG", [this]() -> GameEntity* {
        return &Build<EggEntity>(EggEntity::Template(), markers, nullptr);
    });
    markers.SetKindFactory("TYPE_CATERPILLAR", [this]() -> GameEntity* {
        // The caterpillar gets a bare object holding just its entity component, which is enough
        // for Build to find and inject it.
        VerrinGamePlatform::Installers::ObjectTemplate plain{
            "Caterpillar", [](eng::SceneObject& object) { object.addComponent<CaterpillarEntity>(); }};
        return &Build<CaterpillarEntity>(plain, markers, nullptr, *rooms, nullptr);
    });
    // A species the registry knows for eggs made by hand: 001 (Common, Small) waits two minutes.
    for (auto& species : table<VerrinGamePlatform::Data::SpeciesItem>().items) species->stageWait = 2.0f;
    setMisc({{"eggMulti", "1"}});
    // One HC for every started minute.
    VerrinGamePlatform::Data::HurryTierItem tier;
    tier.numIterations = 1000;
    tier.seconds = 60;
    misc.miscDict->hurryTiers = {tier};
    tables.init(reference, &misc, nullptr, &eggBuffs);
    reference.ManualStart();
}

IncubatorFixture::~IncubatorFixture() {
    // This count is shared by the whole process, so it is reset to keep one test's free hurries
    // out of the next.
    Constants::freeEggHurries() = 0;
    // The garden and the interface root go before the services they were given.
    registry.CleanupManager();
    interfaceRoot.root->sceneObject().destroy();
    // Runs one more frame while the fixture's members are still alive, since they are destroyed
    // only after this body ends.
    engine.tick(1.0 / 60.0);
}

// A failed ASSERT returns from Load alone; the calling test carries on unless it checks for the
// failure itself.
void IncubatorFixture::Load() {
    auto start = rooms->ManualStart(VerrinGamePlatform::Managers::RoomManager::GameSymbolLookup());
    ASSERT_TRUE(engine.runUntil([&] { return start.isCompleted(); }, 100, 10.0));
    start.result();
    markers.ManualStart();
    VerrinGamePlatform::Data::GameMapData data;
    VerrinGamePlatform::Data::LayerDataItem layer;
    layer.name = "7";
    layer.GUID = "g100";
    data.LayerData = {layer};
    // Each room repeats the same offsets: the incubator and the moss lie at +1, +1 from their
    // room's marker, and the branches at +2, +3.
    data.MapItemData = {
        MarkerAt("g10", "MapTopLeft", -20.0f, 30.0f), MarkerAt("g1", "RoomMarker", 0.0f, 0.0f),
        MarkerAt("g2", "RoomMarker", 10.0f, 0.0f),    MarkerAt("g3", "Incubator", 1.0f, 1.0f),
        MarkerAt("g4", "Moss", 11.0f, 1.0f),          MarkerAt("g5", "Branch_01", 2.0f, 3.0f),
        MarkerAt("g6", "Branch_01", 12.0f, 3.0f),     MarkerAt("g11", "MapBottomRight", 20.0f, -30.0f),
    };
    // Read once here, so a derived garden must fill extraMarkers before it calls Load.
    data.MapItemData.insert(data.MapItemData.end(), extraMarkers.begin(), extraMarkers.end());
    map.manager.SetMapData(std::move(data));
    auto load = map.manager.LoadMap(eng::CancelToken{});
    ASSERT_TRUE(engine.runUntil([&] { return load.isCompleted(); }, 100, 10.0));
    load.result();
    rooms->SetIncubatorEggSlotID();
    // The messages name the rooms by the GUIDs of their RoomMarker entries above.
    for (const char* room : {"g1", "g2"})
        Post<std::string>::Instance().Broadcast(MessageIDs::OnExpansionOpened, std::string(room));
    ASSERT_NE(Incubator(), nullptr);
    // The incubator starts, restores its flowers and makes its first evaluation.
    Seconds(3.0);
}

// The check comes before each frame, so a condition that already holds costs no time.
bool IncubatorFixture::Until(const std::function<bool()>& check, double seconds) {
    for (double passed = 0.0; passed <= seconds; passed += 0.1) {
        if (check()) return true;
        engine.tick(0.1);
    }
    // Looks once more, because the last frame may have made the condition true after the loop's
    // final check.
    return check();
}

void IncubatorFixture::Seconds(double seconds) {
    // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1.0, which
    // would otherwise run an eleventh frame for Seconds(1.0).
    for (double passed = 0.0; passed + 1e-6 < seconds; passed += 0.1) engine.tick(0.1);
}

IncubatorFixture::IncubatorEntity* IncubatorFixture::Incubator() const {
    const auto list = registry.GetEntitiesOfTypeList(Constants::entityTypes().at("TYPE_INCUBATOR"), false);
    // Null when the registry lists no incubator, or when the first entry is of another class.
    return list.empty() ? nullptr : dynamic_cast<IncubatorEntity*>(list.front());
}

bool IncubatorFixture::AttractPressable() const {
    auto* button = interfaceRoot.panel->interfaceButtons[0].get();
    return button != nullptr && button->sceneObject().activeSelf() && button->Interactable();
}

bool IncubatorFixture::PressAttract() {
    // The touch goes first, as a player's would, and the button is looked at only if the entity
    // accepts it. Load must have made the incubator, since the pointer is used unchecked.
    if (!Incubator()->OnTouchUp({0.0f, 0.0f})) return false;
    auto* button = interfaceRoot.panel->interfaceButtons[0].get();
    if (button == nullptr || !button->sceneObject().activeSelf() || !button->Interactable()) return false;
    // The panel has not slid in yet: its button's listeners run as a press would.
    button->Button()->onClick();
    return true;
}

IncubatorFixture::EggEntity* IncubatorFixture::SummonEgg() {
    if (!PressAttract()) return nullptr;
    if (!Until([this] { return EggInIncubator() != nullptr; }, 15.0)) return nullptr;
    Seconds(0.2);
    // Asks the incubator again after the extra frames instead of keeping an earlier pointer, so
    // the result is what it holds now.
    return EggInIncubator();
}

// Takes the constant's key, such as "TYPE_EGG", and counts the inventory's creature records of
// that type, not the entities in the scene.
std::size_t IncubatorFixture::Saved(const char* key) const {
    std::size_t n = 0;
    for (const auto& record : inventory->GetCreatures()) n += record.entityType == Constants::entityTypes().at(key) ? 1 : 0;
    return n;
}

}  // namespace test::incubator
