/*
 * Ties a calendar entry to its JSON form and gives it a short text form. The member table names
 * the keys under which the fields travel, while ToString picks the best label it can find.
 */
#include "platform-server/CalendarItem.h"

#include "engine/Json/Json.h"

namespace Stagehold {

std::string CalendarItem::ToString() const {
    // The id wins over the name, and fixed words stand in for what is missing, so no part of the
    // text is blank. An entry with no id, the name "Spring" and no type gives "CalendarItem(Spring
    // - No Type)".
    const std::string shown = !id.empty() ? id : (!name.empty() ? name : std::string("No ID"));
    return "CalendarItem(" + shown + " - " + (!type.empty() ? type : std::string("No Type")) + ")";
}

void CalendarItem::describe(eng::json::Members<CalendarItem>& m) {
    // The strings are the keys in the JSON and here equal the field names. Renaming a field is
    // harmless as long as its string stays; changing a string breaks the match with existing data.
    m.member("id", &CalendarItem::id)
        .member("name", &CalendarItem::name)
        .member("type", &CalendarItem::type)
        .member("isMiniEvent", &CalendarItem::isMiniEvent)
        .member("eventDesc", &CalendarItem::eventDesc)
        .member("gameDesc", &CalendarItem::gameDesc)
        .member("startTime", &CalendarItem::startTime)
        .member("endTime", &CalendarItem::endTime)
        .member("minBuild", &CalendarItem::minBuild)
        .member("rewardTuningForDays", &CalendarItem::rewardTuningForDays)
        .member("buffID", &CalendarItem::buffID)
        .member("buffIcon", &CalendarItem::buffIcon)
        .member("showShopButton", &CalendarItem::showShopButton)
        .member("preferredRewardSet", &CalendarItem::preferredRewardSet)
        .member("uiVariant", &CalendarItem::uiVariant)
        .member("narrativeVariant", &CalendarItem::narrativeVariant)
        .member("flowerVariant", &CalendarItem::flowerVariant)
        .member("templeVariant", &CalendarItem::templeVariant)
        .member("backgroundVariant", &CalendarItem::backgroundVariant)
        .member("characterVariant", &CalendarItem::characterVariant)
        .member("characterSkinVariant", &CalendarItem::characterSkinVariant)
        .member("plotVariant", &CalendarItem::plotVariant)
        .member("decorationVariant", &CalendarItem::decorationVariant)
        .member("particlesVariant", &CalendarItem::particlesVariant)
        .member("shopPacks", &CalendarItem::shopPacks)
        .member("bonusURL", &CalendarItem::bonusURL)
        .member("configData", &CalendarItem::configData);
}

}  // namespace Stagehold
