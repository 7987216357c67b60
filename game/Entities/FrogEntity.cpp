/*
 * Runs a frog that eats food out of a cage, plays a show for each meal and hands over flowers for
 * it. The player inventory owns the cage counts; `food` and `foodReserves` mirror them, read once
 * at start and then changed by the OnSpawnInCageChanged message. A meal takes its unit out of the
 * cage and grants the flowers first, then ChangeState enters WORKING and starts the animation
 * chain. Callbacks that outlast a call hold references they check again, since the frog or the
 * food may be gone when they run. Touch works only once the unlock tutorial step is complete.
 */
#include "game/Entities/FrogEntity.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/AudioTools.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "game/Effects/FlareEffectTypes.h"
#include "game/Entities/FrogFoodEntity.h"
#include "game/Entities/FrogMovemberMustache.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::SpawnsListType;
using FrogBubble = VerrinGamePlatform::UI::SpeechBubble;

namespace {

const std::vector<std::string>& FrogFoodIDs() {
    return VerrinConstants::FrogFoodIdentifiers();
}


}  // namespace

// Short keys to the skeleton's action names. Template builds the skeleton's animations from this
// same table, and the players look keys up with at(), which throws for a key that is not listed.
const std::map<std::string, std::string>& FrogEntity::anim() {
    static const std::map<std::string, std::string> table{
        {"GATCHA_TO_HAPPY", "GatchaActionToHappy_actiontohappy"},
        {"HAPPY", "Happy_happy"},
        {"HAPPY_TO_NORMAL", "HappyToNormal_happytonormal"},
        {"NORMAL", "Normal_normal"},
        {"NORMAL_TO_READY", "NormalToReady_normaltoready"},
        {"READY_IDLING", "Ready_readyidling"},
        {"READY_TO_CHEW", "ReadyToAction_chew"},
        {"READY_TO_ACTION", "ReadyToAction_readytoaction"},
        {"READY_TO_ACTIONED", "ReadyToAction_readytoactionend"}};
    return table;
}

// Template gives the skeleton a skin for each value here, so a new skin must be listed before
// SwitchSkin can count on it.
const std::map<std::string, std::string>& FrogEntity::skins() {
    static const std::map<std::string, std::string> table{{"DEFAULT", "Frog"},
                                                          {"GERMAN", "Frog_German"},
                                                          {"HALLOWEEN", "Frog_Halloween"},
                                                          {"HANUKKAH", "Frog_Hanukkah"},
                                                          {"NYD", "Frog_NYD"},
                                                          {"VALENTINES", "Frog_Valentines"},
                                                          {"MOTHERSDAY", "Frog_MothersDay"},
                                                          {"BASTILLE", "Frog_Bastille"},
                                                          {"EQUINOX", "Frog_Equinox"},
                                                          {"SPECTER", "Frog_Specter"},
                                                          {"EASTER", "Frog_Easter"},
                                                          {"SUMMER", "Frog_Summer"}};
    return table;
}

// Line numbers of each speech group, which LocalizeText turns into text keys. The groups grew in
// two runs: TAP is 1 to 8 and 19 to 25, fifteen lines in all.
const std::map<std::string, std::vector<int>>& FrogEntity::indexes() {
    static const std::map<std::string, std::vector<int>> table = [] {
        // Appends from..to, both ends included, to a copy of the list, so calls can be nested to
        // join two runs.
        const auto span = [](std::vector<int> into, int from, int to) {
            for (int n = from; n <= to; ++n) into.push_back(n);
            return into;
        };
        return std::map<std::string, std::vector<int>>{{"TAP", span(span({}, 1, 8), 19, 25)},
                                                       {"FEED", span(span({}, 9, 14), 26, 31)},
                                                       {"PURCHASE", span(span({}, 15, 17), 32, 35)},
                                                       {"TUTORIAL", {18}}};
    }();
    return table;
}

VerrinGamePlatform::Installers::ObjectTemplate FrogEntity::Template() {
    return {"Frog", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<FrogEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {4.0f, 4.0f};
                box.offset = {0.0f, 1.5f};
                entity.boxCollider = box;
                // Built at the first frog and shared by later ones, hence const once made.
                static const std::shared_ptr<const eng::SkeletonData> skeleton = [] {
                    auto made = std::make_shared<eng::SkeletonData>();
                    made->slots.push_back({"body", "body", {}});
                    for (const auto& [key, skin] : skins()) made->skins.emplace_back(skin);
                    // The skin of the calendar's frog theming event.
                    made->skins.emplace_back("flowerFrog_lantern");
                    for (const auto& [key, action] : anim()) made->animations.push_back({action, 1.0f});
                    return std::shared_ptr<const eng::SkeletonData>(std::move(made));
                }();
                eng::SceneObject& body = root.createChild("Frog");
                body.addComponent<eng::Skeleton>().setData(skeleton);
                body.createChild("body");
                // The head variants of the art and the nostril, which the moustache follows.
                for (const char* part : {"head", "head_turned", "nostril"}) {
                    eng::SceneObject& sprite = body.createChild(part);
                    sprite.addComponent<eng::SpriteRenderer>().sortingOrder = 5;
                }
                // Both heads exist at once, so the turned one starts switched off.
                body.findChild("head_turned")->setActive(false);
                body.findChild("head")->transform().setLocalPosition({-0.2f, 2.2f, 0.0f});
                body.findChild("nostril")->transform().setLocalPosition({-0.9f, 2.4f, -0.1f});
                eng::SceneObject& theming = root.createChild("RoomTheming");
                entity.roomThemingSprite = theming.addComponent<eng::SpriteRenderer>();
                // Stays hidden until LoadRoomTheming has a sprite to show.
                theming.setActive(false);
                auto& mustache = root.addComponent<FrogMovemberMustache>();
                mustache._headVariants = {{"head", {0.35f, -0.3f}, 0.0f, 8.0f, {1.0f, 1.0f}, false},
                                          {"head_turned", {0.3f, -0.25f}, -6.0f, 6.0f, {0.9f, 1.0f}, true}};
                mustache._gap = 0.6f;
            }};
}

