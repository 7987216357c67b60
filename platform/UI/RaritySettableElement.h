#pragma once
// Base of the elements a rarity group restyles. The base itself cannot apply a rarity: SetRarity raises
// eng::InvalidOperationException. Main thread only.
#include "engine/Scene/Component.h"
#include "platform/Enumerations/Rarity.h"

namespace VerrinGamePlatform::UI {

class RaritySettableElement : public eng::Component {
public:
    bool ExcludeFromGroups = false;
    Enumerations::Rarity Rarity{};

    virtual void SetRarity(Enumerations::Rarity rarity);

    // The value of the rarity among five, one per rarity; any value outside Uncommon to Legendary (a
    // rarity that did not parse is 0) takes the common one.
    template <class T>
    static const T& ForRarity(Enumerations::Rarity rarity, const T& common, const T& uncommon, const T& rare,
                              const T& epic, const T& legendary) {
        switch (rarity) {
            case Enumerations::Rarity::Uncommon: return uncommon;
            case Enumerations::Rarity::Rare: return rare;
            case Enumerations::Rarity::Epic: return epic;
            case Enumerations::Rarity::Legendary: return legendary;
            default: return common;
        }
    }

protected:
    // Stores the rarity and raises eng::InvalidOperationException unless the element's target is there.
    void StoreRarity(Enumerations::Rarity rarity, bool hasTarget);
};

}  // namespace VerrinGamePlatform::UI
