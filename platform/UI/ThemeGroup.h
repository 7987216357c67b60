#pragma once
// Restyles every themable element of its group from one theme id. An id the group's themes lack is a
// warning, and the elements take their defaults. The element list is edited (or gathered with
// FindAllElements); elements are held by handle, so a freed one is skipped. Main thread only.
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform/UI/Theme.h"

namespace VerrinGamePlatform::UI {

class ThemableElement;

class ThemeGroup : public eng::Component {
public:
    std::vector<eng::Ref<ThemableElement>> elements;
    std::string GroupID;
    std::string CurrentTheme;
    std::vector<Theme> Themes;

    void SetTheme(const std::string& themeID);
    void SetTheme();

    // Development aids: gather the group's elements below it (inactive ones too), and apply each theme
    // in turn, warning about every element it does not fit, then put the current theme back.
    void FindAllElements();
    void ValidateThemes();
};

}  // namespace VerrinGamePlatform::UI
