#pragma once
// An interface root over a real player inventory (its HC, random summons, nets and hurry items), with
// status-panel layers made on demand: each has six buttons with their labels, badges and time, and the
// rows the bee, bee-fly, pollen-flower and mini-event panels fill. Videos play at once and record the
// placement asked for. Spend protection is the game's: a one-second cancel countdown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace test {

// A plain 8 × 8 sprite of that name.
inline std::shared_ptr<eng::Sprite> PanelSprite(const std::string& name) {
    eng::SpriteDefinition definition;
    definition.name = name;
    definition.rect = {0, 0, 8, 8};
    return std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>(name, 8, 8));
}

// A hidden panel layer under the root, set on the root's field: six buttons with their labels, badges
// and time, and the rows the bee, bee-fly, pollen-flower and mini-event panels fill.
inline VerrinGamePlatform::UI::EntityStatusLayerTemplate& AddStatusLayer(
    VerrinGamePlatform::UI::StaticInterfaceLayer& root, const std::string& name,
    eng::Ref<eng::SceneObject>& field, Quorrel::Groundwell::Managers::TimeManager& time,
    Quorrel::Groundwell::Data::FoundationUserData& userData, FakeLocalisationProvider& texts) {
    using Panel = VerrinGamePlatform::UI::EntityStatusLayerTemplate;
    using Button = VerrinGamePlatform::UI::InterfaceButton;
    eng::SceneObject& object = root.sceneObject().createChild(name);
    object.addComponent<eng::UiRect>().setSizeDelta({1080, 400});
    Panel& panel = object.addComponent<Panel>();
    AddPanelRows(object, panel);
    const auto label = [&object](const std::string& part) {
        return eng::Ref<eng::RichLabel>(object.createChild(part).addComponent<eng::RichLabel>());
    };
    const auto image = [&object](const std::string& part) {
        return eng::Ref<eng::Image>(object.createChild(part).addComponent<eng::Image>());
    };
    panel.title = label("Title");
    panel.description = label("Description");
    panel.descIconLabel = label("DescIconLabel");
    panel.descIcon = image("DescIcon");
    panel.descIcon.get()->sceneObject().setActive(false);
    panel.panelBacking = image("Backing");
    panel.backgroundSprite = PanelSprite("Plain");
    panel.backgroundSpriteFancy = PanelSprite("Fancy");
    panel.backingContainer = object.createChild("BackingContainer");
    panel.currencyContainer = object.createChild("CurrencyRow");
    panel.currencyIcon = image("CurrencyIcon");
    panel.expansionContainer = object.createChild("RewardRow");
    panel.expansionIcon = image("RewardIcon");
    panel.expansionLabel = label("RewardLabel");
    panel.rewardIcon = image("PointsIcon");
    panel.catchChanceLabel = label("Chance");
    panel.xpGainAmountLabel = label("Experience");
    for (const eng::Ref<Button>& slot : panel.interfaceButtons) {
        Button& button = *slot.get();
        eng::SceneObject& at = button.sceneObject();
        button.internalLabel = at.createChild("Inner").addComponent<eng::RichLabel>();
        button.externalLabel = at.createChild("Outer").addComponent<eng::RichLabel>();
        button.costLabel = at.createChild("Cost").addComponent<eng::RichLabel>();
        button.attentionContainer = at.createChild("Badge");
        button.attnLabel =
            button.attentionContainer.get()->createChild("Count").addComponent<eng::RichLabel>();
        button.Init(&time, &userData, &texts, nullptr, nullptr);
    }
    object.setActive(false);
    field = object;
    return panel;
}

class InstantVideos : public VerrinGamePlatform::Managers::IRewardVideoManager {
public:
    std::vector<std::string> placements;
    bool HasValidAdTokens() const override { return false; }
    void CheckAdTokenWatch(Action onWatch, Action, const std::string& context) override {
        placements.push_back(context);
        onWatch();
    }
    VideoActions TryPlayVideo(Action onSuccess, Action, VerrinGamePlatform::Managers::AdPlacement) override {
        onSuccess();
        return {};
    }
    void ClearUIActions() override {}
    void HandleEntityHurryVideoWatched() override {}
    void HandleMiniEventPrimaryHurryVideoWatched() override {}
    void HandleMiniEventSecondaryHurryVideoWatched() override {}
};

