/*
 * Keeps a background string and an ordered list of foreground strings, and names both for the JSON
 * side. Nothing checks that the background is set or that the list has entries.
 */
#pragma once
// One avatar group: a background and its foregrounds.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Configuration {

class AvatarGroup {
public:
    const std::string& Background() const { return _background; }
    void SetBackground(std::string value) { _background = std::move(value); }
    const std::vector<std::string>& Foregrounds() const { return _foregrounds; }
    // Replaces the whole list; to add one foreground, copy the current list, extend it and set it
    // again.
    void SetForegrounds(std::vector<std::string> value) { _foregrounds = std::move(value); }

    template <class = void>
    static void describe(eng::json::Members<AvatarGroup>& m) {
        m.member("_background", &AvatarGroup::_background).member("_foregrounds", &AvatarGroup::_foregrounds);
    }

private:
    std::string _background;
    std::vector<std::string> _foregrounds;
};

}  // namespace VerrinGamePlatform::Configuration
