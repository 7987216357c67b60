#pragma once
// One square slot of a grid menu (the creature storage menu, the flower placement menu): an icon, a
// selection frame, a reticle, an attention count (not capped), the level pips of a stored creature (made
// on first use), an on-mission marker and, on the storage expansion slot, the three resource costs of the
// next storage slot. Its look comes from a style asset unless it keeps its own. A press moves the
// background by pressOffset and its release moves it back and runs the press action; there is no drag
// test. The injected services are the game scene's and outlive it. Main thread only.
#include <functional>
#include <memory>
#include <optional>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Injection/Pool.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Color.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/GridMenuButtonConfig.h"
#include "platform/UI/LevelIndicatorTemplate.h"

namespace VerrinGamePlatform::Managers {
class PlayerInventory;
class StorageDataContainer;
class StorageManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class ResourceContainerTemplate;

class GridMenuButton : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    using Action = std::function<void()>;
    // The inventory and storage only serve the expansion slot's costs: looked up at their first use.
    using Inject = eng::Deps<eng::Optional<LevelIndicatorTemplate::Factory>, eng::Optional<Sprites::AssetLoader>,
                             eng::Lazy<Managers::PlayerInventory>, eng::Lazy<Managers::StorageManager>>;

    class Factory : public eng::Factory<GridMenuButton> {
    public:
        using eng::Factory<GridMenuButton>::Create;
        GridMenuButton& Create(eng::SceneObject& parentTrans, std::shared_ptr<const GridMenuButtonConfig> buttonConfig) {
            return Create().Setup(parentTrans, std::move(buttonConfig));
        }
    };
    // The storage menu spawns its slots from a pool.
    using Pool = eng::Pool<GridMenuButton>;

    void Init(LevelIndicatorTemplate::Factory* levelIndicatorFactory, Sprites::AssetLoader* assetLoader,
              eng::LazyRef<Managers::PlayerInventory> playerInventory,
              eng::LazyRef<Managers::StorageManager> storageManager);

    std::shared_ptr<const GridMenuButtonConfig> config;
    bool ignoreConfig = false;
    eng::Ref<eng::Image> icon, background, selection, reticle, attentionBacking;
    eng::Ref<eng::SceneObject> attentionContainer;
    eng::Ref<eng::RichLabel> attnLabel;
    eng::Ref<eng::SceneObject> levelContainer, onMissionContainer;
    eng::Ref<LevelIndicatorTemplate> levelIndicator;
    // Carries a ResourceContainerTemplate.
    eng::Ref<eng::SceneObject> ExpansionResourceContainer;
    eng::Vector2 pressOffset{5.0f, -5.0f};
    eng::Vector2 startPosition;
    Action OnButtonPress;
    float standardAlpha = 1.0f;
    float onMissionAlpha = 0.5f;

    void UpdateButtonFromConfig();
    GridMenuButton& Setup(eng::SceneObject& parentTrans, std::shared_ptr<const GridMenuButtonConfig> newConfig);
    void SetChildIndex(int index) { _childIndex = index; }
    void SetOnButtonPressed(Action action) { OnButtonPress = std::move(action); }
    void SetIcon(std::shared_ptr<eng::Sprite> sprite, std::optional<eng::Vector3> customIconScale = std::nullopt);
    void SetSelected(bool active);
    void SetReticle(bool active);
    virtual void SetAttentionQuantity(int quantity, bool enabled);
    void SetLevelIndicatorValue(int entCurrLevel, int entFuseLevel, bool enabled, bool remarkable, bool showFullLevel,
                                bool showRemarkable);
    void ActivateOnMissionDetails(bool activate);
    void ActivateExpansionResourceDetails(bool activate, eng::Color expansionPriceMetColour,
                                          eng::Color expansionPriceNotMetColour);

    // Each label as held / price, in the not-met colour while the held amount is below the price.
    static void ShowResourceCosts(const ResourceContainerTemplate& costs, const Managers::StorageDataContainer& held,
                                  int price, eng::Color metColour, eng::Color notMetColour);

    void onPointerDown(const eng::PointerEventData& data) override;
    void onPointerUp(const eng::PointerEventData& data) override;

    bool isSelected() const { return _isSelected; }
    bool isReticled() const { return _isReticled; }
    int childIndex() const { return _childIndex; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    // What the style and the resting place are read from, once the parts are set.
    void TakeConfigAndRestingPlace();
    void MoveBackground(eng::Vector2 to);

    LevelIndicatorTemplate::Factory* _levelIndicatorFactory = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    eng::LazyRef<Managers::PlayerInventory> _playerInventory;
    eng::LazyRef<Managers::StorageManager> _storageManager;
    bool _isSelected = false;
    bool _isReticled = false;
    bool _parentSet = false;
    bool _created = false;
    int _childIndex = 0;
};

}  // namespace VerrinGamePlatform::UI
