#pragma once
// The shop's animated pack displays: one template per display, named after the pack picture it stands
// for (a pack's FGImage). The shop scene's installer binds one and fills it; the engine reads no skeleton
// files, so a display's skeleton is built in code (PremDecorTemplate). Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::UI {

class ShopSpineUIAnimPrefabs {
public:
    std::vector<Installers::ObjectTemplate> _shopSpineUIAnimList;

    // The first template named shopAnimID; null when there is none.
    const Installers::ObjectTemplate* GeShopSpineUIAnimPrefabByDecorID(std::string_view shopAnimID) const;

    // A premium decoration's display named `name`: a skeleton with "Idle" and the ticks "Tick_1" to
    // "Tick_{tickCount}", played by a SpineUIAnimation, on a ShopSpinePremDecorUIAnim.
    static Installers::ObjectTemplate PremDecorTemplate(std::string name, int tickCount = 3);
};

}  // namespace VerrinGamePlatform::UI
