#pragma once
// The debug menu as far as its opener reaches it: its buttons' actions by button name.
#include <functional>
#include <map>
#include <string>

#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuDebugTemplateView : public BasicView {
public:
    std::map<std::string, std::function<void()>> customActions;
};

}  // namespace VerrinGamePlatform::UI
