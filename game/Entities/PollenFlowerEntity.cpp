/*
 * Runs a flower that turns a timed shift into nectar clumps lying in its room. A tap on an idle
 * flower opens a menu that launches a shift, the timer's end makes the flower ready, and the next
 * tap harvests it and returns it to idle. ChangeState ties each step to its animation, its lights
 * and the saved record. Nectar is kept twice: as strings in nectarRecord, copied into the record
 * at each save, and as clump entities whose death callbacks take their string out again. Start-up
 * must restore names, animator, reticles and timer display before the state, and the state before
 * the shift.
 */
#include "game/Entities/PollenFlowerEntity.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Entities/IPollenFlowerWorker.h"
#include "game/Entities/PollenEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Effects::IReticleTemplate;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using ClumpType = VerrinGamePlatform::Managers::PollenManager::ClumpType;

namespace {

// Both buffs change the same time multiplier, so HandleBuffActivation treats them alike and
// ignores other buffs.
bool IsPollenTimeBuff(const std::string& buffID) {
    return buffID == "B_POLLEN_TIME" || buffID == "WB_POLLEN_TIME";
}

// Gives null when the interface is not backed by a RoomManager. The callers test for that and go
// without slots.
VerrinGamePlatform::Managers::RoomManager* Rooms(VerrinGamePlatform::Managers::IRoomManager* rooms) {
    return dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(rooms);
}

}  // namespace

VerrinGamePlatform::Installers::ObjectTemplate PollenFlowerEntity::Template() {
    return {"NectarFlower", [](eng::SceneObject& root) {
                // The skeleton data is built on the first use and then shared read-only by the
                // flowers made from this template.
                static const auto skeleton = [] {
                    auto data = std::make_shared<eng::SkeletonData>();
                    data->slots = {{"petals", "petals", {}}};
                    for (int stage = 1; stage <= VerrinConstants::flowerMaxLevel; ++stage) {
                        // These names must match what PlayAnim builds from _levelName and an
                        // action. Stage 3 with "ready" gives Stage3_ready.
                        const std::string prefix = "Stage" + std::to_string(stage) + "_";
                        data->animations.push_back({prefix + "idling", 2.0f});
                        data->animations.push_back({prefix + "idlingtocharging", 0.5f});
                        data->animations.push_back({prefix + "charging", 1.5f});
                        data->animations.push_back({prefix + "ready", 1.0f});
                        data->animations.push_back({prefix + "burst", 0.8f});
                    }
                    data->skins = {eng::Skin("default")};
                    for (int colour = 1; colour <= VerrinConstants::numNectarFlowerColors; ++colour) {
                        // The colour number becomes part of the skin name, and
                        // InitialiseFlowerColor and ChangeFlowerColor build the same name to
                        // select it.
                        eng::Skin skin("NectarFlower0" + std::to_string(colour));
                        skin.setAttachment(0, "petals", "petals_" + std::to_string(colour));
                        data->skins.push_back(std::move(skin));
                    }
                    return std::shared_ptr<const eng::SkeletonData>(data);
                }();
                root.addComponent<PollenFlowerEntity>();
                // What a tap hits: the flower from its foot to its top.
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {1.5f, 2.0f};
                box.offset = {0.0f, 0.8f};
                root.createChild(_animationName).addComponent<eng::Skeleton>().setData(skeleton);
                // This child and the next are later found by name, so renaming either here would
                // make the light methods silently skip it.
                root.createChild("Sparkles");
                root.createChild("PulsingLight");
            }};
}

// Gives the sparkles their place for each stage. Level 1 falls to the default, and each further
// level moves z by -0.5, from -5.5 to -7.5 at level 5.
eng::Vector3 PollenFlowerEntity::SparklesOffset(int level) {
    switch (level) {
        case 2:
            return {-0.01f, 0.91f, -6.0f};
        case 3:
            return {-0.01f, 0.81f, -6.5f};
        case 4:
            return {-0.08f, 1.01f, -7.0f};
        case 5:
            return {0.04f, 1.01f, -7.5f};
        default:
            return {-0.01f, 0.49f, -5.5f};
    }
}

// ---- Creation ----

