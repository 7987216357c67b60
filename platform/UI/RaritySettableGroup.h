#pragma once
// Applies one rarity to its elements, in list order, skipping those excluded from groups and any that
// were freed. Main thread only.
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform/Enumerations/Rarity.h"

namespace VerrinGamePlatform::UI {

class RaritySettableElement;

class RaritySettableGroup : public eng::Component {
public:
    std::vector<eng::Ref<RaritySettableElement>> raritySettableElements;
    Enumerations::Rarity rarity{};

    void SetRarity(Enumerations::Rarity value);
    void UpdateRarities();
    // Edit-time hook: gathers every element below the group (inactive ones too), then applies.
    void OnValidate();
};

}  // namespace VerrinGamePlatform::UI
