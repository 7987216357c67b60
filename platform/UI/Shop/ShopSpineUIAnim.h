#pragma once
// An animated pack display in the shop: a skeletal animation under a pack block, played through its
// SpineUIAnimation. Each kind says what it plays when shown (RefreshDisplay) and each frame (OnUpdate).
// Made by its Factory from one of the displays' templates (ShopSpineUIAnimPrefabs); the block that asks
// for it parents it under itself, so it goes with the block. Main thread only.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/UI/SpineUIAnimation.h"

namespace VerrinGamePlatform::UI {

class ShopSpineUIAnim : public eng::Component {
public:
    eng::Ref<SpineUIAnimation> _spineUIAnimation;

    virtual void RefreshDisplay() = 0;
    virtual void OnUpdate() = 0;

    // The display's id: the pack picture it stands for.
    void Init(std::string shopAnimID) { _shopAnimID = std::move(shopAnimID); }
    const std::string& ShopAnimID() const { return _shopAnimID; }

    class Factory {
    public:
        // A new copy of the template in the active scene, its display given the id; the caller places it.
        // Throws eng::InjectionException when the template is unset or its copy holds no display.
        ShopSpineUIAnim& Create(const Installers::ObjectTemplate& prefab, std::string shopAnimID) const;
    };

protected:
    void onCreate() override { setTicks(eng::TickUpdate); }
    void onUpdate() override { OnUpdate(); }

    std::string _shopAnimID;
};

}  // namespace VerrinGamePlatform::UI
