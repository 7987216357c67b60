#include "game/Managers/ScriptedPlayer.h"

#include <vector>

#include "Gatewise/UI/LoginDataWipeHandlingView.h"
#include "Gatewise/UI/LoginGDPRView.h"
#include "Gatewise/UI/LoginSelectAccountTypeView.h"
#include "Gatewise/UI/LoginServerErrorView.h"
#include "Gatewise/UI/LoginUpdateRecommendedNotificationView.h"
#include "Gatewise/UI/LoginUpdateRequiredNotificationView.h"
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

}  // namespace Glissom::Managers
