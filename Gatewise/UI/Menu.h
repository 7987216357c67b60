#pragma once
// A panel that shows or hides its interface object and can take its place on a MenuStack. Abstract: a
// panel derives from it and may widen Open and Close.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class SceneObject;
}

namespace Gatewise::UI {

class MenuStack;

class Menu : public eng::Component {
public:
    eng::Ref<eng::SceneObject> UI;
    eng::Ref<MenuStack> menuStack;

    bool IsOpen() const;
    virtual void Open();
    virtual void Close();
    // Open, then onto the stack (which closes the panel below).
    void OpenAndPushToStack();
    // Close, then off the stack (which opens the panel below).
    void CloseAndPopFromStack();

protected:
    Menu() = default;
};

}  // namespace Gatewise::UI
