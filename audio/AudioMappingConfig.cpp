/*
 * Resolves keys to audio ids through a map that ignores case, filled from the serialised entry
 * list. A failed lookup logs an error and gives an empty string, so callers must be ready for one.
 */
#include "audio/AudioMappingConfig.h"

#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Strings.h"

namespace Quorrel::Audio {

void AudioMappingConfig::AudioEntry::describe(eng::json::Members<AudioEntry>& m) {
    m.member("Key", &AudioEntry::Key).member("AudioID", &AudioEntry::AudioID);
}

void AudioMappingConfig::describe(eng::json::Members<AudioMappingConfig>& m) {
    m.member("_entries", &AudioMappingConfig::_entries);
}

bool AudioMappingConfig::IgnoreCaseLess::operator()(const std::string& a, const std::string& b) const {
    return eng::compareOrdinalIgnoreCase(a, b) < 0;
}

// Starts from an empty map, so removed entries vanish. Keys "Jump" and "jump" count as one, and
// the later entry's AudioID is kept.
void AudioMappingConfig::Initialize() {
    _lookupCache.emplace();
    for (const auto& entry : _entries)
        if (!entry.Key.empty()) _lookupCache->insert_or_assign(entry.Key, entry.AudioID);
}

std::string AudioMappingConfig::GetAudioID(const std::string& key) {
    if (key.empty()) {
        eng::logError("AudioConfig: Attempted to fetch Audio ID with a null or empty key!");
        return {};
    }
    if (!_lookupCache) Initialize();
    auto it = _lookupCache->find(key);
    if (it == _lookupCache->end()) {
        eng::logError("AudioConfig: Missing Audio ID mapping for Key: '" + key + "'!");
        return {};
    }
    return it->second;
}

}  // namespace Quorrel::Audio
