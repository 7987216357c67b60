#pragma once
// The two end-of-event screens over the real mini-event rules and the real interface root: their scenes
// registered and injected as the game has them, the rules opening them at the event's end. Sprites come
// from a loader whose "CollectionAwards" atlas holds the medals; other pictures are not found. A
// platform UI fixture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Sprites/Texture.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"
#include "platform/UI/MenuMiniEventEndOfferView.h"
#include "platform/UI/MenuMiniEventEndSummaryView.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/MenuSceneController.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace test {

class MiniEventEndViewsFixture : public StaticInterfaceLayerFixtureOn<MiniEventFixture> {
protected:
    using MiniEventEndData = VerrinGamePlatform::Managers::MiniEventEndData;
    using OfferView = VerrinGamePlatform::UI::MenuMiniEventEndOfferView;
    using SummaryView = VerrinGamePlatform::UI::MenuMiniEventEndSummaryView;

    MiniEventEndViewsFixture() {
        std::vector<eng::SpriteDefinition> medals(4);
        const char* names[] = {"bronze", "silver", "gold", "platinum"};
        for (int i = 0; i < 4; ++i) {
            medals[i].name = names[i];
            medals[i].rect = {8.0f * i, 0, 8, 8};
        }
        staticAtlases.Add(
            "CollectionAwards",
            std::make_shared<eng::SpriteAtlas>(
                "CollectionAwards", std::make_shared<eng::Texture>("CollectionAwards", 32, 8), medals));
        loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr,
                    nullptr);
        // The rules of this game scene open the end screens through the root.
        manager->CleanupManager();
        manager = std::make_unique<MiniEventManager>();
        manager->Init(nullptr, reference, *inventory, nullptr, &dialogs, root, &runner, calendar, time,
                      &rules, nullptr, misc, analytics, nullptr, registry, &build, nullptr, nullptr);
        manager->SetSubmanagers(&garden, &wisp);
        game.bindInstance<MiniEventManager>(*manager);
        game.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        game.bindInstance<VerrinGamePlatform::Data::Reference>(reference);
        game.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(*root);
        game.bindInstance<VerrinGamePlatform::UI::IDialogManager>(dialogs);
        game.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        game.bindInstance<Quorrel::Audio::IAudioController>(audio);
        game.bindInstance<VerrinGamePlatform::Sprites::AssetLoader>(loader);
        game.build();
        VerrinGamePlatform::UI::MenuSceneContext::SetParentContainer(&game);
        VerrinGamePlatform::UI::MenuSceneController::RegisterMenuScenes();
        texts.texts = {{"MINI_EVENT_FINISHED_GENERIC", "The {0} has finished"},
                       {"MINI_EVENT_FINISHED_TITLE", "Event over"},
                       {"MINI_EVENT_BUY_NEXT_REWARD", "Unlock for {0} {1}?"},
                       {"HC_PLURAL", "gems"},
                       {"SHOP_CANTAFFORD_TEXT", "Not enough {0}"},
                       {"MINI_EVENT_EGG_IN_STORAGE", "Egg stored"},
                       {"MINIEVENT_BADGE_GOLD", "Gold badge"}};
        save.playerBucket.Inventory.fb = 100;
    }
    ~MiniEventEndViewsFixture() override {
        for (const char* key : {"MINIEVENT_END_OFFER", "MINIEVENT_END_SUMMARY"})
            if (auto* view = Showing<VerrinGamePlatform::UI::UIViewVGP>(key)) view->sceneObject().destroy();
        Frame();
        VerrinGamePlatform::UI::MenuSceneContext::ClearParentContainer(&game);
    }

    template <class View>
    View* Showing(const char* key) {
        Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
        return menus.IsMenuShowing(key, &view) ? dynamic_cast<View*>(view) : nullptr;
    }
    // The screen once it shows and the root has settled on it; null when it never does.
    template <class View>
    View* Shown(const char* key) {
        const bool shown = FramesUntil([&] {
            View* view = Showing<View>(key);
            return view != nullptr && Settled() && root->CurrentLayer() == &view->sceneObject();
        });
        return shown ? Showing<View>(key) : nullptr;
    }
    // Closes the screen shown as the blocker does and waits until the root is back on the bottom bar.
    bool Close() {
        root->BlockerPressed();
        return FramesUntil([&] {
            return Showing<SummaryView>("MINIEVENT_END_SUMMARY") == nullptr &&
                   Showing<OfferView>("MINIEVENT_END_OFFER") == nullptr && Settled();
        });
    }
    OfferView* Offer() { return Shown<OfferView>("MINIEVENT_END_OFFER"); }
    SummaryView* Summary() { return Shown<SummaryView>("MINIEVENT_END_SUMMARY"); }

    // A garden event of nodes 100 points apart whose node 8 (900 points) gives `offered`, ended with 850
    // points (a bronze medal): the rules open the offer of node 8 for the 50 points missing (10 HC).
    void EndWithOfferOf(const std::string& offered) {
        SetRows(16, "Garden", 5, 100);
        StartGardenEvent();
        auto gifts = std::vector<std::vector<std::string>>(16, {"SC_1"});
        gifts[8] = {offered};
        bucket().rewardData.rewardContents = gifts;
        manager->InitRewards();
        manager->GivePoints(850, 0);
        time.SetEpoch(T0 + 6 * DaySeconds);
        Tick(5.1);
    }

    static bool Active(const eng::Component* part) { return part->sceneObject().activeSelf(); }
    static bool Active(const eng::SceneObject* part) { return part->activeSelf(); }

    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    VerrinGamePlatform::Sprites::AssetLoader loader;
    eng::Container game;
};

}  // namespace test
