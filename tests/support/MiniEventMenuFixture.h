#pragma once
// The mini-event menu over the real mini-event and garden rules and the real interface root: the menu's
// scene built and injected as the game builds it (each built view handed to `OnMenuBuilt`), the root's
// openers answering the running event's type; a test starts its event, opens the menu through an opener
// and steps frames until it shows.
#include <functional>
#include <memory>

#include "engine/Injection/Container.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/RandomManager.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MenuSceneContext.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/GardenTables.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace test {

class MiniEventMenuFixture : public StaticInterfaceLayerFixtureOn<MiniEventFixture> {
protected:
    using MenuMiniEventView = VerrinGamePlatform::UI::MenuMiniEventView;
    using MiniEventGardenSubmanager = VerrinGamePlatform::Managers::MiniEventGardenSubmanager;

    MiniEventMenuFixture() {
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        FillGardenTables(reference, misc);
        gardenRules = std::make_unique<MiniEventGardenSubmanager>();
        gardenRules->Init(*manager, misc, reference, *inventory, time, &dialogs, nullptr, nullptr, registry,
                          &audio, random, &runner, analytics);
        game = std::make_unique<eng::Container>();
        game->bindInstance<VerrinGamePlatform::Managers::MiniEventManager>(*manager);
        game->bindInstance<MiniEventGardenSubmanager>(*gardenRules);
        game->bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        game->bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(*root);
        game->bindInstance<Quorrel::Audio::IAudioController>(audio);
        game->bindInstance<VerrinGamePlatform::Data::Reference>(reference);
        game->bindInstance<VerrinGamePlatform::UI::IDialogManager>(dialogs);
        game->bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        game->build();
        VerrinGamePlatform::UI::MenuSceneContext::SetParentContainer(game.get());
        engine.sceneDirector().registerScene(MenuMiniEventView::SceneName, [this](eng::Scene& scene) {
            MenuMiniEventView& view = MenuMiniEventView::BuildScene(scene);
            if (OnMenuBuilt) OnMenuBuilt(view);
        });
        root->activeMiniEventType = [this] { return manager->ActiveType(); };
    }
    ~MiniEventMenuFixture() override {
        // The garden page reads the garden rules while it shows; they go before the menu here.
        if (MenuMiniEventView* view = View()) view->GardenPage.get()->HidePage();
        VerrinGamePlatform::UI::MenuSceneContext::ClearParentContainer(game.get());
    }

    MenuMiniEventView* View() {
        Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
        return menus.IsMenuShowing("MINIEVENT", &view) ? dynamic_cast<MenuMiniEventView*>(view) : nullptr;
    }
    // Opens the menu through the root as its opener would, and waits until it shows.
    MenuMiniEventView* Open(const std::function<void()>& opener) {
        opener();
        const bool shown = FramesUntil([this] {
            return View() != nullptr && Settled() && root->CurrentLayer() == &View()->sceneObject();
        });
        return shown ? View() : nullptr;
    }

    std::function<void(MenuMiniEventView&)> OnMenuBuilt;
    FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
    std::unique_ptr<MiniEventGardenSubmanager> gardenRules;
    std::unique_ptr<eng::Container> game;
};

}  // namespace test
