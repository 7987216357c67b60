/*
 * Raises the change signal when it has listeners, and names the entry list as the asset's only
 * serialised member.
 */
#include "audio/AudioOverrideDatabase.h"

#include "engine/Json/Json.h"

void AudioOverrideDatabase::NotifyOverridesUpdate() {
    if (!OnDataUpdated.empty()) OnDataUpdated();
}

void AudioOverrideDatabase::describe(eng::json::Members<AudioOverrideDatabase>& m) {
    m.member("PersistentOverrides", &AudioOverrideDatabase::PersistentOverrides);
}