class StatusPanelsFixture : public PlayerInventoryFixture {
protected:
    using Panel = VerrinGamePlatform::UI::EntityStatusLayerTemplate;
    using Button = VerrinGamePlatform::UI::InterfaceButton;
    using Entity = VerrinGamePlatform::Entities::GameEntity;

    StatusPanelsFixture() : userData(true) {
        const PanelRoot made = BuildPanelRoot(engine, "Unused");
        root = made.root;
        bar = made.bar;
        root->Init(nullptr, nullptr, nullptr, &texts, nullptr, inventory.get(), &reference, &audio, nullptr,
                   nullptr);
        root->rewardVideoManager = &videos;
        time.SetEpoch(1000000);
        Frame();
        root->GameSceneLoaded = true;
        save.playerBucket.Inventory.fb = 100;
    }

    // The root goes before the services it was given.
    ~StatusPanelsFixture() override {
        root->sceneObject().destroy();
        Frame();
    }

    // A hidden panel layer under the root, set on the root's field.
    Panel& AddLayer(const std::string& name, eng::Ref<eng::SceneObject>& field) {
        return AddStatusLayer(*root, name, field, time, userData, texts);
    }

    static std::shared_ptr<eng::Sprite> MakeSprite(const std::string& name) { return PanelSprite(name); }

    Entity& Owner(const std::string& id) {
        Entity& entity = engine.createObject("Entity" + id).addComponent<Entity>();
        entity.data.GUID = id;
        return entity;
    }

    void Frame(int frames = 1) { engine.tickFrames(frames, 1.0 / 60.0); }

    template <class Check>
    bool FramesUntil(Check check, int bound = 900) {
        for (int i = 0; i < bound && !check(); ++i) Frame();
        return check();
    }

    // The panel is the root's layer on screen and no change is under way.
    bool Showing(const Panel& panel) const {
        return root->CurrentLayer() == &panel.sceneObject() && root->CurrentState() == "LayerVisible" &&
               !root->ChangingLayer() && !root->Animating();
    }
    bool OpenedAndShowing(const eng::Task<>& open, const Panel& panel) {
        return FramesUntil([&] { return open.isCompleted() && Showing(panel); });
    }

    static Button& At(Panel& panel, int slot) { return *panel.interfaceButtons[slot].get(); }
    static bool Shown(Panel& panel, int slot) { return At(panel, slot).sceneObject().activeSelf(); }
    static std::vector<bool> Row(Panel& panel) {
        std::vector<bool> row;
        for (int i = 0; i < 6; ++i) row.push_back(Shown(panel, i));
        return row;
    }
    static std::string Badge(Panel& panel, int slot) { return At(panel, slot).attnLabel.get()->text; }
    static bool BadgeShown(Panel& panel, int slot) {
        return At(panel, slot).attentionContainer.get()->activeSelf();
    }
    // A video slot takes presses only while the device is online.
    static void PressVideo(Panel& panel, int slot) {
        At(panel, slot).GoOnline();
        At(panel, slot).Button()->invoke();
    }
    // A tap on a protected HC slot, then the frames of its cancel countdown.
    void PressAndWaitOutProtection(Panel& panel, int slot) {
        At(panel, slot).Button()->invoke();
        Frame(90);
    }
    // An owner's HC spend as the entities make it: through the inventory, once per call.
    std::function<void()> Spend(int price, int& paid) {
        return [this, price, &paid] {
            inventory->ModifyHC(-price, "hurryEntity__test");
            ++paid;
        };
    }
    void HaveRandomSummons(int count) {
        inventory->ModifyNumRandomSummons(count - inventory->GetNumberRandomSummons());
    }

    Quorrel::Groundwell::Data::FoundationUserData userData;
    FakeLocalisationProvider texts;
    InstantVideos videos;
    VerrinGamePlatform::UI::StaticInterfaceLayer* root = nullptr;
    eng::SceneObject* bar = nullptr;
};

}  // namespace test
