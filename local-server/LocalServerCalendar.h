#pragma once
// The games' event calendars the local server serves unless told otherwise: this game's creature theming
// events and a shop festival. Times are Unix seconds; the frog's lantern nights last from 2026 through
// 2035, so a garden whose score has reached the frog's unlock sees them, and the glowbug's starlight week
// of May 2026 has long ended. The lantern festival of the same years sells the globally limited pack
// O_LIMITED_001, 500 of them among all players (its public counter "Glissom.O_LIMITED_001").
namespace glissom::server {

// The length of the garden mini event the settings may place around today.
inline constexpr long long GardenMiniEventDays = 5;

inline constexpr const char* DefaultPlatformSettingsJson = R"({"Glissom":{"calendar":[
{"id":"cte_frog_lanterns","name":"Lantern nights","type":"creatureTheming","startTime":1767225600,
 "endTime":2082758400,"characterVariant":"TYPE_FLOWERFROG","characterSkinVariant":"flowerFrog_lantern",
 "backgroundVariant":"frogRoom_lantern","narrativeVariant":"CTE_FROG_LANTERNS_DAY_{0}"},
{"id":"cte_glowbug_starlight","name":"Starlight week","type":"creatureTheming","startTime":1777593600,
 "endTime":1778198400,"characterVariant":"TYPE_GLOWBUG","characterSkinVariant":"glowbug_starlight",
 "backgroundVariant":"glowbugRoom_starlight","narrativeVariant":"CTE_GLOWBUG_STARLIGHT_DAY_{0}"},
{"id":"shop_lantern_festival","name":"Lantern festival","type":"microEvent","startTime":1767225600,
 "endTime":2082758400,"shopPacks":["O_LIMITED_001|500"]}
]}})";

}  // namespace glissom::server
