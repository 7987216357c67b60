/*
 * Registers scene builders under the names the dialog manager opens, so that a test can open a
 * dialog and get a real view made from code. The builders run only when a scene is opened, create
 * the objects and store references to them in the view's fields. The constructor also swaps the
 * root's error panel for a basic dialog, sets a few starting texts and initialises the manager
 * with the few services the simplest dialogs need. The waiting helpers then step frames until a
 * view is up or gone, and give null or false when that does not happen.
 */
#pragma once
// A dialog manager over the fixture's interface root, with every dialog scene it opens built by code
// with the elements its set-up fills: the basic dialog, the prompt (with a "ReviewPrompt" variation
// when asked), the erase, privacy and shop dialogs, and the shop menu; the switch-mission dialog is its own scene. The error panel
// is a basic dialog of the root's own scene. A platform fixture.
#include <memory>
#include <string>

#include "engine/Scene/Scene.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/BasicPromptView.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/EraseDataDialogView.h"
#include "platform/UI/GlowbugDialog.h"
#include "platform/UI/HC2SCDialog.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/ManagePrivacyDialogView.h"
#include "platform/UI/Shop/MenuShopView.h"
#include "platform/UI/Shop/ShopDialog.h"
#include "platform/UI/SwitchMissionDialog/SwitchMissionDialogView.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace test {

// The engine button and the interface button sit on the same object, which is what lets Engine get
// from one to the other.
inline VerrinGamePlatform::UI::InterfaceButton& Button(eng::SceneObject& parent, const char* name) {
    eng::SceneObject& object = parent.createChild(name);
    object.addComponent<eng::Button>();
    auto& button = object.addComponent<VerrinGamePlatform::UI::InterfaceButton>();
    button.internalLabel = object.createChild("Label").addComponent<eng::RichLabel>();
    button.externalLabel = object.createChild("Outer").addComponent<eng::RichLabel>();
    return button;
}

// Nothing is checked here: the reference must be set and its object must carry an engine button as
// well, as those made by Button do.
inline eng::Button& Engine(const eng::Ref<VerrinGamePlatform::UI::InterfaceButton>& button) {
    return *button.get()->sceneObject().getComponent<eng::Button>();
}

inline eng::RichLabel& Label(eng::SceneObject& parent, const char* name) {
    return parent.createChild(name).addComponent<eng::RichLabel>();
}

// The blocker of a code-built view: an image with its button.
inline void AddBlocker(VerrinGamePlatform::UI::UIViewVGP& view) {
    // Image and button share one object because the view refers only to the image, and BlockerOf
    // finds the button through it.
    eng::SceneObject& shade = view.sceneObject().createChild("Blocker");
    view.blocker = shade.addComponent<eng::Image>();
    shade.addComponent<eng::Button>();
}

// View needs a rootContainer and has to derive from UIViewVGP for AddBlocker. The container is the
// root object itself, so hiding it hides the whole dialog, blocker included.
template <class View>
View& ViewRoot(eng::Scene& scene) {
    eng::SceneObject& object = scene.createObject(scene.name());
    object.addComponent<eng::UiRect>();
    auto& view = object.addComponent<View>();
    view.rootContainer = object;
    AddBlocker(view);
    return view;
}

// Tests recognise a sprite by its name alone; the 8 by 8 rectangle simply covers the whole small
// texture.
inline std::shared_ptr<eng::Sprite> TestSprite(const std::string& name) {
    eng::SpriteDefinition definition;
    definition.name = name;
    definition.rect = {0, 0, 8, 8};
    return std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("Atlas", 8, 8));
}

// The root, menus, texts, audio and error panel are inherited, while the manager belongs to this
// class. A derived fixture may initialise the manager again with more services, as the catalogue
// tests do.
class DialogManagerFixture : public StaticInterfaceLayerFixture {
protected:
    using BasicDialogView = VerrinGamePlatform::UI::BasicDialogView;
    using BasicPromptView = VerrinGamePlatform::UI::BasicPromptView;
    using DialogManager = VerrinGamePlatform::UI::DialogManager;

