#pragma once
// One persistent override: requests for AudioOverrideID play OverrideData instead.
#include <string>

#include "audio/AudioTools.h"
#include "engine/Json/Fwd.h"

class AudioOverrideEntry {
public:
    std::string AudioOverrideID;
    Quorrel::Audio::AudioTools::CustomAudioEventData OverrideData;

    static void describe(eng::json::Members<AudioOverrideEntry>& m);
};
