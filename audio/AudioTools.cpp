/*
 * Implements copying, JSON field lists, group names and id generation for the shared audio types.
 * A request record owns its looping delay range through a unique pointer, which is why its copy
 * operations are written by hand.
 */
#include "audio/AudioTools.h"

#include "audio/Vector3Converter.h"
#include "engine/Crypto/Guid.h"
#include "engine/Json/Json.h"

namespace Quorrel::Audio {

void AudioTools::MinMaxRange::describe(eng::json::Members<MinMaxRange>& m) {
    m.member("Min", &MinMaxRange::Min).member("Max", &MinMaxRange::Max);
}

// Fields are listed one by one because the unique pointer can't be copied. A field added to the
// record must be added here as well, or copies will silently hold its default value.
AudioTools::CustomAudioEventData::CustomAudioEventData(const CustomAudioEventData& other)
    : AudioID(other.AudioID),
      AudioIDsList(other.AudioIDsList),
      AudioGroup(other.AudioGroup),
      VolumeOffset(other.VolumeOffset),
      SemiTonesPitchShift(other.SemiTonesPitchShift),
      Delay(other.Delay),
      Loop(other.Loop),
      GUID(other.GUID),
      FadeInAndOutDuration(other.FadeInAndOutDuration),
      CacheAudioTrack(other.CacheAudioTrack),
      IgnoreMultipleEventCatch(other.IgnoreMultipleEventCatch),
      PreCallback(other.PreCallback),
      PostCallback(other.PostCallback),
      Priority(other.Priority),
      LoopingDelayDuration(
          other.LoopingDelayDuration ? std::make_unique<MinMaxRange>(*other.LoopingDelayDuration) : nullptr),
      DuckMusic(other.DuckMusic),
      Is3D(other.Is3D),
      WorldPosition(other.WorldPosition),
      ParentTransform(other.ParentTransform) {}

AudioTools::CustomAudioEventData& AudioTools::CustomAudioEventData::operator=(
    const CustomAudioEventData& other) {
    // Copies into a temporary, then moves it in. The temporary selects the move assignment, so
    // this doesn't call itself, and an exception while copying leaves the target unchanged.
    if (this != &other) *this = CustomAudioEventData(other);
    return *this;
}

void AudioTools::CustomAudioEventData::describe(eng::json::Members<CustomAudioEventData>& m) {
    using D = CustomAudioEventData;
    // These strings are the names used in JSON, so renaming one stops existing data from matching
    // its field. WorldPosition goes through the converter in Vector3Converter.h.
    m.member("AudioID", &D::AudioID)
        .member("AudioIDsList", &D::AudioIDsList)
        .member("AudioGroup", &D::AudioGroup)
        .member("VolumeOffset", &D::VolumeOffset)
        .member("SemiTonesPitchShift", &D::SemiTonesPitchShift)
        .member("Delay", &D::Delay)
        .member("Loop", &D::Loop)
        .member("GUID", &D::GUID)
        .member("FadeInAndOutDuration", &D::FadeInAndOutDuration)
        .member("CacheAudioTrack", &D::CacheAudioTrack)
        .member("IgnoreMultipleEventCatch", &D::IgnoreMultipleEventCatch)
        .member("Priority", &D::Priority)
        .member("LoopingDelayDuration", &D::LoopingDelayDuration)
        .member("DuckMusic", &D::DuckMusic)
        .member("Is3D", &D::Is3D)
        .member("WorldPosition", &D::WorldPosition);
}

std::string AudioTools::GroupName(AudioGroup group) {
    switch (group) {
        case AudioGroup::Master:
            return "Master";
        case AudioGroup::Music:
            return "Music";
        case AudioGroup::Ambience:
            return "Ambience";
        case AudioGroup::SFX:
            return "SFX";
    }
    // Reached when a cast or loaded number matches no enumerator: a value of 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(group));
}

std::string AudioTools::NewGUID() {
    return eng::Guid::newGuid().toString("D");
}

}  // namespace Quorrel::Audio
