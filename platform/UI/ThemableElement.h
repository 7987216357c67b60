#pragma once
// Base of the elements a theme group restyles: the group it belongs to and the theme it last took.
// Main thread only.
#include <string>

#include "engine/Scene/Component.h"
#include "platform/UI/Theme.h"

namespace VerrinGamePlatform::UI {

class ThemableElement : public eng::Component {
public:
    std::string GroupID;
    std::string ThemeID;

    // Whether the theme applied; false when the element fell back to its defaults.
    virtual bool SetTheme(const Theme& theme) = 0;
};

}  // namespace VerrinGamePlatform::UI
