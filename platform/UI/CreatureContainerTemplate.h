#pragma once
// An icon button with a label, made from its template for each limited-time creature the top-left
// heads-up layer lists. The owner sets its picture, text and press action. Main thread only.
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
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class CreatureContainerTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<CreatureContainerTemplate> {};

    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>>;
    void Init(Sprites::AssetLoader* assetLoader) { _assetLoader = assetLoader; }

    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::RichLabel> label;

    // Hangs the template's topmost root under the parent, keeping its local values, at the offset.
    void AddToGameObject(eng::SceneObject& parent, eng::Vector3 offset);
    // The sprite, and the icon's local scale: the given one, else 1.
    void SetIcon(std::shared_ptr<eng::Sprite> sprite, std::optional<eng::Vector3> customIconScale = std::nullopt);
    void SetUpIcon(std::shared_ptr<eng::Sprite> sprite);
    void SetUpLabel(const std::string& text);
    eng::RichLabel* GetLabel() const { return label.get(); }
    // Drops every click listener, then adds the callback when one is given.
    void SetUpButton(std::function<void()> callback);

private:
    Sprites::AssetLoader* _assetLoader = nullptr;
};

}  // namespace VerrinGamePlatform::UI
