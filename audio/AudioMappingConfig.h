#pragma once
// A configuration asset mapping keys to event ids. The lookup cache is built from the entries on first
// use and kept; after changing the entries call Initialize() again. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Fwd.h"

namespace Quorrel::Audio {

class AudioMappingConfig {
public:
    struct AudioEntry {
        std::string Key;
        std::string AudioID;

        static void describe(eng::json::Members<AudioEntry>& m);
    };

    virtual ~AudioMappingConfig() = default;

    std::vector<AudioEntry>& Entries() { return _entries; }

    virtual void Initialize();
    std::string GetAudioID(const std::string& key);

    static void describe(eng::json::Members<AudioMappingConfig>& m);

private:
    struct IgnoreCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    std::vector<AudioEntry> _entries;
    std::optional<std::map<std::string, std::string, IgnoreCaseLess>> _lookupCache;
};

}  // namespace Quorrel::Audio
