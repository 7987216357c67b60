#pragma once
// An interface root as a game scene would have it, on a 1080 x 1920 screen: the bottom bar (the home
// layer), one status panel with its template, the blocker, the spend-protection catcher and the error
// panel; menus and dialogs from scenes registered by name through the real scene loader. The root is
// started and the game scene marked loaded; a test steps frames with Frame().
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Groundwell/UI/SceneLoader.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Entities/GameEntity.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/SlideDownPanelTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/UIViewVGP.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/RecordingAudioController.h"
#include "tests/support/RecordingDialogManager.h"

namespace test {

// Gives a panel its six buttons under a row and the progress bar with its label.
inline void AddPanelRows(eng::SceneObject& object, VerrinGamePlatform::UI::EntityStatusLayerTemplate& on) {
    eng::SceneObject& row = object.createChild("Buttons");
    on.buttonContainer = row;
    for (int i = 0; i < 6; ++i) {
        eng::SceneObject& button = row.createChild("Button" + std::to_string(i));
        button.addComponent<eng::Button>();
        on.interfaceButtons.push_back(button.addComponent<VerrinGamePlatform::UI::InterfaceButton>());
    }
    on.progressLabel = object.createChild("Progress").addComponent<eng::RichLabel>();
    on.progressbar = object.createChild("Bar").addComponent<eng::Slider>();
}

// An interface root on a 1080 x 1920 screen with the bottom bar, one status-panel layer (its rows from
// AddPanelRows, hidden) and the spend-protection catcher; the caller gives the root its services and
// names the layer's field. For fixtures that pay from a real player inventory.
struct PanelRoot {
    eng::SceneObject* bar = nullptr;
    eng::SceneObject* layer = nullptr;
    VerrinGamePlatform::UI::EntityStatusLayerTemplate* panel = nullptr;
    eng::SceneObject* catcher = nullptr;
    VerrinGamePlatform::UI::StaticInterfaceLayer* root = nullptr;
};

inline PanelRoot BuildPanelRoot(eng::Engine& engine, const std::string& layerName) {
    eng::display().setSize(1080, 1920);
    PanelRoot made;
    eng::SceneObject& canvas = engine.createObject("StaticInterfaceLayer");
    canvas.addComponent<eng::UiRect>();
    canvas.addComponent<eng::Canvas>();
    made.bar = &canvas.createChild("BottomButtons");
    made.bar->addComponent<eng::UiRect>();
    made.layer = &canvas.createChild(layerName);
    made.layer->addComponent<eng::UiRect>().setSizeDelta({1080, 400});
    made.panel = &made.layer->addComponent<VerrinGamePlatform::UI::EntityStatusLayerTemplate>();
    AddPanelRows(*made.layer, *made.panel);
    made.layer->setActive(false);
    made.catcher = &canvas.createChild("SpendProtection");
    made.catcher->addComponent<eng::Button>();
    made.catcher->setActive(false);
    made.root = &canvas.addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    made.root->_bottomButtonsLayer = *made.bar;
    made.root->_spendProtectionButton = *made.catcher->getComponent<eng::Button>();
    return made;
}

// Over another fixture of the engine (one holding rule keepers, say) as its base.
template <class Base>
class StaticInterfaceLayerFixtureOn : public Base {
protected:
    using Root = VerrinGamePlatform::UI::StaticInterfaceLayer;
    using Panel = VerrinGamePlatform::UI::EntityStatusLayerTemplate;
    using View = VerrinGamePlatform::UI::UIViewVGP;

    // A menu or dialog scene: its view (of the given kind) on the root with a content container of the
    // screen's size.
    template <class MenuView = View>
    static void BuildMenu(eng::Scene& scene) {
        eng::SceneObject& object = scene.createObject(scene.name());
        object.addComponent<eng::UiRect>().setSizeDelta({1080, 1920});
        auto& view = object.addComponent<MenuView>();
        eng::SceneObject& content = object.createChild("Content");
        content.addComponent<eng::UiRect>();
        view.rootContainer = content;
    }

