/*
 * Prepares butterflies whose yield, storage, abilities and status panel can be exercised together.
 * The constructor gives one species distinct values per level, registers two abilities, starts the
 * storage and brings up the panel. New and restored butterflies then share one build path, which
 * injects all of these, runs a frame and fills in parts the start-up has not made. The remaining
 * helpers wait for the panel or read the saved record, the effects and the glow's angle.
 */
#include "tests/game/Entities/MothYieldTouchFixture.h"

#include <cmath>

#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/ToastTemplate.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace test {

using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::UI::ToastDisplayType;

MothYieldTouchFixture::MothYieldTouchFixture() {
    // A reference to the table's own item, so the edits below reach whoever reads this species
    // from the table.
    auto& species = *table<VerrinGamePlatform::Data::SpeciesItem>().items.front();
    species.region = "SET1";
    float* waits[] = {&species.stageWait0, &species.stageWait1, &species.stageWait2,
                      &species.stageWait3, &species.stageWait4, &species.stageWait5};
    int* yields[] = {&species.stageYeild0, &species.stageYeild1, &species.stageYeild2,
                     &species.stageYeild3, &species.stageYeild4, &species.stageYeild5};
    // Each level gets its own pair, from wait 1 and yield 10 at level 0 to wait 6 and yield 60 at
    // level 5, so a result shows which level it was taken from.
    for (int level = 0; level < 6; ++level) {
        *waits[level] = static_cast<float>(level + 1);
        *yields[level] = 10 * (level + 1);
    }
    species.nectarTargetConstant = 5.0f;

    addAbility("incHrvst1", 3);
    addAbility("incCllct1", 2);
    abilityRules.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);

    // The settings are in place before the storage that is given them starts.
    setMisc({{"maxStore", "10"}, {"storageUnlckScr", "0"}, {"layUnlockScore", "0"}});
    storage.Init(inventory.get(), registry, misc, collection, *roomManager, nullptr, nullptr, localisation, time,
                 runner, analytics);
    storage.ManualStart();

    const PanelRoot made = BuildPanelRoot(engine, "EntityStatusMoth");
    panelLayer = made.layer;
    panelRoot = made.root;
    panelRoot->_entityStatusMoth = *made.layer;
    panelRoot->Init(nullptr, nullptr, nullptr, &localisation, nullptr, inventory.get(), &reference, &audio, nullptr,
                    nullptr);
    // Set directly, as the Init call above does not take it.
    panelRoot->miscManager = &misc;
    engine.tick(0.02);
    panelRoot->GameSceneLoaded = true;

    using VerrinGamePlatform::Managers::MessageIDs;
    // Subscribed last, so nothing sent during the setup is counted.
    for (MessageIDs id : {MessageIDs::OnEntityCollectYield, MessageIDs::OnEntityExitForest}) {
        const int key = static_cast<int>(id);
        VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Listen(
            key, [this, key](const std::string&) { ++_heard[key]; });
    }
}

MothYieldTouchFixture::~MothYieldTouchFixture() {
    // The panel is destroyed here and a frame is run while the fixture's members still exist.
    panelRoot->sceneObject().destroy();
    engine.tick(0.02);
}

// Registers an ability under the same id in both the data map and the rule set. Applying it has no
// action of its own, and its end clears the effect flag from the target.
void MothYieldTouchFixture::addAbility(const std::string& id, int arg1) {
    auto ability = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
    ability->id = id;
    ability->abilityType = VerrinGamePlatform::Managers::AbilityManager::OtherType;
    ability->arg1 = arg1;
    abilityRules._Abilities[id] = ability;
    abilityRules.InsertAbility(
        id,
        [this](const GameEntity&) {
            VerrinGamePlatform::Managers::AbilityCheck check;
            check._showButton = true;
            // Read each time the check runs, so a test can change the targets after the ability is
            // registered.
            check._updatedEntityList = abilityTargets;
            return check;
        },
        [](GameEntity&) {},
        [this](GameEntity& target, const std::string& ended) { abilityRules.ClearEffectFlag(target, ended); });
}

MothYieldTouchFixture::MothEntity& MothYieldTouchFixture::moth(int level, int fuseLevel, std::int64_t waited,
                                                               const std::string& guid) {
    EntityDataItem record;
    // Without a given GUID the counter moves on: the first butterfly is m1 with creature ID 41.
    record.GUID = guid.empty() ? "m" + std::to_string(++_moths) : guid;
    record.entityType = "butterfly";
    record.layerID = "7";
    record.speciesIdentifier = "S1";
    record.currLevel = level;
    record.fuseLevel = fuseLevel;
    record.uniqueCreatureID = 40 + _moths;
    // A larger waited value puts the stamp further back, so more of the wait has already passed.
    record.lastTimeStamp = now() - waited;
    record.SetPos(5.0f, 0.0f, -30.0f);
    return build(record, true);
}