void PollenFlowerEntity::onStart() {
    CLog::Log("PollenFlower entity created");
    if (auto* rooms = Rooms(_roomManager)) {
        const auto slot = rooms->GetNearestSlotOfTypeToPoint(
            SlotType::pollenFlower, sceneObject().transform().localPosition(), false, false, true);
        // The flower takes the tilt of the nearest flower slot. ReleasePollen uses the same
        // rotation to find the flower's top.
        sceneObject().transform().setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, slot._rotation));
    }
    // The handler holds a plain pointer to the flower, so OnCleanupFlower has to disconnect it
    // before the flower goes.
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        [this](bool placed, eng::Component* user, const std::optional<std::string>& title) {
            CheckIfShouldLightUpAbility(placed, user, title);
        });
    _touchManager->RegisterDownButtonAction(sceneObject(),
                                            eng::bindFunc(this, &PollenFlowerEntity::OnTouchDown),
                                            VerrinConstants::touchPriorityEntity);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &PollenFlowerEntity::OnTouchUp),
                                          VerrinConstants::touchPriorityEntity);
    OnCleanup += eng::bind(this, &PollenFlowerEntity::OnCleanupFlower);
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnBuffActivityChanged,
                                                eng::bind(this, &PollenFlowerEntity::HandleBuffActivation));
    // HandleBuffActivation divides by this value, so it must be known before a buff message can
    // rescale the time.
    _cachedMultiplier = _reference->GetCurrentPollenFlowerTimeMultiplier();

    // Colour and level come first because they set _skinName and _levelName, which the skin switch
    // and each later animation need.
    InitialiseFlowerColor();
    InitialiseFlowerLevel();
    _gameEntityAnimator->InitAnimator(*this, std::string(_animationName));
    _gameEntityAnimator->SwitchSkin(*this, _skinName, std::string(_animationName));

    IReticleTemplate& attention = _reticleFactory->Create();
    attention.AddReticleToGameObject(sceneObject(), reticleOffset, IReticleTemplate::ReticleMode::Attention);
    reticleAttention = eng::Ref<IReticleTemplate>(attention);
    // The mark starts hidden here and not after InitialiseState, which turns it on again for a
    // flower saved ready.
    ShowAttention(false);
    IReticleTemplate& select = _reticleFactory->Create();
    select.AddReticleToGameObject(sceneObject(), reticleOffset, IReticleTemplate::ReticleMode::Select);
    reticleSelect = eng::Ref<IReticleTemplate>(select);
    // The selection reticle also serves as the ability reticle, so no third one is made.
    abilityReticle = reticleSelect;
    auto& toast = _toastFactory->Create();
    toast.AddToastToGameObject(sceneObject(), VerrinGamePlatform::UI::ToastDisplayType::BelowEntity,
                               timerOffset, true, false);
    // Timer must be set before the state and shift are restored, because both steps show or hide
    // this toast.
    Timer = eng::Ref<VerrinGamePlatform::UI::ToastTemplate>(toast);

    // State, shift and nectar are restored in this order. InitialiseShift asks whether the flower
    // is idle or ready, which holds only once a valid state is in place.
    InitialiseState();
    InitialiseShift();
    InitialisePollen();
    RefreshAbilities();
    SaveRecord();
}

void PollenFlowerEntity::OnCleanupFlower() {
    // The same object and method as in onStart are given, so that this flower's own listener is
    // the one removed.
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnBuffActivityChanged,
                                                  eng::bind(this, &PollenFlowerEntity::HandleBuffActivation));
    _abilityConnection.disconnect();
}

void PollenFlowerEntity::SaveRecord() {
    // The creature list keeps its own copy of the record: every change must reach it to be saved.
    if (_playerInventory != nullptr) _playerInventory->UpdateCreatureRecord(data);
}

// A colour below 1 means none has been chosen yet. With one flower in the list it becomes 1, with
// two it becomes 2, and with any other number a random valid colour. A number above the range is
// reported and becomes 1.
void PollenFlowerEntity::InitialiseFlowerColor() {
    if (data.colorID < 1) {
        const auto flowers = _entityManager->GetEntitiesOfTypeList(
            VerrinConstants::entityTypes().at("TYPE_POLLENFLOWER"), true);
        const auto n = flowers.size();
        data.colorID = n == 2   ? 2
                       : n == 1 ? 1
                                : eng::Rng::shared().range(1, VerrinConstants::numNectarFlowerColors + 1);
    } else if (data.colorID > VerrinConstants::numNectarFlowerColors) {
        CLog::LogWarning("[PollenFlowerEntity] The saved colour " + std::to_string(data.colorID) +
                         " is out of range: 1");
        data.colorID = 1;
    }
    _skinName = "NectarFlower0" + std::to_string(data.colorID);
}

void PollenFlowerEntity::InitialiseFlowerLevel() {
    if (data.currLevel < 1 || data.currLevel > VerrinConstants::flowerMaxLevel) {
        // Level 0 is taken as a new flower and becomes 1 without a warning. Other levels out of
        // range are reported first.
        if (data.currLevel != 0)
            CLog::LogWarning("[PollenFlowerEntity] The saved level " + std::to_string(data.currLevel) +
                             " is out of range: 1");
        data.currLevel = 1;
    }
    SetFlowerLevel();
}

