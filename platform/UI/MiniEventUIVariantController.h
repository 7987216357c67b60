#pragma once
// Re-skins a set of interface images for the running mini event's decoration variant (the mini-event
// menu and the mini-event notice): each target's sprite is the variant's name followed by the target's
// suffix, from the "MiniEventDecoration" atlas once started; an image with no such sprite is hidden,
// one with it shown. Main thread only.
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "platform/UI/MiniEventUIVariantTarget.h"

namespace VerrinGamePlatform::Managers {
class IMiniEventManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class MiniEventUIVariantController : public eng::Component {
public:
    // Empty: no variant; a template may preset one.
    std::string _currentDecorationVariant;
    std::vector<MiniEventUIVariantTarget> _uiVariantTargets;
    bool _started = false;

    // Keeps the services (each may be missing) and applies the running event's variant.
    void ManualStart(Managers::IMiniEventManager* miniEventManager, Sprites::AssetLoader* assetLoader);
    // An empty id keeps the variant in use; with none at all nothing changes.
    void ApplyThemeVariant(const std::string& eventVariantID);
    void ApplyThemeVariantDebug() { ApplyThemeVariant(_currentDecorationVariant); }

private:
    Managers::IMiniEventManager* _miniEventManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
};

}  // namespace VerrinGamePlatform::UI
