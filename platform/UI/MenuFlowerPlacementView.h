#pragma once
// The flower-placement menu as far as its openers reach it: whether placing is offered, the tab it
// opens on, its refreshes and the particle effect it plays.
#include <functional>
#include <string>

#include "engine/Maths/Vector3.h"
#include "engine/Scene/Transform.h"
#include "platform/Enumerations/SummonFlowerType.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuFlowerPlacementView : public BasicView {
public:
    bool PlaceButtonActive = true;
    std::function<void(eng::Transform& parent, eng::Vector3 position)> particleEffectAction;
    std::string openTab;
    int refreshes = 0;

    // Only the three tabs' names select one.
    void OpenMenuToTab(const std::string& tab) {
        if (tab == "region" || tab == "rarity" || tab == "size") openTab = tab;
    }
    void OpenMenuToTab(Enumerations::SummonFlowerType type) {
        using Enumerations::SummonFlowerType;
        switch (type) {
            case SummonFlowerType::Rarity: openTab = "rarity"; break;
            case SummonFlowerType::Size: openTab = "size"; break;
            default: openTab = "region"; break;
        }
    }
    void RefreshUI() { ++refreshes; }
};

}  // namespace VerrinGamePlatform::UI