// Only stores what it is given. The camera and orientation lookups are resolved later, in onStart.
void FrogEntity::InitOwn(GameMarkerManager* gameMarkerManager, GameParticleManager* gameParticleManager,
                         AssetLoader* assetLoader, eng::LazyRef<CameraManager> cameraManager,
                         eng::LazyRef<OrientationHandler> orientationHandler,
                         CollectionManager* collectionManager) {
    _gameMarkerManager = gameMarkerManager;
    _gameParticleManager = gameParticleManager;
    _assetLoader = assetLoader;
    _cameraLookup = std::move(cameraManager);
    _orientationLookup = std::move(orientationHandler);
    _collections = collectionManager;
}

// ---- Start-up ----

void FrogEntity::onStart() {
    // 1. and 2.
    CLog::Log("Frog entity created");
    // The moustache on the frog's art starts after the frog and reads the misc data and the clock.
    if (auto* mustache = sceneObject().getComponent<FrogMovemberMustache>())
        mustache->Init(_miscManager, _timeManager);
    _cameraManager = LookUpOrNone(_cameraLookup, "FrogEntity");
    _orientationHandler = LookUpOrNone(_orientationLookup, "FrogEntity");
    if (_touchManager != nullptr) {
        _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &FrogEntity::OnTouchDown),
                                                VerrinConstants::touchPriorityEntity);
        _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &FrogEntity::OnTouchUp),
                                              VerrinConstants::touchPriorityEntity);
    }
    // 3. and 4.
    _gameEntityAnimator->InitAnimator(*this, _animationName);
    SwitchSkin(skins().at("DEFAULT"));
    // Where caged food is to be dropped: CreateNewFrogFoodInCage passes this point on, so it has
    // to be set before ReadCageContent makes the first food.
    foodDropPoint = sceneObject().transform().localPosition();
    // 5.
    if (data.state < static_cast<int>(FrogState::IDLE) || data.state > static_cast<int>(FrogState::READY))
        SetState(FrogState::IDLE);
    // By here the value is one of the known states: a saved number outside the IDLE to READY range
    // has been replaced by IDLE.
    const FrogState stored = GetState();
    // The stored state is entered afresh: a state equal to the current one would be refused.
    SetState(stored == FrogState::IDLE ? FrogState::READY : FrogState::IDLE);
    if (stored == FrogState::IDLE) {
        // Set directly and followed by its own animation, because ChangeState(IDLE) coming from
        // another state with no rewards counted only sets the state and plays nothing.
        SetState(FrogState::IDLE);
        PlayAnim("NORMAL", -1, false, 1.0f);
    } else {
        // READY replays its transition. WORKING runs the summon sequence again, with an empty food
        // id, as the saved state does not tell which food was eaten.
        ChangeState(stored);
    }
    // 6.
    if (cageBack.get() == nullptr && _gameMarkerManager != nullptr) {
        const auto areas = _gameMarkerManager->GetMapItemsBySymbolID("FrogFoodArea");
        if (!areas.empty()) cageBack = areas.front();
    }
    if (MapItem* cage = cageBack.get()) {
        const eng::Vector3 at = cage->sceneObject().transform().localPosition();
        // Only x and y come from the marker; the depth is fixed, whatever the marker's own z.
        foodSpawnPoint = {at.x, at.y, 2.48f};
    } else {
        CLog::LogWarning("[FrogEntity] The map has no \"FrogFoodArea\": the cage shows no food");
    }
    // 7. and 8.
    ReadCageContent();
    // Comes after the cage has been read, so food saved in the cage is shown even while the frog
    // is locked.
    CheckUnlock();
    // 9.
    if (_speechBubbleFactory != nullptr) {
        FrogBubble& bubble = _speechBubbleFactory->Create();
        bubble.AddSpeechBubbleToGameObject(sceneObject(), speechBubbleOffset, false,
                                           FrogBubble::SpeechBubblePivotPoint::Center, false, false,
                                           FrogBubble::SpeechBubbleExpandDirection::Up);
        speechBubble = bubble;
    }
    // 10. to 13.
    startTask(LoadRays());
    // Needs the counts from ReadCageContent, since fullness is judged from `food`.
    BroadcastCageState();
    // From here on `food` follows the inventory. Listening before the first read would risk
    // counting a change twice, once from the message and once from the saved count.
    MessagePost<std::string, int>::Instance().Listen(MessageIDs::OnSpawnInCageChanged,
                                                     eng::bind(this, &FrogEntity::RefreshFrogFood));
    if (_rewardIconFactory != nullptr) {
        auto& icon = _rewardIconFactory->Create();
        icon.AddRewardIconToGameObject(sceneObject(), {0.0f, 0.0f, 0.0f});
        rewardIcon = icon;
    }
    // 14. and 15.
    bulkFeedQueue.clear();
    SubscribeToCreatureThemingEvents();
}