    // The prompt's texts and buttons inside a container of its own.
    static BasicPromptView& Prompt(eng::SceneObject& object) {
        auto& prompt = object.addComponent<BasicPromptView>();
        eng::SceneObject& container = object.createChild("Container");
        // The container starts away from the centre, so a test can tell whether opening the prompt
        // has moved it to (0, 0).
        container.addComponent<eng::UiRect>().setAnchoredPosition({0, -900});
        prompt.rootContainer = container;
        prompt.title = Label(container, "Title");
        prompt.description = Label(container, "Description");
        prompt.buttonText1 = Label(container, "Text1");
        prompt.buttonText2 = Label(container, "Text2");
        prompt.button1 = container.createChild("Button1").addComponent<eng::Button>();
        prompt.button2 = container.createChild("Button2").addComponent<eng::Button>();
        return prompt;
    }

    DialogManagerFixture() {
        eng::SceneDirector& scenes = engine.sceneDirector();
        scenes.registerScene("BasicDialog", [](eng::Scene& scene) { BasicDialogView::BuildScene(scene); });
        scenes.registerScene("MenuShop",
                             [](eng::Scene& scene) { ViewRoot<VerrinGamePlatform::UI::MenuShopView>(scene); });
        // The builder captures the fixture and reads the variation flag when it runs, so a test
        // can change the flag between two openings.
        scenes.registerScene("BasicPrompt", [this](eng::Scene& scene) {
            eng::SceneObject& object = scene.createObject(scene.name());
            object.addComponent<eng::UiRect>();
            BasicPromptView& prompt = Prompt(object);
            AddBlocker(prompt);
            if (!promptHasReviewVariation) return;
            eng::SceneObject& variation = object.createChild("ReviewPrompt");
            // The variation is a complete prompt with its own container, placed beside the base
            // container and not inside it. It can therefore be on screen while the base container
            // is hidden. It has no blocker of its own.
            prompt.promptVariations.push_back(Prompt(variation));
            // The variation starts inactive, so the set-up has to switch it on before its title
            // can count as on screen.
            variation.setActive(false);
        });
        scenes.registerScene("EraseDataDialog", [](eng::Scene& scene) {
            auto& view = ViewRoot<VerrinGamePlatform::UI::EraseDataDialogView>(scene);
            view.title = Label(view.sceneObject(), "Title");
            view.desc = Label(view.sceneObject(), "Desc");
            view.okayButton = Button(view.sceneObject(), "Okay");
            view.cancelButton = Button(view.sceneObject(), "Cancel");
        });
        scenes.registerScene("ManagePrivacyDialog", [](eng::Scene& scene) {
            auto& view = ViewRoot<VerrinGamePlatform::UI::ManagePrivacyDialogView>(scene);
            view.title = Label(view.sceneObject(), "Title");
            view.desc = Label(view.sceneObject(), "Desc");
            view.allowButton = Button(view.sceneObject(), "Allow");
            view.optOutButton = Button(view.sceneObject(), "OptOut");
        });
        scenes.registerScene("SwitchMissionDialog", [](eng::Scene& scene) {
            VerrinGamePlatform::UI::SwitchMissionDialogView::BuildScene(scene);
        });
        scenes.registerScene("ShopDialog", [](eng::Scene& scene) {
            auto& view = ViewRoot<VerrinGamePlatform::UI::ShopDialog>(scene);
            // Both panels are built active in one scene, so a test that finds only one of them
            // visible knows that the set-up has hidden the other.
            eng::SceneObject& exchange = view.sceneObject().createChild("HC2SC");
            auto& panel = exchange.addComponent<VerrinGamePlatform::UI::HC2SCDialog>();
            view.HC2SC = panel;
            panel.ExchangeSlide = exchange.createChild("Slide").addComponent<eng::Slider>();
            panel.HCLabel = Label(exchange, "HC");
            panel.SCLabel = Label(exchange, "SC");
            panel.BuyButton = exchange.createChild("Buy").addComponent<eng::Button>();
            panel.CurrencyImage = exchange.createChild("Coins").addComponent<eng::Image>();
            panel.CurrencyImages = {TestSprite("coins_few"), TestSprite("coins_some"), TestSprite("coins_many")};
            eng::SceneObject& hire = view.sceneObject().createChild("Glowbug");
            auto& glowbug = hire.addComponent<VerrinGamePlatform::UI::GlowbugDialog>();
            view.Glowbug = glowbug;
            // Buttons and price labels are added in step, so the same index in both lists means
            // the same offer. Two of them let a test with three offers see one left out.
            for (const char* offer : {"Offer1", "Offer2"}) {
                eng::SceneObject& button = hire.createChild(offer);
                glowbug.WMSAHireButtons.push_back(button.addComponent<eng::Button>());
                glowbug.WMSAHirePriceLabels.push_back(Label(button, "Price"));
            }
        });
        // The old panel is remembered because the member is overwritten next. It is destroyed only
        // after the root refers to the new one, so the root is not left pointing at a destroyed
        // object.
        eng::SceneObject* old = errorPanel;
        errorPanel = &BasicDialogView::BuildScene(*root->sceneObject().scene()).sceneObject();
        errorPanel->setActive(false);
        root->_errorDialogView = *errorPanel;
        old->destroy();
        // The assignment replaces the whole set of texts. Tests add to it later with insert, which
        // leaves a key that is already present as it is.
        texts.texts = {{"SHOP_CANTAFFORD_TEXT", "You need more {0}"}, {"HC_PLURAL", "gems"}, {"SC_PLURAL", "coins"},
                       {"SERVER_ERROR_TEXT_25", "Please restart"}};
        // This is enough for dialogs that need only the root, texts and audio. The remaining
        // services are null here.
        manager.Init(nullptr, root, &texts, nullptr, nullptr, nullptr, nullptr, &audio, nullptr, nullptr);
    }

