#pragma once
// Butterflies in the caterpillar's small garden, for the tests of their yield, levels, touches, panel and
// storage: the real ability registry (with "incHrvst1" and "incCllct1", whose end clears the flag), a
// harvest buff the test sets, the real storage (10 slots, storing offered from score 0) and an interface
// root with the butterfly's status panel. Species "S1" waits 1 minute at level 0 and one more a level,
// and yields 10 at level 0 and 10 more a level.
//
// A butterfly is made from its kind's template, started, and then given what its start-up would make
// when that is not there yet (the timer and feedback toasts, the coin, the level glow), so the tests see
// only what the yield and touch operations do.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Entities/MothEntity.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/StorageManager.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/game/Entities/CaterpillarFixture.h"

namespace test {

// A harvest buff the test sets; the other buffs stay neutral.
class SettableHarvestBuff : public VerrinGamePlatform::Managers::BuffManager {
public:
    float harvest = 1.0f;
    float GetMultiplierSCHarvest() const override { return harvest; }
};

// Takes drags when told to and records them; no other movement happens.
struct RecordingDrags : NoMovement {
    bool accept = true;
    int drags = 0, ended = 0;
    std::string lastGuid;
    void DragEntity(const std::string& guid, GameEntity&, float, bool, Action) override {
        ++drags;
        lastGuid = guid;
    }
    void DragEntityEnded(GameEntity*) override { ++ended; }
    bool EntityInOrAwaitingMovement(const std::string& guid) const override { return accept && guid == lastGuid; }
};

class MothYieldTouchFixture : public CaterpillarFixture {
protected:
    using MothEntity = Glissom::Entities::MothEntity;

    MothYieldTouchFixture();
    ~MothYieldTouchFixture() override;

    // A started butterfly of "S1" at the levels, its yield wait begun `waited` seconds ago, saved in the
    // creature list. Its yield state is read at once.
    MothEntity& moth(int level = 0, int fuseLevel = 0, std::int64_t waited = 0, const std::string& guid = {});
    // A butterfly whose yield is ready now.
    MothEntity& readyMoth(int level = 0, int fuseLevel = 0) { return moth(level, fuseLevel, 3600); }
    // A butterfly made again from a saved record, as a restart makes it (the record stays where it is).
    MothEntity& restore(const VerrinGamePlatform::Data::EntityDataItem& record);
    // Frames until the status panel shows this butterfly (true), or a few seconds pass (false).
    bool panelShows(const MothEntity& owner);
    // How often an id-payload message was heard since the fixture began (only those it listens to:
    // the yield collected, the level-up and the store).
    int heard(VerrinGamePlatform::Managers::MessageIDs id) { return _heard[static_cast<int>(id)]; }
    // The saved record of a creature, by id.
    const VerrinGamePlatform::Data::EntityDataItem* savedRecord(const std::string& guid);
    // Puts an effect of the ability on the butterfly.
    void giveEffect(MothEntity& on, const std::string& abilityID);
    bool hasEffect(const MothEntity& on, const std::string& abilityID) const;
    // The frame's root rotation of the glow in degrees about the depth axis, clockwise positive.
    float glowTurn(const MothEntity& of) const;

    VerrinGamePlatform::Managers::AbilityManager abilityRules;
    SettableHarvestBuff buffs;
    RecordingDrags drags;
    // The entities the abilities may target.
    std::vector<GameEntity*> abilityTargets;
    VerrinGamePlatform::Managers::StorageManager storage;
    eng::SceneObject* panelLayer = nullptr;
    VerrinGamePlatform::UI::StaticInterfaceLayer* panelRoot = nullptr;

private:
    void addAbility(const std::string& id, int arg1);
    MothEntity& build(const VerrinGamePlatform::Data::EntityDataItem& record, bool save);
    int _moths = 0;
    std::map<int, int> _heard;
};

}  // namespace test