void FrogEntity::onDestroy() {
    MessagePost<std::string, int>::Instance().Unlisten(MessageIDs::OnSpawnInCageChanged,
                                                       eng::bind(this, &FrogEntity::RefreshFrogFood));
    // Removed whether or not CheckUnlock added it, since an already unlocked frog never listens
    // for it.
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnFrogUnlocked,
                                                  eng::bind(this, &FrogEntity::OnFrogUnlockedMessage));
    GameEntity::onDestroy();
}

eng::Task<> FrogEntity::LoadRays() {
    if (_assetLoader == nullptr) co_return;
    // The destroy token ties the load to the frog's life, so a late sprite is not written into a
    // destroyed object.
    _raySprite = co_await _assetLoader->GetItemSprite("FrogRays", destroyToken());
}

// Splits each saved count into food shown in the cage and a reserve. With a cage maximum of 3, a
// count of 5 makes three food objects and a reserve of 2, while `food` keeps the full 5. Without
// any saved counts, all foods read as 0.
void FrogEntity::ReadCageContent() {
    auto* counts = _playerInventory->GetFlowersInWorldOrInCage(SpawnsListType::InCage);
    for (const std::string& id : FrogFoodIDs()) {
        int count = 0;
        if (counts != nullptr) {
            if (const auto found = counts->find(id); found != counts->end()) count = found->second;
        }
        // A broken save's negative count reads as an empty cage of that food; the save is put right.
        if (count < 0) {
            CLog::LogError("[FrogEntity] The saved cage holds " + std::to_string(count) + " of " + id +
                           ": read as 0");
            _playerInventory->SetFlowersInWorldOrInCage(SpawnsListType::InCage, id, 0);
            count = 0;
        }
        food[id] = count;
    }
    for (const std::string& id : FrogFoodIDs())
        for (int i = 0; i < std::min(food[id], cageMax[id]); ++i) CreateNewFrogFoodInCage(id);
    // The reserve is what did not fit; max keeps it at 0 when the cage has room left.
    for (const std::string& id : FrogFoodIDs()) foodReserves[id] = std::max(0, food[id] - cageMax[id]);
}

// An unlocked frog is ready at once. Otherwise its touch box is switched off until the unlock
// message comes.
void FrogEntity::CheckUnlock() {
    if (_playerInventory->IsTutorialStepComplete("unlockFrog")) {
        Unlock();
        return;
    }
    if (eng::BoxShape2* box = boxCollider.get()) box->setEnabled(false);
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnFrogUnlocked,
                                                eng::bind(this, &FrogEntity::OnFrogUnlockedMessage), true);
}

void FrogEntity::OnFrogUnlockedMessage(std::string) {
    // The corner's first opening is the frog's tutorial step: it is kept, so the frog stays unlocked
    // after a restart (and its food spawns in the garden), and it puts a first treat in the cage, both
    // in one frame.
    if (!_playerInventory->IsTutorialStepComplete("unlockFrog")) {
        _playerInventory->CompleteTutorial("unlockFrog");
        AddFrogFoodInCage(TREAT);
    }
    Unlock();
}

void FrogEntity::Unlock() {
    if (eng::BoxShape2* box = boxCollider.get()) box->setEnabled(true);
    _isUnlocked = true;
}

// ---- The state machine ----

void FrogEntity::ChangeState(FrogState state, const std::string& foodSymbolID) {
    // READY is entered only from idle, and WORKING only when not already working. IDLE depends on
    // the rewards still counted: at zero, a frog that is not idle just changes state; in every
    // other case NORMAL is played and the state is left alone. So with two rewards outstanding a
    // working frog stays WORKING.
    switch (state) {
        case FrogState::READY:
            if (!Idling()) return;
            // The state is set before the animation starts, so a callback from the sequence
            // already sees the new state.
            SetState(FrogState::READY);
            NormalToReadySequence();
            return;
        case FrogState::WORKING:
            if (Working()) return;
            SetState(FrogState::WORKING);
            RunSummonSequence(foodSymbolID);
            return;
        case FrogState::IDLE:
            if (_rewardAnimCount == 0 && !Idling()) {
                SetState(FrogState::IDLE);
                return;
            }
            PlayAnim("NORMAL", -1, false, 1.0f);
            return;
    }
}

void FrogEntity::GetReady() {
    ChangeState(FrogState::READY);
}

