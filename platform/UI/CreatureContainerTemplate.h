#pragma once
// An icon button with a label, which the top-left layer of the heads-up display places for each special
// creature. Made from its template; the template's topmost root hangs under the given parent at a local
// offset. The asset loader is the game scene's and outlives it. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class CreatureContainerTemplate : public eng::Component {
public:
    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>>;
    class Factory : public eng::Factory<CreatureContainerTemplate> {};

    void Init(Sprites::AssetLoader* assetLoader) { _assetLoader = assetLoader; }

    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::RichLabel> label;

    void AddToGameObject(eng::SceneObject& parent, eng::Vector3 offset);
    void SetIcon(std::shared_ptr<eng::Sprite> sprite, std::optional<eng::Vector3> customIconScale = std::nullopt);
    void SetUpIcon(std::shared_ptr<eng::Sprite> sprite);
    void SetUpLabel(const std::string& text);
    eng::RichLabel* GetLabel() const { return label.get(); }
    // Replaces every listener of the button's click with the callback, when one is given.
    void SetUpButton(std::function<void()> callback);

private:
    Sprites::AssetLoader* _assetLoader = nullptr;
};

}  // namespace VerrinGamePlatform::UI
