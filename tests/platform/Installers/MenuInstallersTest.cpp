// The menu scenes' installers: factories of template copies in the menu's own container, and the
// installers that only give a menu its container.
#include <gtest/gtest.h>

#include "engine/Injection/Container.h"
#include "engine/Injection/InjectionException.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Installers/Menus/MenuDecorationViewInstaller.h"
#include "platform/Installers/Menus/MenuFlowerPlacementViewInstaller.h"
#include "platform/Installers/Menus/MenuNewsInstaller.h"
#include "platform/Installers/Menus/MenuWebViewInstaller.h"
#include "platform/UI/Decoration/DecorationItemButton.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementSetContainer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace VerrinGamePlatform::Installers;
using VerrinGamePlatform::UI::DecorationItemButton;
using VerrinGamePlatform::UI::MenuFlowerPlacementSetContainer;

// Each test builds a short-lived menu container below the shared game container, gives it one
// installer, and then looks at what that menu can make. The game container gets no bindings of its
// own, so whatever a menu resolves comes from its installer. The tests cover template copies and
// their lifetime, a template left unset, and an installer that adds no factory.
class MenuInstallersTest : public test::EngineTest {
protected:
    eng::Container game;
};

TEST_F(MenuInstallersTest, EachCreateMakesANewCopyOfTheTemplateWhichGoesWithTheMenu) {
    MenuDecorationViewInstaller installer;
    // A template is a name and a function that fills the new root. The button goes on a child, so
    // the root is reached below through the component's parent.
    installer.decorationItemButton = {"DecorationItemButton", [](eng::SceneObject& root) {
                                          root.createChild("Button").addComponent<DecorationItemButton>();
                                      }};
    eng::Ref<eng::SceneObject> firstCopy;
    {
        // The inner scope ends the container before the copies are checked, while the installer it
        // was given is still alive.
        eng::Container menu(game);
        menu.addInstaller(installer);
        menu.build();
        auto& factory = menu.resolve<DecorationItemButton::Factory>();
        DecorationItemButton& first = factory.Create();
        DecorationItemButton& second = factory.Create();
        EXPECT_NE(&first, &second);
        EXPECT_EQ(first.sceneObject().parent()->name(), "DecorationItemButton");
        // The reference must be one that can report the object as gone, since a plain reference
        // could not be read after the scope ends.
        firstCopy = eng::Ref<eng::SceneObject>(*first.sceneObject().parent());
        EXPECT_FALSE(game.isBound<DecorationItemButton::Factory>()) << "bound in the menu's container only";
    }
    // One frame runs first, so the check does not depend on the copies vanishing at the moment the
    // container ends.
    engine.tick(0.016);
    EXPECT_EQ(firstCopy.get(), nullptr) << "the menu's container takes its copies with it";
}

TEST_F(MenuInstallersTest, AnUnsetTemplateFailsWhenFirstUsed) {
    MenuFlowerPlacementViewInstaller installer;
    eng::Container menu(game);
    menu.addInstaller(installer);
    menu.build();
    // The build above stands outside the expectation, so an unset template must not fail there.
    // Either the resolve or the Create may throw.
    EXPECT_THROW(menu.resolve<MenuFlowerPlacementSetContainer::Factory>().Create(), eng::InjectionException);
}

TEST_F(MenuInstallersTest, AMenuWithNothingToBindStillGetsAContainer) {
    MenuWebViewInstaller installer;
    eng::Container menu(game);
    menu.addInstaller(installer);
    EXPECT_NO_THROW(menu.build());
    EXPECT_EQ(menu.parent(), &game);
}

}  // namespace
