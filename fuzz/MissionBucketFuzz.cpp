// The saved mission bucket as the mission rules read it from a save: any bytes run without a crash; the
// current mission's state is always one of the four, None whenever the status is absent, out of range or
// names a mission the data lacks; what was read writes as text that reads back to the same bytes, so an
// absent key stays absent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Data/MissionBucket.h"
#include "platform/Managers/MissionManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using VerrinGamePlatform::Data::MissionBucket;
    using VerrinGamePlatform::Enumerations::MissionStates;
    using VerrinGamePlatform::Managers::MissionManager;

    MissionBucket bucket;
    (void)eng::json::fromJsonOverwrite(text, bucket);
    const auto& saved = bucket.attributes;
    const auto known = [](const std::string& id) { return id == "mission_001" || id == "mission_002"; };
    const MissionStates state = MissionManager::SavedMissionState(saved, known);
    const int value = static_cast<int>(state);
    FUZZ_CHECK(value >= 0 && value <= 3);
    if (!saved.cycMssnStatus || *saved.cycMssnStatus != value) FUZZ_CHECK(state == MissionStates::None);
    if (state != MissionStates::None && saved.currCycMission) FUZZ_CHECK(known(*saved.currCycMission));

    const std::string written = eng::json::toJson(bucket);
    MissionBucket again;
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, again).ok());
    FUZZ_CHECK(eng::json::toJson(again) == written);
    FUZZ_CHECK(again.attributes.cycMssnStatus.has_value() == saved.cycMssnStatus.has_value());
    FUZZ_CHECK((again.attributes.missionButterfly != nullptr) == (saved.missionButterfly != nullptr));
    return 0;
}