// Sets the prefix used by each animation name and moves the sparkles to suit the stage. It plays
// nothing itself, so a level change becomes visible only when ChangeState runs afterwards.
void PollenFlowerEntity::SetFlowerLevel() {
    if (data.currLevel < 1 || data.currLevel > VerrinConstants::flowerMaxLevel) return;
    _levelName = "Stage" + std::to_string(data.currLevel) + "_";
    if (eng::SceneObject* sparkles = sceneObject().findChild("Sparkles"))
        sparkles->transform().setLocalPosition(SparklesOffset(data.currLevel));
}

void PollenFlowerEntity::InitialiseState() {
    if (data.state < 0 || data.state > 2) {
        // A new flower's record comes unset (-1); anything else out of range is a broken save.
        if (data.state != -1)
            CLog::LogWarning("[PollenFlowerEntity] The saved state " + std::to_string(data.state) +
                             " is out of range: idle");
        data.state = 0;
    }
    // With false as the second argument only the looks are restored. With true, an idle flower
    // would burst on loading.
    ChangeState(GetState(), false);
}

// Valid shifts run from 1 to GetShiftsCount, and 0 means none. A saved -1 is an unset record and
// becomes 0 without a warning.
void PollenFlowerEntity::InitialiseShift() {
    if (data.shift < 0 || data.shift > _pollenManagerRules->GetShiftsCount()) {
        if (data.shift != -1)
            CLog::LogWarning("[PollenFlowerEntity] The saved shift " + std::to_string(data.shift) +
                             " is out of range: none");
        data.shift = 0;
    }
    if (data.shift == 0) {
        // A working or ready flower without a shift could never be harvested: it starts idle.
        if (!Idling()) {
            CLog::LogWarning(
                "[PollenFlowerEntity] The flower was saved working or ready without a shift: idle");
            ChangeState(FlowerState::IDLE, false);
        }
        return;
    }
    // The yield and the length are not read from the record but worked out again from the shift
    // number and the level. Both are needed before the timer starts.
    _pollenProduced = _pollenManagerRules->GetPollenProducedForShift(data.shift, data.currLevel, false);
    waitTime =
        static_cast<std::int32_t>(_pollenManagerRules->GetTimeSpanForShift(data.shift, false).TotalSeconds());
    StartTimer();
    if (!Ready())
        if (auto* toast = Timer.get()) toast->ShowToastForAMoment(false, true, true, false);
}

// Rebuilds the resting clumps from the saved strings. The strings are reduced to an amount, that
// amount is laid out anew in the room, and one clump is made for each entry of the result.
void PollenFlowerEntity::InitialisePollen() {
    nectarRecord = data.generatedNectar.value_or(std::vector<std::string>{});
    const std::string home = data.homeRoomID.value_or("");
    const int n = _pollenManagerRules->SimplifyPollenData(home, nectarRecord);
    const auto map = _pollenManagerRules->InitialisePollenInRoom(*this, home, n);
    // MakeClump adds a string for each clump, so the old ones must go first or the nectar would be
    // counted twice.
    nectarRecord.clear();
    for (const auto& entry : map) {
        if (GameEntity* clump = MakeClump(entry, entry.place.position, true))
            _pollenManagerRules->AddPollenToFlower(*this, *clump);
    }
    WriteNectarRecord();
}

// Lays out further nectar at rest. Unlike InitialisePollen it does not clear the working list, so
// the new clumps are added to those already recorded.
void PollenFlowerEntity::FakeInitialisePollen(int numPollen) {
    const std::string home = data.homeRoomID.value_or("");
    const auto map = _pollenManagerRules->InitialisePollenInRoom(*this, home, numPollen);
    for (const auto& entry : map)
        if (GameEntity* clump = MakeClump(entry, entry.place.position, true))
            _pollenManagerRules->AddPollenToFlower(*this, *clump);
    WriteNectarRecord();
}

// Makes one clump, records it and arranges for its removal. A resting clump is placed, sized and
// put in its slot here; for a flying one the caller does this, and the slot is taken only on
// landing. The string goes only into the working list, so the caller must finish with
// WriteNectarRecord.
PollenFlowerEntity::GameEntity* PollenFlowerEntity::MakeClump(const PollenManager::PollenMapEntry& entry,
                                                              eng::Vector3 position, bool resting) {
    const std::string home = data.homeRoomID.value_or("");
    const std::string record = PollenManager::NectarRecord(home, entry.place.slotID, entry.type);
    // Recorded before the clump is created, so a failed creation loses no nectar: the string is
    // still there for the next load.
    nectarRecord.push_back(record);
    auto* clump =
        dynamic_cast<PollenEntity*>(_gameMarkerManager->CreateNewPollen(position, "nectarEntity", 0.0f));
    if (clump == nullptr) {
        CLog::LogError("[PollenFlowerEntity] No nectar clump could be made: its nectar stays recorded");
        return nullptr;
    }
    clump->SetClumpType(static_cast<int>(entry.type));
    const eng::Ref<PollenFlowerEntity> self(*this);
    const eng::Ref<GameEntity> made(clump);
    const std::string slotID = entry.place.slotID;
    const ClumpType type = entry.type;
    // The callback carries the exact string, slot and type of this clump, so its death undoes what
    // its creation added. It does nothing if the flower is already gone.
    clump->SetOnDeathStart([self, made, record, slotID, type](int leftover) {
        if (PollenFlowerEntity* flower = self.get())
            flower->RemovePollenReferences(made, record, slotID, type, leftover);
    });
    if (resting) {
        clump->sceneObject().transform().setLocalPosition(position);
        clump->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
        clump->AnimateExistingNectar();
        PlaceInPollenSlot(*clump, slotID);
    }
    return clump;
}

