#pragma once
// The configuration asset of persistent audio overrides. Whoever loads it owns it; a controller that
// reads it keeps a pointer to it and must not outlive it. Main thread only.
#include <vector>

#include "audio/AudioOverrideEntry.h"
#include "engine/Json/Fwd.h"
#include "engine/Signals/Multicast.h"

class AudioOverrideDatabase {
public:
    // Raised when the overrides change; not part of the stored form.
    eng::Multicast<> OnDataUpdated;
    std::vector<AudioOverrideEntry> PersistentOverrides;

    void NotifyOverridesUpdate();

    static void describe(eng::json::Members<AudioOverrideDatabase>& m);
};
