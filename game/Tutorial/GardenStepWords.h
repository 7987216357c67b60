#pragma once
// The few words every garden tutorial step speaks: the entities of a stored type in the registry's
// order, a task list for the guidance panel, and the open menu view of a key. Free functions over a
// step's services; nothing here keeps what it is given.
#include <string>
#include <vector>

#include "platform/Tutorials/GuidanceTask.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Quorrel::Groundwell::UI {
class UIViewBase;
}

namespace Glissom::Tutorial {

using Services = VerrinGamePlatform::Tutorials::TutorialNode::Services;
using VerrinGamePlatform::Entities::GameEntity;

// Every registered entity of the type the "TYPE_" key names, in the registry's order (active only:
// those whose object is active). Empty without a registry.
std::vector<GameEntity*> AllOfType(const Services& services, const char* typeKey, bool activeOnly = false);
// Element 0 of that list, or null.
GameEntity* FirstOfType(const Services& services, const char* typeKey, bool activeOnly = false);
template <class E>
E* FirstAs(const Services& services, const char* typeKey, bool activeOnly = false) {
    return dynamic_cast<E*>(FirstOfType(services, typeKey, activeOnly));
}
// The guidance panel's new task list, when there is a panel.
void SetTasks(const Services& services, std::vector<VerrinGamePlatform::Tutorials::GuidanceTask> tasks);
// The step's pointer on the first entity of the type, under the target name, as the one task: tap it.
void PointToTap(VerrinGamePlatform::Tutorials::TutorialNode& step, const char* typeKey,
                VerrinGamePlatform::Tutorials::GuidanceTargetNames name);
// The view of the menu shown under that key, as its class, or null when none shows.
template <class View>
View* ShowingMenu(const Services& services, const std::string& menuName);
Quorrel::Groundwell::UI::UIViewBase* ShowingMenuView(const Services& services, const std::string& menuName);

template <class View>
View* ShowingMenu(const Services& services, const std::string& menuName) {
    return dynamic_cast<View*>(ShowingMenuView(services, menuName));
}

}  // namespace Glissom::Tutorial
