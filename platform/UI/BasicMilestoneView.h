#pragma once
// The milestone view: a title, a description, and an item's picture with its label. The picture comes
// through the asset loader and the game database the dialog manager hands over with Init (dialog scenes
// are not injected); without a loader it stays as the scene has it.
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/UIViewVGP.h"

namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class BasicMilestoneView : public UIViewVGP {
public:
    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>, eng::Optional<Data::Reference>>;

    eng::Ref<eng::RichLabel> title;
    eng::Ref<eng::RichLabel> description;
    eng::Ref<eng::RichLabel> itemLabel;
    eng::Ref<eng::Image> itemImage;

    void Init(Sprites::AssetLoader* assetLoader, Data::Reference* reference) {
        _assetLoader = assetLoader;
        _reference = reference;
    }

    // Loads the item's picture and shows it; a species, when asked, as a black silhouette. Ends with the
    // view.
    eng::Task<> SetImageItem(std::string itemId, bool silhouetteIfSpecies);

private:
    eng::Task<> LoadImage(std::string itemId, bool silhouette);

    // Services of the game scene, which outlive its dialogs.
    Sprites::AssetLoader* _assetLoader = nullptr;
    Data::Reference* _reference = nullptr;
};

}  // namespace VerrinGamePlatform::UI