void FrogEntity::GetUnReady() {
    // Only READY can be undone; a frog that is working or idle is left as it is.
    if (!AlreadyInState(FrogState::READY)) return;
    // Set at once, not when the reversed animation ends. The callback of that sequence calls
    // ChangeState(IDLE) later, when the state is already in place.
    SetState(FrogState::IDLE);
    ReadyToNormalSequence();
}

void FrogEntity::HarvestFrog(bool changeState) {
    // Counted down first, because ChangeState(IDLE) leaves WORKING only at zero. With a count of 1
    // the frog becomes idle; with 2 it keeps working.
    _rewardAnimCount -= 1;
    if (changeState) ChangeState(FrogState::IDLE);
}

// ---- Feeding ----

void FrogEntity::FeedFrog(const std::string& foodSymbolID) {
    // 1. to 4.
    RefreshSpeechBubble(false, {}, {}, -1.0f);
    // Refused if the frog is already working: no second show starts, yet the messages and sounds
    // below still go out. Nothing here touches the cage, so the caller must have taken the food
    // out first.
    ChangeState(FrogState::WORKING, foodSymbolID);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnFrogEat, data.GUID.value_or(""));
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedFrog);
    if (_audioController != nullptr) {
        _audioController->PlayAudioEvent("Frog/Frog_Munch");
        Quorrel::Audio::AudioTools::CustomAudioEventData tongue;
        tongue.AudioID = "Frog/Frog_Tongue";
        // Holds the tongue sound back 0.8 seconds after the munch.
        tongue.Delay = 0.8f;
        _audioController->PlayCustomAudioEvent(tongue);
    }
}

// Takes exactly one unit from the cage, whatever number is passed.
void FrogEntity::FeedFrog(const std::string& foodSymbolID, int) {
    TakeFoodOutOfCage(foodSymbolID, 1);
    FeedFrog(foodSymbolID);
}

// Takes nothing out of the cage, neither now nor when the delay ends. Without a coroutine runner
// no feeding follows, and a frog destroyed during the wait is skipped.
void FrogEntity::FeedFrogDelay(const std::string& foodSymbolID, float delay) {
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) return;
    runner->RunActionAfterDelay(
        [self = eng::Ref<FrogEntity>(*this), foodSymbolID] {
            if (FrogEntity* frog = self.get()) frog->FeedFrog(foodSymbolID);
        },
        delay);
}

// Run by a caged food's callback, set in CreateNewFrogFoodInCage. The id is copied before the food
// is taken out of the cage, so what follows does not depend on the food object.
void FrogEntity::OnFeedSuccess(FrogFoodEntity& frogFood) {
    const std::string id = frogFood.data.speciesIdentifier.value_or("");
    TakeFoodOutOfCage(id, 1);
    FeedFrog(id);
}

void FrogEntity::BulkFeedFrog() {
    // 1.
    std::vector<std::pair<std::string, int>> cage;
    // Copied before anything is taken, since TakeFoodOutOfCage changes the inventory's counts and
    // must not do so while they are being walked. Empty and negative counts are left out.
    if (auto* counts = _playerInventory->GetFlowersInWorldOrInCage(SpawnsListType::InCage))
        for (const auto& [id, count] : *counts)
            if (count > 0) cage.emplace_back(id, count);
    if (cage.empty()) return;
    bulkFeedQueue.clear();
    bulkFeed = true;
    // 2.
    for (const auto& [id, count] : cage) {
        // One queue entry per unit. A cage with two of one food and one of another gives three
        // entries and raises _rewardAnimCount by 3, which HarvestFrog counts back down one at a
        // time.
        for (int i = 0; i < count; ++i) bulkFeedQueue.push_back(id);
        _rewardAnimCount += count;
        // The whole cage is emptied and its flowers granted before the first show starts, so the
        // queue below only drives shows and no longer stands for food.
        TakeFoodOutOfCage(id, count);
    }
    // 3.
    const std::string first = bulkFeedQueue.front();
    // The first unit is eaten now; the others stay in bulkFeedQueue. The queue cannot be empty
    // here, because an empty cage returned earlier.
    bulkFeedQueue.pop_front();
    FeedFrog(first);
}

void FrogEntity::TakeFoodOutOfCage(const std::string& foodSymbolID, int amount) {
    // The single-unit overload does the same as passing 1; both end in the inventory change and
    // the cage broadcast.
    if (amount == 1)
        RemoveFrogFoodInCage(foodSymbolID);
    else
        RemoveFrogFoodInCage(foodSymbolID, amount);
    // The flowers reach the inventory in the frame their food leaves the cage: a close before the show
    // loses neither.
    GrantFlowers(foodSymbolID, amount);
}

// ---- The cage ----

void FrogEntity::AddFrogFoodInCage(const std::string& foodSymbolID) {
    // Writes only the inventory. `food` and the objects in the cage change in ModifyFrogFood when
    // the change message arrives, and the broadcast below reads `food`, so it tells the new count
    // only if that message has been handled by then.
    _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, foodSymbolID, 1);
    BroadcastCageState();
}

void FrogEntity::RemoveFrogFoodInCage(const std::string& foodSymbolID) {
    RemoveFrogFoodInCage(foodSymbolID, 1);
}

