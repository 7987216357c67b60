#pragma once
// The words the mini-event tutorial steps share: which event runs, its rules and stand, the open
// mini-event menu, the garden's wisps, and the stand's lines, emotes and pans. Free functions over a
// step's services; nothing here keeps what it is given.
#include <string>
#include <vector>

#include "platform/Data/MiniEventType.h"
#include "platform/Tutorials/GuidanceTask.h"
#include "platform/Tutorials/TutorialNode.h"

namespace VerrinGamePlatform::Entities {
class MiniEventEntity;
}
namespace VerrinGamePlatform::Managers {
class MiniEventWispSubmanager;
}
namespace VerrinGamePlatform::UI {
class MenuMiniEventView;
}
namespace Glissom::Entities {
class WispBabyEntity;
}

namespace Glissom::Tutorial {

using VerrinGamePlatform::Data::MiniEventType;
using VerrinGamePlatform::Tutorials::TutorialNode;

// The mini-event menu's key.
inline constexpr const char* MiniEventMenuName = "MINIEVENT";

// Whether a mini event of that type runs now.
bool EventRunning(const TutorialNode::Services& services, MiniEventType type);
// A Capture or a Customer event.
bool WispEventRunning(const TutorialNode::Services& services);
VerrinGamePlatform::Managers::MiniEventWispSubmanager* WispRules(const TutorialNode::Services& services);
// The wisp rules' event entity (the stand), or null.
VerrinGamePlatform::Entities::MiniEventEntity* WispStand(const TutorialNode::Services& services);
// The open mini-event menu's view, or null.
VerrinGamePlatform::UI::MenuMiniEventView* MiniEventMenu(const TutorialNode::Services& services);
// Every registered wisp of the garden, in the registry's order.
std::vector<Entities::WispBabyEntity*> GardenWisps(const TutorialNode::Services& services);
// The species id read as a number; an unreadable one sorts last.
int SpeciesNumber(const Entities::WispBabyEntity& wisp);
// The first of the wisps not in transit, or null.
Entities::WispBabyEntity* FirstFreeWisp(const std::vector<Entities::WispBabyEntity*>& wisps);
// A capture lesson's pointer: the wisp's target, the task list, the pan to the wisp and the banner.
void PointAtWisp(TutorialNode& step, Entities::WispBabyEntity& wisp,
                 std::vector<VerrinGamePlatform::Tutorials::GuidanceTask> tasks);
// The first and second captures' tasks: the net and HC captures held off, the tap capture shown.
std::vector<VerrinGamePlatform::Tutorials::GuidanceTask> TapCaptureTasks();

// The step's text of the suffix ("_SPEECH", "_MENU", "_MOTHER"), localised when it can be.
std::string StepText(const TutorialNode& step, const char* suffix);
// The stand's line: locked first unless unlocked speech is asked for, for the duration when above 0.
void MotherSpeaks(const TutorialNode& step, VerrinGamePlatform::Entities::MiniEventEntity& stand,
                  const char* suffix, bool persistent, float duration = 0.0f, bool lock = true);
// A random emote when the stand's character is the wisp mother.
void MotherEmotes(VerrinGamePlatform::Entities::MiniEventEntity& stand);
// The camera to the stand's pan point, the Customer event's default point for the pan.
void PanToStand(TutorialNode& step, VerrinGamePlatform::Entities::MiniEventEntity& stand);

}  // namespace Glissom::Tutorial
