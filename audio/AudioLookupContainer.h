#pragma once
// A stored pair of an id and an audio clip, kept for controllers that play clips; the middleware
// controller does not use it. The engine plays events, not clip data, so the clip is held as the
// address key of its asset.
#include <string>

#include "engine/Json/Members.h"

namespace Quorrel::Audio {

struct AudioLookupContainer {
    std::string ID;
    std::string Clip;

    template <class = void>
    static void describe(eng::json::Members<AudioLookupContainer>& m) {
        m.member("ID", &AudioLookupContainer::ID).member("Clip", &AudioLookupContainer::Clip);
    }
};

}  // namespace Quorrel::Audio
