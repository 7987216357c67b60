#pragma once
// One trait line of the species page's summoning panel: the flower's icon, its strength ("10%" to
// "100%") and, when the strength can only be reached by fusing, the small fuse icons beside it. The text
// state and the strength are the line's two settings; setting either draws the line again. Colours,
// materials and spacing are the template's. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
class UiRect;
}  // namespace eng
namespace VerrinGamePlatform::Data {
class SummonFlowerItem;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class SummonItemDisplay : public eng::Component {
public:
    enum class TextStates { Hidden = 0, Normal = 1, Fuse = 2, Max = 3, FuseToMax = 4 };
    enum class Percentages { None = 0, Ten = 1, Twenty = 2, Fifty = 3, OneHundred = 4 };

    // ---- The template's parts and looks ----
    float _spacing = 8.0f;
    eng::Color _normalColor{1, 1, 1, 1};
    eng::Color _fuseColor{0.4f, 0.8f, 1.0f, 1.0f};
    eng::Color _maxColor{1.0f, 0.85f, 0.2f, 1.0f};
    eng::Color _noItemsColor{0.5f, 0.5f, 0.5f, 1.0f};
    // Material names; both empty leaves the icon's material alone.
    std::string _noItemsMaterial, _normalMaterial;
    eng::Ref<eng::Image> _fuseIcon, _itemIcon;
    eng::Ref<eng::UiRect> _percentageRect;
    eng::Ref<eng::RichLabel> _percentageText;
    eng::Ref<eng::UiRect> _numberIconParent;
    std::vector<eng::Ref<eng::Image>> _itemIcons;

    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>>;
    void Init(Sprites::AssetLoader* assetLoader);

    // The line's parts built in code under the object.
    static void BuildParts(eng::SceneObject& object, SummonItemDisplay& display);

    TextStates TextState() const { return _textState; }
    void SetTextState(TextStates state);
    Percentages Percentage() const { return _percentage; }
    void SetPercentage(Percentages percentage);

    // Shows the flower: its sprite, its strength, and the fuse look when it must be fused (isFused).
    void SetItem(const Data::SummonFlowerItem& item, bool isFused);
    void UpdatePercentage();
    void UpdateSpacing();

    // The item icon's material as last set.
    const std::string& ItemIconMaterial() const { return _itemIconMaterial; }

private:
    Sprites::AssetLoader* _assetLoader = nullptr;
    TextStates _textState = TextStates::Normal;
    Percentages _percentage = Percentages::None;
    std::string _itemIconMaterial;
};

}  // namespace VerrinGamePlatform::UI