// Asks for the slot by its id and compares the id that comes back, because an unknown id does not
// name a pollen slot.
void PollenFlowerEntity::PlaceInPollenSlot(GameEntity& clump, const std::string& slotID) {
    auto* rooms = Rooms(_roomManager);
    // Nectar laid at the flower's own slot (a room without pollen slots) takes no pollen slot.
    if (rooms == nullptr || rooms->GetSlotData(SlotType::pollen, slotID)._slotID != slotID || slotID.empty())
        return;
    rooms->PlaceEntityInSlot(clump, SlotType::pollen, slotID, true);
}

// Copies the working list into the record and saves it. A change to nectarRecord is not stored
// until this has run.
void PollenFlowerEntity::WriteNectarRecord() {
    data.generatedNectar = nectarRecord;
    SaveRecord();
}

// ---- Looks ----

void PollenFlowerEntity::ChangeState(FlowerState state, bool refreshTimer) {
    switch (state) {
        case FlowerState::READY:
            ShowAttention(true);
            PlayAnim("ready", -1);
            HideLight();
            if (auto* toast = Timer.get()) toast->SetVisible(false, true, true, true);
            break;
        case FlowerState::WORKING:
            // GetState still returns the old state here, because SetState comes after the switch.
            // Setting it earlier would mean the charge-up never plays.
            if (refreshTimer && GetState() == FlowerState::IDLE)
                ChargeSequence();
            else
                PlayAnim("charging", -1);
            HideLight();
            break;
        case FlowerState::IDLE:
            if (refreshTimer)
                BurstSequence(ComputePollenMap(_pollenProduced));
            else
                PlayAnim("idling", -1);
            ShowLight();
            break;
    }
    SetState(state);
    SaveRecord();
}

void PollenFlowerEntity::PlayAnim(const std::string& action, int loop, Action onAnimationEnd) {
    // The stage prefix is added here, so callers pass only the bare action. At level 2, "burst"
    // plays Stage2_burst.
    _gameEntityAnimator->PlayAnimation(*this, _levelName + action, loop, false, 1.0f, 0.0f, 0,
                                       std::move(onAnimationEnd), std::string(_animationName));
}

void PollenFlowerEntity::ShowLight() {
    for (const char* name : {"PulsingLight", "Sparkles"})
        if (eng::SceneObject* child = sceneObject().findChild(name)) child->setActive(true);
}

void PollenFlowerEntity::HideLight() {
    for (const char* name : {"PulsingLight", "Sparkles"})
        if (eng::SceneObject* child = sceneObject().findChild(name)) child->setActive(false);
}

// Reads one of the two children only, because ShowLight and HideLight switch both together. It is
// false when the child does not exist.
bool PollenFlowerEntity::LightOn() const {
    const eng::SceneObject* light = sceneObject().findChild("PulsingLight");
    return light != nullptr && light->activeSelf();
}

void PollenFlowerEntity::ChargeSequence() {
    const eng::Ref<PollenFlowerEntity> self(*this);
    PlayAnim("idlingtocharging", 1, [self] {
        PollenFlowerEntity* flower = self.get();
        // The state is tested when the clip ends, so a charge-up finishing late does not replace
        // the animation of a flower that has moved on. BurstSequence does the same for idle.
        if (flower != nullptr && flower->Working()) flower->PlayAnim("charging", -1);
    });
}

void PollenFlowerEntity::BurstSequence(const PollenManager::PollenMap& map) {
    // The clumps set off as the burst clip begins, not when it ends.
    ReleasePollen(map);
    const eng::Ref<PollenFlowerEntity> self(*this);
    PlayAnim("burst", 1, [self] {
        PollenFlowerEntity* flower = self.get();
        if (flower != nullptr && flower->Idling()) flower->PlayAnim("idling", -1);
    });
}

void PollenFlowerEntity::ShowAttention(bool visible) {
    if (IReticleTemplate* shown = reticleAttention.get())
        shown->SetVisible(visible, !visible, 0.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f);
}