MothYieldTouchFixture::MothEntity& MothYieldTouchFixture::restore(const EntityDataItem& record) {
    // Not saved again, so restoring a record that is already in the creature list does not add a
    // second entry.
    return build(record, false);
}

// The order matters: collaborators first, then the record, then placing and registering, and the
// first frame only once the record is tied.
MothYieldTouchFixture::MothEntity& MothYieldTouchFixture::build(const EntityDataItem& record, bool save) {
    eng::SceneObject& copy = engine.createObject("Moth");
    MothEntity::Template().build(copy);
    auto& made = *copy.getComponentInChildren<MothEntity>(true);
    // The panel root takes the interface layer's place here, so what the butterfly shows goes to
    // the panel that the tests watch.
    made.GameEntity::Init(garden.manager, registry, time, *roomManager, *runner, localisation, toasts, bubbles,
                          *touches, *panelRoot, recorder, drags, reticles, rewardIcons, *inventory, expansion, misc,
                          dialogs, pollen, summons, reference, miniEvents, events, decorations, abilityRules, effects,
                          collection, remarkables, audio, analytics, theming);
    made.InitOwn(markers, nullptr, *roomManager, nullptr, nullptr, &storage, &abilityRules, &buffs);
    // Assigned before placing, so the butterfly starts from the record's position and levels.
    made.data = record;
    made.PlaceEntityInWorld();
    made.RegisterEntityWithEntityManager();
    if (save) inventory->AddToCreatures(made.data);
    made.TieRecordToLife();
    engine.tick(0.02);

    // What the start-up makes, when it has not made it.
    if (!made.Timer) {
        auto& timer = toasts.Create();
        timer.AddToastToGameObject(copy, ToastDisplayType::BelowEntity, made._timerOffset, true, false);
        made.Timer = timer;
    }
    if (!made._fullText) {
        auto& toast = toasts.Create();
        toast.AddToastToGameObject(copy, ToastDisplayType::AboveEntity, made._fullTextOffset, false, false);
        made._fullText = toast;
    }
    if (!made._animatedCoin) made._animatedCoin = copy.createChild("Coin");
    if (!made.LevelGlowSprite) {
        eng::SceneObject& glow = copy.createChild("LevelGlow");
        // The glow starts hidden.
        glow.setActive(false);
        made.LevelGlowSprite = glow;
    }
    // Runs after the parts above exist, so the timer that is started has its toast, and the wait
    // is worked out from the record's data first.
    made.UpdateWaitTime();
    made.StartTimer();
    return made;
}

// Waits up to 300 frames of 0.02 s, or 6 s of engine time. The check comes before the frame, so a
// panel that is already up costs no time. The owner and layer must match and no layer change may
// be running.
bool MothYieldTouchFixture::panelShows(const MothEntity& owner) {
    for (int i = 0; i < 300; ++i) {
        if (panelRoot->CheckPanelOwner(owner) && panelRoot->CurrentLayer() == panelLayer && !panelRoot->ChangingLayer())
            return true;
        engine.tick(0.02);
    }
    return false;
}

// Gives the address of the record found, so use it before the creature list changes; null when no
// record has the GUID.
const EntityDataItem* MothYieldTouchFixture::savedRecord(const std::string& guid) {
    for (const auto& record : inventory->GetCreatures())
        if (record.GUID == guid) return &record;
    return nullptr;
}

void MothYieldTouchFixture::giveEffect(MothEntity& on, const std::string& abilityID) {
    abilityRules.ApplyAbility(on, abilityID, false);
}

bool MothYieldTouchFixture::hasEffect(const MothEntity& on, const std::string& abilityID) const {
    // A butterfly with no flag set at all counts as having no effect.
    return on.data.effectFlag && on.data.effectFlag->find(abilityID) != on.data.effectFlag->end();
}

// Turns the x axis by the glow's local rotation and measures where it ends up, in degrees from
// -180 to 180. The negated y makes clockwise positive: an axis turned to (0, -1) gives 90.
float MothYieldTouchFixture::glowTurn(const MothEntity& of) const {
    const eng::Vector3 x = of.LevelGlowSprite.get()->transform().localRotation() * eng::Vector3{1, 0, 0};
    return std::atan2(-x.y, x.x) * 180.0f / 3.14159265f;
}

}  // namespace test