void FrogEntity::RemoveFrogFoodInCage(const std::string& foodSymbolID, int amount) {
    // The amount is given as a positive number and negated here.
    _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, foodSymbolID, -amount);
    BroadcastCageState();
}

// Tells listeners whether the cage still has room. The sum includes the reserves, and a count
// equal to MAX_FOOD is already full.
void FrogEntity::BroadcastCageState() {
    MessagePost<std::string>::Instance().Broadcast(
        GetFoodCount() < MAX_FOOD ? MessageIDs::OnFrogCageNotFull : MessageIDs::OnFrogCageFull,
        data.GUID.value_or(""));
}

void FrogEntity::RefreshFrogFood(std::string foodSymbolID, int amount) {
    ModifyFrogFood(foodSymbolID, amount);
}

// Applies a change to one food's total and makes the objects it calls for. With a maximum of 3 and
// 2 held, adding 4 makes one object and puts 3 in reserve, for a total of 6. Taking 2 then makes
// two from the reserve to replace those eaten, leaving 4 held and 1 in reserve. Eaten objects are
// not removed here.
void FrogEntity::ModifyFrogFood(const std::string& foodSymbolID, int amount) {
    if (amount == 0) return;
    int& held = food[foodSymbolID];
    int& reserve = foodReserves[foodSymbolID];
    // A food without a listed maximum counts as 0, so everything added goes to the reserve and
    // none is shown.
    const int maximum = cageMax.count(foodSymbolID) > 0 ? cageMax[foodSymbolID] : 0;
    int create = 0;
    if (amount > 0 && held < maximum) {
        create = std::min(amount, maximum - held);
        reserve += amount - create;
    } else if (amount > 0) {
        reserve += amount;
    } else if (reserve > 0) {
        // A removal frees places, refilled as far as the reserve reaches. With no reserve left
        // only the total falls.
        create = std::min(-amount, reserve);
        reserve -= create;
    }
    // Changed after the cases above, which need the count from before.
    held += amount;
    for (int i = 0; i < create; ++i) CreateNewFrogFoodInCage(foodSymbolID);
}