float PollenFlowerEntity::GetCurrentAnimationProgress() const {
    return _gameEntityAnimator->GetAnimationCurrentProgress(*this);
}

float PollenFlowerEntity::GetChargingAnimationLength() const {
    return _gameEntityAnimator->GetAnimationLength(*this, _levelName + "charging");
}

void PollenFlowerEntity::ChangeFlowerColor() {
    // Steps to the next colour and returns to 1 after the last.
    data.colorID = data.colorID >= VerrinConstants::numNectarFlowerColors ? 1 : data.colorID + 1;
    _skinName = "NectarFlower0" + std::to_string(data.colorID);
    _gameEntityAnimator->SwitchSkin(*this, _skinName, std::string(_animationName));
    // Plays the present state's loop again with the new skin and saves the colour, without
    // bursting or charging.
    ChangeState(GetState(), false);
}

// ---- Nectar ----

PollenFlowerEntity::PollenManager::PollenMap PollenFlowerEntity::ComputePollenMap(int pollenAmount) {
    if (pollenAmount == 0) return {};
    const std::string home = data.homeRoomID.value_or("");
    auto map = _pollenManagerRules->GeneratePollenInRoom(*this, home, pollenAmount);
    // Recorded before anything flies, so a game closed mid-flight keeps the nectar.
    for (const auto& entry : map)
        nectarRecord.push_back(PollenManager::NectarRecord(home, entry.place.slotID, entry.type));
    WriteNectarRecord();
    return map;
}

// Releases the present yield without a change of state. _pollenProduced is kept, so a second call
// releases the same amount again.
void PollenFlowerEntity::Burst() {
    BurstSequence(ComputePollenMap(_pollenProduced));
}

void PollenFlowerEntity::ReleasePollen(const PollenManager::PollenMap& map) {
    const auto& transform = sceneObject().transform();
    const eng::Vector3 p = transform.localPosition();
    // The top rises with the level: 1.1 above the foot at level 1 and 1.5 at level 5. Turning that
    // offset by the flower's rotation keeps it at the blossom, so a flower turned by 180 degrees
    // releases its nectar below its foot.
    const float h = 1.0f + 0.1f * static_cast<float>(data.currLevel);
    const eng::Vector3 top = transform.localRotation() * eng::Vector3{0.0f, h, 0.0f};
    BirthPollenEntities(map, {p.x + top.x, p.y + top.y, p.z});
}

// Sends out a clump for each entry of a map that ComputePollenMap has already recorded. It serves
// both the harvest, starting at the flower's top, and left-overs, starting where the eaten clump
// lay.
void PollenFlowerEntity::BirthPollenEntities(const PollenManager::PollenMap& map, eng::Vector3 origin) {
    const std::string home = data.homeRoomID.value_or("");
    for (const auto& entry : map) {
        // The depth is that of the landing place, so the clump stays at one z during the whole
        // flight.
        const eng::Vector3 start{origin.x, origin.y, entry.place.position.z};
        // The record string was written when the map was computed: take it back out of the working copy
        // for MakeClump to add again, so the record holds each clump once.
        const std::string record = PollenManager::NectarRecord(home, entry.place.slotID, entry.type);
        // Only the first match is removed, since two clumps with the same slot and type have equal
        // strings.
        if (auto found = std::find(nectarRecord.begin(), nectarRecord.end(), record);
            found != nectarRecord.end())
            nectarRecord.erase(found);
        auto* clump = dynamic_cast<PollenEntity*>(MakeClump(entry, start, false));
        if (clump == nullptr) continue;
        clump->sceneObject().transform().setLocalPosition(start);
        clump->sceneObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
        const eng::Ref<PollenFlowerEntity> self(*this);
        const eng::Ref<GameEntity> made(clump);
        const std::string slotID = entry.place.slotID;
        // The slot is taken and the clump joined to the flower only on landing. If either of them
        // has gone by then, nothing is registered.
        clump->AnimateNectarToPoint(start, entry.place.position, true, [self, made, slotID] {
            PollenFlowerEntity* flower = self.get();
            GameEntity* landed = made.get();
            if (flower == nullptr || landed == nullptr) return;
            flower->PlaceInPollenSlot(*landed, slotID);
            flower->_pollenManagerRules->AddPollenToFlower(*flower, *landed);
        });
    }
    WriteNectarRecord();
}

