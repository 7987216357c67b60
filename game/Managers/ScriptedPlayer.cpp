#include "game/Managers/ScriptedPlayer.h"

#include <exception>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"

#include "Gatewise/UI/LoginDataWipeHandlingView.h"
#include "Gatewise/UI/LoginGDPRView.h"
#include "Gatewise/UI/LoginSelectAccountTypeView.h"
#include "Gatewise/UI/LoginServerErrorView.h"
#include "Gatewise/UI/LoginUpdateRecommendedNotificationView.h"
#include "Gatewise/UI/LoginUpdateRequiredNotificationView.h"
#include "engine/Injection/Container.h"
#include "engine/Input/Input.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/EventSystem/RaycastResult.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiRect.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/GameManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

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
}

void ScriptedPlayer::onUpdate() {
    TendGarden();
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

void ScriptedPlayer::Press(const Shown& shown) {
    eng::SceneObject* object = FindShown(*shown.root, shown.button);
    const eng::Button* button = object != nullptr ? object->getComponent<eng::Button>() : nullptr;
    const eng::UiRect* rect = object != nullptr ? object->getComponent<eng::UiRect>() : nullptr;
    if (button == nullptr || rect == nullptr || !button->isInteractable()) return;
    const eng::Rect area = eng::ScreenRects::screenRectOf(*rect);
    const eng::Vector2 middle{area.x + area.width / 2, area.y + area.height / 2};
    if (!Reaches(*object, middle)) return;
    eng::input().script().tap(middle);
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
    const GameManager* manager = eng::engine().sceneDirector().findFirstActiveComponent<GameManager>();
    return manager != nullptr && _tended.get() == manager;
}

void ScriptedPlayer::TendGarden() {
    if (!opensFirstRoom) return;
    GameManager* manager = eng::engine().sceneDirector().findFirstActiveComponent<GameManager>();
    if (manager == nullptr || !manager->HasStarted() || _tended.get() == manager) return;
    const double now = eng::engine().time().realtime;
    if (_started.get() != manager) {
        _started = *manager;
        _startedSince = now;
    }
    if (now - _startedSince < LookingSeconds) return;
    _tended = *manager;

    using namespace VerrinGamePlatform::Managers;
    const auto* context =
        eng::engine().sceneDirector().findFirstActiveComponent<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    ExpansionManager* expansions = nullptr;
    PlayerInventory* inventory = nullptr;
    RoomManager* rooms = nullptr;
    Gatewise::IPersistenceManager* persistence = nullptr;
    try {
        if (container != nullptr) {
            expansions = container->tryResolve<ExpansionManager>();
            inventory = container->tryResolve<PlayerInventory>();
            rooms = container->tryResolve<RoomManager>();
            persistence = container->tryResolve<Gatewise::IPersistenceManager>();
        }
    } catch (const std::exception& error) {
        eng::logError(std::string("[ScriptedPlayer] The garden's managers could not be had: ") +
                      error.what());
    }
    if (expansions == nullptr || inventory == nullptr) {
        Say("The garden has no expansions to open");
        return;
    }
    OpenFirstRoom(*expansions, *inventory, persistence, [this](const std::string& line) { Say(line); });
    if (rooms != nullptr) Say(DescribeRooms(*rooms));
}

int ScriptedPlayer::OpenFirstRoom(VerrinGamePlatform::Managers::ExpansionManager& expansions,
                                  VerrinGamePlatform::Managers::PlayerInventory& inventory,
                                  Gatewise::IPersistenceManager* persistence, const Report& report) {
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
    // The tutorial's way: short of the remaining chops' sum, the player is given the whole sum. On a new
    // save that sum falls short of the last chop (its first two terms price the same chop), so a player
    // short of a chop's price is topped up so again rather than going below zero.
    auto topUp = [&] {
        const int done = inventory.GetNumChopsForRoomID(room);
        std::int64_t sum = 0;
        for (int offset = 0; offset < MaxChops - done; ++offset)
            sum += expansions.GetCurrentChopCost(offset, false);
        if (inventory.GetSC() >= sum) return;
        inventory.ModifySC(sum, {}, true);
        say("SC topped up by " + std::to_string(sum) + " to " + std::to_string(inventory.GetSC()) +
            " for the incubator's room " + room);
    };
    topUp();
    int chops = 0;
    while (expansions.GetIsExpansionClosed(room) && inventory.GetNumChopsForRoomID(room) < MaxChops) {
        if (inventory.GetSC() < expansions.GetCurrentChopCost(0, true)) topUp();
        // The block's way: the chop is paid at its price, then counted (its sounds are the block's).
        const int price = expansions.GetCurrentChopCost(0, true);
        if (inventory.GetSC() < price) {
            say("The chop of the incubator's room " + room + " costs " + std::to_string(price) +
                " SC, more than the player has");
            break;
        }
        inventory.ModifySC(-price, {}, true);
        expansions.IncrementNumChops(room, 1);
        ++chops;
        say("Chop " + std::to_string(inventory.GetNumChopsForRoomID(room)) + " of the incubator's room " +
            room + ": " + std::to_string(price) + " SC, " + std::to_string(inventory.GetSC()) + " left");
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
