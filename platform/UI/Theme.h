#pragma once
// A theme named by its id, with the id whose values stand in where an element has none of its own. The
// default theme (both ids null) stands for a theme that was not found. Plain value.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace VerrinGamePlatform::UI {

struct Theme {
    std::optional<std::string> ThemeID;
    std::optional<std::string> FallbackID;

    bool IsDefault() const { return !ThemeID && !FallbackID; }

    friend bool operator==(const Theme&, const Theme&) = default;
};

}  // namespace VerrinGamePlatform::UI

template <>
struct std::hash<VerrinGamePlatform::UI::Theme> {
    std::size_t operator()(const VerrinGamePlatform::UI::Theme& theme) const noexcept {
        const std::hash<std::optional<std::string>> part;
        const std::size_t first = part(theme.ThemeID);
        return first ^ (part(theme.FallbackID) + 0x9e3779b97f4a7c15ULL + (first << 6) + (first >> 2));
    }
};
