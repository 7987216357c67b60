#pragma once
// The caterpillar, its leaf and the grow spot in a small garden: the entity fixture's collaborators, a
// real room manager and registry over three rooms, and the game's marker manager making leaves (and
// pupa records) from the shipped templates. The rooms, laid out along x:
//   "g1" at (0, 0): a grow spot's marker "g11" at (0, 0) giving egg slot "g11", pupa slot "g11-0" at
//        (1, 0) and leaf slot "g11-0" at (-1, 0);
//   "g2" at (20, 0): an incubator-style marker "g21" at (20, 0) giving egg slot "g21" and a leaf slot at
//        (19, 0), no pupa slot;
//   "g3" at (40, 0), closed until a test opens it: a grow spot's marker "g31" like g1's.
// Species "S1" (Medium) waits 2 minutes between feedings and yields 10, 21, 30 and 41 at levels 0 to 3.
// Animations go to a recorder that a test ends by hand. The clock follows the frames.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signals/Delegate.h"
#include "game/Entities/CaterpillarEntity.h"
#include "game/Entities/CaterpillarLeafEntity.h"
#include "game/Entities/GrowSpotEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Data/PerchItem.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/FakeDatabaseTable.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/MapFixture.h"

namespace test {

// Records the animation sequences; a test ends the last clip of the newest one with finishLast().
class RecordingEntityAnimator : public VerrinGamePlatform::Entities::IGameEntityAnimator {
public:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using Command = VerrinGamePlatform::Animation::AnimationCommand;
    std::vector<std::vector<Command>> sequences;
    std::vector<std::string> skins;

    // Finds the entity's animation node as the real animator does.
    void InitAnimator(GameEntity& entity, const std::optional<std::string>& name, eng::SceneObject* container) override {
        if (name) entity.SetupAnimator(*name, container);
    }
    void SwitchSkin(GameEntity&, const std::string& skinName, const std::optional<std::string>&) override {
        skins.push_back(skinName);
    }
    void PlayAnimation(GameEntity&, const std::string&, int, bool, float, float, int, Action,
                       const std::optional<std::string>&, std::optional<float>) override {}
    void RunAnimationCommand(const Command& command) override { sequences.push_back({command}); }
    void RunAnimationCommandSequence(std::vector<Command> commands) override {
        sequences.push_back(std::move(commands));
    }
    void StopTrackAnimationsSkeletal(GameEntity&, int) override {}
    void SetAnimationSpeed(GameEntity&, float) override {}
    std::string GetAnimationCurrentName(const GameEntity&, int) const override { return {}; }
    float GetAnimationCurrentProgress(const GameEntity&) const override { return 0; }
    std::optional<float> TryGetInterruptProgress(const GameEntity&, const std::string&) const override {
        return std::nullopt;
    }
    float GetAnimationCurrenSpeed(const GameEntity&) const override { return 1; }
    float GetAnimationLength(const GameEntity&, const std::string&) const override { return 1; }
    void SetAnimationAlpha(GameEntity&, float) override {}
    void SetAnimationColor(GameEntity&, eng::Color) override {}

    // The newest sequence as "clip loop speed" texts.
    std::vector<std::string> last() const;
    // Runs the end of the newest sequence's last clip.
    void finishLast();
    // Runs the end of the newest sequence that ends with the clip; false when none does.
    bool finish(const std::string& clip);
    // Whether any sequence so far holds the clip.
    bool played(const std::string& clip) const;
};

class CaterpillarFixture : public GameEntityFixture {
protected:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using TestEntity = test::TestEntity;
    using CaterpillarEntity = Glissom::Entities::CaterpillarEntity;
    using CaterpillarLeafEntity = Glissom::Entities::CaterpillarLeafEntity;
    using GrowSpotEntity = Glissom::Entities::GrowSpotEntity;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using SlotType = VerrinGamePlatform::Data::SlotType;

    CaterpillarFixture();
    ~CaterpillarFixture() override;

    // A caterpillar of "S1" at the level, seated in the egg slot (raised by the caterpillar offset), saved
    // in the creature list; its wait began `waited` seconds ago. It starts on the next frame.
    CaterpillarEntity& caterpillar(int level, const std::string& eggSlot = "g11", std::int64_t waited = 0);
    // A grow spot made at the marker's place, as the room's trigger makes it.
    GrowSpotEntity& growSpot(float x, float y);
    // A stand-in entity of a stored type seated in a slot.
    TestEntity& occupant(const std::string& type, SlotType slotType, const std::string& slotID);
    // Opens a room as the expansions do.
    static void open(const std::string& roomID);
    // The live leaf, if any.
    CaterpillarLeafEntity* leaf() const;
    // The saved records of a stored type.
    std::vector<VerrinGamePlatform::Data::EntityDataItem> saved(const std::string& type);
    // Frames of 0.02 s for that many seconds.
    void run(double seconds);
    // Counts of a no-payload or an id-payload message from now on.
    int& count(VerrinGamePlatform::Managers::MessageIDs id);

    template <class T>
    void inject(T& entity) {
        entity.VerrinGamePlatform::Entities::GameEntity::Init(
            garden.manager, registry, time, *roomManager, *runner, localisation, toasts, bubbles, *touches, *interfaceLayer,
            recorder, movement, reticles, rewardIcons, *inventory, expansion, misc, dialogs, pollen, summons,
            reference, miniEvents, events, decorations, abilities, effects, collection, remarkables, audio, analytics,
            theming);
    }

    // The map the entities stand on: the entities' layer "7".
    MapFixture garden;
    FakeDatabaseTable<VerrinGamePlatform::Data::PerchItem> perches;
    std::unique_ptr<RoomManager> roomManager = std::make_unique<RoomManager>();
    RecordingEntityAnimator recorder;
    Glissom::Managers::GameMarkerManager markers;
    std::map<int, int> counts;

private:
    void listen(VerrinGamePlatform::Managers::MessageIDs id);
    void perch(int id, const std::string& marker, const std::string& kind, float x, float y);
    void marker(const std::string& symbol, const std::string& guid, float x, float y);
    int _made = 0;
};

}  // namespace test
