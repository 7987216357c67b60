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
};

}  // namespace VerrinGamePlatform::UI
