/*
 * Answers a step's questions about the running mini event, its stand and the garden's wisps, and
 * drives the stand's speech and the camera. The lookups build on one another: the stand comes from
 * the wisp rules, which come from the event manager, and a missing link gives null. The acting
 * functions take references, so a caller tests a looked-up pointer before passing it on. No state
 * is kept here; what changes is the step or the stand.
 */
#include "game/Tutorial/MiniEventStepWords.h"

#include <charconv>
#include <climits>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "game/Entities/MiniEventWispCharacter.h"
#include "game/Entities/WispBabyEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/UI/MenuMiniEventView.h"

namespace Glissom::Tutorial {

bool EventRunning(const TutorialNode::Services& services, MiniEventType type) {
    const auto* events = services.miniEventManager;
    // The active test comes before the type test, so the type is compared only while an event is
    // active.
    return events != nullptr && events->AnyEventActive() && events->ActiveType() == type;
}

bool WispEventRunning(const TutorialNode::Services& services) {
    return EventRunning(services, MiniEventType::Capture) || EventRunning(services, MiniEventType::Customer);
}

VerrinGamePlatform::Managers::MiniEventWispSubmanager* WispRules(const TutorialNode::Services& services) {
    if (services.miniEventManager == nullptr) return nullptr;
    // The rules are looked up under Capture whichever event runs, so a Customer step gets the same
    // object; the cast gives null if the submanager is of another class.
    return dynamic_cast<VerrinGamePlatform::Managers::MiniEventWispSubmanager*>(
        &services.miniEventManager->GetSubmanagerFromType(MiniEventType::Capture));
}

VerrinGamePlatform::Entities::MiniEventEntity* WispStand(const TutorialNode::Services& services) {
    auto* rules = WispRules(services);
    return rules != nullptr
               ? dynamic_cast<VerrinGamePlatform::Entities::MiniEventEntity*>(rules->GetMiniEventEntity())
               : nullptr;
}

VerrinGamePlatform::UI::MenuMiniEventView* MiniEventMenu(const TutorialNode::Services& services) {
    return ShowingMenu<VerrinGamePlatform::UI::MenuMiniEventView>(services, MiniEventMenuName);
}

std::vector<Entities::WispBabyEntity*> GardenWisps(const TutorialNode::Services& services) {
    std::vector<Entities::WispBabyEntity*> wisps;
    // An entity listed under the key but of another class is dropped, so the result holds no null
    // and FirstFreeWisp can dereference each element.
    for (auto* entity : AllOfType(services, "TYPE_WISPBABY"))
        if (auto* wisp = dynamic_cast<Entities::WispBabyEntity*>(entity)) wisps.push_back(wisp);
    return wisps;
}

int SpeciesNumber(const Entities::WispBabyEntity& wisp) {
    const std::string id = wisp.data.speciesIdentifier.value_or("");
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // The whole id must be digits, with an optional minus: "12" gives 12, while "12a" stops at the
    // "a" before the end and gives INT_MAX, as does a number too large for int.
    return error == std::errc() && end == id.data() + id.size() ? number : INT_MAX;
}

Entities::WispBabyEntity* FirstFreeWisp(const std::vector<Entities::WispBabyEntity*>& wisps) {
    // The caller's order decides which wisp wins; an empty list, or one with all its wisps in
    // transition, gives null.
    for (auto* wisp : wisps)
        if (!wisp->InTransition()) return wisp;
    return nullptr;
}

void PointAtWisp(TutorialNode& step, Entities::WispBabyEntity& wisp,
                 std::vector<VerrinGamePlatform::Tutorials::GuidanceTask> tasks) {
    step.AddTargetToEntity(wisp, VerrinGamePlatform::Tutorials::GuidanceTargetNames::Wisp);
    SetTasks(step.Managers(), std::move(tasks));
    step.PanCameraToEntity(wisp);
    step.ShowBanner();
}

std::vector<VerrinGamePlatform::Tutorials::GuidanceTask> TapCaptureTasks() {
    using VerrinGamePlatform::Tutorials::GuidanceActions;
    using VerrinGamePlatform::Tutorials::GuidanceTargetNames;
    return {{GuidanceTargetNames::WispStatusHCButton, GuidanceActions::DisableInteractive},
            {GuidanceTargetNames::WispStatusNetButton, GuidanceActions::DisableInteractive},
            {GuidanceTargetNames::WispStatusCaptureButton, GuidanceActions::Tap},
            {GuidanceTargetNames::Wisp, GuidanceActions::Tap}};
}

std::string StepText(const TutorialNode& step, const char* suffix) {
    const std::string key = step.TutorialID + suffix;
    auto* texts = step.Managers().localisationProvider;
    // Without a provider the key itself is returned, so a missing service shows as a raw key, not
    // as an empty line.
    return texts != nullptr ? texts->GetString(key) : key;
}

void MotherSpeaks(const TutorialNode& step, VerrinGamePlatform::Entities::MiniEventEntity& stand,
                  const char* suffix, bool persistent, float duration, bool lock) {
    if (lock) stand.LockSpeech(false);
    const std::string line = StepText(step, suffix);
    // A duration of 0 or below picks the overload without one, leaving the length of the line to
    // the stand.
    if (duration > 0.0f)
        stand.ForceSpeech(line, duration, persistent);
    else
        stand.ForceSpeech(line, persistent);
}

void MotherEmotes(VerrinGamePlatform::Entities::MiniEventEntity& stand) {
    if (auto* mother = dynamic_cast<Entities::MiniEventWispCharacter*>(stand.GetCharacter()))
        mother->ForceRandomEmote();
}

void PanToStand(TutorialNode& step, VerrinGamePlatform::Entities::MiniEventEntity& stand) {
    const bool customer = EventRunning(step.Managers(), MiniEventType::Customer);
    // The pan point is read between the two switches: the default must be set before GetPanPoint,
    // and a Customer stand is left on its alternate point afterwards, whichever it had before. In
    // other events the stand's current point is used and left alone.
    if (customer) stand.SetDefaultPanPoint();
    step.PanCameraToPos(stand.GetPanPoint());
    if (customer) stand.SetAlternatePanPoint();
}

}  // namespace Glissom::Tutorial
