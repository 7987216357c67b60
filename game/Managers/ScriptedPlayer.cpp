#include "game/Managers/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"

#include "Gatewise/UI/LoginDataWipeHandlingView.h"
#include "Gatewise/UI/LoginGDPRView.h"
#include "Gatewise/UI/LoginSelectAccountTypeView.h"
#include "Gatewise/UI/LoginServerErrorView.h"
#include "Gatewise/UI/LoginUpdateRecommendedNotificationView.h"
#include "Gatewise/UI/LoginUpdateRequiredNotificationView.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Ads/FakeAdService.h"
#include "engine/Camera/Camera.h"
#include "engine/Injection/Container.h"
#include "engine/Input/Input.h"
#include "engine/Logging/Log.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/UI/Button.h"
#include "engine/UI/Display.h"
#include "engine/UI/Slider.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/EventSystem/RaycastResult.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Rect.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Entities/CaterpillarEntity.h"
#include "game/Entities/CaterpillarLeafEntity.h"
#include "game/Entities/DecorationEntity.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/ExpansionEntity.h"
#include "game/Entities/FrogEntity.h"
#include "game/Entities/FrogFoodEntity.h"
#include "game/Entities/GiftEntity.h"
#include "game/Entities/GrowSpotEntity.h"
#include "game/Entities/HiddenBugEntity.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Entities/LaunchPadEntity.h"
#include "game/Entities/MissionBirdEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/BeeFlyEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Entities/PupaEntity.h"
#include "game/Entities/ScoreUnlockedExpansionEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/GameManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/DecorationBucket.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PollenManager.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Managers/ShopViewItemIndex.h"
#include "platform/Managers/StorageManager.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/Shop/ShopDialog.h"
#include "platform/UI/Shop/MenuShopView.h"
#include "platform/UI/Shop/ShopHardCoinBlock.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/VideoMenu/MenuVideoTemplateView.h"
#include "services/Ads/MaxAdsManager.h"
#include "services/Zendesk/ZendeskManager.h"

