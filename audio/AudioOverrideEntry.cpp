/*
 * Names the two serialised fields of an override: its id and the replacement request.
 */
#include "audio/AudioOverrideEntry.h"

#include "engine/Json/Json.h"

void AudioOverrideEntry::describe(eng::json::Members<AudioOverrideEntry>& m) {
    m.member("AudioOverrideID", &AudioOverrideEntry::AudioOverrideID)
        .member("OverrideData", &AudioOverrideEntry::OverrideData);
}
