#pragma once
// One seed type's row in the garden event's screens: the seed's picture, the owned count and the points a
// harvest of it gives; a press on it starts a drag of that seed and the release ends it. Without seeds
// it is drawn faded, has no pressed look and starts no drag.
//
// The picture loads from the plant atlas as the item's own task, so an item destroyed while it loads
// leaves everything as it was; only the last redraw's load is applied, and one that fails leaves the
// icon empty. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
class Sprite;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class MiniEventGardenSubmanager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class ButtonDownStateHandler;

class MiniEventSeedItem : public eng::Component,
                          public eng::PointerDownHandler,
                          public eng::PointerUpHandler {
public:
    static constexpr float EMPTY_ALPHA = 0.3f;

    eng::Ref<eng::Image> SeedIcon;
    eng::Ref<eng::RichLabel> SeedNum;
    eng::Ref<eng::RichLabel> GivenPoints;
    // The seed type and the icon's sprite at the press.
    eng::Multicast<int, std::shared_ptr<eng::Sprite>> OnDragStartedAction;
    eng::Multicast<> OnDragEndedAction;
    eng::Ref<ButtonDownStateHandler> _buttonDownStateHandler;

    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>>;
    void Init(Sprites::AssetLoader* assetLoader) { _assetLoader = assetLoader; }

    void RefreshItem(int seedIndex, int seedNum, int rewardPoints);
    // A row of items, one per seed type in the rules' order, each redrawn with the rules' count and points.
    static void RefreshRow(const std::vector<eng::Ref<MiniEventSeedItem>>& items,
                           const Managers::MiniEventGardenSubmanager& rules);
    void OnDragStarted();
    void OnDragEnded();
    int GetSeedNum() const { return _seedNum; }
    int SeedIndex() const { return _seedIndex; }

    // The press starts the drag and the release, wherever the pointer is then, ends it.
    void onPointerDown(const eng::PointerEventData& data) override;
    void onPointerUp(const eng::PointerEventData& data) override;

    // An item of our layout under the parent: the icon (which takes the press and moves when pressed),
    // the count under it and the points above it.
    static MiniEventSeedItem& Build(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor);

    // "common" ... "legendary"; an unknown type reads "common".
    static const char* SeedTypeName(int seedType);

private:
    eng::Task<> LoadIcon(std::string spriteName, std::uint32_t load);

    Sprites::AssetLoader* _assetLoader = nullptr;
    int _seedIndex = 0;
    int _seedNum = 0;
    // Which redraw's load may still apply.
    std::uint32_t _load = 0;
};

}  // namespace VerrinGamePlatform::UI
