// The butterfly's yield, harvest, nectar and levels, and the glow of a butterfly at its level cap
// (declared in the yield section of MothEntity.h).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/UI/WorldText.h"
#include "game/Effects/FlareEffectTypes.h"
#include "game/Entities/MothEntity.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotType.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

namespace {

constexpr int kMaxLevel = VerrinConstants::butterflyMaxLevel;
constexpr int kMaxFuseLevel = VerrinConstants::butterflyMaxFuseLevel;
// One turn of the level glow takes this long.
constexpr float kGlowTurnSeconds = 20.0f;

}  // namespace

void MothEntity::UpdateWaitTime() { waitTime = _reference->GetWaitTimeForSpecies(Species(), data.currLevel); }

int MothEntity::GetMaxLevel() const {
    return std::min(data.fuseLevel + VerrinConstants::butterflyMaxStartLevel, kMaxLevel);
}

bool MothEntity::HasReachedMaxLevel() const { return data.currLevel >= kMaxLevel; }

bool MothEntity::CheckMothNotMaxFuseLevel() const { return GetMaxLevel() < kMaxLevel; }

void MothEntity::InitialiseCurrentLevel() {
    if (data.currLevel <= kMaxLevel) return;
    // A save written by another build may hold a level past the last: it is read as the last.
    CLog::LogError(eng::format("[MothEntity] {0} saved with currLevel {1}: read as {2}", data.GUID.value_or(""),
                               data.currLevel, kMaxLevel));
    data.currLevel = kMaxLevel;
}

void MothEntity::InitialiseFuseLevel() {
    if (data.fuseLevel <= kMaxFuseLevel) return;
    CLog::LogError(eng::format("[MothEntity] {0} saved with fuseLevel {1}: read as {2}", data.GUID.value_or(""),
                               data.fuseLevel, kMaxFuseLevel));
    data.fuseLevel = kMaxFuseLevel;
}

int MothEntity::GetNextHarvestMultiplier() {
    const float buff = _buffManager != nullptr ? _buffManager->GetMultiplierSCHarvest() : 1.0f;
    const int multiplier = static_cast<int>(std::trunc(buff));
    if (multiplier != 1) return multiplier;
    // Without a harvest buff the harvest ability's multiplier applies, and this harvest spends it.
    return _abilities != nullptr ? _abilities->GetAbilityMultiplier(*this, "incHrvst1", true) : 1;
}

void MothEntity::Harvest() {
    const int amount = _reference->GetYieldAmountForSpecies(Species(), data.currLevel, false) * GetNextHarvestMultiplier();
    // The pay and the new wait land in the same step, and the record the save holds takes the new start at
    // once: a save written after this pays this yield once, and one written before it holds neither.
    _playerInventory->ModifySC(amount, "", false);
    UpdateTimeStamp();
    // The whole wait is left now; the timer's refresh needs the toast, and the next touch must not find the
    // yield still ready without it.
    timeLeft = waitTime;
    WakeOnInput();  // the perch's update hides the coin and the dwell goes on
    StoreYieldRecord();
    PlayAudio("Butterfly/Butterfly_Collect_Dew_Drop");
    StartTimer();
    eng::Vector3 coinAt = sceneObject().transform().position() + _coinOffset;
    if (eng::SceneObject* coin = _animatedCoin.get()) {
        coinAt = coin->transform().position();
        coin->setActive(false);
    }
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityCollectYield, data.GUID.value_or(""));
    if (_gameParticleManager != nullptr) {
        _gameParticleManager->CreateSCParticle(coinAt, amount);
        _gameParticleManager->CreateGenericSparkle(sceneObject().transform().position() + _sparkleOffset);
    }
    PlayHoverAnimation(false);
    if (_entitySpawnManager != nullptr && _rooms != nullptr) {
        const SlotDataItem flowerSlot = _rooms->GetNearestSlotOfTypeToPoint(
            SlotType::summonFlower, sceneObject().transform().position(), false, false, true);
        _entitySpawnManager->CheckFlowerSpawn(flowerSlot, false, false);
    }
    OnStatusPanelSpotlight(true);
    _mothCanHarvest = false;
}

void MothEntity::TryHarvest() {
    if (IsYieldReady()) Harvest();
}

void MothEntity::TryHarvestDelay(float delay) {
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) return;
    const eng::Ref<MothEntity> self(this);
    runner->RunActionAfterDelay(
        [self] {
            MothEntity* me = self.get();
            if (me == nullptr || me->IsFusingOrLaying()) return;
            if (me->IsYieldReady()) me->Harvest();
            me->CleanPerchSlot();
            me->_touchesDown = false;
            me->_stateTime = 0.0f;
            me->UpdateTimeLeft();
        },
        delay, true);
}

