#pragma once
// The detail of one of a mini event's special rewards, or of the end offer's reward: a species (name, set,
// rarity, size, picture) or a decoration (name, description, ability). A reward not revealed yet shows as
// "UNKNOWN" with its picture as a dark silhouette at alpha 0.7; this game shows no species ability, and a
// decoration's description also while it is hidden. A display fills the panel and then shows it; a species
// the game data lacks is logged and leaves the panel as it was, hidden. Its owner hides it. The picture
// loads as the panel's task; a display that comes during an earlier one's load wins. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
class Sprite;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class DecorationManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class MiniEventSpecialRewardPanel : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr eng::Color ACTIVE_COLOR{1, 1, 1, 1};
    static constexpr eng::Color DISACTIVE_COLOR{0, 0, 0, 1};
    static constexpr float ACTIVE_ALPHA = 1.0f;
    static constexpr float DISACTIVE_ALPHA = 0.7f;

    eng::Ref<eng::SceneObject> RegionObj, RarityObj, SizeObj, AbilityObj;
    eng::Ref<eng::RichLabel> Title, RegionName, RarityName, SizeName, AbilityName, AbilityCoolDown, Desc;
    eng::Ref<eng::Image> SpeciesImage, SpeciesShadow, BackgroundDecor, RegionIcon, RarityIcon, SizeIcon;
    bool _useSummonItemAsSetIcon = false;

    using Inject =
        eng::Deps<Data::Reference&, eng::Optional<Sprites::AssetLoader>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<Managers::DecorationManager>>;
    void Init(Data::Reference& reference, Sprites::AssetLoader* assetLoader,
              ILocalisationProvider* localisation, Managers::DecorationManager* decorationManager);

    void DisplaySpeciesDetail(const std::string& speciesID, bool revealed);
    void DisplayDecorDetail(const std::string& decorID, bool revealed);

    // Builds the panel by code under parent, hidden, with every element.
    static MiniEventSpecialRewardPanel& Build(eng::SceneObject& parent);

private:
    // Loads the species' or decoration's picture, dark and faded while not revealed, then shows the panel.
    eng::Task<> ShowPicture(std::uint64_t display, std::string id, bool species, bool revealed);
    std::string Text(const std::string& key) const;

    Data::Reference* _reference = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Managers::DecorationManager* _decorationManager = nullptr;
    // Counts the displays, so only the latest one's picture lands.
    std::uint64_t _displays = 0;
};

}  // namespace VerrinGamePlatform::UI