int FrogEntity::GetFoodCount() const {
    // Summed in a wider type and then clamped, so huge counts cannot overflow and a negative total
    // reads as 0.
    long long total = 0;
    for (const auto& [id, count] : food) total += count;
    return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

void FrogEntity::CreateNewFrogFoodInCage(const std::string& speciesID) {
    if (speciesID.empty() || _gameMarkerManager == nullptr) return;
    GameEntity* made = _gameMarkerManager->CreateNewFrogFood(GetRandomPositionInCage(), speciesID, 0.0f,
                                                             std::nullopt, std::nullopt);
    // The cast gives null both when nothing was made and when the entity is of another kind;
    // either way there is no food to set up.
    auto* caged = dynamic_cast<FrogFoodEntity*>(made);
    if (caged == nullptr) return;
    // Under the cage, keeping its place; a cage object that is switched off (a bare marker) would switch
    // the food off with it, so such a food stays where it is.
    if (MapItem* cage = cageBack.get(); cage != nullptr && cage->sceneObject().activeInHierarchy())
        caged->sceneObject().setParent(&cage->sceneObject(), true);
    caged->sceneObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
    // The callback may run long after this call, so it holds references to both frog and food and
    // feeds only if both still exist.
    const eng::Ref<FrogEntity> self(this);
    const eng::Ref<FrogFoodEntity> held(caged);
    caged->SetupFrogFoodInCage(foodDropPoint, {}, {}, [self, held] {
        FrogEntity* frog = self.get();
        FrogFoodEntity* eaten = held.get();
        if (frog != nullptr && eaten != nullptr) frog->OnFeedSuccess(*eaten);
    });
}

// The food objects now in this cage's list. Those already marked for destruction are skipped,
// though the entity manager may still list them.
std::vector<FrogFoodEntity*> FrogEntity::CagedFood() const {
    std::vector<FrogFoodEntity*> caged;
    const std::string& type = VerrinConstants::entityTypes().at("TYPE_FROGFOOD");
    for (GameEntity* entity : _entityManager->GetEntitiesOfTypeList(type, true))
        if (auto* one = dynamic_cast<FrogFoodEntity*>(entity);
            one != nullptr && one->SpawnListType() == SpawnsListType::InCage &&
            !one->sceneObject().isPendingDestroy())
            caged.push_back(one);
    return caged;
}

eng::Vector3 FrogEntity::GetRandomPositionInCage() const {
    eng::Rng& rng = eng::Rng::shared();
    // Scatters food around the spawn point, further to the right and downward than to the left and
    // upward. With a spawn depth of 2.48, z falls between -2.52 and 7.48.
    return foodSpawnPoint +
           eng::Vector3{rng.range(-0.84f, 1.26f), rng.range(-1.08f, 0.48f), rng.range(-5.0f, 5.0f)};
}

eng::Vector3 FrogEntity::GetMidCagePosition() const {
    // Without a cage or a sprite on it both sizes stay 0 and the result is the spawn point itself.
    // A cage 4 wide and 2 high moves the point by 1.08 and 1.2.
    float width = 0.0f, height = 0.0f;
    if (MapItem* cage = cageBack.get())
        if (auto* sprite = cage->sceneObject().getComponent<eng::SpriteRenderer>()) {
            const eng::Rect bounds = sprite->worldBounds();
            width = bounds.width;
            height = bounds.height;
        }
    return {foodSpawnPoint.x + 0.27f * width, foodSpawnPoint.y + 0.6f * height, foodSpawnPoint.z};
}

eng::Vector3 FrogEntity::GetPanPointForOrientation() const {
    // Without an orientation handler the portrait point is used.
    const bool portrait =
        _orientationHandler == nullptr ||
        _orientationHandler->currentOrientation() == VerrinGamePlatform::Managers::Orientation::portrait;
    return portrait ? _cameraPanPointPortrait : _cameraPanPointLandscape;
}

// ---- Status panel and purchases ----

void FrogEntity::OpenStatusPanel() {
    if (_staticInterfaceLayer == nullptr) return;
    const auto* treat = _miscManager->GetCustomItemValue(TREAT);
    const auto* delicacy = _miscManager->GetCustomItemValue(DELICACY);
    // A food the misc data does not price cannot be bought: its button is hidden.
    for (const auto& [item, id] : {std::pair{treat, TREAT}, std::pair{delicacy, DELICACY}})
        if (item == nullptr)
            CLog::LogWarning(std::string("[FrogEntity] The misc data has no custom item \"") + id +
                             "\": its purchase is hidden");
    // The panel can outlive the frog, so its buttons hold a reference and do nothing once the frog
    // is gone. The id is kept as a bare pointer, so buy must be given a constant that lives as
    // long as the button.
    const eng::Ref<FrogEntity> self(this);
    const auto buy = [self](const char* id) -> Action {
        return [self, id] {
            if (FrogEntity* frog = self.get()) frog->PurchaseFoodAction(id);
        };
    };
    // A food without a price is passed as price 0 with an empty action.
    _staticInterfaceLayer->OpenFrogStatus(
        *this, std::nullopt, treat != nullptr ? treat->value : 0, delicacy != nullptr ? delicacy->value : 0,
        treat != nullptr ? buy(TREAT) : Action{}, delicacy != nullptr ? buy(DELICACY) : Action{});
}

void FrogEntity::PurchaseFoodAction(const std::string& foodSymbolID) {
    // The price is looked up again at the purchase rather than taken from the panel, so the cost
    // charged is the one valid now.
    const auto* item = _miscManager->GetCustomItemValue(foodSymbolID);
    if (item == nullptr) {
        CLog::LogWarning("[FrogEntity] No price for \"" + foodSymbolID + "\": nothing bought");
        return;
    }
    const int cost = item->value;
    // An exact balance is enough: 10 buys an item costing 10, while 9 opens the purchase dialog
    // and changes nothing.
    if (_playerInventory->GetHC() < cost) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Firefly/Firefly_Spawn");
    // The unit and its price land in one frame.
    AddFrogFoodInCage(foodSymbolID);
    // The cost is negated because ModifyHC adds its argument.
    _playerInventory->ModifyHC(-cost, "PurchaseFrogFood__" + item->name, 1);
    if (_analyticsManager != nullptr) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {
            {"FoodSymbolID", foodSymbolID}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
            *_analyticsManager, cost, "PurchaseFrogFood", parameters);
    }
}

// ---- Touch ----

bool FrogEntity::OnTouchDown(eng::Vector2) {
    // The touch area is off while locked; a touch routed here all the same is refused.
    return _isUnlocked && GameEntityInteractable() && !Working();
}

bool FrogEntity::OnTouchUp(eng::Vector2) {
    // Checked again on release, as the frog may have started working since the touch began.
    if (!_isUnlocked || !GameEntityInteractable() || Working()) return false;
    // Only an idle frog moves the camera, speaks and opens its panel. A ready one just plays the
    // tap sound, and the touch still counts as handled.
    if (Idling()) {
        if (_cameraManager != nullptr)
            _cameraManager->PanToPosition(GetPanPointForOrientation(), true, false, 1.0f);
        RefreshSpeechBubble(true, {}, {}, 5.0f);
        OpenStatusPanel();
        HappyToNormalSequence();
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Frog/Frog_Tap");
    return true;
}

// ---- Speech ----

void FrogEntity::RefreshSpeechBubble(bool popUp, const std::string& speechKey, Action onFinish,
                                     float deactivateTime) {
    // Stays empty when no key is given or the key has no lines; the bubble is refreshed with the
    // empty text all the same.
    std::string speech;
    if (!speechKey.empty()) {
        LoadSpeech(speechKey);
        const std::vector<std::string>& lines = speeches[speechKey];
        if (!lines.empty())
            speech =
                lines[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(lines.size())))];
    }
    // The event's line of the day is for a bubble that opens: hiding with it would only start the close
    // timer again, every 10 s, for ever.
    if (_creatureThemingEventIsActive && popUp) {
        // Replaces a line picked above and sets its own closing time, even if the caller asked for
        // none.
        speech = GetCreatureThemingEventTodayDialogue().value_or("");
        deactivateTime = 10.0f;
    } else if (deactivateTime < 0.0f) {
        // A negative time means no closing timer: the bubble changes at once, and a timer already
        // running is left to run out.
        if (FrogBubble* bubble = speechBubble.get()) bubble->Refresh(popUp, speech, std::move(onFinish));
        return;
    }
    // At most one closing timer runs. Without this, the timer of an earlier bubble would close the
    // new one too soon.
    if (_bubbleCloser.valid()) stopRoutine(_bubbleCloser);
    _bubbleCloser = startRoutine(CloseBubbleAfter(deactivateTime));
    if (FrogBubble* bubble = speechBubble.get()) bubble->Refresh(popUp, speech, std::move(onFinish));
}

