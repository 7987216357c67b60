#pragma once
// The three summoning icons of a species (its set, rarity and size), as the book's species page and the
// mini event's reward detail show them: from the summon items with `useSummonItemAsSetIcon` (none for an
// event set, only the set's for a special one), else the brown symbols. An icon the template lacks is
// skipped. Main thread only.
#include "engine/Objects/Ref.h"

namespace eng {
class Image;
}
namespace VerrinGamePlatform::Data {
class Reference;
class SpeciesItem;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class SpeciesSetIcons {
public:
    eng::Ref<eng::Image> setIcon, rarityIcon, sizeIcon;

    void Show(const Data::SpeciesItem& species, const Data::Reference& reference,
              const Sprites::AssetLoader& assetLoader, bool useSummonItemAsSetIcon) const;
};

}  // namespace VerrinGamePlatform::UI
