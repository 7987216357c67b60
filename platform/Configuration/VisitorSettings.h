#pragma once
// When visiting butterflies come: a visitor stays visitorsDuration seconds; the next one is tried once
// the cooldown (after a bought or an unbought visitor) plus the stay has passed, and none comes below
// visitorsMinScore. Times are seconds.
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Configuration {

class VisitorSettings {
public:
    float visitorsCoolDownNotPurchased = 259200.0f;   // 72 hours
    float visitorsCoolDownAfterPurchase = 129600.0f;  // 36 hours
    float visitorsDuration = 3600.0f;
    int visitorsMinScore = 300;
    int visitorEggCostMulti = 2;

    float VisitorsCoolDownNotPurchased() const { return visitorsCoolDownNotPurchased; }
    float VisitorsCoolDownAfterPurchase() const { return visitorsCoolDownAfterPurchase; }
    float VisitorsDuration() const { return visitorsDuration; }
    int VisitorsMinScore() const { return visitorsMinScore; }
    int VisitorEggCostMulti() const { return visitorEggCostMulti; }

    template <class = void>
    static void describe(eng::json::Members<VisitorSettings>& m) {
        m.member("visitorsCoolDownNotPurchased", &VisitorSettings::visitorsCoolDownNotPurchased)
            .member("visitorsCoolDownAfterPurchase", &VisitorSettings::visitorsCoolDownAfterPurchase)
            .member("visitorsDuration", &VisitorSettings::visitorsDuration)
            .member("visitorsMinScore", &VisitorSettings::visitorsMinScore)
            .member("visitorEggCostMulti", &VisitorSettings::visitorEggCostMulti);
    }
};

}  // namespace VerrinGamePlatform::Configuration
