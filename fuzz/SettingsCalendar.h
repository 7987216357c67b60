#pragma once
// This game's calendar from a platform settings document (the settings call's answer), as the targets
// that read calendar items take it: the manager holds the read settings; none when the text does not
// read or names no calendar of this game.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform-server/CalendarItem.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Constants/VerrinConstants.h"

namespace fuzz {

inline const std::vector<Stagehold::CalendarItem>* readGameCalendar(
    const std::string& text, Stagehold::PlatformSettingsManager& manager) {
    std::optional<Stagehold::PlatformSettingsData> settings = Stagehold::PlatformSettingsData::FromJson(text);
    if (!settings) return nullptr;
    manager.Data = std::make_shared<Stagehold::PlatformSettingsData>(std::move(*settings));
    return manager.GetCalendarForGame(VerrinGamePlatform::Constants::VerrinConstants::GAME_TYPE);
}

}  // namespace fuzz