// Runs when a clump starts to die and undoes its registration: the string, the link to the flower,
// the slot and the total for its type. Any nectar left over is then recorded and released as new
// clumps.
void PollenFlowerEntity::RemovePollenReferences(eng::Ref<GameEntity> clump, const std::string& record,
                                                const std::string& slotID, PollenManager::ClumpType type,
                                                int nectarLeftOver) {
    if (auto found = std::find(nectarRecord.begin(), nectarRecord.end(), record); found != nectarRecord.end())
        nectarRecord.erase(found);
    WriteNectarRecord();
    GameEntity* consumed = clump.get();
    if (consumed != nullptr) {
        // The clump gives up its slot before the left-over below is given places, so that slot no
        // longer counts as taken by it.
        _pollenManagerRules->RemovePollenFromFlower(*this, *consumed);
        if (auto* rooms = Rooms(_roomManager); rooms != nullptr && !slotID.empty() &&
                                               rooms->GetSlotData(SlotType::pollen, slotID)._slotID == slotID)
            rooms->RemoveEntityFromSlot(*consumed, SlotType::pollen, slotID, false, false, false);
    }
    _pollenManagerRules->RemoveFromPollenTotal(static_cast<int>(type));
    if (nectarLeftOver == 0 || consumed == nullptr) return;
    // The left-over is recorded now and flies out from where the clump lay once it has been swallowed.
    const auto saved = consumed->data.GetPos();
    const eng::Vector3 from{saved[0], saved[1], saved[2]};
    // The map is shared with the death callback, which runs after this method has returned. Its
    // nectar is recorded already, so it is kept even if that callback never comes.
    auto map = std::make_shared<PollenManager::PollenMap>(ComputePollenMap(nectarLeftOver));
    if (auto* dying = dynamic_cast<PollenEntity*>(consumed)) {
        const eng::Ref<PollenFlowerEntity> self(*this);
        dying->SetOnDeathEnd([self, map, from] {
            if (PollenFlowerEntity* flower = self.get()) flower->BirthPollenEntities(*map, from);
        });
    }
}

// ---- Shifts ----

void PollenFlowerEntity::LaunchFlowerShift(int duration, int pollenProduced, int shiftID) {
    _staticInterfaceLayer->BlockerPressed();
    // The price cut serves one shift (only a flower that has it has anything to end).
    if (_abilityManager != nullptr && data.effectFlag && data.effectFlag->contains("dcrPolCost1"))
        _abilityManager->EndAbility(*this, "dcrPolCost1");
    _pollenProduced = pollenProduced;
    waitTime = duration;
    data.shift = shiftID;
    const std::string guid = data.GUID.value_or("");
    // The message is sent twice because listeners with the shift number and listeners without it
    // are registered under different argument types.
    MessagePost<std::string, int>::Instance().Broadcast(MessageIDs::OnPollenFlowerShiftStarted, guid,
                                                        shiftID);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPollenFlowerShiftStarted, guid);
    MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_PollenFlowerTotalTime, duration);
    // The start stamps the time, and the timer set going next needs that fresh stamp.
    StartFlowerShift();
    StartTimer();
    if (auto* toast = Timer.get()) toast->ShowToastForAMoment(false, true, true, false);
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_SetPollenFlowerShift);
    // Shift numbers run up to GetShiftsCount, so only the last one meets this test. With six
    // shifts that would be number 6.
    if (shiftID >= _pollenManagerRules->GetShiftsCount())
        MessagePost<>::Instance().Broadcast(MessageIDs::Goal_SetLongPollenFlowerShift);
    SaveRecord();
}

void PollenFlowerEntity::StartFlowerShift() {
    // A flower that is working or ready keeps its stamp and state, so a repeated start does not
    // set the shift back.
    if (!Idling()) return;
    _audioController->PlayAudioEvent("PollenFlower/PollenFlower_ShiftStarted");
    UpdateTimeStamp();
    ChangeState(FlowerState::WORKING, true);
}

// Gives the menu callback in a form that ignores the chosen duration and uses the tutorial's
// waiting time. Yield and shift number pass through unchanged.
PollenFlowerEntity::ShiftCallback PollenFlowerEntity::UseTutorialCallback() {
    const eng::Ref<PollenFlowerEntity> self(*this);
    return [self](int, int pollenProduced, int shiftID) {
        if (PollenFlowerEntity* flower = self.get())
            flower->LaunchFlowerShift(VerrinConstants::tutorialWaitingTime, pollenProduced, shiftID);
    };
}

void PollenFlowerEntity::OnTimerComplete() {
    if (OnReadyToHarvest) {
        // The callback is moved out and cleared before it runs, so it fires once and may set a new
        // one that is not wiped afterwards. HarvestFlower treats OnHarvest the same way.
        Action once = std::move(OnReadyToHarvest);
        OnReadyToHarvest = nullptr;
        once();
    }
    ChangeState(FlowerState::READY, true);
    // The status panel offers to shorten a running shift, which no longer applies once the flower
    // is ready.
    _staticInterfaceLayer->ClosePollenFlowerStatus();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPollenFlowerReady, data.GUID.value_or(""));
}

