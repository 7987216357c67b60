/*
 * Sets up a scene with one pollen flower on a map marker and lets tests compare the live entities
 * with the saved record. Flower and Clumps look in the registry, while SavedFlower and SavedNectar
 * work from the inventory's records. Reload joins the two: it copies the record, clears the live
 * entities and builds the flower again from the copy.
 */
#include "tests/support/PollenFlowerFixture.h"

#include <memory>

#include "engine/UI/UiRect.h"
#include "platform/Data/NectarFlowerItem.h"

namespace test::pollen {

PollenFlowerFixture::PollenFlowerFixture() {
    auto* root = interfaceRoot.root;
    eng::SceneObject& layer = root->sceneObject().createChild("EntityStatusPollenFlower");
    layer.addComponent<eng::UiRect>().setSizeDelta({1080, 400});
    pollenPanel = &layer.addComponent<VerrinGamePlatform::UI::EntityStatusLayerTemplate>();
    AddPanelRows(layer, *pollenPanel);
    layer.setActive(false);
    root->_entityStatusPollenFlower = layer;

    pollenRules->Init(*rooms, registry, localisation, reference, eggBuffs);
    // Shifts of one, two and three minutes, yielding 10, 20 and 30.
    for (int id = 1; id <= 3; ++id) {
        // The cost follows the id too: 5, 10 and 15.
        auto row = std::make_shared<VerrinGamePlatform::Data::NectarFlowerItem>();
        row->id = id;
        row->yeild = id * 10;
        row->time = static_cast<float>(id);
        row->cost = id * 5;
        reference.NectarFlowerData.push_back(row);
    }
    markers.SetKindFactory("TYPE_POLLENFLOWER", [this]() -> GameEntity* {
        // The rules are looked up when the factory runs, not when it is set, so a flower made
        // after Reload gets the new rules object.
        return &Build<PollenFlowerEntity>(PollenFlowerEntity::Template(), markers, nullptr, *pollenRules);
    });
    markers.SetKindFactory(
        "TYPE_POLLEN", [this]() -> GameEntity* { return &Build<PollenEntity>(PollenEntity::Template()); });
    VerrinGamePlatform::Data::MapDataItem spot;
    spot.GUID = "g20";
    spot.LayerID = "7";
    spot.SymbolID = "FlowerSpot";
    spot.isMarker = true;
    spot.XPos = 4.0f;
    spot.YPos = 2.0f;
    spot.scaleX = 1.0f;
    spot.scaleY = 1.0f;
    // The marker's GUID, layer, symbol and position match those given to CreateNewPollenFlower
    // below.
    extraMarkers.push_back(spot);
    Load();
    // As the spot's room trigger makes it when the room is chopped open.
    markers.CreateNewPollenFlower({4.0f, 2.0f, 5.0f}, "FlowerSpot", 0.0f, std::string("7"),
                                  std::string("g20"));
    Seconds(0.5);
}

PollenFlowerFixture::~PollenFlowerFixture() {
    // The clean-up and one last frame run while the fixture's members still exist.
    registry.CleanupManager();
    engine.tick(1.0 / 60.0);
}

PollenFlowerFixture::PollenFlowerEntity* PollenFlowerFixture::Flower() const {
    const auto list = registry.GetEntitiesOfTypeList(Constants::entityTypes().at("TYPE_POLLENFLOWER"), false);
    // Only the first entity is looked at; the result is null when there is none or it is of
    // another class.
    return list.empty() ? nullptr : dynamic_cast<PollenFlowerEntity*>(list.front());
}

std::vector<PollenFlowerFixture::PollenEntity*> PollenFlowerFixture::Clumps() const {
    std::vector<PollenEntity*> out;
    for (auto* entity : registry.GetEntitiesOfTypeList(Constants::entityTypes().at("TYPE_POLLEN"), false))
        if (auto* clump = dynamic_cast<PollenEntity*>(entity)) out.push_back(clump);
    return out;
}

const PollenFlowerFixture::EntityDataItem* PollenFlowerFixture::SavedFlower() const {
    const EntityDataItem* found = nullptr;
    for (const auto& record : inventory->GetCreatures()) {
        if (record.entityType != std::string("hdFlower")) continue;
        // A second record fails the test but does not stop the loop, so the last match is
        // returned.
        EXPECT_EQ(found, nullptr) << "the save holds the flower once";
        found = &record;
    }
    return found;
}

int PollenFlowerFixture::SavedNectar(const EntityDataItem& record) const {
    const int recorded = pollenRules->SimplifyPollenData(
        record.homeRoomID.value_or(""), record.generatedNectar.value_or(std::vector<std::string>{}));
    // A shift still running counts with its whole yield: 10 recorded and 20 due give 30. Shift 0
    // adds nothing.
    const int pending =
        record.shift > 0 ? pollenRules->GetPollenProducedForShift(record.shift, record.currLevel, false) : 0;
    return recorded + pending;
}

PollenFlowerFixture::PollenFlowerEntity* PollenFlowerFixture::Reload() {
    const EntityDataItem* saved = SavedFlower();
    if (saved == nullptr) return nullptr;
    // Copied so that the rebuild does not depend on the inventory's entry after the clean-up.
    EntityDataItem record = *saved;
    // The live flower was built on the current rules object, which is destroyed when the rules are
    // replaced below, so the entities go first.
    for (auto* clump : Clumps()) clump->CleanupWithScene();
    if (auto* flower = Flower()) flower->CleanupWithScene();
    Seconds(0.2);
    // The rules are made afresh with the scene.
    pollenRules = std::make_unique<PollenManager>();
    pollenRules->Init(*rooms, registry, localisation, reference, eggBuffs);
    auto* flower = dynamic_cast<PollenFlowerEntity*>(registry.CreateEntityFromData(record, false));
    Seconds(0.2);
    return flower;
}

}  // namespace test::pollen
