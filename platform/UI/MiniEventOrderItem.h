#pragma once
// One order-item slot of the customer orders page: the icon of its tier and how many items of it the
// player owns. A press on it starts a drag of that item onto an order card and the release ends it; an
// empty slot is drawn at _noItemAlpha, has no pressed look and starts no drag. The particles of a wisp
// capture land on it one by one, counting the shown number up to the real one (never past it), the
// first bringing rays and the last a burst.
//
// The icon loads once per slot as the slot's own task. Fusing items is not allowed in this game: the
// fuse hint stays hidden. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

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
class Button;
class Image;
class RichLabel;
class SceneObject;
class Sprite;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace VerrinGamePlatform::Particles {
class UIParticles;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class ButtonDownStateHandler;

class MiniEventOrderItem : public eng::Component,
                           public eng::PointerDownHandler,
                           public eng::PointerUpHandler {
public:
    using IAudioController = Quorrel::Audio::IAudioController;

    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::RichLabel> _countLabel;
    eng::Ref<ButtonDownStateHandler> _buttonDownStateHandler;
    eng::Ref<eng::Image> _rays;
    // May be missing: then no burst and no burst sound.
    eng::Ref<Particles::UIParticles> _particles;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::RichLabel> _fuseToolTip;
    float _noItemAlpha = 0.7f;

    // The tier and the icon's sprite at the press.
    eng::Multicast<int, std::shared_ptr<eng::Sprite>> OnDragStartedAction;
    eng::Multicast<> OnDragEndedAction;
    // Never raised here: no fusing in this game.
    eng::Multicast<int> OnFuseRequested;

    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>, eng::Optional<IAudioController>>;
    void Init(Sprites::AssetLoader* assetLoader, IAudioController* audioController);

    void RefreshOrderItem(int count, int index, bool canFuse);
    void OnDragStarted();
    void OnDragEnded();
    // One particle of a capture lands: the shown count rises by one, never past maxCount.
    void HandleEventPointsObjectReachedSlot(int particleCount, int maxCount);
    void FireParticles();
    std::shared_ptr<eng::Sprite> GetIconSprite() const;
    int ItemIndex() const { return _itemIndex; }
    int ItemCount() const { return _itemCount; }
    bool IconSet() const { return _iconSet; }

    void onPointerDown(const eng::PointerEventData& data) override;
    void onPointerUp(const eng::PointerEventData& data) override;

    // A slot of our layout under the parent: the icon with its pressed look, the count, the rays and the
    // burst.
    static MiniEventOrderItem& Build(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor);

protected:
    void onDisable() override;

private:
    void Redraw();
    void DrawCount();
    eng::Task<> LoadIcon(std::string spriteName);
    void PlayAudio(const char* id);

    Sprites::AssetLoader* _assetLoader = nullptr;
    IAudioController* _audioController = nullptr;
    bool _iconSet = false;
    bool _iconLoading = false;
    int _itemIndex = 0;
    int _itemCount = 0;
    int _itemsHit = 0;
    bool _canFuse = false;
};

}  // namespace VerrinGamePlatform::UI
