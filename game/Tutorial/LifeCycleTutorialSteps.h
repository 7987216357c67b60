#pragma once
// The life-cycle steps of the core tutorial (attracting, placing flowers, the egg, the caterpillar, the
// pupa, the first harvest and the first fuse), and what they share: the first entity of a stored type and
// the guidance task list. The registration hands the selector one maker per step class.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Scene/Routine.h"
#include "engine/Signals/Delegate.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Tutorials/GuidanceTask.h"

namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Tutorials {
class TutorialNode;
class TutorialSelector;
}  // namespace VerrinGamePlatform::Tutorials

namespace Glissom::Tutorial {

// Adds the eleven life-cycle step classes to the selector's step classes.
void RegisterLifeCycleTutorialSteps(VerrinGamePlatform::Tutorials::TutorialSelector& selector);

// Element 0 of the registry's list of the stored type named by the "TYPE_" key, active or not; null when
// there is none (or no registry).
VerrinGamePlatform::Entities::GameEntity* FirstOfType(const VerrinGamePlatform::Tutorials::TutorialNode& step,
                                                      const char* typeKey);

// The step's guidance task list, in that order; nothing without a panel.
void SetTasks(const VerrinGamePlatform::Tutorials::TutorialNode& step,
              std::initializer_list<VerrinGamePlatform::Tutorials::GuidanceTask> tasks);

// The localised text of the step's id with "{0}" replaced by the localised text of `fillKey`.
std::string BannerFilledWith(const VerrinGamePlatform::Tutorials::TutorialNode& step, const char* fillKey);

// Waits, a look every `every` seconds (the first at once), until the type has a first entity, then hands
// it to `then`: a step whose entity is missing waits for it rather than failing or ending. Run it as a
// routine of the step, so it stops with it.
eng::Routine WhenFound(const VerrinGamePlatform::Tutorials::TutorialNode& step, const char* typeKey,
                       std::function<void(VerrinGamePlatform::Entities::GameEntity&)> then,
                       float every = 0.5f);

// Waits, a look every 0.5 s (the first at once), until the first incubator is occupied, then runs `then`.
eng::Routine WhenIncubatorOccupied(const VerrinGamePlatform::Tutorials::TutorialNode& step,
                                   std::function<void()> then);

// Runs `action` after `seconds` on the shared runner (at once without one), only while the step is there:
// the runner holds the step by handle.
void AfterSharedDelay(VerrinGamePlatform::Tutorials::TutorialNode& step, float seconds,
                      std::function<void()> action);

// The text bus's listen and unlisten, for handlers bound on a step.
void ListenFor(VerrinGamePlatform::Managers::MessageIDs id, const eng::Delegate<std::string>& handler,
               bool once);
void StopListening(VerrinGamePlatform::Managers::MessageIDs id, const eng::Delegate<std::string>& handler);

}  // namespace Glissom::Tutorial
