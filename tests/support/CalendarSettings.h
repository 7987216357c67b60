/*
 * Builds platform settings whose nested layers are already filled in, so a test can go straight to
 * the calendar. The constructor makes each layer, Items reaches through them without checks, and
 * Add appends one item.
 */
#pragma once
// Platform settings holding this game's calendar, to which a test adds items. A platform fixture.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"

namespace test {

class CalendarSettings : public Stagehold::PlatformSettingsManager {
public:
    CalendarSettings() {
        Data = std::make_shared<Stagehold::PlatformSettingsData>();
        // Order matters: each emplace makes the layer that the next line reaches through.
        Data->settings.emplace();
        Data->settings->platformSettings.emplace();
        Data->settings->platformSettings->Glissom.emplace();
    }
    std::vector<Stagehold::CalendarItem>& Items() {
        return Data->settings->platformSettings->Glissom->calendar;
    }
    // The reference points into the vector, so a later Add may reallocate and leave it dangling;
    // finish changing one item before adding the next.
    Stagehold::CalendarItem& Add(std::string id, std::string type, std::int64_t start, std::int64_t end,
                                 int miniEvent = 0) {
        Stagehold::CalendarItem item;
        item.id = std::move(id);
        item.type = std::move(type);
        item.startTime = start;
        item.endTime = end;
        item.isMiniEvent = miniEvent;
        Items().push_back(std::move(item));
        return Items().back();
    }
};

}  // namespace test