    // The basic dialog on top, once its set-up has run.
    BasicDialogView* Basic() {
        // The count covers any dialog on the stack. With another one underneath it is above zero
        // already, so tests that stack two dialogs wait for a count of 2 themselves.
        Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
        FramesUntil([&] { return menus.IsMenuShowing("BASIC_DIALOG", &view) && root->DialogCount() > 0; });
        return dynamic_cast<BasicDialogView*>(view);
    }
    template <class View>
    View* Shown(const std::string& key) {
        // Waits for the menu only, not for the stack. The cast gives null when no view was found
        // or when it is of another type.
        Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
        FramesUntil([&] { return menus.IsMenuShowing(key, &view); });
        return dynamic_cast<View*>(view);
    }
    // Looks at the object's own switch and ignores its parents; OnScreen is the one to use when a
    // parent may be hidden.
    static bool Visible(eng::Component* part) { return part != nullptr && part->sceneObject().activeSelf(); }
    // Shown on screen: active itself and under active parents.
    static bool OnScreen(eng::Component* part) { return part != nullptr && part->sceneObject().activeInHierarchy(); }
    // The view must have a blocker whose object also carries a button, since neither is checked.
    static eng::Button& BlockerOf(const VerrinGamePlatform::UI::UIViewVGP& view) {
        return *view.blocker.get()->sceneObject().getComponent<eng::Button>();
    }
    // Stricter than an empty stack, because the basic dialog's menu has to be gone too. No frames
    // are added afterwards, so callers step a few before checking an action that runs after the
    // close.
    bool AllClosed() {
        return FramesUntil([this] { return root->DialogCount() == 0 && !menus.IsMenuShowing("BASIC_DIALOG"); });
    }
    // Two taps on okay: nothing runs while the dialog is up, and `runs` reads 1 once it has gone.
    ::testing::AssertionResult OkayRunsOnceAfterTheClose(BasicDialogView& view, const int& runs) {
        // `runs` is a reference to the caller's counter, so each check reads its current value. A
        // second tap that got through would make it 2 and fail the last check.
        view.okayButton.get()->invoke();
        view.okayButton.get()->invoke();
        if (runs != 0) return ::testing::AssertionFailure() << "ran " << runs << " times before the close";
        if (!AllClosed()) return ::testing::AssertionFailure() << "the dialog stayed";
        Frame(2);
        if (runs != 1) return ::testing::AssertionFailure() << "ran " << runs << " times after the close";
        return ::testing::AssertionSuccess();
    }
    int ButtonSounds() const {
        int sounds = 0;
        // Only this one sound counts, so other sounds in the list do not affect the result.
        for (const std::string& played : audio.played) sounds += played == "GUI/Button_Activate" ? 1 : 0;
        return sounds;
    }

    // Has to be set before the prompt is opened, since it is read while the scene is being built.
    bool promptHasReviewVariation = false;
    DialogManager manager;
};

}  // namespace test
