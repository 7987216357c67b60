#pragma once
// One line of the mission bird (a row of MissionExtraData).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class SpeechTextItem {
public:
    int index = 0;
    std::string text;

    template <class = void>
    static void describe(eng::json::Members<SpeechTextItem>& m) {
        m.member("index", &SpeechTextItem::index).member("text", &SpeechTextItem::text);
    }
};

}  // namespace VerrinGamePlatform::Data