// Ends the shift and releases its nectar. Yield boosts that the flower carries are used up by this
// one harvest and are ended here.
void PollenFlowerEntity::HarvestFlower() {
    if (OnHarvest) {
        Action once = std::move(OnHarvest);
        OnHarvest = nullptr;
        once();
    }
    if (_abilityManager != nullptr && data.effectFlag) {
        for (const char* ability : {"incPol1", "incPol2"})
            if (data.effectFlag->contains(ability)) _abilityManager->EndAbility(*this, ability);
    }
    _audioController->PlayAudioEvent("PollenFlower/PollenFlower_Open");
    // The shift ends in the same call as its nectar is recorded, so no save holds both or neither.
    data.shift = 0;
    // Reads _pollenProduced for the burst, which is why the yield is set to zero only afterwards.
    // A save made during this call can still hold the old state with shift 0; InitialiseShift
    // turns that into idle on the next load.
    ChangeState(FlowerState::IDLE, true);
    _pollenProduced = 0;
    SaveRecord();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPollenFlowerHarvested,
                                                   data.GUID.value_or(""));
}

// Works on the current yield in place, so repeated calls multiply: 10 scaled twice by 2 becomes
// 40.
void PollenFlowerEntity::ScalePollenProduced(int scalar) {
    _pollenProduced *= scalar;
}

// Gives 1, the full price, when there is no AbilityManager behind the interface. The const cast is
// needed because GetAbilityMultiplier takes a flower it may change, while this method is const.
int PollenFlowerEntity::GetNextShiftCostMultiplier() const {
    auto* abilities = dynamic_cast<VerrinGamePlatform::Managers::AbilityManager*>(_abilityManager);
    if (abilities == nullptr) return 1;
    return abilities->GetAbilityMultiplier(const_cast<PollenFlowerEntity&>(*this), "dcrPolCost1", false);
}

void PollenFlowerEntity::HurryShift() {
    const eng::Ref<PollenFlowerEntity> self(*this);
    // The sound, the goal message and the flare wait in the callback. The toast and the panel
    // below are closed straight away, whether or not the callback ever runs.
    MatureWithHC(
        [self] {
            PollenFlowerEntity* flower = self.get();
            if (flower == nullptr) return;
            flower->_audioController->PlayAudioEvent("GUI/Button_Hurry");
            MessagePost<>::Instance().Broadcast(MessageIDs::Goal_HurryPollenFlower);
            flower->Flare(Effects::FlareEffectTypes::HurryEntity, {});
        },
        false);
    if (auto* toast = Timer.get()) toast->SetVisible(false, true, true, true);
    _staticInterfaceLayer->ClosePollenFlowerStatus();
}

void PollenFlowerEntity::SkipForwardShift() {
    const eng::Ref<PollenFlowerEntity> self(*this);
    // Unlike HurryShift, the panel is closed inside the callback, so it stays open until the skip
    // has gone through.
    SkipForwardWithVideo([self] {
        PollenFlowerEntity* flower = self.get();
        if (flower == nullptr) return;
        flower->_staticInterfaceLayer->ClosePollenFlowerStatus();
        flower->Flare(Effects::FlareEffectTypes::HurryEntity, {});
    });
}

// Without a particle manager onComplete is dropped and never called. It should carry only further
// effects, not anything the game state depends on.
void PollenFlowerEntity::Flare(Effects::FlareEffectTypes type, Action onComplete) {
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateFlareEffect(sceneObject(), type, flareOffset, std::move(onComplete),
                                                true);
}

// Raises the flower by one level, up to the maximum, and shows it idle at the new stage. The price
// is not checked here: buyValue is only passed on to the announcement.
void PollenFlowerEntity::UpgradeFlowerLevel(int buyValue) {
    if (data.currLevel >= VerrinConstants::flowerMaxLevel) return;
    data.currLevel += 1;
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_UpgradePollenFlower);
    if (data.currLevel == VerrinConstants::flowerMaxLevel)
        MessagePost<>::Instance().Broadcast(MessageIDs::Goal_MaxUpgradePollenFlower);
    // The new prefix must be in place before ChangeState, or the idle clip of the old stage would
    // be played.
    SetFlowerLevel();
    ChangeState(FlowerState::IDLE, false);
    const eng::Ref<PollenFlowerEntity> self(*this);
    // The announcement, flare and sound follow a tenth of a second later, and are skipped if the
    // flower has gone by then.
    startRoutine(Gatewise::CoroutineManager::ActionAfterDelay(
        [self, buyValue] {
            PollenFlowerEntity* flower = self.get();
            if (flower == nullptr) return;
            flower->AnnounceHCSpent(buyValue);
            // The sparkle is chained to the end of the flare and appears one unit above the
            // flower's position.
            flower->Flare(Effects::FlareEffectTypes::SpentHC, [self] {
                PollenFlowerEntity* shown = self.get();
                if (shown != nullptr && shown->_gameParticleManager != nullptr)
                    shown->_gameParticleManager->CreateFlashSparkle(
                        shown->sceneObject().transform().position() + eng::Vector3{0.0f, 1.0f, 0.0f});
            });
            flower->_audioController->PlayAudioEvent("PollenFlower/PollenFlower_Upgrade");
        },
        0.1f));
    _staticInterfaceLayer->BlockerPressed();
    _staticInterfaceLayer->OpenPollenFlowerSlideDown();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPollenFlowerUpgraded,
                                                   data.GUID.value_or(""));
    SaveRecord();
}

