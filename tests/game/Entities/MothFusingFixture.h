#pragma once
// Butterflies in the incubator's small garden (two open rooms; an empty moss egg slot in the second, the
// incubator's own egg slot in the first), made by the marker manager as the game makes them, so each
// record is in the player's creature list and tied to its butterfly. Their movements go to a recorder: a
// test ends a flight when it wants its arrival. Species "001" (Common, Small) and "002" (Uncommon, Large).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Entities/MothEntity.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "tests/support/IncubatorFixture.h"

namespace test::fusing {

// Records each movement request; a test ends one to run its on-finish action.
class RecordingMovement : public VerrinGamePlatform::Entities::IGameEntityMovementController {
public:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using MigrationType = VerrinGamePlatform::Entities::MigrationType;
    struct Migration {
        std::string guid;
        float speed = 0.0f;
        bool interruptible = true;
        std::optional<eng::Vector3> target;
        std::optional<Points> route;
        Action onFinish;
        std::optional<MigrationType> type;
    };
    std::vector<Migration> migrations;
    std::vector<std::string> cancels;

    // The newest migration of the butterfly; null when it has none.
    Migration* Newest(const std::string& guid);
    // Ends the newest migration of the butterfly: its on-finish runs once. False when it has none.
    bool Finish(const std::string& guid);
    std::size_t CountFor(const std::string& guid) const;

    void DragEntity(const std::string&, GameEntity&, float, bool, Action) override {}
    void DragEntityEnded(GameEntity*) override {}
    void MigrateEntity(const std::string& guid, GameEntity&, float speed, bool interruptible, eng::Vector3 target,
                       const std::optional<Points>& routePoints, Action onFinish, bool) override {
        migrations.push_back({guid, speed, interruptible, target, routePoints, std::move(onFinish), std::nullopt});
    }
    void MigrateEntity(const std::string& guid, GameEntity&, float speed, bool interruptible, const Points& routePoints,
                       Action onFinish, MigrationType type) override {
        migrations.push_back({guid, speed, interruptible, std::nullopt, routePoints, std::move(onFinish), type});
    }
    void MigrateEntity(const std::string& guid, GameEntity&, float speed, bool interruptible, eng::Vector3 target,
                       Action onFinish, MigrationType type) override {
        migrations.push_back({guid, speed, interruptible, target, std::nullopt, std::move(onFinish), type});
    }
    void ForceCancelMovement(const std::string& guid, GameEntity&) override { cancels.push_back(guid); }
    bool EntityInOrAwaitingMovement(const std::string&) const override { return false; }
    bool EntityAlreadyInMovement(const std::string&) const override { return false; }
    bool EntityMovementInterruptible(const std::string&) const override { return true; }
    bool MovementInterrupted(const std::string&) const override { return false; }
    int EntityRouteNodes(const std::string&) const override { return 0; }
    int OwnRouteNodes(const GameEntity&) const override { return 0; }
};

class MothFusingFixture : public incubator::IncubatorFixture {
protected:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using MothEntity = Glissom::Entities::MothEntity;
    using EntityDataItem = VerrinGamePlatform::Data::EntityDataItem;

    MothFusingFixture();
    ~MothFusingFixture() override;

    // A new butterfly of the species at the point, started; its record is in the creature list.
    MothEntity& Moth(eng::Vector3 at, const std::string& species = "001", int fuseLevel = 0, int level = 0);
    static std::string GuidOf(const GameEntity& entity) { return entity.data.GUID.value_or(""); }
    // The creature list's record of the GUID; none when the list lacks it.
    std::optional<EntityDataItem> SavedRecord(const std::string& guid) const;
    // Counts of a message with an id payload, and the pairs of a fuse message, from the start.
    int Heard(MessageIDs id) const;
    std::vector<std::pair<std::string, std::string>> fused;

    RecordingMovement moves;

private:
    std::map<MessageIDs, int> _heard;
};

}  // namespace test::fusing