eng::Routine FrogEntity::CloseBubbleAfter(float seconds) {
    co_yield eng::WaitForSeconds{seconds};
    // Cleared before the bubble is removed, so nothing reached from there tries to stop the
    // routine that is still running.
    _bubbleCloser = {};
    RemoveSpeechBubble();
}

void FrogEntity::LoadSpeech(const std::string& key) {
    // An empty list means not loaded yet. Lines are localised at the first use of a key and kept;
    // a key missing from indexes() stays empty and is looked up again each time.
    std::vector<std::string>& lines = speeches[key];
    if (!lines.empty()) return;
    const auto found = indexes().find(key);
    if (found != indexes().end()) lines = LocalizeText(key, found->second);
}

std::vector<std::string> FrogEntity::LocalizeText(const std::string&, const std::vector<int>& lines) const {
    std::vector<std::string> texts;
    for (int n : lines) {
        const std::string key = "FROG_TEXT_" + std::to_string(n);
        texts.push_back(_localisationProvider != nullptr ? _localisationProvider->GetString(key) : key);
    }
    return texts;
}

void FrogEntity::RemoveAfterDelay() {
    // A new call restarts the wait. This timer is separate from _bubbleCloser, so stopping one
    // leaves the other running.
    if (_removeAfterDelay.valid()) stopRoutine(_removeAfterDelay);
    _removeAfterDelay = startRoutine(DelayThen(delayTime, [self = eng::Ref<FrogEntity>(*this)] {
        if (FrogEntity* frog = self.get()) frog->RemoveSpeechBubble();
    }));
}

// Both arguments are taken by value, because the routine goes on after the caller's own variables
// are gone.
eng::Routine FrogEntity::DelayThen(float seconds, Action action) {
    co_yield eng::WaitForSeconds{seconds};
    if (action) action();
}

// ---- Animation ----

void FrogEntity::PlayAnim(const std::string& key, int loop, bool smooth, float animationSpeed,
                          Action onAnimationEnd) {
    // Left empty when no action is given, so the command carries no callback.
    eng::Delegate<> onEnd;
    if (onAnimationEnd) onEnd = std::move(onAnimationEnd);
    _gameEntityAnimator->RunAnimationCommand(AnimationCommand(this, _animationName, anim().at(key), loop,
                                                              smooth, animationSpeed, std::move(onEnd)));
}

void FrogEntity::SwitchSkin(const std::string& skinName) {
    _gameEntityAnimator->SwitchSkin(*this, skinName, _animationName);
    // Restarts the resting pose whatever the state, so the call cuts into a show that is playing.
    PlayAnim("NORMAL", -1, false, 1.0f);
}

