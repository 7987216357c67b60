// The scripted player's part in a wisp event: a floating wisp tapped through the touch routing and its
// capture tried through the tap button of the panel it opens, as a player working the garden would; the
// wisp's own log tells the outcome.
#include <optional>
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "game/Entities/WispBabyEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Managers/EntityManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

// A run tries this many captures at most: every wisp of its bursts, one at a time, so none is left
// floating over the creatures the other plays tap.
constexpr int MaxWispTries = 40;
// The wisp panel's tap capture.
constexpr std::size_t TryCaptureSlot = 0;

}  // namespace

void ScriptedPlayer::PlayWisps() {
    const double now = eng::engine().time().time;
    // The scene is searched only while a try is under way or the next is due, not every frame.
    const bool resting = _wispTriedAt >= 0 && now - _wispTriedAt < StepSeconds;
    if (!_wispTapped && (_wispTries >= MaxWispTries || resting)) return;
    // Held while shown; a root not up is looked for again a step later, not every frame.
    auto* root = FirstShown<VerrinGamePlatform::UI::StaticInterfaceLayer>(StepSeconds);
    if (root == nullptr) return;
    // A wisp tapped: its panel's tap capture pressed once the panel is up, then the outcome told. Of
    // wisps flying over one another the tap reaches the one in front, whose panel opens: that one is
    // tried.
    if (auto* front = dynamic_cast<Entities::WispBabyEntity*>(root->CurrentListeningGameEntity());
        front != nullptr && _wispTapped && front != _wispTapped.get() && !_wispPressed &&
        !front->InTransition())
        _wispTapped = eng::Ref<Entities::WispBabyEntity>(front);
    if (Entities::WispBabyEntity* wisp = _wispTapped.get()) {
        if (const std::optional<bool> caught = wisp->Caught()) {
            Say("Tapped wisp " + wisp->SpeciesID() + " (" + wisp->ChanceText() + " to catch, " +
                wisp->PointsText() + ") and tried to catch it" + (*caught ? ": caught" : ": it escaped"));
            _wispTapped = {};
            return;
        }
        if (!_wispPressed && root->CurrentListeningGameEntity() == wisp &&
            PressPanelButton(root->_entityStatusWispBaby.get(), TryCaptureSlot)) {
            _wispPressed = true;
            _wispTappedAt = now;
            return;
        }
        // A panel that does not come (the tap went to what hovers over the wisp, or another panel took
        // the screen), or a press that changed nothing, tried no capture: given up untold, and the wisp
        // is tapped again later.
        if (now - _wispTappedAt >= PatienceSeconds) _wispTapped = {};
        return;
    }
    // Another play's touch still under way.
    if (!eng::input().script().empty()) return;
    _wispTriedAt = now;
    auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    auto* entities =
        container != nullptr ? container->tryResolve<VerrinGamePlatform::Managers::EntityManager>() : nullptr;
    // Most of a run has no wisp: the type's own list says so without a walk over every entity.
    if (entities == nullptr || !entities->HasEntityOfType("wispBaby")) return;
    for (auto* entity : entities->GetEntitiesOfTypeList("wispBaby", true)) {
        auto* wisp = dynamic_cast<Entities::WispBabyEntity*>(entity);
        if (wisp == nullptr || !wisp->Floating() || wisp->InTransition()) continue;
        const std::optional<eng::Vector2> point = ClearTapPoint(*wisp);
        if (!point) continue;
        ++_wispTries;
        eng::input().script().tap(*point);
        _wispTapped = eng::Ref<Entities::WispBabyEntity>(wisp);
        _wispTappedAt = now;
        _wispPressed = false;
        return;
    }
}

}  // namespace Glissom::Managers
