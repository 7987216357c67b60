#pragma once
// Butterflies in a small garden: the entity fixture's collaborators, a real room manager and registry,
// a recorder of the movement requests (a test ends a flight by hand with `arrive`) and of the animation
// commands (the last one is the current action). The rooms, laid out along x:
//   "g1" at (0, 0): moth slots "g11" at (2, 1) and "g12" at (-3, 2), the second facing left; the mission
//        perch "g15" at (0, -3);
//   "g2" at (20, 0): moth slot "g21" at (21, 0);
//   "g3" at (40, 0), closed: moth slot "g31" at (41, 0).
// Species "S1" is Medium, "S2" Small, "S3" Large; each waits 2 minutes at every level. The game's load
// sequence is 1, so butterflies run their frame step on every frame of 0.02 s.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Entities/MothEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Data/PerchItem.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/FakeDatabaseTable.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/MapFixture.h"

namespace test {

// The animator's calls as commands; the newest command is the current action at its speed.
class MothAnimatorRecorder : public VerrinGamePlatform::Entities::IGameEntityAnimator {
public:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using Command = VerrinGamePlatform::Animation::AnimationCommand;
    std::vector<Command> commands;
    float progress = 0.0f;

    void InitAnimator(GameEntity& entity, const std::optional<std::string>& name,
                      eng::SceneObject* container) override {
        if (name) entity.SetupAnimator(*name, container);
    }
    void SwitchSkin(GameEntity&, const std::string&, const std::optional<std::string>&) override {}
    void PlayAnimation(GameEntity&, const std::string&, int, bool, float, float, int, Action,
                       const std::optional<std::string>&, std::optional<float>) override {}
    void RunAnimationCommand(const Command& command) override { commands.push_back(command); }
    void RunAnimationCommandSequence(std::vector<Command> sequence) override {
        for (Command& command : sequence) commands.push_back(std::move(command));
    }
    void StopTrackAnimationsSkeletal(GameEntity&, int) override {}
    // A speed change is the current command's, counted apart from the plays.
    void SetAnimationSpeed(GameEntity&, float speed) override {
        ++speedChanges;
        if (!commands.empty()) commands.back()._animationSpeed = speed;
    }
    int speedChanges = 0;
    std::string GetAnimationCurrentName(const GameEntity&, int) const override {
        return commands.empty() ? std::string() : commands.back()._actionName;
    }
    float GetAnimationCurrentProgress(const GameEntity&) const override { return progress; }
    std::optional<float> TryGetInterruptProgress(const GameEntity&, const std::string&) const override {
        return std::nullopt;
    }
    float GetAnimationCurrenSpeed(const GameEntity&) const override {
        return commands.empty() ? 0.0f : commands.back()._animationSpeed;
    }
    float GetAnimationLength(const GameEntity&, const std::string&) const override { return 1; }
    void SetAnimationAlpha(GameEntity&, float) override {}
    void SetAnimationColor(GameEntity&, eng::Color) override {}
};

// The movement requests, newest last. A migration holds two route nodes until `arrive` ends it.
class MothMovementRecorder : public VerrinGamePlatform::Entities::IGameEntityMovementController {
public:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using MigrationType = VerrinGamePlatform::Entities::MigrationType;
    struct Migration {
        std::string guid;
        float speed = 0;
        eng::Vector3 target;
        std::optional<Points> routePoints;
        Action onFinish;
    };
    std::vector<Migration> migrations;
    std::map<std::string, int> nodes;
    std::vector<std::string> cancelled;

    void DragEntity(const std::string&, GameEntity&, float, bool, Action) override {}
    void DragEntityEnded(GameEntity*) override {}
    void MigrateEntity(const std::string& guid, GameEntity&, float speed, bool, eng::Vector3 target,
                       const std::optional<Points>& routePoints, Action onFinish, bool) override {
        migrations.push_back({guid, speed, target, routePoints, std::move(onFinish)});
        nodes[guid] = 2;
    }
    // A route's migration, recorded as one to its last point along the route.
    void MigrateEntity(const std::string& guid, GameEntity&, float speed, bool, const Points& route,
                       Action onFinish, MigrationType) override {
        migrations.push_back(
            {guid, speed, route.empty() ? eng::Vector3{} : route.back(), route, std::move(onFinish)});
        nodes[guid] = 2;
    }
    void MigrateEntity(const std::string&, GameEntity&, float, bool, eng::Vector3, Action,
                       MigrationType) override {}
    void ForceCancelMovement(const std::string& guid, GameEntity&) override {
        cancelled.push_back(guid);
        nodes[guid] = 0;
    }
    bool EntityInOrAwaitingMovement(const std::string& guid) const override {
        return EntityRouteNodes(guid) > 0;
    }
    bool EntityAlreadyInMovement(const std::string& guid) const override {
        return EntityRouteNodes(guid) > 0;
    }
    bool EntityMovementInterruptible(const std::string&) const override { return true; }
    bool MovementInterrupted(const std::string&) const override { return false; }
    int EntityRouteNodes(const std::string& guid) const override {
        const auto found = nodes.find(guid);
        return found == nodes.end() ? 0 : found->second;
    }
    int OwnRouteNodes(const GameEntity& entity) const override {
        return EntityRouteNodes(entity.data.GUID.value_or(""));
    }
    // The newest migration of the entity arrives: its nodes are used up and its callback runs.
    void arrive(const std::string& guid);
    const Migration* last(const std::string& guid) const;
};

class MothMovementFixture : public GameEntityFixture {
protected:
    using MothEntity = Glissom::Entities::MothEntity;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using SlotType = VerrinGamePlatform::Data::SlotType;
    using SlotDataItem = VerrinGamePlatform::Data::SlotDataItem;

    MothMovementFixture();
    ~MothMovementFixture() override;

    // A butterfly of the species at the point, saved in the creature list; its yield is ready when
    // `ready`, else 2 minutes away. Started by one frame.
    MothEntity& moth(eng::Vector2 at, bool ready = false, const std::string& species = "S1");
    // The entity base's collaborators of this garden, for an entity made here.
    void injectBase(VerrinGamePlatform::Entities::GameEntity& entity);
    // One frame of 0.02 s, or frames for that many seconds.
    void frame();
    void run(double seconds);
    // The slot as the rooms hold it now.
    SlotDataItem slot(SlotType type, const std::string& slotID) const;
    bool holds(const std::string& slotID, const MothEntity& entity) const;
    static eng::Vector2 at2D(const MothEntity& entity);
    // Counts of an id-payload or a no-payload message from now on.
    int& count(VerrinGamePlatform::Managers::MessageIDs id);

    MapFixture garden;
    FakeDatabaseTable<VerrinGamePlatform::Data::PerchItem> perches;
    std::unique_ptr<RoomManager> roomManager = std::make_unique<RoomManager>();
    MothAnimatorRecorder motions;
    MothMovementRecorder flights;
    Glissom::Managers::GameMarkerManager markers;
    std::map<int, int> counts;

private:
    void marker(const std::string& symbol, const std::string& guid, float x, float y, float scaleX = 1.0f);
    void listen(VerrinGamePlatform::Managers::MessageIDs id);
    int _made = 0;
};

}  // namespace test