// Rescales a running shift when the time multiplier changes. With a waitTime of 600, a change from
// 1 to 0.5 gives 300, and the change back gives 600 again.
void PollenFlowerEntity::HandleBuffActivation(std::string buffID) {
    if (!IsPollenTimeBuff(buffID)) return;
    const float m = _reference->GetCurrentPollenFlowerTimeMultiplier();
    const float b = _cachedMultiplier;
    if (m == b) return;
    // Rounds up, so a fraction of a second is never lost from the wait. An old multiplier of zero
    // cannot be divided by, so the wait is then left alone.
    if (timeLeft > 0 && b != 0.0f)
        waitTime = static_cast<std::int32_t>(std::ceil((m / b) * static_cast<float>(waitTime)));
    // Stored even when no shift is running, so the next change is measured from the multiplier now
    // in force.
    _cachedMultiplier = m;
    if (timeLeft > 0) UpdateTimeLeft();
}

// ---- Touch ----

void PollenFlowerEntity::OnStatusPanelSpotlight(bool hasSpotlight) {
    if (!hasSpotlight) return;
    if (auto* toast = Timer.get()) toast->ShowToastForAMoment(false, false, true, false);
}

bool PollenFlowerEntity::OnTouchDown(eng::Vector2) {
    // Only accepts the touch. The flower acts on release, in OnTouchUp, which asks again whether
    // it can be used.
    return GameEntityInteractable();
}

// Without an ability in use the state decides: harvest, offer to shorten the shift, or open the
// menu. With one in use the tap only chooses the flower as a target, and it counts as handled even
// if the flower does not qualify.
bool PollenFlowerEntity::OnTouchUp(eng::Vector2) {
    if (!GameEntityInteractable()) return false;
    _audioController->PlayAudioEvent("PollenFlower/PollenFlower_Tap");
    auto* user = dynamic_cast<GameEntity*>(_playerInventory->entityUsingAbility());
    if (user == nullptr) {
        switch (GetState()) {
            case FlowerState::READY:
                // The mark is hidden here because the change to idle does not touch it.
                ShowAttention(false);
                HarvestFlower();
                break;
            case FlowerState::WORKING: {
                // The price comes from the time left at the moment of the tap.
                const int price = _playerInventory->CalcHCForSeconds(static_cast<std::int32_t>(timeLeft));
                Action skip;
                // With the constant off, the callback stays empty and the panel is given no skip
                // action.
                if (VerrinConstants::FYBER_CREATURE_IMPLEMENTED)
                    skip = eng::bind(this, &PollenFlowerEntity::SkipForwardShift);
                Quorrel::Awaiting::Forget(_staticInterfaceLayer->OpenPollenFlowerStatus(
                    *this, _pollenProduced, price, eng::bind(this, &PollenFlowerEntity::HurryShift),
                    std::move(skip)));
                break;
            }
            case FlowerState::IDLE: {
                const eng::Ref<PollenFlowerEntity> self(*this);
                _staticInterfaceLayer->OpenPollenFlowerMenu(
                    [self](int duration, int produced, int shiftID) {
                        if (PollenFlowerEntity* flower = self.get())
                            flower->LaunchFlowerShift(duration, produced, shiftID);
                    },
                    [self](int buyValue) {
                        if (PollenFlowerEntity* flower = self.get()) flower->UpgradeFlowerLevel(buyValue);
                    },
                    data.currLevel, GetNextShiftCostMultiplier());
                break;
            }
        }
        return true;
    }
    if (CanBeAbilityTarget(user)) {
        static const std::string& bumblebee = VerrinConstants::entityTypes().at("TYPE_BUMBLEBEE");
        static const std::string& carpenterBee = VerrinConstants::entityTypes().at("TYPE_CARPENTERBEE");
        // A bee of either kind is sent to work on this flower before the tap is passed on. Other
        // users of an ability only get the tap.
        if (user->data.entityType == bumblebee || user->data.entityType == carpenterBee)
            if (auto* bee = dynamic_cast<IPollenFlowerWorker*>(user))
                bee->StartWorkSeek(data.GUID.value_or(""));
        TakeTapAsAbilityTarget();
    }
    return true;
}

}  // namespace Glissom::Entities
