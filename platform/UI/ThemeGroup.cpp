/*
 * Looks a theme up by id and hands it to the listed elements, reading each handle afresh so that a
 * freed element is passed over. The list must be filled before a theme is set, since SetTheme
 * walks what is there and gathers nothing itself. ValidateThemes really applies the themes one
 * after another, and so ends by setting the current id again.
 */
#include "platform/UI/ThemeGroup.h"

#include <algorithm>

#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "platform/UI/ThemableElement.h"

namespace VerrinGamePlatform::UI {

namespace {

// Depth first: an object's own matches go in before its children's. It appends, so the caller
// empties the list first.
void collectElements(const eng::SceneObject& object, const std::string& groupID,
                     std::vector<eng::Ref<ThemableElement>>& into) {
    for (ThemableElement* element : object.getComponents<ThemableElement>())
        if (element->GroupID == groupID) into.emplace_back(*element);
    for (const auto& child : object.children()) collectElements(*child, groupID, into);
}

}  // namespace

void ThemeGroup::SetTheme(const std::string& themeID) {
    CurrentTheme = themeID;
    auto found = std::find_if(Themes.begin(), Themes.end(),
                              [&](const Theme& theme) { return theme.ThemeID == themeID; });
    // Stays the default theme when no id matches; the elements are still called with it rather
    // than skipped.
    Theme theme;
    if (found != Themes.end()) {
        theme = *found;
    } else {
        eng::logWarning("Couldn't find theme " + themeID + ", elements will be set to default values.");
    }
    for (const auto& element : elements)
        if (ThemableElement* shown = element.get()) shown->SetTheme(theme);
}

// The copy keeps the overload from getting a reference to CurrentTheme, the member it assigns.
void ThemeGroup::SetTheme() { SetTheme(std::string(CurrentTheme)); }

void ThemeGroup::FindAllElements() {
    elements.clear();
    collectElements(sceneObject(), GroupID, elements);
    eng::logWarning(eng::format("Found {0} elements with GroupID {1}", elements.size(), GroupID));
}

void ThemeGroup::ValidateThemes() {
    eng::logWarning(eng::format("Validating {0} themes.", Themes.size()));
    for (const Theme& theme : Themes) {
        eng::logWarning("Validating " + theme.ThemeID.value_or(std::string()) +
                        ". If there are any issues, they'll get logged below.");
        for (const auto& element : elements) {
            ThemableElement* shown = element.get();
            if (shown && !shown->SetTheme(theme))
                eng::logWarning(eng::format("Theme {0} is invalid for an element. Click this to see which one.",
                                            theme.ThemeID.value_or(std::string())),
                                shown);
        }
    }
    eng::logWarning("Finished validating themes.");
    SetTheme();
}

}  // namespace VerrinGamePlatform::UI
