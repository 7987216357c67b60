#pragma once
// The milestone view: a title, a description, and an item's picture with its label. The picture comes
// through the asset loader and the game database the dialog manager hands over with Init (dialog scenes
// are not injected); without a loader it stays as the scene has it. An item id holding "butterfly" shows
// the species after its first "_" as the small butterfly, tinted silhouetteColor when asked; one holding
// "DECOR" the decoration after its first "_"; any other the item's own picture. With a blocker and an
// animator it fades its blocker in and out with its in- and out-animation.
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/UI/Color.h"
#include "engine/Tween/Ease.h"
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
    eng::Color silhouetteColor{0.0f, 0.0f, 0.0f, 1.0f};
    float _initialBlockerAlpha = 0.0f;
    eng::Ease _blockerEaseIn = eng::Ease::OutCubic;
    eng::Ease _blockerEaseOut = eng::Ease::InCubic;

    static constexpr const char* SceneName = "BasicMilestone";

    void Init(Sprites::AssetLoader* assetLoader, Data::Reference* reference) {
        _assetLoader = assetLoader;
        _reference = reference;
    }

    // Loads the item's picture and shows it; a species, when asked, as a black silhouette. Ends with the
    // view.
    eng::Task<> SetImageItem(std::string itemId, bool silhouetteIfSpecies);
    eng::Task<> CleanupSelf() override;

    static BasicMilestoneView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;

private:
    eng::Task<> LoadImage(std::string itemId, bool silhouetteIfSpecies);

    // Services of the game scene, which outlive its dialogs.
    Sprites::AssetLoader* _assetLoader = nullptr;
    Data::Reference* _reference = nullptr;
};

}  // namespace VerrinGamePlatform::UI