    StaticInterfaceLayerFixtureOn() {
        eng::display().setSize(1080, 1920);
        eng::SceneDirector& scenes = this->engine.sceneDirector();
        for (const char* name : {"MenuShop", "MenuBook", "BasicDialog", "BasicPrompt"})
            scenes.registerScene(name, [](eng::Scene& scene) { BuildMenu(scene); });
        eng::SceneObject& loaderObject = this->engine.createObject("SceneLoader");
        scenes.keepAcrossLoads(loaderObject);
        loader = &loaderObject.addComponent<Quorrel::Groundwell::UI::SceneLoader>();
        menus.Init(*loader, nullptr);

        eng::SceneObject& canvas = this->engine.createObject("StaticInterfaceLayer");
        canvas.addComponent<eng::UiRect>();
        canvas.addComponent<eng::Canvas>();
        bar = &canvas.createChild("BottomButtons");
        bar->addComponent<eng::UiRect>();
        buttons = &canvas.createChild("BottomButtonsContainer");
        panelObject = &canvas.createChild("EntityStatusMoth");
        panelObject->addComponent<eng::UiRect>().setSizeDelta({1080, 400});
        panel = &panelObject->addComponent<Panel>();
        panelObject->setActive(false);
        eng::SceneObject& blockerObject = canvas.createChild("Blocker");
        blockerObject.addComponent<eng::UiRect>();
        blocker = &blockerObject.addComponent<eng::Image>();
        blockerObject.setActive(false);
        catcher = &canvas.createChild("SpendProtection");
        catcher->addComponent<eng::Button>();
        catcher->setActive(false);
        errorPanel = &canvas.createChild("ErrorPanel");
        errorPanel->setActive(false);

        root = &canvas.addComponent<Root>();
        root->_bottomButtonsLayer = *bar;
        root->_bottomButtonsObject = *buttons;
        root->_entityStatusMoth = *panelObject;
        root->_blocker = *blocker;
        root->_spendProtectionButton = *catcher->getComponent<eng::Button>();
        root->_errorDialogView = *errorPanel;
        root->_sliderLevelUpTemplate = Banner("LevelUp");
        root->_sliderGoalCompleteTemplate = Banner("GoalComplete");
        root->_sliderStorageUnlockedTemplate = Banner("StorageUnlocked");
        root->_sliderSetUnlockedTemplate = Banner("SetUnlocked");
        root->Init(nullptr, nullptr, &menus, &texts, nullptr, nullptr, nullptr, &audio, nullptr, &dialogs);
        Frame();
        root->GameSceneLoaded = true;
    }

    // The root goes before the services it was given.
    ~StaticInterfaceLayerFixtureOn() override {
        if (root == nullptr) return;
        root->sceneObject().destroy();
        Frame();
    }

    static VerrinGamePlatform::Installers::ObjectTemplate Banner(const std::string& name) {
        return {name, [](eng::SceneObject& copy) {
                    auto& banner = copy.addComponent<VerrinGamePlatform::UI::SlideDownPanelTemplate>();
                    banner.title = copy.createChild("Title").addComponent<eng::RichLabel>();
                    banner.description = copy.createChild("Description").addComponent<eng::RichLabel>();
                }};
    }

    void Frame(int frames = 1) { this->engine.tickFrames(frames, 1.0 / 60.0); }

    // Runs frames until the check holds (at most a generous bound); false when it never did.
    template <class Check>
    bool FramesUntil(Check check, int bound = 600) {
        for (int i = 0; i < bound; ++i) {
            if (check()) return true;
            Frame();
        }
        return check();
    }

    // An entity of the garden with its saved id.
    VerrinGamePlatform::Entities::GameEntity& Entity(const std::string& id) {
        eng::SceneObject& object = this->engine.createObject("Entity" + id);
        auto& entity = object.addComponent<VerrinGamePlatform::Entities::GameEntity>();
        entity.data.GUID = id;
        return entity;
    }

    // Opens a menu as its opener does: through the controller, queued as the next layer when it has come.
    eng::SceneObject* OpenMenu(const std::string& key) {
        eng::SceneObject* shown = nullptr;
        menus.LoadMenuScene(key, [this, &shown](eng::SceneObject& object) {
            shown = &object;
            root->SetQueuedLayer(&object);
        });
        FramesUntil([&shown] { return shown != nullptr; });
        return shown;
    }

    bool Settled() const { return root->CurrentState() == "LayerVisible" && !root->ChangingLayer(); }

    Quorrel::Groundwell::UI::SceneLoader* loader = nullptr;
    VerrinGamePlatform::UI::MenuSceneController menus;
    FakeLocalisationProvider texts;
    RecordingAudioController audio;
    RecordingDialogManager dialogs;
    Root* root = nullptr;
    eng::SceneObject* bar = nullptr;
    eng::SceneObject* buttons = nullptr;
    eng::SceneObject* panelObject = nullptr;
    Panel* panel = nullptr;
    eng::Image* blocker = nullptr;
    eng::SceneObject* catcher = nullptr;
    eng::SceneObject* errorPanel = nullptr;
};

using StaticInterfaceLayerFixture = StaticInterfaceLayerFixtureOn<EngineTest>;

}  // namespace test
