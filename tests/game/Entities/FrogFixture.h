#pragma once
// The frog beside its cage in the small garden of the butterflies' fixture: the cage's map item at
// (-4, 1), the frog at the origin (its drop point), cage and world food made through the registry as the
// marker manager's kind would. The frog and its food play their animations on the real entity animator, so
// the eating sequence ends and calls back. Treats pay the flower "rarity_3_010", delicacies "rarity_3_100"
// (the draw's HC range is recorded; a food listed in `empty` pays none); the treat costs 5 HC and the
// delicacy 2.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Entities/FrogEntity.h"
#include "game/Entities/FrogFoodEntity.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/game/Entities/MothMovementFixture.h"

namespace test {

// A creature theming event for the frog while `skin` is set: its skin, day line key and room background.
class FrogTheming : public RecordingCreatureManager {
public:
    std::optional<std::string> skin;
    std::optional<std::string> GetCreatureSkinForEvent(const std::string& type) const override {
        return type == "flowerFrog" ? skin : std::nullopt;
    }
    std::optional<std::string> GetNarrativeKeyForDayOfEvent(const std::string& type) const override {
        return type == "flowerFrog" && skin ? std::optional<std::string>("FROG_DAY_LINE") : std::nullopt;
    }
    std::optional<std::string> GetCreatureRoomThemingForEvent(const std::string& type) const override {
        return type == "flowerFrog" && skin ? std::optional<std::string>("frogRoom_event") : std::nullopt;
    }
};

class FrogFixture : public MothMovementFixture {
protected:
    using FrogEntity = Glissom::Entities::FrogEntity;
    using FrogFoodEntity = Glissom::Entities::FrogFoodEntity;
    using SpawnsListType = VerrinGamePlatform::Managers::SpawnsListType;

    FrogFixture();

    // The entity base with the real entity animator.
    void animated(VerrinGamePlatform::Entities::GameEntity& entity);
    // The frog made with the map, started by one frame; unlocked unless asked otherwise.
    FrogEntity& makeFrog(bool unlocked = true);
    void price(const char* key, const char* name, int value);
    int count(SpawnsListType list, const std::string& id);
    int held(const std::string& id) const { return inventory->GetFlowerCountInInventory(id); }

    eng::Ref<VerrinGamePlatform::Managers::MapItem> cageItem;
    std::vector<std::pair<int, int>> ranges;
    std::set<std::string> empty;
    // The flowers shown, with their wait multipliers.
    std::vector<std::pair<std::string, float>> shows;
    FrogTheming frogTheming;
};

}  // namespace test
