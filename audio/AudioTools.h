#pragma once
// The audio wrapper's shared types: the four groups (each also a mixing bus), a float range, and the
// record of one sound request. A request record is a plain value the controller changes in place while
// playing it (its id and GUID), so callers make a fresh one per request.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Fwd.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"

namespace eng {
class SceneObject;
}

namespace Quorrel::Audio {

class AudioTools {
public:
    enum class AudioGroup : std::int32_t { Master = 0, Music = 1, Ambience = 2, SFX = 3 };

    class MinMaxRange {
    public:
        float Min = 0;
        float Max = 0;

        MinMaxRange() = default;
        MinMaxRange(float min, float max) : Min(min), Max(max) {}

        static void describe(eng::json::Members<MinMaxRange>& m);
    };

    class CustomAudioEventData {
    public:
        std::string AudioID;
        std::vector<std::string> AudioIDsList;
        AudioTools::AudioGroup AudioGroup = AudioTools::AudioGroup::SFX;
        float VolumeOffset = 1;
        float SemiTonesPitchShift = 0;
        float Delay = 0;
        bool Loop = false;
        std::optional<std::string> GUID;
        float FadeInAndOutDuration = 0;
        bool CacheAudioTrack = false;
        bool IgnoreMultipleEventCatch = false;
        std::function<void()> PreCallback;
        std::function<void()> PostCallback;
        std::int32_t Priority = 128;
        // Copies share nothing of it: the copy constructor makes a new range with the same bounds.
        std::unique_ptr<MinMaxRange> LoopingDelayDuration;
        bool DuckMusic = false;
        bool Is3D = false;
        eng::Vector3 WorldPosition;
        eng::Ref<eng::SceneObject> ParentTransform;

        CustomAudioEventData() = default;
        explicit CustomAudioEventData(std::string audioID) : AudioID(std::move(audioID)) {}
        // Copies every field: a new id list and a new range with the same values; the callbacks and the
        // parent are shared.
        CustomAudioEventData(const CustomAudioEventData& other);
        CustomAudioEventData& operator=(const CustomAudioEventData& other);
        CustomAudioEventData(CustomAudioEventData&&) = default;
        CustomAudioEventData& operator=(CustomAudioEventData&&) = default;

        // The serialisable fields by name; the callbacks and the parent are not written.
        static void describe(eng::json::Members<CustomAudioEventData>& m);
    };

    // The group's name ("Music"), or its number for a value outside the four, as log lines show it.
    static std::string GroupName(AudioGroup group);

    // A new random id: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, hyphen-joined.
    static std::string NewGUID();
};

}  // namespace Quorrel::Audio