namespace Glissom::Managers {

namespace {

using namespace Gatewise::UI;

struct Choice {
    const char* screen;
    const char* button;
};

// The screens a person answers, the one in front first (the error and update screens come up over the
// others), each with the button a person who wants to play would press.
constexpr Choice Choices[] = {
    {LoginServerErrorView::SceneName, "ConfirmButton"},
    {LoginUpdateRequiredNotificationView::SceneName, "ConfirmButton"},
    {LoginUpdateRecommendedNotificationView::SceneName, "SkipButton"},
    {LoginGDPRView::SceneName, "AcceptPrivacyPolicy"},
    {LoginSelectAccountTypeView::SceneName, "NewGameButton"},
    {LoginDataWipeHandlingView::SceneName, "RetryButton"},
};

// The screen's root: the object named as its scene, up and showing.
eng::SceneObject* ScreenRoot(const char* sceneName) {
    eng::Scene* scene = eng::engine().sceneDirector().findScene(sceneName);
    if (scene == nullptr || !scene->isLoaded()) return nullptr;
    for (const auto& root : scene->rootObjects())
        if (root->name() == sceneName && root->activeInHierarchy() && !root->isPendingDestroy())
            return root.get();
    return nullptr;
}

eng::SceneObject* FindShown(eng::SceneObject& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->name() == name) return child.get();
        if (eng::SceneObject* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

// What a label directly under the object reads, or empty.
std::string Reads(eng::SceneObject& parent, const char* child) {
    eng::SceneObject* object = parent.findChild(child);
    if (object == nullptr || !object->activeInHierarchy()) return {};
    const eng::Label* label = object->getComponent<eng::Label>();
    return label != nullptr ? label->text : std::string();
}

// Whether a tap at the point lands on the object (or something of it), and not on what lies over it.
bool Reaches(const eng::SceneObject& target, eng::Vector2 point) {
    const eng::EventSystem* events = eng::EventSystem::current();
    if (events == nullptr) return false;
    std::vector<eng::RaycastResult> hits;
    events->raycastAll(point, hits);
    if (hits.empty()) return false;
    for (const eng::SceneObject* o = hits.front().gameObject.get(); o != nullptr; o = o->parent())
        if (o == &target) return true;
    return false;
}

// A service of the game scene's container, or null (logged when the container fails to make it).
template <class T>
T* SceneService() {
    const auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    if (container == nullptr) return nullptr;
    try {
        return container->tryResolve<T>();
    } catch (const std::exception& error) {
        eng::logError(std::string("[ScriptedPlayer] The garden's managers could not be had: ") + error.what());
        return nullptr;
    }
}

// Where the main camera shows the world point on the screen; nothing without a camera.
std::optional<eng::Vector2> OnScreen(eng::Vector3 world) {
    const eng::Camera* camera = eng::Camera::main();
    if (camera == nullptr) return std::nullopt;
    const eng::Vector3 point = camera->worldToScreenPoint(world);
    return eng::Vector2{point.x, point.y};
}

eng::Vector3 PositionOf(const eng::Component& component) {
    return component.sceneObject().transform().position();
}

// The first point of the piece's touch box, on the screen, that the check takes: the middle, then a grid
// over the inner part of the box (its edges are easily missed). A piece without a box has its middle.
template <class Check>
std::optional<eng::Vector2> TapPointWhere(const eng::Component& on, Check takes) {
    const eng::Vector3 at = PositionOf(on);
    const auto* box = on.sceneObject().getComponent<eng::BoxShape2>();
    const eng::Rect bounds = box != nullptr ? box->worldBounds() : eng::Rect{at.x, at.y, 0.0f, 0.0f};
    static constexpr float Steps[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
    for (const float fy : Steps)
        for (const float fx : Steps) {
            const eng::Vector3 world{bounds.x + bounds.width * fx, bounds.y + bounds.height * fy, at.z};
            const auto point = OnScreen(world);
            if (point && takes(world, *point)) return point;
        }
    return std::nullopt;
}

}  // namespace

std::optional<eng::Vector2> ScriptedPlayer::ClearTapPoint(const eng::Component& on) {
    auto* touches = FirstShown<Quorrel::Groundwell::TouchManager>();
    return TapPointWhere(on, [touches](eng::Vector3, eng::Vector2 point) {
        return touches == nullptr || !touches->RaycastHitUI(point);
    });
}

namespace {

// Every component of the kind on an active object of the loaded scenes, in the scenes' order.
template <class T>
std::vector<T*> AllShown() {
    return eng::engine().sceneDirector().findActiveComponents<T>();
}

// A point of the piece's touch box where a press reaches the piece itself, its middle first; none while
// something covers it all. A gift box or a butterfly hovering over a pupa, a leaf or a flower takes the tap
// meant for it, as it would a person's, who waits for it to move.
std::optional<eng::Vector2> TapPointReaching(const eng::Component& on) {
    const auto middle = OnScreen(PositionOf(on));
    auto* touches = FirstShown<Quorrel::Groundwell::TouchManager>();
    if (touches == nullptr) return middle;
    const int id = on.sceneObject().instanceId();
    // A piece whose touch shape is not on its own object is not judged here.
    const auto reaches = [touches, id](eng::Vector2 point) {
        const std::vector<int> order = touches->PressOrderAt(point);
        if (std::find(order.begin(), order.end(), id) == order.end()) return true;
        return !touches->RaycastHitUI(point) && order.front() == id;
    };
    if (middle && reaches(*middle)) return middle;
    return TapPointWhere(on, [&reaches](eng::Vector3, eng::Vector2 point) { return reaches(point); });
}

// The butterfly off its perch whose touch lies over the piece's middle, which takes a press meant for the
// piece, or null.
Entities::MothEntity* ButterflyOver(const eng::Component& on) {
    auto* touches = FirstShown<Quorrel::Groundwell::TouchManager>();
    const auto middle = OnScreen(PositionOf(on));
    if (touches == nullptr || !middle) return nullptr;
    const std::vector<int> order = touches->PressOrderAt(*middle);
    if (order.empty()) return nullptr;
    for (Entities::MothEntity* moth : AllShown<Entities::MothEntity>())
        if (moth->sceneObject().instanceId() == order.front() && !moth->IsPerching()) return moth;
    return nullptr;
}

}  // namespace

std::optional<eng::Vector2> ScriptedPlayer::ReachingTapPoint(const eng::Component& on) {
    return TapPointReaching(on);
}

namespace {

// The creature id a report names.
std::string Creature(const VerrinGamePlatform::Entities::GameEntity& entity) {
    return " (creature " + std::to_string(entity.data.uniqueCreatureID) + ")";
}

template <class T>
bool AllSeated() {
    for (const T* entity : AllShown<T>())
        if (entity->GetSlotDataItem()._slotID.empty()) return false;
    return true;
}

// Every egg, caterpillar and pupa in its slot, and the incubator's state telling what it holds.
bool GardenSettled(const Entities::IncubatorEntity& incubator) {
    using State = Entities::IncubatorEntity::IncubatorState;
    const bool holds = incubator.GetEntityInIncubator() != nullptr;
    const bool says =
        incubator.state == State::occupied || incubator.state == State::playingSummoningSequence;
    return AllSeated<Entities::EggEntity>() && AllSeated<Entities::CaterpillarEntity>() &&
           AllSeated<Entities::PupaEntity>() && holds == says;
}

std::string SpeciesOf(const VerrinGamePlatform::Entities::GameEntity& entity) {
    return entity.data.speciesIdentifier.value_or("?");
}

}  // namespace

ScriptedPlayer::Shown ScriptedPlayer::Front() {
    for (const Choice& choice : Choices)
        if (eng::SceneObject* root = ScreenRoot(choice.screen)) return {choice.screen, choice.button, root};
    return {};
}

std::string ScriptedPlayer::ShownScreen() const {
    const Shown shown = Front();
    return shown.screen != nullptr ? shown.screen : std::string();
}

void ScriptedPlayer::onCreate() {
    setTicks(eng::TickUpdate);
    using VerrinGamePlatform::Managers::MessageIDs;
    auto& messages = VerrinGamePlatform::Managers::MessagePost<std::string>::Instance();
    messages.Listen(MessageIDs::OnEggSummoned, eng::bind(this, &ScriptedPlayer::OnEggSummoned));
    messages.Listen(MessageIDs::OnEggHatched, eng::bind(this, &ScriptedPlayer::OnEggHatched));
    messages.Listen(MessageIDs::OnEntityFed, eng::bind(this, &ScriptedPlayer::OnEntityFed));
    messages.Listen(MessageIDs::OnCaterpillarBecamePupa, eng::bind(this, &ScriptedPlayer::OnBecamePupa));
    messages.Listen(MessageIDs::OnPupaBecameMoth, eng::bind(this, &ScriptedPlayer::OnPupaBecameMoth));
    messages.Listen(MessageIDs::OnEntityCollectYield, eng::bind(this, &ScriptedPlayer::OnEntityCollectYield));
}

void ScriptedPlayer::onDestroy() {
    using VerrinGamePlatform::Managers::MessageIDs;
    auto& messages = VerrinGamePlatform::Managers::MessagePost<std::string>::Instance();
    messages.Unlisten(MessageIDs::OnEggSummoned, eng::bind(this, &ScriptedPlayer::OnEggSummoned));
    messages.Unlisten(MessageIDs::OnEggHatched, eng::bind(this, &ScriptedPlayer::OnEggHatched));
    messages.Unlisten(MessageIDs::OnEntityFed, eng::bind(this, &ScriptedPlayer::OnEntityFed));
    messages.Unlisten(MessageIDs::OnCaterpillarBecamePupa, eng::bind(this, &ScriptedPlayer::OnBecamePupa));
    messages.Unlisten(MessageIDs::OnPupaBecameMoth, eng::bind(this, &ScriptedPlayer::OnPupaBecameMoth));
    messages.Unlisten(MessageIDs::OnEntityCollectYield, eng::bind(this, &ScriptedPlayer::OnEntityCollectYield));
}

void ScriptedPlayer::onUpdate() {
    TendGarden();
    PlayLifeCycle();
    WatchMiniEventEntity();
    PlayWispEvent();
    WatchMiniEventEnd();
    WatchHints();
    WatchGardenTutorial();
    AnswerReviewPrompt();
    WatchTutorial();
    PlayWisps();
    PlayOrders();
    const Shown shown = Front();
    if (shown.root == nullptr) {
        _seen = nullptr;
        return;
    }
    const double now = eng::engine().time().realtime;
    if (_seen.get() != shown.root) {
        _seen = shown.root;
        _seenSince = now;
    }
    if (now - _seenSince < ReadingSeconds) return;
    if (_pressedOn.get() == shown.root && now - _pressedAt < PatienceSeconds) return;
    Press(shown);
}

std::string ScriptedPlayer::LabelText(const eng::Ref<eng::RichLabel>& label) {
    const eng::RichLabel* held = label.get();
    return held != nullptr ? held->text : std::string();
}

bool ScriptedPlayer::TapLands(const eng::SceneObject& target, eng::Vector2 point) { return Reaches(target, point); }

bool ScriptedPlayer::TapButton(eng::SceneObject& object) {
    const eng::Button* button = object.getComponent<eng::Button>();
    const eng::UiRect* rect = object.getComponent<eng::UiRect>();
    if (button == nullptr || rect == nullptr || !button->isInteractable() || !object.activeInHierarchy())
        return false;
    const eng::Rect area = eng::ScreenRects::screenRectOf(*rect);
    const eng::Vector2 middle{area.x + area.width / 2, area.y + area.height / 2};
    if (!Reaches(object, middle)) return false;
    eng::input().script().tap(middle);
    return true;
}

void ScriptedPlayer::Press(const Shown& shown) {
    eng::SceneObject* object = FindShown(*shown.root, shown.button);
    if (object == nullptr || !TapButton(*object)) return;
    _pressedOn = shown.root;
    _pressedAt = eng::engine().time().realtime;

    std::string line = shown.screen;
    std::string heading = Reads(*shown.root, "Title");
    if (heading.empty()) heading = Reads(*shown.root, "Description");
    if (!heading.empty()) line += " \"" + heading + "\"";
    line += ": presses " + std::string(shown.button);
    if (const std::string label = Reads(*object, "Text"); !label.empty()) line += " \"" + label + "\"";
    _answers.push_back(line);
    eng::logInfo("[ScriptedPlayer] " + line);
}

void ScriptedPlayer::Say(const std::string& line) const {
    eng::logInfo("[ScriptedPlayer] " + line);
    if (report) report(line);
}

bool ScriptedPlayer::HasTendedGarden() const {
    const GameManager* manager = FirstShown<GameManager>();
    return manager != nullptr && _tended.get() == manager;
}

void ScriptedPlayer::TendGarden() {
    if (!opensFirstRoom) return;
    GameManager* manager = FirstShown<GameManager>();
    if (manager == nullptr || !manager->HasStarted() || _tended.get() == manager) return;
    const double now = eng::engine().time().realtime;
    if (_started.get() != manager) {
        _started = *manager;
        _startedSince = now;
    }
    if (now - _startedSince < LookingSeconds) return;
    if (TutorialExpansionPending() && now - _startedSince < LookingSeconds + TutorialWaitSeconds) return;
    _tended = *manager;

    using namespace VerrinGamePlatform::Managers;
    ExpansionManager* expansions = SceneService<ExpansionManager>();
    PlayerInventory* inventory = SceneService<PlayerInventory>();
    RoomManager* rooms = SceneService<RoomManager>();
    Gatewise::IPersistenceManager* persistence = SceneService<Gatewise::IPersistenceManager>();
    if (expansions == nullptr || inventory == nullptr) {
        Say("The garden has no expansions to open");
        return;
    }
    auto* entities = SceneService<EntityManager>();
    if (entities != nullptr && OpenFirstRoomWithTheTutorial(*expansions, *inventory, *entities, persistence) > 0)
        _changed = true;
    if (rooms != nullptr) Say(DescribeRooms(*rooms));
    UnlockDecorationSpot();
    PlayGardenEvent();
    Quorrel::Awaiting::Forget(startTask(VisitHelpCentre()));
}

void ScriptedPlayer::UnlockDecorationSpot() {
    using Glissom::Entities::DecorationEntity;
    auto* entities = SceneService<VerrinGamePlatform::Managers::EntityManager>();
    auto* decorations = SceneService<VerrinGamePlatform::Managers::DecorationManager>();
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    if (entities == nullptr || decorations == nullptr || inventory == nullptr) return;
    const std::string& type =
        VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_DECORATIONSLOT");
    DecorationEntity* spot = nullptr;
    for (auto* entity : entities->GetEntitiesOfTypeList(type, false))
        if (auto* found = dynamic_cast<DecorationEntity*>(entity);
            found != nullptr && decorations->GetIsSlotLocked(found->GUID()) &&
            (spot == nullptr || found->GUID() < spot->GUID()))
            spot = found;
    if (spot == nullptr) return;
    const int price = decorations->GetUnlockCost(false);
    if (inventory->GetSC() < price) {
        Say("The decoration spot " + spot->GUID() + " costs " + std::to_string(price) +
            " SC, more than the player has");
        return;
    }
    // A tap opens the spot's panel; its unlock button pays and uncovers it.
    spot->OnTouchUp({});
    spot->UnlockDecorationSpot();
    if (decorations->GetIsSlotLocked(spot->GUID())) return;
    _changed = true;
    Say("Decoration spot " + spot->GUID() + " uncovered for " + std::to_string(price) + " SC, " +
        std::to_string(inventory->GetSC()) + " left");
    SaveProgress();
}

void ScriptedPlayer::PlayGardenEvent() {
    using VerrinGamePlatform::Managers::MiniEventGardenSubmanager;
    auto* garden = SceneService<MiniEventGardenSubmanager>();
    auto* events = SceneService<VerrinGamePlatform::Managers::MiniEventManager>();
    if (garden == nullptr || events == nullptr || !garden->Active || !events->AnyEventActive()) return;
    int harvested = 0, planted = 0, packs = 0;
    const int pointsBefore = events->GetPoints(false);
    const auto harvest = [&] {
        for (auto& view : garden->PlantViewDataList()) harvested += garden->HarvestSpot(view) ? 1 : 0;
    };
    harvest();
    // Until the menu's visit, the free pack waits for the seed page's claim button.
    if (garden->AnyFreePackAvailable() && _miniEventMenuStep == MiniEventMenuStep::Done)
        garden->ClaimFreeSeedPack();
    for (const auto pack : {MiniEventGardenSubmanager::MiniEventSeedPackTypes::seedPackB,
                            MiniEventGardenSubmanager::MiniEventSeedPackTypes::seedPackA})
        while (garden->GetOwnedSeedPackNum(pack) > 0 && garden->OpenPack(pack)) ++packs;
    for (int spot = 0; spot < garden->GetPlantSpotOccupiedCount(); ++spot) {
        if (garden->IsPlantSpotOccupied(spot)) continue;
        int seed = MiniEventGardenSubmanager::SEED_TYPE_COUNT - 1;
        while (seed >= 0 && garden->GetOwnedSeedNum(seed) < 1) --seed;
        if (seed < 0 || !garden->PlantSeedOnSpot(spot, seed)) break;
        ++planted;
    }
    const bool fertilised = garden->GetOwnedFertiliserNum() > 0 && garden->UseFertiliser();
    if (fertilised) harvest();
    if (harvested == 0 && planted == 0 && packs == 0 && !fertilised) return;
    _changed = true;
    Say("Garden event: " + std::to_string(packs) + " pack(s) opened, " + std::to_string(planted) +
        " seed(s) planted, " + (fertilised ? std::string("fertilised, ") : std::string()) +
        std::to_string(harvested) + " harvested for " + std::to_string(events->GetPoints(false) - pointsBefore) +
        " points; event points " + std::to_string(events->GetPoints(false)) + ", " +
        std::to_string(garden->GetNumGrowingPlants()) + " growing");
}

eng::Task<> ScriptedPlayer::VisitHelpCentre() {
    auto* support = SceneService<Quorrel::Zendesk::ZendeskManager>();
    if (support == nullptr) co_return;
    co_await support->OpenHelpCenterAsync(std::nullopt);
    // The manager is the game scene's; it may have gone with the scene while the screen loaded.
    support = SceneService<Quorrel::Zendesk::ZendeskManager>();
    if (support == nullptr) co_return;
    const std::size_t sections = support->GetSections().size();
    Say("The help centre opened with " + std::to_string(sections) +
        (sections == 1 ? " section" : " sections"));
    support->CloseHelpCenter();
}

// ---- The first life cycle ----

bool ScriptedPlayer::PressPanelButton(eng::SceneObject* layer, std::size_t slot) {
    const auto* root = FirstShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (layer == nullptr || root == nullptr || !layer->activeInHierarchy() || root->ChangingLayer() ||
        root->CurrentLayer() != layer)
        return false;
    const auto* panel = layer->getComponent<VerrinGamePlatform::UI::EntityStatusLayerTemplate>();
    if (panel == nullptr || slot >= panel->interfaceButtons.size()) return false;
    VerrinGamePlatform::UI::InterfaceButton* button = panel->interfaceButtons[slot].get();
    return button != nullptr && TapButton(button->sceneObject());
}

void ScriptedPlayer::PlayLifeCycle() {
    if (!playsFirstLifeCycle || _lifeCycleDone || !_failedStep.empty()) return;
    const double now = eng::engine().time().time;
    if (now < _nextThinkAt || !HasTendedGarden()) return;
    _nextThinkAt = now + ThinkSeconds;

    using namespace Entities;
    using VerrinGamePlatform::Constants::VerrinConstants;
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    auto* incubator = FirstShown<IncubatorEntity>();
    auto* layer = FirstShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    auto* touches = FirstShown<Quorrel::Groundwell::TouchManager>();
    // The incubator has taken its first state once the garden is settled: the census starts from there.
    if (inventory == nullptr || incubator == nullptr || !incubator->FinishedLoading() || layer == nullptr ||
        incubator->state == IncubatorEntity::IncubatorState::none)
        return;

    // The save says how far the player has come.
    // The type names looked up once, not for each creature of each look.
    static const std::string& eggType = VerrinConstants::entityTypes().at("TYPE_EGG");
    static const std::string& caterpillarType = VerrinConstants::entityTypes().at("TYPE_CATERPILLAR");
    static const std::string& pupaType = VerrinConstants::entityTypes().at("TYPE_PUPA");
    static const std::string& butterflyType = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    int young = 0, pupae = 0, butterflies = 0;
    for (const auto& creature : inventory->GetCreatures()) {
        young += creature.entityType == eggType || creature.entityType == caterpillarType;
        pupae += creature.entityType == pupaType;
        butterflies += creature.entityType == butterflyType;
    }
    if (!_lifeCycleStarted) {
        // The restored creatures take their slots once the incubator's is known, and the incubator's
        // state follows a moment later: the first census waits for that, a few seconds at most.
        if (_lookingSince < 0) _lookingSince = now;
        if (!GardenSettled(*incubator) && now - _lookingSince < SettlingSeconds) return;
        // The garden as the save restored it, before anything is done; a later run raises one more.
        _lifeCycleStarted = true;
        _toRaise = std::max(FirstRunButterflies - butterflies, 1);
        _restored = young + pupae + butterflies;
        _nextCensusAt = now;
    }
    // The garden is final once its save is asked for: the last census stays the one taken then.
    if (_finalSaveAsked) return;
    if (now >= _nextCensusAt) {
        TakeCensus(now);
        _nextCensusAt = now + CensusSeconds;
    }

    // What the rules offer now, and the goal line that follows from it.
    auto* forest = SceneService<VerrinGamePlatform::Managers::ForestManager>();
    auto* expansions = SceneService<VerrinGamePlatform::Managers::ExpansionManager>();
    auto* storage = SceneService<VerrinGamePlatform::Managers::StorageManager>();
    auto* misc = SceneService<VerrinGamePlatform::Managers::MiscManager>();
    RunGoal::Garden garden;
    garden.young = young;
    garden.pupae = pupae;
    garden.population = forest != nullptr ? forest->GetCurrentPopulation() : 0;
    garden.populationCap = forest != nullptr ? forest->GetCurrentMaxPopulation() : 1;
    garden.toRaise = _toRaise;
    garden.raised = static_cast<int>(_bornHere.size());
    for (std::int32_t creature : _bornHere) garden.unpaidYields += !_yielded.contains(creature);
    garden.sc = inventory->GetSC();
    if (expansions != nullptr)
        for (const std::string& room : expansions->GetActiveRoomIDs())
            if (expansions->GetIsExpansionClosed(room)) {
                garden.nextRoom = room;
                garden.chopPrice = expansions->GetCurrentChopCost(0, true);
                break;
            }
    garden.score = inventory->GetPlayerScore();
    garden.storageUnlockScore = misc != nullptr ? misc->GetMiscValue<int>("storageUnlckScr") : 0;
    if (storage != nullptr) {
        garden.storageFree = storage->GetAvailableSlotsInStorage();
        // Asked only where storing is the step left: a refusal looks its reason's text up.
        const bool asked = young == 0 && pupae == 0 && garden.population >= garden.populationCap &&
                           garden.score >= garden.storageUnlockScore && garden.storageFree > 0;
        if (asked)
            for (MothEntity* moth : AllShown<MothEntity>())
                garden.butterflyStorable =
                    garden.butterflyStorable ||
                    (!_bornHere.contains(moth->data.uniqueCreatureID) &&
                     storage->CanEntityBeStoredAllChecks(nullptr, moth->data, 1, false).first);
    } else {
        garden.storageUnlockScore = std::numeric_limits<int>::max();
    }
    const RunGoal goal = RunGoal::Choose(garden);
    if (_goals.empty() || _goals.back() != goal.line) {
        _goals.push_back(goal.line);
        Say("Goal: " + goal.line);
    }
    // The pollen flower's part holds the end back until it is through.
    const std::string flowerStep = FlowerStepAwaited(goal.Ends());
    const std::string missionStep = MissionStepAwaited(goal.Ends());
    const std::string beeFlyStep = BeeFlyStepAwaited(goal.Ends() && flowerStep.empty());
    const std::string frogStep = FrogStepAwaited(goal.Ends());
    const std::string wheelStep = PrizeWheelStepAwaited(goal.Ends());
    const std::string shopStep = ShopStepAwaited();
    const std::string exchangeStep = ExchangeStepAwaited();
    const std::string bookStep = BookStepAwaited(goal.Ends() && wheelStep.empty());
    if (goal.Ends() && flowerStep.empty() && missionStep.empty() && beeFlyStep.empty() && frogStep.empty() &&
        wheelStep.empty() && shopStep.empty() && exchangeStep.empty() && bookStep.empty()) {
        // Once the last tap has played out, so the last census holds what it paid.
        if (!eng::input().script().empty() || now < _nextStepAt) return;
        // The calendar last, once the rest is through, so its menu holds up none of the garden's parts.
        if (PlayCalendar()) return;
        if (PlayStorage()) return;
        if (PlayDisplayName()) return;
        if (PlaySocial()) return;
        if (PlaySettings()) return;
        // The admin mail after it, posted only now, so its notice comes over no other part's taps.
        if (const std::string mailStep = MailStepAwaited(); !mailStep.empty()) {
            if (StepsInTime({mailStep}, now)) PlayMail(*inventory, *layer, true);
            return;
        }
        Finish(goal.step == RunGoal::Step::Done
                   ? "The life cycle is through: " + std::to_string(butterflies) + " butterflies, " +
                         std::to_string(_bornHere.size()) + " raised and paid in this run"
                   : "Nothing is left to do at the cap: the run ends here");
        return;
    }

    // What is awaited now, each step by name: the butterflies' first yields, and the young creature's
    // next step (or the next summon, while the cap leaves a place for it).
    std::vector<std::string> awaited;
    for (std::int32_t creature : _bornHere)
        if (!_yielded.contains(creature))
            awaited.push_back("the first yield of the butterfly of creature " + std::to_string(creature));
    auto* pupa = FirstShown<PupaEntity>(StepSeconds);
    auto* caterpillar = FirstShown<CaterpillarEntity>(StepSeconds);
    EggEntity* egg = incubator->GetEggInIncubator();
    // A creature's own wait, while its timer runs, is the game's and not overdue: a rare species' stage
    // lasts longer than a step is given. What follows it is awaited from its end.
    if (pupa != nullptr) {
        if (pupa->ReadyToHatch() || pupa->timeLeft < 1)
            awaited.push_back("the emergence of the pupa of creature " +
                              std::to_string(pupa->data.uniqueCreatureID));
    } else if (caterpillar != nullptr) {
        if (caterpillar->data.currLevel >= VerrinConstants::caterpillarMaxLevel)
            awaited.push_back("the pupa of creature " + std::to_string(caterpillar->data.uniqueCreatureID));
        else if (caterpillar->IsHungry())
            awaited.push_back("feeding " + std::to_string(caterpillar->data.currLevel + 1) + " of creature " +
                              std::to_string(caterpillar->data.uniqueCreatureID));
    } else if (egg != nullptr) {
        if (egg->ReadyToHatch() || egg->timeLeft < 1)
            awaited.push_back("the hatch of creature " + std::to_string(egg->data.uniqueCreatureID));
    } else if (goal.step == RunGoal::Step::Raise && young == 0 && pupae == 0 && garden.raised < _toRaise)
        awaited.push_back("the summon of egg " + std::to_string(butterflies + 1));
    if (!flowerStep.empty()) awaited.push_back(flowerStep);
    if (!missionStep.empty()) awaited.push_back(missionStep);
    if (!beeFlyStep.empty()) awaited.push_back(beeFlyStep);
    if (!frogStep.empty()) awaited.push_back(frogStep);
    if (!wheelStep.empty()) awaited.push_back(wheelStep);
    if (!shopStep.empty()) awaited.push_back(shopStep);
    if (!exchangeStep.empty()) awaited.push_back(exchangeStep);
    if (!bookStep.empty()) awaited.push_back(bookStep);
    if (!StepsInTime(awaited, now)) return;

    if (!eng::input().script().empty() || now < _nextStepAt) return;
    _nextStepAt = now + StepSeconds;
    if (goal.step == RunGoal::Step::Chop) {
        ChopNextRoom(garden.nextRoom);
        return;
    }
    if (goal.step == RunGoal::Step::Store) {
        StoreButterfly();
        return;
    }
    // A new species' emergence turns touches off until the book has been shown.
    if (touches != nullptr && !touches->TouchesEnabled()) return;
    // A tutorial step's camera pan is watched to its end, as a person would, before the next touch.
    if (const auto* camera = FirstShown<Quorrel::Groundwell::CameraManager>(); camera != nullptr && camera->panning)
        return;
    // Where a press reaches it: a butterfly hovering over the incubator takes a tap at its middle. One
    // that covers all of it (waiting for a perch, it stays) is dragged aside first, as a person would.
    auto tap = [this](const eng::Component& on) {
        if (const auto point = TapPointReaching(on)) {
            eng::input().script().tap(*point);
            return;
        }
        Entities::MothEntity* moth = ButterflyOver(on);
        if (moth == nullptr) return;
        constexpr float Aside = 3.0f;
        const eng::Vector3 at = PositionOf(*moth);
        const auto from = OnScreen(at);
        const auto to = OnScreen({at.x, at.y + Aside, Entities::MothEntity::INTERACTION_APPROX_Z_POS});
        if (!from || !to) return;
        Say("A butterfly of " + SpeciesOf(*moth) + " hovering over what is to be tapped is dragged aside" +
            Creature(*moth));
        DragOver(*from, *to, std::nullopt, Aside);
    };

    // A mail's notice, over whatever is open, is tapped away first.
    if (PlayMail(*inventory, *layer, false)) return;
    // The wheel's menu, once open, has every tap until it closes again.
    if (PlayPrizeWheel(goal.Ends())) return;
    // So has the book, opened once the wheel is through.
    if (PlayBook(goal.Ends() && wheelStep.empty())) return;
    // So has the shop's, while the gem pack is bought through it.
    if (_shopMenuStep != ShopMenuStep::Idle && _shopMenuStep != ShopMenuStep::Done && PlayShopMenu()) return;
    // So has the exchange's dialog.
    if (PlayExchange(*inventory)) return;
    // So has the flower menu's, once opened.
    if (_flowerMenuStep != FlowerMenuStep::Idle && PlayFlowers(*inventory)) return;
    // A hidden bug is out for 20 s only: it is found before the mini-event menu's visit, which lasts
    // longer.
    if (_miniEventMenuStep == MiniEventMenuStep::Idle && !AllShown<Entities::HiddenBugEntity>().empty() &&
        PlayGiftAndHiddenBug())
        return;
    // And the mini-event menu's, once opened.
    if (_miniEventMenuStep != MiniEventMenuStep::Done &&
        PlayMiniEventMenu(SceneService<VerrinGamePlatform::Managers::MiniEventManager>(),
                          FirstShown<VerrinGamePlatform::UI::StaticInterfaceLayer>(),
                          FirstShown<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>(1.0),
                          FirstShown<VerrinGamePlatform::UI::MenuMiniEventView>(1.0)))
        return;
    // A caterpillar picked up to be moved is put down first: until then the garden takes no other tap.
    const bool carrying = caterpillar != nullptr && inventory->entityInTransit() == caterpillar;
    if (!carrying) {
        // The garden tutorial's step that holds the incubator is done as its pointer shows.
        if (FollowGardenStep()) return;
        // A ready yield is collected first, a first yield of one raised here before the others'.
        MothEntity* ready = nullptr;
        for (MothEntity* moth : AllShown<MothEntity>()) {
            if (!moth->IsPerching() || !moth->IsYieldReady()) continue;
            const std::int32_t creature = moth->data.uniqueCreatureID;
            const bool first = _bornHere.contains(creature) && !_yielded.contains(creature);
            if (ready == nullptr || first) ready = moth;
            if (first) break;
        }
        // One off screen (a tutorial's pan went elsewhere) or covered waits: the player goes on with the
        // rest rather than tapping at nothing.
        if (const auto point = ready != nullptr ? TapPointReaching(*ready) : std::nullopt) {
            _scBeforeYield = inventory->GetSC();
            _harvesting = ready->data.uniqueCreatureID;
            eng::input().script().tap(*point);
            return;
        }
        // A hidden bug is out for 20 s only: its tap comes before a placement through the decoration
        // menu, which takes a few steps, and never in the middle of one.
        if ((_decorMenuStep == DecorMenuStep::Idle && PlayGiftAndHiddenBug()) || PlayDecoration() ||
            PlayShop(*inventory))
            return;
        if (PlayPollenFlower(*inventory, goal.Ends()) || PlayMission(goal.Ends()) ||
            PlayBeeFly(*inventory, goal.Ends() && flowerStep.empty()) || PlayFrog(goal.Ends()) || goal.Ends())
            return;
    }
    if (pupa != nullptr) {
        if (pupa->ReadyToHatch() && !pupa->Emerging()) {
            if (_tappedPupa != pupa->data.uniqueCreatureID)
                Say("The pupa of " + SpeciesOf(*pupa) + " is ready: tapped, it emerges" + Creature(*pupa));
            _tappedPupa = pupa->data.uniqueCreatureID;
            if (const auto point = TapPointReaching(*pupa)) eng::input().script().tap(*point);
        }
        return;
    }
    if (caterpillar != nullptr) {
        if (caterpillar->changingIntoPupa) return;
        if (inventory->entityInTransit() == caterpillar) {
            // A point of the spot's shape clear of the incubator's, which would take the tap.
            const eng::Vector3 box = PositionOf(*incubator);
            for (GrowSpotEntity* spot : AllShown<GrowSpotEntity>()) {
                if (!spot->running) continue;
                const eng::Vector3 at = PositionOf(*spot);
                for (const eng::Vector2 offset : {eng::Vector2{0, 0}, {0, -0.9f}, {0.9f, 0}, {-0.9f, 0}, {0, 0.9f}}) {
                    const eng::Vector3 point{at.x + offset.x, at.y + offset.y, at.z};
                    if (std::abs(point.x - box.x) <= 1.6f && std::abs(point.y - box.y) <= 1.6f) continue;
                    if (const auto screen = OnScreen(point)) eng::input().script().tap(*screen);
                    return;
                }
            }
            return;
        }
        if (caterpillar->IsCaterpillarInIncubator()) {
            // The panel's move, once the incubator has handed the tap on to its caterpillar.
            if (!PressPanelButton(layer->_entityStatusCaterpillarPupa.get(), 2)) tap(*incubator);
            return;
        }
        CaterpillarLeafEntity* leaf = caterpillar->caterpillarLeaf.get();
        if (leaf == nullptr || !leaf->CanTouch()) return;
        const auto from = TapPointReaching(*leaf);
        const auto to = OnScreen(PositionOf(*caterpillar));
        if (!from || !to) return;
        // A steady drag, a frame a step, so the leaf never rests long enough to drop.
        constexpr int Steps = 20;
        std::vector<eng::Vector2> path;
        // Zoomed out (a tutorial's pan), the two lie too close for a finger's move to count as a drag:
        // the finger first draws the leaf away and then brings it over.
        const eng::Vector2 start = *from;
        const bool near = std::hypot(to->x - from->x, to->y - from->y) < ShortDragPixels;
        const eng::Vector2 via = near ? eng::Vector2{from->x, from->y - ShortDragPixels} : start;
        for (int i = 0; near && i < Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            path.push_back({start.x + (via.x - start.x) * t, start.y + (via.y - start.y) * t});
        }
        for (int i = 0; i <= Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            path.push_back({via.x + (to->x - via.x) * t, via.y + (to->y - via.y) * t});
        }
        _scBeforeFeeding = inventory->GetSC();
        eng::input().script().drag(path);
        return;
    }
    if (egg != nullptr) {
        if (egg->ReadyToHatch() && !egg->Hatching()) tap(*incubator);
        return;
    }
    // One young creature at a time: the next egg once the last has become a butterfly, while the cap
    // leaves it a place.
    using State = IncubatorEntity::IncubatorState;
    if (young > 0 || pupae > 0 || garden.raised >= _toRaise || garden.population >= garden.populationCap ||
        incubator->PlayingSummoningSequence() || incubator->state != State::readyToSummon)
        return;
    if (FollowTutorialFlowers(*incubator, *layer)) return;
    if (PlayFlowers(*inventory)) return;
    if (PressPanelButton(layer->_entityStatusIncubator.get(), 0)) {
        Say("Attract: the incubator summons egg " + std::to_string(butterflies + 1));
        return;
    }
    // Where nothing lies over it: nectar left on the ground may cover its middle.
    if (const auto point = TapPointReaching(*incubator)) eng::input().script().tap(*point);
}

std::string ScriptedPlayer::FlowerStepAwaited(bool lifeCycleThrough) const {
    const auto* flower = FirstShown<Entities::PollenFlowerEntity>(StepSeconds);
    if (flower == nullptr) return {};
    // A long shift (one a player launched earlier) runs on after the run.
    if (flower->Working())
        return flower->timeLeft <= FlowerShiftWaitSeconds ? "the end of the pollen flower's nectar shift"
                                                          : std::string();
    if (flower->Ready()) return "the harvest of the pollen flower";
    if (!_flowerShiftRun) return "the pollen flower's nectar shift";
    if (_flowerHarvested && !_nectarDragged) {
        // The tutorial's nectar steps may have had all of it eaten: nothing is left to drag over.
        auto* rules = SceneService<VerrinGamePlatform::Managers::PollenManager>();
        if (rules == nullptr || rules->GetPollenOfFlower(*flower).empty()) return {};
        return lifeCycleThrough ? "a butterfly over the pollen flower's nectar" : std::string();
    }
    if (_nectarDragged && !_dragToldOf) return "the butterfly's drag over the nectar";
    return {};
}

bool ScriptedPlayer::PlayPollenFlower(VerrinGamePlatform::Managers::PlayerInventory& inventory,
                                      bool lifeCycleThrough) {
    auto* flower = FirstShown<Entities::PollenFlowerEntity>(StepSeconds);
    auto* rules = SceneService<VerrinGamePlatform::Managers::PollenManager>();
    if (flower == nullptr || rules == nullptr) return false;
    if (_scBeforeShift >= 0 && flower->Working()) return TellShiftLaunched(*flower, inventory);
    if (_nectarDragged && !_dragToldOf) {
        _dragToldOf = true;
        const int taken = std::max(_nectarBeforeDrag - rules->TotalCurrentPollen(), 0);
        Say("The butterfly took " + std::to_string(taken) + " nectar; " +
            std::to_string(rules->TotalCurrentPollen()) + " lie on the ground");
        SaveProgress();
        return true;
    }
    if (flower->Working()) {
        // A shift under way, launched here or restored from the save: its end is awaited.
        _flowerShiftRun = true;
        return false;
    }
    if (flower->Ready()) {
        const auto point = TapPointReaching(*flower);
        if (!point) return false;
        if (!_flowerHarvested)
            Say("The pollen flower is ready: tapped, its " + std::to_string(flower->PollenProduced()) +
                " nectar bursts out");
        eng::input().script().tap(*point);
        _flowerShiftRun = true;
        _flowerHarvested = true;
        _changed = true;
        return true;
    }
    if (!_flowerShiftRun) {
        if (LaunchFirstShift(*flower, *rules, inventory)) return true;
        _flowerShiftRun = _flowerHarvested = _nectarDragged = _dragToldOf = true;
        return false;
    }
    // Once the life cycle is through and the nectar has landed, a perching butterfly is dragged over it
    // and back: a butterfly taken off its perch mid-cycle may come down where the next taps go.
    if (!_flowerHarvested || _nectarDragged || !lifeCycleThrough) return false;
    const auto clumps = rules->GetPollenOfFlower(*flower);
    if (clumps.empty() || clumps.front().get() == nullptr) return false;
    // One that can still take nectar, when there is one.
    Entities::MothEntity* moth = nullptr;
    for (Entities::MothEntity* candidate : AllShown<Entities::MothEntity>()) {
        if (!candidate->IsPerching()) continue;
        const bool hungry = candidate->data.currLevel < candidate->GetMaxLevel();
        if (moth == nullptr || (hungry && moth->data.currLevel >= moth->GetMaxLevel())) moth = candidate;
    }
    if (moth == nullptr) return false;
    const int before = rules->TotalCurrentPollen();
    if (!DragMothOver(*moth, *clumps.front().get())) return false;
    _nectarBeforeDrag = before;
    _nectarDragged = true;
    _changed = true;
    Say("A butterfly of " + SpeciesOf(*moth) + " is dragged over the " + std::to_string(_nectarBeforeDrag) +
        " nectar on the ground" + Creature(*moth));
    return true;
}

bool ScriptedPlayer::DragMothOver(const Entities::MothEntity& moth, const eng::Component& nectar) {
    // The finger aims at the nectar's x and y in the plane a dragged butterfly moves in, and is lifted
    // over the butterfly's own perch, so it goes back to where it was and covers nothing new.
    constexpr float plane = Entities::MothEntity::INTERACTION_APPROX_Z_POS;
    const eng::Vector3 at = PositionOf(moth);
    const eng::Vector3 clump = PositionOf(nectar);
    const auto from = OnScreen(at);
    const auto to = OnScreen({clump.x, clump.y, plane});
    const auto back = OnScreen({at.x, at.y, plane});
    if (!from || !to || !back) return false;
    DragOver(*from, *to, back, std::hypot(clump.x - at.x, clump.y - at.y));
    return true;
}

void ScriptedPlayer::DragOver(eng::Vector2 from, eng::Vector2 to, std::optional<eng::Vector2> back,
                              float distance) {
    // Slower than a creature flies after a finger, so it keeps up and ends over the point.
    const int Steps = std::max(20, static_cast<int>(std::ceil(distance / 0.05f)));
    constexpr int Hold = 60;
    std::vector<eng::Vector2> path;
    auto glide = [&path, Steps](eng::Vector2 a, eng::Vector2 b) {
        for (int i = 0; i <= Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            path.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    };
    glide(from, to);
    path.insert(path.end(), Hold, to);
    if (back) {
        glide(to, *back);
        path.insert(path.end(), Hold, *back);
    }
    eng::input().script().drag(path);
}

namespace {

// The player fills and pops the bee-fly once in a garden's life: one that has popped before (its level or
// stage raised) is left to fill by itself, and popped again only once full. Filling it takes shifts of
// the pollen flower, game minutes every run.
bool BeeFlyLeftToItself(const Entities::BeeFlyEntity& beeFly) {
    return !beeFly.IsFull() && (beeFly.data.currLevel > 0 || beeFly.data.currStage > 1);
}

}  // namespace

std::string ScriptedPlayer::BeeFlyStepAwaited(bool flowerThrough) const {
    const auto* beeFly = FirstShown<Entities::BeeFlyEntity>(StepSeconds);
    if (!flowerThrough || _beeFlyToldOf || beeFly == nullptr || (!_beeFlyPopped && BeeFlyLeftToItself(*beeFly)))
        return {};
    return _beeFlyPopped ? "the end of the bee-fly's pop" : "the bee-fly filled and popped";
}

bool ScriptedPlayer::PlayBeeFly(VerrinGamePlatform::Managers::PlayerInventory& inventory,
                                bool flowerThrough) {
    // Only once the flower's part is through (the butterfly's drag included), so the two never share a
    // finger.
    if (!flowerThrough || _beeFlyToldOf) return false;
    auto* beeFly = FirstShown<Entities::BeeFlyEntity>(StepSeconds);
    if (beeFly == nullptr || (!_beeFlyPopped && BeeFlyLeftToItself(*beeFly))) return false;
    const auto hc = [&] { return inventory.GetHC(); };
    const auto flowers = [&] {
        int count = 0;
        for (const auto& [id, held] : inventory.GetFlowerInventory()) count += held;
        return count;
    };
    const auto stage = [&] {
        return "stage " + std::to_string(beeFly->data.currStage) + ", level " +
               std::to_string(beeFly->data.currLevel);
    };
    if (_beeFlyPopped) {
        // Told once its show is over and it flies again; a tap that did not pop it is tried again.
        if (!beeFly->StateInteractable()) return false;
        if (beeFly->IsFull()) {
            _beeFlyPopped = false;
            // Where the bee-fly waits, something else can lie over it and take the tap; the run goes on
            // without its pop rather than tapping the same spot until the run's bound.
            if (++_beeFlyTapsMissed >= BeeFlyTaps) {
                _beeFlyToldOf = true;
                Say("The bee-fly did not pop after " + std::to_string(BeeFlyTaps) +
                    " taps on it: left full for a later run");
            }
            return false;
        }
        _beeFlyToldOf = true;
        Say("The bee-fly popped: " + std::to_string(hc() - _hcBeforePop) + " HC and " +
            std::to_string(flowers() - _flowersBeforePop) + " flowers paid; now " + stage() + ", empty");
        SaveProgress();
        return true;
    }
    if (beeFly->IsFull()) {
        // It waits to be popped once it has settled into its wait.
        if (beeFly->_currentState != "ReadyToPop" || !beeFly->StateInteractable()) return false;
        const auto point = OnScreen(PositionOf(*beeFly));
        if (!point) return false;
        _hcBeforePop = hc();
        _flowersBeforePop = flowers();
        eng::input().script().tap(*point);
        _beeFlyPopped = true;
        _changed = true;
        Say("The bee-fly is full (" + stage() + "): tapped, it pops");
        return true;
    }
    auto* flower = FirstShown<Entities::PollenFlowerEntity>(StepSeconds);
    auto* rules = SceneService<VerrinGamePlatform::Managers::PollenManager>();
    if (flower == nullptr || rules == nullptr) return false;
    const auto clumps = rules->GetPollenOfFlower(*flower);
    if (!clumps.empty() && clumps.front().get() != nullptr) {
        // The finger aims at the nectar in the plane a dragged bee-fly moves in, and leaves it there.
        if (!beeFly->StateInteractable() || beeFly->dragging) return false;
        const eng::Vector3 at = PositionOf(*beeFly);
        const eng::Vector3 nectar = PositionOf(*clumps.front().get());
        const auto from = OnScreen(at);
        const auto to = OnScreen({nectar.x, nectar.y, Entities::BeeFlyEntity::INTERACTION_APPROX_Z_POS});
        if (!from || !to) return false;
        DragOver(*from, *to, std::nullopt, std::hypot(nectar.x - at.x, nectar.y - at.y));
        _changed = true;
        Say("The bee-fly (" + stage() + ", " + std::to_string(beeFly->data.currNectar) + " of " +
            std::to_string(beeFly->NectarTarget()) + " nectar) is dragged over the " +
            std::to_string(rules->TotalCurrentPollen()) + " nectar on the ground");
        return true;
    }
    // Nothing on the ground (nor on its way there): the flower works another first shift (its harvest is
    // the flower's part).
    if (flower->Working() || flower->Ready() || rules->TotalCurrentPollen() > 0) return false;
    if (!LaunchFirstShift(*flower, *rules, inventory)) {
        _beeFlyToldOf = true;
        Say("The bee-fly stays at " + std::to_string(beeFly->data.currNectar) + " of " +
            std::to_string(beeFly->NectarTarget()) + " nectar: no shift can be paid");
        return false;
    }
    return true;
}

namespace {

// Whether the garden has won a mission before: the player's one mission of the data folder is behind it.
bool MissionWonBefore(const VerrinGamePlatform::Managers::MissionManager& missions,
                      const VerrinGamePlatform::Managers::PlayerInventory& inventory) {
    for (const auto& [id, detail] : missions.MissionDetails())
        if (inventory.GetMissionCompletedTimes(id) > 0) return true;
    return false;
}

// A perching butterfly that carries every flag of the mission, or null.
Entities::MothEntity* QualifiedButterfly(const VerrinGamePlatform::Data::MissionDetail& mission) {
    auto* collection = SceneService<VerrinGamePlatform::Managers::CollectionManager>();
    if (collection == nullptr) return nullptr;
    for (Entities::MothEntity* moth : AllShown<Entities::MothEntity>())
        if (moth->IsPerching() && VerrinGamePlatform::Managers::CollectionManager::IsEntityValidForMission(
                                      collection->GetFullFlags(moth->data, true), mission.RestrictFlags))
            return moth;
    return nullptr;
}

}  // namespace

namespace {

// The frog's corner of the garden, once its score has been reached.
Entities::ScoreUnlockedExpansionEntity* OpenFrogArea() {
    for (auto* area : AllShown<Entities::ScoreUnlockedExpansionEntity>())
        if (area->parentLayerName == "ScoreUnlockLayer_1" && area->unlocked) return area;
    return nullptr;
}

int FlowersHeld(const VerrinGamePlatform::Managers::PlayerInventory& inventory) {
    int held = 0;
    for (const auto& [id, count] : inventory.GetFlowerInventory()) held += count;
    return held;
}

// The frog takes a food: idle, or left READY by a drag whose release the interface swallowed (a panel
// that came up under the finger), which the next drag from the cage starts over, as a person's would.
bool FrogTakesFood(const Entities::FrogEntity& frog) {
    return frog.Idling() || (!frog.Working() && eng::input().script().empty());
}

}  // namespace

std::string ScriptedPlayer::FrogStepAwaited(bool lifeCycleThrough) const {
    if (!lifeCycleThrough || _frogFed) return {};
    if (!_frogFood.empty()) return "the frog's flower for " + _frogFood;
    auto* frog = FirstShown<Entities::FrogEntity>(StepSeconds);
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    auto* misc = SceneService<VerrinGamePlatform::Managers::MiscManager>();
    if (frog == nullptr || inventory == nullptr || misc == nullptr) return {};
    // A locked frog's corner is opened once its score is reached; its first opening gives a treat.
    if (!frog->IsUnlocked())
        return OpenFrogArea() != nullptr ? "the opening of the frog's corner" : std::string();
    if (frog->GetFoodCount() == 0) {
        const auto* delicacy = misc->GetCustomItemValue(Entities::FrogEntity::DELICACY);
        const auto* treat = misc->GetCustomItemValue(Entities::FrogEntity::TREAT);
        const bool affordable = (delicacy != nullptr && inventory->GetHC() >= delicacy->value) ||
                                (treat != nullptr && inventory->GetHC() >= treat->value);
        if (!affordable) return {};
    }
    return "the frog's feeding";
}

bool ScriptedPlayer::PlayFrog(bool lifeCycleThrough) {
    if (FrogStepAwaited(lifeCycleThrough).empty()) return false;
    auto* frog = FirstShown<Entities::FrogEntity>(StepSeconds);
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    auto* layer = FirstShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (frog == nullptr || inventory == nullptr || layer == nullptr) return false;
    if (!_frogFood.empty()) {
        // Fed: the flower is held at once; the show ends with the frog IDLE again. A drag that missed
        // the frog is tried again, three times in all.
        if (!FrogTakesFood(*frog)) return false;
        const int paid = FlowersHeld(*inventory) - _flowersBeforeFrog;
        if (paid <= 0 && frog->GetFoodCount() > 0) {
            if (eng::engine().time().time - _frogStepAt < 10.0) return false;
            _frogFood.clear();
            if (++_frogTries < 3) return false;
            Say("The frog could not be fed: each drag missed it");
            _frogFed = true;
            return true;
        }
        Say("The frog ate a " +
            std::string(_frogFood == Entities::FrogEntity::DELICACY ? "delicacy" : "treat") + " and paid " +
            std::to_string(paid) + " summon flower" + (paid == 1 ? "" : "s"));
        _frogFed = true;
        _frogFood.clear();
        SaveProgress();
        return true;
    }
    const double now = eng::engine().time().time;
    if (_frogStepAt >= 0 && now - _frogStepAt < 3.0) return false;
    _frogStepAt = now;
    if (!frog->IsUnlocked()) {
        Entities::ScoreUnlockedExpansionEntity* area = OpenFrogArea();
        if (area == nullptr) return false;
        // Tried again at the next step while the interface covers all of it.
        const auto point = ClearTapPoint(*area);
        if (!point) {
            // All of it lies under the interface: the garden is moved to bring the corner to the
            // middle, and the tap comes at the next step.
            auto* cameras = FirstShown<Quorrel::Groundwell::CameraManager>();
            if (cameras == nullptr) return false;
            Say("The garden pans to the frog's corner, which the interface covers");
            cameras->PanToPosition(PositionOf(*area));
            return true;
        }
        Say("The frog's corner is tapped open");
        eng::input().script().tap(*point);
        return true;
    }
    if (frog->GetFoodCount() == 0) {
        // The panel is up after a tap on the frog: the cheaper food the HC pays.
        auto* misc = SceneService<VerrinGamePlatform::Managers::MiscManager>();
        const auto* delicacy = misc->GetCustomItemValue(Entities::FrogEntity::DELICACY);
        const auto* treat = misc->GetCustomItemValue(Entities::FrogEntity::TREAT);
        const bool delicacyFirst = delicacy != nullptr &&
                                   (treat == nullptr || delicacy->value <= treat->value) &&
                                   inventory->GetHC() >= delicacy->value;
        if (PressPanelButton(layer->_entityStatusFrog.get(), delicacyFirst ? 1 : 0)) {
            Say(std::string("A ") + (delicacyFirst ? "delicacy" : "treat") +
                " is bought for the frog's cage");
            _changed = true;
            return true;
        }
        if (frog->Idling())
            if (const auto point = ClearTapPoint(*frog)) eng::input().script().tap(*point);
        return true;
    }
    Entities::FrogFoodEntity* food = nullptr;
    for (Entities::FrogFoodEntity* caged : frog->CagedFood())
        if (!caged->data.inTransition && caged->sceneObject().transform().localScale().x > 0.99f)
            food = caged;
    // Dragged only once the gestures queued before it have played: a tap that opens a panel under the
    // drag's path would swallow it.
    if (food == nullptr || !FrogTakesFood(*frog) || !eng::input().script().empty()) return false;
    const auto from = OnScreen(PositionOf(*food));
    const auto to = OnScreen(PositionOf(*frog));
    if (!from || !to) return false;
    constexpr int Steps = 20;
    std::vector<eng::Vector2> path;
    for (int i = 0; i <= Steps; ++i) {
        const float t = static_cast<float>(i) / Steps;
        path.push_back({from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t});
    }
    eng::input().script().drag(path);
    _frogFood = food->FoodID();
    _flowersBeforeFrog = FlowersHeld(*inventory);
    _changed = true;
    Say(std::string("A ") + (_frogFood == Entities::FrogEntity::DELICACY ? "delicacy" : "treat") +
        " is dragged from the cage onto the frog");
    return true;
}

std::string ScriptedPlayer::MissionStepAwaited(bool lifeCycleThrough) const {
    using VerrinGamePlatform::Enumerations::MissionStates;
    auto* missions = SceneService<VerrinGamePlatform::Managers::MissionManager>();
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    if (_missionToldOf == "claim" && !_missionClaimed) return "the bird's hand-out of the mission's reward";
    if (_missionClaimed || missions == nullptr || inventory == nullptr || !missions->IsMissionUnlocked() ||
        FirstShown<Entities::MissionBirdEntity>(StepSeconds) == nullptr)
        return {};
    const auto* mission = missions->CurrentMission();
    const std::string name = mission != nullptr ? " " + mission->MissionID : std::string();
    // A mission longer than a step may be awaited is not played here: a later mission of an older garden
    // can last hours, which the run would only wait for until its step timed out.
    const double longest = StepTimeoutSeconds / 2;
    switch (missions->CurrentMissionState()) {
        case MissionStates::Started:
            if (missions->CurrentMissionLeftSeconds() > longest) return {};
            return "the end of mission" + name;
        case MissionStates::ReadyToFinish:
            return "the claim of mission" + name;
        case MissionStates::NotStarted:
            if (!lifeCycleThrough || mission == nullptr || MissionWonBefore(*missions, *inventory) ||
                mission->RealDuration > longest)
                return {};
            // The butterfly dragged there waits on the perch for the start.
            if (auto* rooms = SceneService<VerrinGamePlatform::Managers::RoomManager>();
                QualifiedButterfly(*mission) == nullptr &&
                (rooms == nullptr || rooms->GetMissionSlot().GetOccupier() == nullptr))
                return {};
            return "the start of mission" + name;
        default:
            // The bird still introduces itself or picks the first mission.
            return MissionWonBefore(*missions, *inventory) ? std::string()
                                                           : "the mission bird's first mission";
    }
}

bool ScriptedPlayer::PlayMission(bool lifeCycleThrough) {
    using VerrinGamePlatform::Enumerations::MissionStates;
    auto* missions = SceneService<VerrinGamePlatform::Managers::MissionManager>();
    if (_missionToldOf == "claim" && !_missionClaimed && missions != nullptr &&
        missions->CurrentMissionState() != MissionStates::ReadyToFinish) {
        _missionClaimed = true;
        auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
        const std::int64_t paid = inventory != nullptr ? inventory->GetSC() - _scBeforeClaim : 0;
        Say("The mission is claimed: " + std::string(paid >= 0 ? "+" : "") + std::to_string(paid) +
            " SC, the butterfly back in the garden");
        SaveProgress();
        return true;
    }
    if (!lifeCycleThrough || MissionStepAwaited(true).empty()) return false;
    auto* bird = FirstShown<Entities::MissionBirdEntity>(StepSeconds);
    auto* layer = FirstShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    const auto* mission = missions->CurrentMission();
    if (mission == nullptr || layer == nullptr) return false;
    const double now = eng::engine().time().time;
    auto tell = [this](const std::string& step, const std::string& line) {
        if (_missionToldOf == step) return;
        _missionToldOf = step;
        Say(line);
    };
    const std::string& state = bird->_currentState;
    switch (missions->CurrentMissionState()) {
        case MissionStates::NotStarted: {
            if (state == "RightExecutor") {
                // The bird's panel is up with its start button, as the butterfly landed on the perch.
                if (!PressPanelButton(layer->_entityStatusMission.get(), 2)) {
                    if (const auto point = OnScreen(PositionOf(*bird))) eng::input().script().tap(*point);
                    return true;
                }
                tell("start", "Mission " + mission->MissionID +
                                  " started at the bird: the butterfly flies it for " +
                                  GardenCensus::FormatWait(mission->RealDuration));
                _changed = true;
                return true;
            }
            if (state != "NoExecutor" && state != "WrongExecutor") return false;
            // One drag, and another only when the butterfly has not reached the perch a while later.
            if (_padDragAt >= 0 && now - _padDragAt < 10.0) return false;
            Entities::MothEntity* moth = QualifiedButterfly(*mission);
            const Entities::LaunchPadEntity* pad = nullptr;
            for (const Entities::LaunchPadEntity* candidate : AllShown<Entities::LaunchPadEntity>())
                pad = candidate;
            const eng::BoxShape2* zone = pad != nullptr ? pad->padTouchArea.get() : nullptr;
            if (moth == nullptr || zone == nullptr) return false;
            const eng::Rect bounds = zone->worldBounds();
            constexpr float plane = Entities::MothEntity::INTERACTION_APPROX_Z_POS;
            const eng::Vector3 at = PositionOf(*moth);
            const eng::Vector3 target{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f, plane};
            const auto from = OnScreen(at);
            const auto to = OnScreen(target);
            if (!from || !to) return false;
            const int steps = std::max(
                20, static_cast<int>(std::ceil(std::hypot(target.x - at.x, target.y - at.y) / 0.05f)));
            std::vector<eng::Vector2> path;
            for (int i = 0; i <= steps; ++i) {
                const float t = static_cast<float>(i) / steps;
                path.push_back({from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t});
            }
            path.insert(path.end(), 60, *to);
            eng::input().script().drag(path);
            _padDragAt = now;
            tell("drag", "A butterfly of " + SpeciesOf(*moth) +
                             " is dragged onto the launch pad for mission " + mission->MissionID +
                             Creature(*moth));
            return true;
        }
        case MissionStates::Started:
            // The start is saved as it happened, so a kill now finds the butterfly away.
            if (_missionToldOf == "start") SaveProgress();
            tell("running", "Mission " + mission->MissionID + " is under way: " +
                                GardenCensus::FormatWait(static_cast<int>(
                                    std::max<std::int64_t>(missions->CurrentMissionLeftSeconds(), 0))) +
                                " left");
            return false;
        case MissionStates::ReadyToFinish: {
            if (state != "RewardReady") return false;
            auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
            const std::string reward =
                missions->CurrentMissionWinFlag() ? mission->Reward : std::string("nothing");
            const std::string id = mission->MissionID;
            const auto point = OnScreen(PositionOf(*bird));
            if (!point || inventory == nullptr) return false;
            eng::input().script().tap(*point);
            _scBeforeClaim = inventory->GetSC();
            tell("claim", "Mission " + id + " is over: tapped, the bird hands out " + reward +
                              " and the butterfly comes back");
            _changed = true;
            return true;
        }
        default:
            return false;
    }
}

bool ScriptedPlayer::PlayDecoration() {
    using Glissom::Entities::DecorationEntity;
    using VerrinGamePlatform::Enumerations::GoalStatuses;
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    auto* decorations = SceneService<VerrinGamePlatform::Managers::DecorationManager>();
    auto* abilities = SceneService<VerrinGamePlatform::Managers::AbilityManager>();
    if (inventory == nullptr || decorations == nullptr || abilities == nullptr) return false;
    if (_decorMenuStep != DecorMenuStep::Idle &&
        StepDecorationMenu(*decorations, SceneService<VerrinGamePlatform::Managers::EntityManager>()))
        return true;
    if (_decorationAbilityUses >= DecorationSteps) return false;
    if (auto* goals = SceneService<VerrinGamePlatform::Managers::GoalsManager>()) {
        // The goals that pay the decoration pieces, once announced; the others wait for the book.
        for (const auto& goal : goals->GoalsDetails()) {
            if (inventory->GetGoalStatus(goal.id) != GoalStatuses::CompletedUnclaimed ||
                !goal.reward.starts_with("DECOR_"))
                continue;
            if (!goals->ClaimReward(goal.id)) continue;
            _changed = true;
            Say("Goal " + goal.id + " claimed: " + goal.reward);
            SaveProgress();
        }
    }
    // The uncovered spots, in id order.
    std::vector<DecorationEntity*> spots;
    if (auto* entities = SceneService<VerrinGamePlatform::Managers::EntityManager>())
        for (auto* entity : entities->GetEntitiesOfTypeList(
                 VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_DECORATIONSLOT"),
                 false))
            if (auto* spot = dynamic_cast<DecorationEntity*>(entity);
                spot != nullptr && !decorations->GetIsSlotLocked(spot->GUID()))
                spots.push_back(spot);
    std::sort(spots.begin(), spots.end(), [](auto* a, auto* b) { return a->GUID() < b->GUID(); });
    for (DecorationEntity* spot : spots) {
        const auto* decor = decorations->GetDecorOnSlot(spot->GUID());
        const std::string abilityID = spot->data.abilityID.value_or("");
        if (decor == nullptr || abilityID.empty() || decor->abilityInUse) continue;
        const auto record = abilities->GetAbility(abilityID);
        if (!record || !abilities->GetAbilityShowButton(abilityID, *spot)) continue;
        const bool onTarget = record->abilityType == VerrinGamePlatform::Managers::AbilityManager::OtherType;
        VerrinGamePlatform::Entities::GameEntity* target = spot;
        if (onTarget) {
            const auto legal =
                abilities->abilityMap.at(abilityID)._OnGetLegalEntities(*spot)._updatedEntityList;
            if (legal.empty()) continue;
            target = legal.front();
        }
        ++_decorationAbilityUses;
        _changed = true;
        const std::string decorID = decor->decorID.value_or("?");
        const std::size_t giftsBefore = AllShown<Entities::GiftEntity>().size();
        const std::size_t storedBefore = inventory->GetStoredGifts().size();
        // The panel's ability button; for a target ability, a tap on the first target it lights.
        spot->HighlightAbility();
        if (onTarget) {
            abilities->AbilityTargetSelected(*target, *spot, false);
            inventory->RemoveEntityUsingAbility();
        }
        const std::string on = onTarget ? "the " + target->data.entityType.value_or("entity") + " " +
                                              target->data.GUID.value_or("?")
                                        : "its spot " + spot->GUID();
        const std::int64_t coolDown =
            decorations->GetDecorAbilityTimeLeft(decorations->GetDecorOnSlot(spot->GUID()));
        Say("Decoration " + decorID + " used its ability " + abilityID + " on " + on +
            "; cool-down " + std::to_string(coolDown) + " s; gift boxes " + std::to_string(giftsBefore) +
            " -> " + std::to_string(AllShown<Entities::GiftEntity>().size()) + ", stored gifts " +
            std::to_string(storedBefore) + " -> " + std::to_string(inventory->GetStoredGifts().size()));
        SaveProgress();
        return true;
    }
    if (_decorationPlacements >= DecorationSteps) return false;
    // A piece that is ready goes on an empty spot, or in place of one whose ability cools down.
    const auto ready = [&](const VerrinGamePlatform::Data::DecorData& piece) {
        return piece.decorID && decorations->GetDecorAbilityByID(*piece.decorID) != nullptr &&
               (!piece.abilityInUse || decorations->GetDecorAbilityTimeLeft(&piece) <= 0);
    };
    for (DecorationEntity* spot : spots) {
        const auto* held = decorations->GetDecorOnSlot(spot->GUID());
        if (held != nullptr && ready(*held)) continue;
        const std::string heldName =
            held != nullptr ? held->decorID.value_or(held->id.value_or("")) : std::string();
        for (const auto& piece : decorations->GetShowingDecorItems(spot->GUID())) {
            if ((held != nullptr && piece.id == held->id) || !ready(piece)) continue;
            return StartDecorationMenu(spot->GUID(), *piece.id, heldName);
        }
    }
    return false;
}

bool ScriptedPlayer::PlayGiftAndHiddenBug() {
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    if (inventory == nullptr) return false;
    const auto paid = [&] {
        const std::int64_t sc = inventory->GetSC() - _scBeforeFind, hc = inventory->GetHC() - _hcBeforeFind;
        std::string text;
        if (sc != 0) text += std::to_string(sc) + " SC";
        if (hc != 0) text += (text.empty() ? "" : " and ") + std::to_string(hc) + " HC";
        return text.empty() ? std::string("nothing in currency") : text;
    };
    // The last tap's outcome first: the box opens, or the bug is found, in the frame the tap lands.
    if (!_giftOpened && _giftTapped && _giftTapped->IsOpening()) {
        _giftOpened = true;
        std::string items;
        for (const auto& reward : _giftTapped->GrantedRewards())
            items += (items.empty() ? "" : ", ") + reward.itemName +
                     (reward.itemQuantity > 1 ? " x" + std::to_string(reward.itemQuantity) : "");
        Say("Gift: the gift box " + _giftTapped->data.GUID.value_or("?") + " opened with " +
            std::to_string(_giftTapped->GrantedRewards().size()) + " reward(s) (" + items + "): " + paid() +
            "; " + std::to_string(inventory->GetStoredGifts().size()) + " stored gift(s) wait");
        _changed = true;
        SaveProgress();
    }
    if (!_bugFound && _bugTapped && _bugTapped->Found()) {
        _bugFound = true;
        Say("Hidden bug: the " + SpeciesOf(*_bugTapped) + " was found: " + paid());
        _changed = true;
        SaveProgress();
    }
    const auto tapAt = [](const eng::Component& on, eng::Vector2 offset) {
        const eng::Vector3 at = PositionOf(on);
        const auto point = OnScreen({at.x + offset.x, at.y + offset.y, at.z});
        if (point) eng::input().script().tap(*point);
        return point.has_value();
    };
    // A tap that did not land (a bug gone back down, a box under a panel or off the screen) is tried again
    // on a later step, a few times at most, so a box or bug out of reach never holds the run up.
    if (!_giftOpened && _giftTaps < FindTaps) {
        for (Entities::GiftEntity* gift : AllShown<Entities::GiftEntity>()) {
            if (gift->IsOpening() || !gift->GameEntityInteractable()) continue;
            _scBeforeFind = inventory->GetSC();
            _hcBeforeFind = inventory->GetHC();
            _giftTapped = *gift;
            // The box's middle: its touch area stands on its base.
            if (tapAt(*gift, {0.0f, 1.0f})) {
                ++_giftTaps;
                return true;
            }
        }
    }
    if (!_bugFound && _bugTaps < FindTaps) {
        for (Entities::HiddenBugEntity* bug : AllShown<Entities::HiddenBugEntity>()) {
            if (bug->Found() || !bug->GameEntityInteractable()) continue;
            _scBeforeFind = inventory->GetSC();
            _hcBeforeFind = inventory->GetHC();
            _bugTapped = *bug;
            if (tapAt(*bug, {0.0f, 0.0f})) {
                ++_bugTaps;
                return true;
            }
        }
    }
    return false;
}

namespace {
std::string SpinSecondsText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    return text;
}
}  // namespace

std::string ScriptedPlayer::PrizeWheelStepAwaited(bool lifeCycleThrough) const {
    if (!playsPrizeWheel || !lifeCycleThrough || _wheelStep == WheelStep::Done) return {};
    if (_wheelStep != WheelStep::Idle) return "the prize wheel's spin";
    auto* videos = SceneService<VerrinGamePlatform::Managers::RewardVideoManager>();
    auto* ads = SceneService<Quorrel::Ads::MaxAdsManager>();
    const auto* service = dynamic_cast<const eng::FakeAdService*>(&eng::adService());
    // Only once the game has started the ads, as the privacy choices allow.
    if (videos == nullptr || ads == nullptr || service == nullptr || !videos->IsManagerInitialised() ||
        service->initialiseCount() == 0)
        return {};
    return "the prize wheel's spin";
}

bool ScriptedPlayer::PlayPrizeWheel(bool lifeCycleThrough) {
    using VerrinGamePlatform::UI::MenuVideoTemplateView;
    if (!playsPrizeWheel) return false;
    if (PrizeWheelStepAwaited(lifeCycleThrough).empty()) return false;
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    auto* ads = SceneService<Quorrel::Ads::MaxAdsManager>();
    auto* layer = FirstShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (inventory == nullptr || ads == nullptr || layer == nullptr) return false;
    eng::FakeAdService* service = dynamic_cast<eng::FakeAdService*>(&eng::adService());
    const std::string& unit = ads->RewardedAdUnitID();
    auto* menu = FirstShown<MenuVideoTemplateView>();
    const bool shown =
        menu != nullptr && !layer->ChangingLayer() && layer->CurrentLayer() == &menu->sceneObject();
    // A step whose tap does not land is tried again a few times, then the part gives up, told.
    auto tried = [this](bool landed, WheelStep next, const char* what) {
        if (landed) {
            _wheelStep = next;
            _wheelTries = 0;
        } else if (++_wheelTries > 20) {
            Say(std::string("Prize wheel: could not ") + what + "; left alone");
            _wheelStep = WheelStep::Done;
        }
        return true;
    };
    switch (_wheelStep) {
        case WheelStep::Idle:
            if (service == nullptr) {
                _wheelStep = WheelStep::Done;
                return false;
            }
            // The ads stand-in finishes its start and gets a video to offer, as the ads network would
            // (one that answers by itself has done so).
            if (!service->answersAutomatically()) {
                if (!ads->IsInitialized() && service->callbacks().initialised) service->callbacks().initialised();
                service->setReady(unit, true);
                if (service->callbacks().loaded) service->callbacks().loaded(unit);
            } else if (!ads->IsRewardedVideoAvailable()) {
                return tried(false, WheelStep::Idle, "get a video offered");
            }
            layer->OpenVideoMenu();
            _wheelStep = WheelStep::Opening;
            return true;
        case WheelStep::Opening:
            if (!shown) return tried(false, WheelStep::Opening, "open the video menu");
            _scBeforeSpin = inventory->GetSC();
            _hcBeforeSpin = inventory->GetHC();
            if (menu->RewardClaimable()) {
                Say("Prize wheel: a spin an earlier run left is owed");
                return tried(TapButton(menu->_claimButton.get()->sceneObject()), WheelStep::Spinning,
                             "press the claim button");
            }
            _wheelShowsBefore = service->calls().size();
            return tried(TapButton(menu->_watchButton.get()->sceneObject()), WheelStep::Watching,
                         "press the watch button");
        case WheelStep::Watching: {
            if (menu == nullptr) return tried(false, WheelStep::Watching, "watch the video");
            const auto& calls = service->calls();
            const std::string show = "showRewarded " + unit + " DEFAULT_VIDEO_WHEEL";
            const bool asked =
                std::find(
                    calls.begin() + static_cast<std::ptrdiff_t>(std::min(_wheelShowsBefore, calls.size())),
                    calls.end(), show) != calls.end();
            if (!asked) return tried(false, WheelStep::Watching, "get the video played");
            // The stand-in plays the video through: opened, rewarded, closed (one that answers by itself
            // does so at the next frame).
            if (service->answersAutomatically()) {
                if (ads->IsRewardedVideoShowing()) return true;
            } else {
                const auto callbacks = service->callbacks();
                if (callbacks.displayed) callbacks.displayed(unit);
                if (callbacks.rewarded) callbacks.rewarded(unit);
                if (callbacks.hidden) callbacks.hidden(unit);
            }
            Say(std::string("Prize wheel: a video watched (scripted); ") +
                (menu->RewardClaimable() ? "a spin is owed" : "no spin owed"));
            SaveProgress();
            _wheelStep = menu->RewardClaimable() ? WheelStep::Claiming : WheelStep::Closing;
            return true;
        }
        case WheelStep::Claiming:
            if (menu == nullptr) return tried(false, WheelStep::Claiming, "see the claim button");
            return tried(TapButton(menu->_claimButton.get()->sceneObject()), WheelStep::Spinning,
                         "press the claim button");
        case WheelStep::Spinning: {
            if (menu == nullptr || menu->SpinningWheel()) return true;
            const std::int64_t sc = inventory->GetSC() - _scBeforeSpin,
                               hc = inventory->GetHC() - _hcBeforeSpin;
            std::string paid;
            if (sc != 0) paid += std::to_string(sc) + " SC";
            if (hc != 0) paid += (paid.empty() ? "" : " and ") + std::to_string(hc) + " HC";
            auto* videos = SceneService<VerrinGamePlatform::Managers::RewardVideoManager>();
            const int prize = menu->LastPrize();
            Say("Prize wheel: " + std::to_string(static_cast<int>(menu->LastSpinRotation())) +
                " degrees in " + SpinSecondsText(menu->LastSpinSeconds()) + " s onto wedge " +
                std::to_string(prize) + " (" +
                (videos != nullptr ? videos->GetRewardItemString(prize, true) + " x" +
                                         std::to_string(videos->GetRewardAmount(prize))
                                   : std::string("?")) +
                "): " + (paid.empty() ? std::string("nothing in currency") : paid) + "; " +
                (menu->RewardClaimable() ? "a spin still owed" : "no spin owed"));
            SaveProgress();
            _wheelStep = WheelStep::Closing;
            return true;
        }
        case WheelStep::Closing:
            if (menu != nullptr && shown) {
                // The close button, as a finger presses it; it presses the interface's blocker.
                const eng::Ref<eng::Button> close = menu->_closeButton;
                return tried(close && TapButton(close.get()->sceneObject()), WheelStep::Closing,
                             "press the close button");
            }
            // Told once the layer that follows the menu is in.
            if (layer->ChangingLayer() || layer->QueuedLayer() != nullptr) return true;
            Say(std::string("Prize wheel: the menu is closed; ") +
                (layer->NoLayerShowing() && layer->CurrentLayer() != nullptr ? "the bottom bar is back"
                                                                             : "no layer shows"));
            // The stand-in has no more videos, as before the part.
            service->setReady(unit, false);
            _wheelStep = WheelStep::Done;
            return true;
        case WheelStep::Done:
            return false;
    }
    return false;
}

void ScriptedPlayer::ChopNextRoom(const std::string& room) {
    auto* expansions = SceneService<VerrinGamePlatform::Managers::ExpansionManager>();
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    if (expansions == nullptr || inventory == nullptr) return;
    // The block's way: the chop is paid at its price, then counted.
    const int price = expansions->GetCurrentChopCost(0, true);
    if (inventory->GetSC() < price) return;
    inventory->ModifySC(-price, {}, true);
    expansions->IncrementNumChops(room, 1);
    _changed = true;
    Say("Chop " + std::to_string(inventory->GetNumChopsForRoomID(room)) + " of room " + room + ": " +
        std::to_string(price) + " SC, " + std::to_string(inventory->GetSC()) + " left" +
        (expansions->GetIsExpansionClosed(room) ? std::string() : "; the room is open"));
    SaveProgress();
    // A room just opened may bring decoration spots.
    if (!expansions->GetIsExpansionClosed(room)) UnlockDecorationSpot();
}

void ScriptedPlayer::StoreButterfly() {
    auto* storage = SceneService<VerrinGamePlatform::Managers::StorageManager>();
    if (storage == nullptr) return;
    // The oldest butterfly that may go, as a player makes room for a new one.
    Entities::MothEntity* chosen = nullptr;
    for (Entities::MothEntity* moth : AllShown<Entities::MothEntity>()) {
        if (_bornHere.contains(moth->data.uniqueCreatureID)) continue;
        if (!storage->CanEntityBeStoredAllChecks(nullptr, moth->data, 1, false).first) continue;
        if (chosen == nullptr || moth->data.uniqueCreatureID < chosen->data.uniqueCreatureID) chosen = moth;
    }
    if (chosen == nullptr) return;
    const std::string line = "Stored: the butterfly of " + SpeciesOf(*chosen) +
                             " went to storage (creature " + std::to_string(chosen->data.uniqueCreatureID) +
                             ")";
    storage->StoreEntity(chosen->data, false, false);
    _changed = true;
    Say(line);
    SaveProgress();
}

void ScriptedPlayer::Finish(const std::string& line) {
    const double now = eng::engine().time().time;
    // The garden as it is left, unless the census of this very moment has it.
    if (_censuses.empty() || _censuses.back().gameSeconds != now) TakeCensus(now);
    _finalSaveAsked = true;
    auto* persistence = SceneService<Gatewise::IPersistenceManager>();
    if (!_changed || persistence == nullptr) {
        Say(line + (_changed ? "" : "; nothing changed, so nothing to save"));
        _lifeCycleDone = true;
        return;
    }
    Say(line + "; saving");
    Quorrel::Awaiting::Forget(startTask(SaveFinally(*persistence)));
}

std::string ScriptedPlayer::Summary() const {
    if (!_lifeCycleStarted) return {};
    const auto raised = _bornHere.size();
    return std::to_string(raised) + (raised == 1 ? " butterfly" : " butterflies") + " raised, " +
           std::to_string(_restored) + " restored, " +
           (_saved     ? "saved"
            : _changed ? "not saved"
                       : "nothing to save");
}

bool ScriptedPlayer::StepsInTime(const std::vector<std::string>& awaited, double now) {
    std::map<std::string, double> kept;
    for (const std::string& step : awaited) {
        const auto found = _awaitedSince.find(step);
        kept[step] = found != _awaitedSince.end() ? found->second : now;
    }
    _awaitedSince = std::move(kept);
    for (const auto& [step, since] : _awaitedSince) {
        if (now - since <= StepTimeoutSeconds) continue;
        _failedStep = step;
        TakeCensus(now);
        Say("Error: " + step + " was not reached within " + std::to_string(static_cast<int>(StepTimeoutSeconds / 60)) +
            " game minutes");
        return false;
    }
    return true;
}

GardenCensus ScriptedPlayer::CensusNow() {
    auto* entities = SceneService<VerrinGamePlatform::Managers::EntityManager>();
    auto* rooms = SceneService<VerrinGamePlatform::Managers::RoomManager>();
    auto* forest = SceneService<VerrinGamePlatform::Managers::ForestManager>();
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    GardenCensus census = GardenCensus::Take(eng::engine().time().time, entities, rooms, forest, inventory);
    if (auto* storage = SceneService<VerrinGamePlatform::Managers::StorageManager>()) {
        census.stored = storage->GetNumStoredEntities();
        census.storageSlots = storage->GetTotalStorageSlots();
    }
    census.mission =
        GardenCensus::DescribeMission(SceneService<VerrinGamePlatform::Managers::MissionManager>(), rooms);
    if (auto* time = SceneService<Quorrel::Groundwell::Managers::TimeManager>())
        census.abilities = GardenCensus::DescribeAbilities(
            entities, inventory, SceneService<VerrinGamePlatform::Managers::DecorationManager>(),
            time->GetCurrentTimestamp());
    census.goals = GardenCensus::DescribeGoals(SceneService<VerrinGamePlatform::Managers::GoalsManager>());
    if (const auto* manager = FirstShown<GameManager>()) {
        census.musicAwakeness = manager->LastAwakeness();
        census.baseSelection = manager->LastBaseSelection();
    }
    return census;
}

void ScriptedPlayer::TakeCensus(double now) {
    _censuses.push_back(CensusNow());
    GardenCensus& census = _censuses.back();
    census.gameSeconds = now;
    census.exchanges = _exchanges;
    census.bookPages = _bookPages;
    census.bookBadges = _bookBadges;
    census.storageMoves = _storageLines;
    // The ids and states for the log; the words and the plan for the person watching.
    for (const std::string& line : census.Lines()) eng::logInfo("[ScriptedPlayer] " + line);
    auto* localisation = SceneService<Quorrel::Groundwell::Localisation::ILocalisationProvider>();
    const auto name = [localisation](const std::string& species) {
        return localisation != nullptr && localisation->DoesKeyExist(species)
                   ? localisation->GetString(species)
                   : species;
    };
    for (const std::string& line : census.Words(name)) Say(line);
    for (const std::string& line : census.Plan()) Say(line);
    PlayGardenEvent();
}

// A save of its own, awaited, rather than the next save's end: one already uploading when the last
// yield came was built before it, and a run killed on its end would lose that yield.
eng::Task<> ScriptedPlayer::SaveFinally(Gatewise::IPersistenceManager& persistence) {
    for (;;) {
        const bool saved = co_await persistence.SaveGameAsync();
        if (saved) break;
        co_await eng::delay(1.0);
    }
    _lifeCycleDone = true;
    _saved = true;
    Say("The life cycle's save is written");
}

bool ScriptedPlayer::PlayShop(VerrinGamePlatform::Managers::PlayerInventory& inventory) {
    using VerrinGamePlatform::Managers::ShopViewItemDetail;
    bool delivered = false;
    if (_storePack) {
        // The store's purchase, confirmed by the server and delivered by the shop's purchase flow.
        if (_storePack->NumPurchased() == 0) return false;
        delivered = true;
        Say("Shop: the store delivered " + _storePack->PackID() + ": HC " + std::to_string(_hcBeforeStore) +
            " -> " + std::to_string(inventory.GetHC()) + ", " +
            std::to_string(inventory.DeliveredPurchaseCount()) + " store purchase(s) delivered");
        _storePack.reset();
        SaveProgress();
    }
    if (_shopPlayed) return false;
    auto* shop = SceneService<VerrinGamePlatform::Managers::ShopManager>();
    auto* flow = SceneService<VerrinGamePlatform::Managers::ShopPurchaseManager>();
    if (shop == nullptr || flow == nullptr) {
        _shopPlayed = true;
        return false;
    }
    // The store's prices come with its answer; until then its packs are not for sale.
    if (!shop->Initialised()) return false;
    // The first pack of each price the shop's rows offer now: real money, hard currency, soft currency.
    std::shared_ptr<ShopViewItemDetail> byStore, byHC, bySC;
    for (const auto& index : shop->ShopViewItemsIndexes()) {
        auto record = index ? shop->GetShopViewItemDetail(index->ActivedPackName) : nullptr;
        if (!record || record->IsSoldOut()) continue;
        if (record->RealLocalCurrency > 0.0f) {
            // The store's pack is a gem pack, bought through its block in the shop menu.
            if (!byStore && record->ItemType == VerrinGamePlatform::Enumerations::ShopViewItemTypes::HardCoin)
                byStore = record;
        } else if (record->PriceHC > 0) {
            if (!byHC) byHC = record;
        } else if (record->PriceSC > 0) {
            if (!bySC) bySC = record;
        }
    }
    const auto boughtBefore = [&](const ShopViewItemDetail& record) {
        if (record.NumPurchased() == 0) return false;
        Say("Shop: " + record.PackID() + " was bought before (" + std::to_string(record.NumPurchased()) +
            "): not again");
        return true;
    };
    // Once a garden, the store's pack first: its gems pay for the others.
    if (byStore && !delivered && _shopMenuStep == ShopMenuStep::Idle && !boughtBefore(*byStore)) {
        _storePack = byStore;
        _hcBeforeStore = inventory.GetHC();
        return PlayShopMenu();
    }
    _shopPlayed = true;
    const auto buy = [&](const std::shared_ptr<ShopViewItemDetail>& record, const char* with) {
        const std::int64_t hc = inventory.GetHC(), sc = inventory.GetSC();
        flow->ConfirmPurchaseItem(record);
        Say("Shop: " + record->PackID() + " bought with " + with + ": HC " + std::to_string(hc) + " -> " +
            std::to_string(inventory.GetHC()) + ", SC " + std::to_string(sc) + " -> " +
            std::to_string(inventory.GetSC()));
    };
    bool bought = false;
    if (byHC && !boughtBefore(*byHC)) {
        if (inventory.GetHC() >= byHC->PriceHC) {
            buy(byHC, "gems");
            bought = true;
        } else {
            Say("Shop: " + byHC->PackID() + " costs more gems than the player holds: not bought");
        }
    }
    if (bySC && !boughtBefore(*bySC)) {
        // The coins short are exchanged for gems first, as the shop's exchange dialog would.
        const std::int64_t short_ = bySC->PriceSC - inventory.GetSC();
        const std::int32_t ratio = std::max(inventory.GetHC2SCRatio(), 1);
        const std::int64_t gems = short_ > 0 ? (short_ + ratio - 1) / ratio : 0;
        if (gems > 0 && gems <= inventory.GetHC()) {
            const std::int64_t hc = inventory.GetHC(), sc = inventory.GetSC();
            flow->ExchangeHC2SC(static_cast<std::int32_t>(gems), static_cast<std::int32_t>(gems * ratio));
            Say("Shop: " + std::to_string(gems) + " gems exchanged for coins: HC " + std::to_string(hc) + " -> " +
                std::to_string(inventory.GetHC()) + ", SC " + std::to_string(sc) + " -> " +
                std::to_string(inventory.GetSC()));
        }
        if (inventory.GetSC() >= bySC->PriceSC) {
            buy(bySC, "coins");
            bought = true;
        } else {
            Say("Shop: " + bySC->PackID() + " costs more coins than the player holds: not bought");
        }
    }
    if (bought) SaveProgress();
    return bought;
}

std::string ScriptedPlayer::ExchangeStepAwaited() const {
    if (!_shopPlayed || _storePack || _exchangeStep == ExchangeStep::Done) return {};
    if (SceneService<VerrinGamePlatform::UI::DialogManager>() == nullptr) return {};
    return "the exchange of gems for coins";
}

bool ScriptedPlayer::PlayExchange(VerrinGamePlatform::Managers::PlayerInventory& inventory) {
    using VerrinGamePlatform::UI::ShopDialog;
    if (ExchangeStepAwaited().empty()) return false;
    auto* dialogs = SceneService<VerrinGamePlatform::UI::DialogManager>();
    auto* flow = SceneService<VerrinGamePlatform::Managers::ShopPurchaseManager>();
    auto* layer = FirstShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (dialogs == nullptr || flow == nullptr || layer == nullptr) return false;
    auto* dialog = FirstShown<ShopDialog>();
    auto* panel = dialog != nullptr ? dialog->HC2SC.get() : nullptr;
    const bool shown = panel != nullptr && panel->sceneObject().activeInHierarchy() && layer->DialogCount() == 1;
    // A step whose tap does not land is tried again a few times, then the part gives up, told. A menu
    // that came up over the open dialog (a timed offer's pop-up) covers it: given up, the part closes the
    // dialog and what covers it, as a person would, or the garden behind stays out of reach.
    auto tried = [this](bool landed, ExchangeStep next, const char* what) {
        if (landed) {
            _exchangeStep = next;
            _exchangeTries = 0;
        } else if (++_exchangeTries > 20) {
            Say(std::string("Exchange: could not ") + what + "; left alone");
            _exchangeStep = ExchangeStep::Leaving;
            _exchangeTries = 0;
        }
        return true;
    };
    const std::int64_t maxHC = std::min<std::int64_t>(inventory.GetHC(), 200);
    switch (_exchangeStep) {
        case ExchangeStep::Idle: {
            // Only over the bare garden, as the shop's block is pressed with nothing else open, and once
            // the shop's thank-yous, which follow its purchases by a second, have come.
            const double now = eng::engine().time().time;
            if (_exchangeNotBefore < 0) _exchangeNotBefore = now + ExchangeWaitSeconds;
            if (now < _exchangeNotBefore || layer->ChangingLayer() || !layer->NoMenuShowing()) return false;
            if (layer->DialogCount() > 0) {
                // A notice left over the garden is tapped away outside it, as a person would: beside
                // its texts, where the blocker behind it takes the tap.
                auto* notice = FirstShown<VerrinGamePlatform::UI::BasicDialogView>();
                bool tapped = false;
                if (notice != nullptr && notice->blocker) {
                    const eng::SceneObject& shade = notice->blocker.get()->sceneObject();
                    const eng::Button* button = shade.getComponent<eng::Button>();
                    const float w = static_cast<float>(eng::display().width()),
                                h = static_cast<float>(eng::display().height());
                    for (const eng::Vector2 point :
                         {eng::Vector2{w * 0.5f, h * 0.9f}, eng::Vector2{w * 0.5f, h * 0.1f}, eng::Vector2{w * 0.05f, h * 0.5f}})
                        if (!tapped && button != nullptr && button->isInteractable() && Reaches(shade, point)) {
                            eng::input().script().tap(point);
                            tapped = true;
                        }
                }
                if (++_exchangeTries > 20) {
                    Say("Exchange: a dialog stays over the garden; left alone");
                    _exchangeStep = ExchangeStep::Done;
                }
                return tapped;
            }
            _exchangeTries = 0;
            if (maxHC < 1) {
                Say("Exchange: no gems to exchange; left alone");
                _exchangeStep = ExchangeStep::Done;
                return false;
            }
            _hcBeforeExchange = inventory.GetHC();
            _scBeforeExchange = inventory.GetSC();
            // What the shop's exchange block hands the dialog.
            dialogs->OpenHC2SCDialog(
                [flow](int hc, int sc) { flow->ExchangeHC2SC(hc, sc); }, inventory.GetHC2SCRatio(), maxHC);
            _exchangeStep = ExchangeStep::Opening;
            return true;
        }
        case ExchangeStep::Opening: {
            if (!shown || layer->ChangingLayer()) return tried(false, ExchangeStep::Opening, "open the exchange");
            // The slider dragged to a few gems: just under their share, so rounding up lands on them.
            const std::int64_t gems = std::min(ExchangeGems, maxHC);
            if (eng::Slider* slide = panel->ExchangeSlide.get())
                slide->setValue((static_cast<float>(gems) - 0.5f) / static_cast<float>(maxHC));
            _exchangeStep = ExchangeStep::Buying;
            return true;
        }
        case ExchangeStep::Buying:
            if (!shown) return tried(false, ExchangeStep::Buying, "see the exchange");
            return tried(TapButton(panel->BuyButton.get()->sceneObject()), ExchangeStep::Confirming,
                         "press the exchange's buy button");
        case ExchangeStep::Confirming: {
            auto* confirm = FirstShown<VerrinGamePlatform::UI::BasicDialogView>();
            if (confirm == nullptr || layer->DialogCount() != 2 || !confirm->okayButton)
                return tried(false, ExchangeStep::Confirming, "see the confirmation");
            return tried(TapButton(confirm->okayButton.get()->sceneObject()), ExchangeStep::Exchanging,
                         "press the confirmation's okay");
        }
        case ExchangeStep::Exchanging: {
            // The exchange runs once both dialogs have gone.
            if (layer->DialogCount() > 0 || inventory.GetHC() == _hcBeforeExchange)
                return tried(false, ExchangeStep::Exchanging, "see the exchange made");
            const std::int64_t gems = _hcBeforeExchange - inventory.GetHC();
            const std::int64_t coins = inventory.GetSC() - _scBeforeExchange;
            _exchanges.emplace_back(gems, coins);
            Say("Exchange: " + std::to_string(gems) + " gems for " + std::to_string(coins) +
                " coins through the shop's exchange dialog: HC " + std::to_string(_hcBeforeExchange) + " -> " +
                std::to_string(inventory.GetHC()) + ", SC " + std::to_string(_scBeforeExchange) + " -> " +
                std::to_string(inventory.GetSC()));
            SaveProgress();
            _exchangeStep = ExchangeStep::Done;
            return true;
        }
        case ExchangeStep::Leaving:
            // Each blocker press closes the topmost dialog, or the menu once no dialog is left.
            if ((layer->DialogCount() == 0 && layer->NoMenuShowing()) || ++_exchangeTries > 20) {
                _exchangeStep = ExchangeStep::Done;
                return false;
            }
            if (!layer->ChangingLayer()) layer->BlockerPressed();
            return true;
        case ExchangeStep::Done:
            return false;
    }
    return false;
}

bool ScriptedPlayer::PlayShopMenu() {
    using VerrinGamePlatform::UI::MenuShopView;
    auto* layer = FirstShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (layer == nullptr || !_storePack) {
        _shopMenuStep = ShopMenuStep::Done;
        return false;
    }
    const std::string pack = _storePack->PackID();
    // A step that does not land is tried again for a while, then the menu is closed and the part told.
    const auto tried = [this, layer](bool landed, ShopMenuStep next, const std::string& what) {
        if (landed) {
            _shopMenuStep = next;
            _shopMenuTries = 0;
        } else if (++_shopMenuTries > 600) {
            Say("Shop: could not " + what + "; the shop closed");
            _storePack.reset();
            layer->OpenBottomButtons();
            _shopMenuStep = ShopMenuStep::Done;
        }
        return true;
    };
    auto* menu = FirstShown<MenuShopView>();
    switch (_shopMenuStep) {
        case ShopMenuStep::Idle:
            layer->OpenShopMenu(VerrinGamePlatform::Enumerations::ShopViewItemTypes::HardCoin);
            Say("Shop: the shop opened at its gem packs, for " + pack);
            _shopMenuStep = ShopMenuStep::Opening;
            return true;
        case ShopMenuStep::Opening: {
            const bool built = menu != nullptr && menu->Builds() > 0 && !menu->Building() &&
                               !layer->ChangingLayer() && layer->CurrentLayer() == &menu->sceneObject();
            if (!built) return tried(false, ShopMenuStep::Opening, "open the shop");
            VerrinGamePlatform::UI::ShopHardCoinBlock* block = nullptr;
            for (VerrinGamePlatform::UI::ShopBlockBase* shown : menu->Blocks())
                if (auto* gems = dynamic_cast<VerrinGamePlatform::UI::ShopHardCoinBlock*>(shown);
                    gems != nullptr && gems->ItemData() == _storePack)
                    block = gems;
            eng::Button* buy = block != nullptr ? block->BuyButton.get() : nullptr;
            if (buy == nullptr || !block->BuyButtonInteractable())
                return tried(false, ShopMenuStep::Opening, "press the buy button of " + pack + "'s block");
            buy->invoke();
            Say("Shop: presses the buy button of " + pack + "'s block (" +
                _storePack->GetFormattedRealPrice() + ")");
            return tried(true, ShopMenuStep::Confirming, "");
        }
        case ShopMenuStep::Confirming: {
            auto* dialog = FirstShown<VerrinGamePlatform::UI::BasicDialogView>();
            eng::Button* okay = dialog != nullptr ? dialog->okayButton.get() : nullptr;
            if (okay == nullptr || layer->ChangingLayer())
                return tried(false, ShopMenuStep::Confirming, "see the confirmation");
            okay->invoke();
            Say("Shop: confirms " + pack + "; asked of the store");
            return tried(true, ShopMenuStep::Closing, "");
        }
        case ShopMenuStep::Closing:
            // Once the confirmation has gone, the shop closes; the delivery needs no menu.
            if (layer->DialogCount() > 0 || layer->ChangingLayer())
                return tried(false, ShopMenuStep::Closing, "close the shop");
            layer->OpenBottomButtons();
            _shopMenuStep = ShopMenuStep::Done;
            return true;
        case ShopMenuStep::Done:
            return false;
    }
    return false;
}

std::string ScriptedPlayer::ShopStepAwaited() const {
    if (_shopMenuStep != ShopMenuStep::Idle && _shopMenuStep != ShopMenuStep::Done && _storePack)
        return "the shop menu's purchase of " + _storePack->PackID();
    if (!_storePack) return {};
    return "the store's delivery of " + _storePack->PackID();
}

void ScriptedPlayer::SaveProgress() {
    _changed = true;
    if (auto* persistence = SceneService<Gatewise::IPersistenceManager>()) persistence->QueueSave();
}

namespace {

template <class T>
T* ShownWithGuid(const std::string& guid) {
    for (T* entity : AllShown<T>())
        if (entity->data.GUID.value_or("") == guid) return entity;
    return nullptr;
}

}  // namespace

void ScriptedPlayer::OnEggSummoned(std::string) {
    const auto* incubator = FirstShown<Entities::IncubatorEntity>();
    const Entities::EggEntity* egg = incubator != nullptr ? incubator->GetEggInIncubator() : nullptr;
    Say("OnEggSummoned: an egg of " + (egg != nullptr ? SpeciesOf(*egg) + " lies in the incubator" + Creature(*egg)
                                                      : std::string("? lies in the incubator")));
    SaveProgress();
}

void ScriptedPlayer::OnEggHatched(std::string guid) {
    // The grow spots raise it too, for an entity placed on them; only an egg's own counts.
    const auto* egg = ShownWithGuid<Entities::EggEntity>(guid);
    if (egg == nullptr) return;
    Say("The egg hatched: a caterpillar of " + SpeciesOf(*egg) + Creature(*egg));
    SaveProgress();
}

void ScriptedPlayer::OnEntityFed(std::string guid) {
    const auto* caterpillar = ShownWithGuid<Entities::CaterpillarEntity>(guid);
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    if (caterpillar == nullptr || inventory == nullptr) return;
    const std::int64_t paid = inventory->GetSC() - _scBeforeFeeding;
    _scBeforeFeeding = inventory->GetSC();
    Say("Feeding " + std::to_string(caterpillar->data.currLevel) + " of the caterpillar: +" + std::to_string(paid) +
        " SC, level " + std::to_string(caterpillar->data.currLevel) + Creature(*caterpillar));
    SaveProgress();
}

void ScriptedPlayer::OnBecamePupa(std::string guid) {
    const auto* caterpillar = ShownWithGuid<Entities::CaterpillarEntity>(guid);
    // The caterpillar's record left the list as the pupa's joined, so the save holds the creature once.
    Say("OnCaterpillarBecamePupa: the caterpillar of " +
        (caterpillar != nullptr ? SpeciesOf(*caterpillar) + " is a pupa" + Creature(*caterpillar)
                                : std::string("? is a pupa")));
    SaveProgress();
}

void ScriptedPlayer::OnPupaBecameMoth(std::string guid) {
    const auto* pupa = ShownWithGuid<Entities::PupaEntity>(guid);
    if (pupa == nullptr) return;
    _bornHere.insert(pupa->data.uniqueCreatureID);
    Say("OnPupaBecameMoth: the pupa of " + SpeciesOf(*pupa) + " is a butterfly" + Creature(*pupa));
    SaveProgress();
}

void ScriptedPlayer::OnEntityCollectYield(std::string guid) {
    const auto* moth = ShownWithGuid<Entities::MothEntity>(guid);
    auto* inventory = SceneService<VerrinGamePlatform::Managers::PlayerInventory>();
    if (moth == nullptr || inventory == nullptr) return;
    const std::int32_t creature = moth->data.uniqueCreatureID;
    const bool first = _bornHere.contains(creature) && !_yielded.contains(creature);
    const std::int64_t paid = inventory->GetSC() - _scBeforeYield;
    _scBeforeYield = inventory->GetSC();
    // Only the yields the player collected: an ability's harvest pays too, unasked.
    if (!first && creature != _harvesting) return;
    _harvesting = 0;
    if (first) _yielded.insert(creature);
    Say(std::string(first ? "OnEntityCollectYield" : "Harvest") + ": the butterfly of " + SpeciesOf(*moth) +
        " paid +" + std::to_string(paid) + " SC" + Creature(*moth));
    SaveProgress();
}

int ScriptedPlayer::OpenFirstRoom(VerrinGamePlatform::Managers::ExpansionManager& expansions,
                                  VerrinGamePlatform::Managers::PlayerInventory& inventory,
                                  VerrinGamePlatform::Managers::EntityManager& entities,
                                  Gatewise::IPersistenceManager* persistence, const Report& report,
                                  bool topsUp) {
    using Glissom::Entities::ExpansionEntity;
    constexpr int MaxChops = VerrinGamePlatform::Constants::VerrinConstants::MAX_CHOPS;
    auto say = [&report](const std::string& line) {
        if (report) report(line);
    };
    const std::vector<std::string> candidates = expansions.GetRoomIDsForExpansionOrderSet(1, 1);
    if (candidates.empty()) {
        say("The map has no first expansion: no room to open");
        return 0;
    }
    const std::string& room = candidates.front();
    if (!expansions.GetIsExpansionClosed(room)) {
        say("The incubator's room " + room + " is open");
        return 0;
    }
    eng::Ref<ExpansionEntity> block;
    const std::string& blockType =
        VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_EXPANSIONBLOCK");
    for (auto* entity : entities.GetEntitiesOfTypeList(blockType, false))
        if (auto* found = dynamic_cast<ExpansionEntity*>(entity);
            found != nullptr && found->data.homeRoomID == room)
            block = eng::Ref<ExpansionEntity>(*found);
    if (!block) {
        say("The incubator's room " + room + " has no block to chop");
        return 0;
    }
    // The tutorial's way: short of the remaining chops' sum, the player is given the whole sum; a buff
    // that raised a chop's price could still leave it short, and it is topped up so again.
    auto topUp = [&] {
        if (!topsUp) return;
        const std::int64_t given = expansions.TopUpSCForRemainingChops(room);
        if (given == 0) return;
        say("SC topped up by " + std::to_string(given) + " to " + std::to_string(inventory.GetSC()) +
            " for the incubator's room " + room);
    };
    topUp();
    // A tap on the block opens its panel; each press of the panel's chop button is paid by the block.
    block->OnTouchUp({});
    int chops = 0;
    while (block && expansions.GetIsExpansionClosed(room) &&
           inventory.GetNumChopsForRoomID(room) < MaxChops) {
        if (inventory.GetSC() < expansions.GetCurrentChopCost(0, true)) topUp();
        const int price = expansions.GetCurrentChopCost(0, true);
        const std::int64_t held = inventory.GetSC();
        const int before = inventory.GetNumChopsForRoomID(room);
        // The panel reads the price and whether it is paid before its button is live.
        block->CheckIfCanAfford();
        block->TryChop();
        if (inventory.GetNumChopsForRoomID(room) == before) {
            say("The chop of the incubator's room " + room + " costs " + std::to_string(price) +
                " SC, more than the player has");
            break;
        }
        ++chops;
        say("Chop " + std::to_string(inventory.GetNumChopsForRoomID(room)) + " of the incubator's room " +
            room + ": " + std::to_string(held - inventory.GetSC()) + " SC, " +
            std::to_string(inventory.GetSC()) + " left");
    }
    say(expansions.GetIsExpansionClosed(room) ? "The incubator's room " + room + " stays closed"
                                              : "The incubator's room " + room + " opened");
    if (persistence != nullptr && chops > 0) persistence->QueueSave();
    return chops;
}

std::string ScriptedPlayer::DescribeRooms(const VerrinGamePlatform::Managers::RoomManager& rooms) {
    std::string open;
    for (const auto& room : rooms.GetRoomMap())
        if (room && room->IsOpen) open += (open.empty() ? "" : ", ") + room->RoomID;
    return "Rooms: " + std::to_string(rooms.GetRoomMap().size()) +
           ", open: " + (open.empty() ? "none" : open);
}

}  // namespace Glissom::Managers
