#pragma once
// A stack of panels where the top one is the open one: a push closes the panel below, a pop closes the
// top and opens the one that comes up. Panels are held by handle, so one freed while on the stack is
// passed over rather than called.
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace Gatewise::UI {

class Menu;

class MenuStack : public eng::Component {
public:
    // Logs the panel's class, closes the current top and puts menu on top; it does not open menu
    // (Menu::OpenAndPushToStack does that first).
    void Push(Menu& menu);
    // Closes the top and opens the new top; nothing on an empty stack.
    void Pop();
    // Closes every panel from the top down and empties the stack.
    void PopAll();

    std::size_t Count() const { return menus.size(); }
    // The panel on top, or null.
    Menu* Top() const;

    // A panel's class name without its namespaces, as the push logs it.
    static std::string ClassNameOf(const Menu& menu);

private:
    std::vector<eng::Ref<Menu>> menus;  // bottom first
};

}  // namespace Gatewise::UI