void MothEntity::NectarCollected(int nectarForEntity, int nectarTarget) {
    const int multiplier = _abilities != nullptr ? _abilities->GetAbilityMultiplier(*this, "incCllct1", false) : 1;
    GameEntity::NectarCollected(nectarForEntity, nectarTarget);
    PlayAudio("Butterfly/Butterfly_Pickup_Pollen");
    const int nectar = data.currNectar + nectarForEntity * multiplier;
    if (nectar < nectarTarget) {
        if (_gameParticleManager != nullptr)
            _gameParticleManager->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::CollectNectar, _flareOffset,
                                                    {}, true);
        data.currNectar = nectar;
        StoreYieldRecord();
        return;
    }
    // One call raises one level at most; what is left over counts toward the next.
    data.currNectar = nectar - nectarTarget;
    ++data.currLevel;
    StoreYieldRecord();
    const std::string species = Species();
    PlayAudio("Butterfly/Butterfly_Level_Up");
    PlayAudio("Music/Music_Butterfly_Level_Up", 1.5f);
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::LevelUpMoth, _flareOffset, {},
                                                true);
    if (_playerInventory->GetHighestLevelOfSpeciesOwned(species) < data.currLevel)
        _playerInventory->SetHighestLevelOfSpeciesOwned(species, data.currLevel);
    UpdateWaitTime();
    RefreshScoreAndFireParticles();
    _collectionManager->UpdateMenuBookAttentionBadges();
    _playerInventory->IncrementSpeciesButterfliesLeveledUpCount(species, 1);
    if (data.currLevel >= kMaxLevel) _playerInventory->IncrementSpeciesButterfliesFullyLeveledUpCount(species, 1);
    _staticInterfaceLayer->OpenLevelUpSlideDown(species, data.currLevel);
    CheckToDisplayLevelGlowGuidance();
}

void MothEntity::RefreshScoreAndFireParticles() {
    // Between a clean-up and the next start the save's buckets are gone, and there is no score to count.
    if (_playerInventory->CollectionBucketData() == nullptr) return;
    const std::int32_t before = _playerInventory->Score();
    _playerInventory->RefreshPlayerScore();
    const std::int32_t after = _playerInventory->Score();
    if (after <= before || _gameParticleManager == nullptr) return;
    const eng::Vector3 at = sceneObject().transform().position();
    _gameParticleManager->CreateScoreParticle(at, after - before);
    _gameParticleManager->CreateGenericSparkle(at);
}

void MothEntity::CheckToDisplayLevelGlowGuidance() {
    eng::SceneObject* glow = LevelGlowSprite.get();
    if (glow == nullptr) return;
    if (data.currLevel < GetMaxLevel()) {
        glow->setActive(false);
        return;
    }
    shownLevelAura = data.currLevel < kMaxLevel ? _levelAuraSprite : _maxLevelAuraSprite;
    glow->setActive(true);
    // The offset and the scale are set, not added: a glow shown again sits where it sat, at its size.
    eng::Transform& transform = glow->transform();
    if (!_glowBaseScale) _glowBaseScale = transform.localScale();
    transform.setLocalPosition(_glowOffset);
    transform.setLocalScale(*_glowBaseScale * _glowScale);
    if (isActiveAndEnabled() && !eng::engine().routines().isRunning(_glowTurning))
        _glowTurning = startRoutine(TurnLevelGlow());
}

eng::Routine MothEntity::TurnLevelGlow() {
    for (;;) {
        eng::SceneObject* glow = LevelGlowSprite.get();
        if (glow == nullptr) co_return;
        // A steady 18 degrees a second, clockwise on screen: +x turns toward -y.
        const float step = eng::engine().time().delta / kGlowTurnSeconds * 360.0f;
        eng::Transform& transform = glow->transform();
        transform.setLocalRotation(transform.localRotation() * eng::Quaternion::angleAxis(-step, {0, 0, 1}));
        co_yield nullptr;
    }
}

void MothEntity::ShowFullFeedback() {
    GameEntity::ShowFullFeedback();
    ShowFeedback(_localisationProvider->GetString("MAX"));
}

void MothEntity::ShowFeedback(const std::string& text) {
    VerrinGamePlatform::UI::ToastTemplate* toast = _fullText.get();
    if (toast == nullptr) return;
    if (eng::WorldText* label = toast->label.get()) label->text = text;
    toast->ShowToastForAMoment(false, true, true, false);
}

void MothEntity::OnStatusPanelSpotlight(bool hasSpotlight) {
    if (!hasSpotlight) return;
    if (VerrinGamePlatform::UI::ToastTemplate* timer = Timer.get()) timer->ShowToastForAMoment(false, true, true, true);
}

void MothEntity::StoreYieldRecord() {
    if (_playerInventory != nullptr) _playerInventory->UpdateCreatureRecord(data);
}

}  // namespace Glissom::Entities