// Plays steps of key, loop count and speed one after another. It takes no callbacks, so the
// sequences that need one build their commands themselves.
void FrogEntity::RunSequence(std::initializer_list<std::tuple<const char*, int, float>> steps) {
    std::vector<AnimationCommand> commands;
    for (const auto& [key, loop, speed] : steps)
        commands.emplace_back(this, _animationName, anim().at(key), loop, false, speed);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

void FrogEntity::NormalToReadySequence() {
    const float s = animationSpeedScalar;
    RunSequence({{"NORMAL_TO_READY", 1, s}, {"READY_IDLING", -1, s}});
}

void FrogEntity::ReadyToActionSequence(Action callOnFinished) {
    const float s = animationSpeedScalar;
    const eng::Ref<FrogEntity> self(this);
    std::vector<AnimationCommand> commands;
    commands.emplace_back(this, _animationName, anim().at("READY_TO_ACTION"), 1, false, s);
    // The chew plays at speed 1, not at the scaled speed of its neighbours.
    commands.emplace_back(this, _animationName, anim().at("READY_TO_CHEW"), 1, false, 1.0f, [self] {
        FrogEntity* frog = self.get();
        if (frog == nullptr) return;
        // The leaves burst 0.6 seconds after the chew's callback. The frog is looked up again
        // after that wait, as it may be gone by then.
        frog->startRoutine(frog->DelayThen(0.6f, [self] {
            FrogEntity* later = self.get();
            if (later == nullptr || later->_gameParticleManager == nullptr) return;
            // Read at the moment of the burst, so the leaves appear where the frog is then.
            const eng::Vector3 at = later->sceneObject().transform().position();
            later->_gameParticleManager->CreateLeafBurstEffect(
                {at.x + later->leafParticleOffset.x, at.y + later->leafParticleOffset.y, 0.0f});
        }));
    });
    eng::Delegate<> finished;
    if (callOnFinished) finished = std::move(callOnFinished);
    // Carries the caller's callback, so it belongs to the last of the three steps, after the chew.
    commands.emplace_back(this, _animationName, anim().at("READY_TO_ACTIONED"), 1, false, s,
                          std::move(finished));
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

void FrogEntity::RunSummonSequence(const std::string& foodSymbolID) {
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::FeedFrog,
                                                {-0.25f, 1.5f, 0.0f}, {}, true);
    // The flower appears only after the eating animation, then the happy sequence follows. The
    // inventory's flowers do not wait for it: they were granted when the food left the cage, so a
    // show that is cut short costs the player nothing.
    ReadyToActionSequence([self = eng::Ref<FrogEntity>(*this), foodSymbolID] {
        FrogEntity* frog = self.get();
        if (frog == nullptr) return;
        frog->GenerateSummonFlower(foodSymbolID);
        frog->GatchaToNormalSequence();
    });
}

void FrogEntity::GatchaToNormalSequence() {
    const float s = animationSpeedScalar;
    RunSequence({{"GATCHA_TO_HAPPY", 1, s}, {"HAPPY", 4, s}, {"HAPPY_TO_NORMAL", 1, s}, {"NORMAL", -1, s}});
}

void FrogEntity::HappyToNormalSequence() {
    const float s = animationSpeedScalar;
    // The negative speed runs the transition backward, from normal to happy, so one clip serves
    // both ways.
    RunSequence({{"HAPPY_TO_NORMAL", 1, -s}, {"HAPPY", 5, s}, {"HAPPY_TO_NORMAL", 1, s}, {"NORMAL", -1, s}});
}

void FrogEntity::ReadyToNormalSequence() {
    const float s = animationSpeedScalar;
    std::vector<AnimationCommand> commands;
    // Runs the way to ready in reverse, then settles the state through the callback. That call
    // plays NORMAL itself when the frog is already idle.
    commands.emplace_back(this, _animationName, anim().at("NORMAL_TO_READY"), 1, false, -s,
                          [self = eng::Ref<FrogEntity>(*this)] {
                              if (FrogEntity* frog = self.get()) frog->ChangeState(FrogState::IDLE);
                          });
    commands.emplace_back(this, _animationName, anim().at("NORMAL"), -1, false, s);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

// The whole way from normal through eating and back in one run. Unlike RunSummonSequence it makes
// no flower or leaves and does not touch the state.
void FrogEntity::ReadyToChewSequence() {
    const float s = animationSpeedScalar;
    RunSequence({{"NORMAL_TO_READY", 1, s},
                 {"READY_IDLING", 1, s},
                 {"READY_TO_ACTION", 1, s},
                 {"READY_TO_CHEW", 1, s},
                 {"READY_TO_ACTIONED", 1, s},
                 {"GATCHA_TO_HAPPY", 1, s},
                 {"HAPPY", 4, s},
                 {"HAPPY_TO_NORMAL", 1, s},
                 {"NORMAL", -1, s}});
}

// ---- Theming ----

void FrogEntity::HandleOnCreatureThemingEventStarted() {
    // An event without a skin for the frog keeps the current one, but the room is still themed.
    if (const std::optional<std::string> skin = GetCreatureThemingEventSkin()) SwitchSkin(*skin);
    SetRoomTheming();
}

void FrogEntity::HandleOnCreatureThemingEventEnded() {
    ClearRoomTheming();
    SwitchSkin(skins().at("DEFAULT"));
}

void FrogEntity::SetRoomTheming() {
    if (!_creatureThemingEventIsActive || _creatureManager == nullptr) return;
    const std::optional<std::string> name =
        _creatureManager->GetCreatureRoomThemingForEvent(data.entityType.value_or(""));
    // An event without theming for this kind of creature gives no name, and the room stays as it
    // is.
    if (name && !name->empty()) startTask(LoadRoomTheming(*name));
}

// The name is taken by value, since the task goes on after the caller's string is gone.
eng::Task<> FrogEntity::LoadRoomTheming(std::string name) {
    if (_assetLoader == nullptr) co_return;
    std::shared_ptr<eng::Sprite> sprite =
        co_await _assetLoader->GetFrogRoomThemingSprite(name, destroyToken());
    // The event may end while the sprite loads. ClearRoomTheming has then already run, and showing
    // the sprite now would leave the room themed with nothing to clear it.
    if (sprite == nullptr || !_creatureThemingEventIsActive) co_return;
    if (eng::SpriteRenderer* renderer = roomThemingSprite.get()) {
        renderer->sprite = std::move(sprite);
        renderer->sceneObject().setActive(true);
    }
}

void FrogEntity::ClearRoomTheming() {
    if (eng::SpriteRenderer* renderer = roomThemingSprite.get()) {
        // Drops the sprite as well as hiding the object, so the old event's picture is neither
        // kept nor shown again by the next one.
        renderer->sprite = nullptr;
        renderer->sceneObject().setActive(false);
    }
}

}  // namespace Glissom::Entities
