#pragma once
// One line of the mission bird with its chance (a row of MissionExtraData).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class SpeechChanceTextItem {
public:
    int index = 0;
    int chance = 0;
    std::string text;

    template <class = void>
    static void describe(eng::json::Members<SpeechChanceTextItem>& m) {
        m.member("index", &SpeechChanceTextItem::index)
            .member("chance", &SpeechChanceTextItem::chance)
            .member("text", &SpeechChanceTextItem::text);
    }
};

}  // namespace VerrinGamePlatform::Data
