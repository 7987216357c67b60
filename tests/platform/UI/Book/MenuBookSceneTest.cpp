// The book's scene as the game loads it: the "BOOK" key opens it over the garden, injected from the game
// scene, with the contents chapter its installer binds; the tabs of chapters it has no maker for are
// hidden; a page asked for as it loads opens; its close button takes the player back.
#include <gtest/gtest.h>

#include "engine/Scene/Scene.h"

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/Book/SectionContents.h"
#include "platform/UI/Book/SectionSets.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {
namespace book_scene_test {

using VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::MenuBookTemplateView;
using VerrinGamePlatform::UI::SectionContents;

class MenuBookSceneTest : public test::StaticInterfaceLayerFixture {
protected:
    MenuBookSceneTest() {
        // The book's own scene, in place of the plain view the interface root's fixture registers.
        engine.sceneDirector().registerScene(MenuBookTemplateView::SceneName, [](eng::Scene& scene) {
            MenuBookTemplateView::BuildScene(scene);
        });
        texts.texts = {{"GLISSOMPEDIA_MY_GLISSOMPEDIA", "My book"}, {"CONTENTS", "Contents"}};
        game.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        game.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(*root);
        game.build();
        menus.SetSceneContainer(&game);
    }
    ~MenuBookSceneTest() override { menus.SetSceneContainer(nullptr); }

    MenuBookTemplateView* Shown() {
        Quorrel::Groundwell::UI::UIViewBase* shown = nullptr;
        if (!menus.IsMenuShowing("BOOK", &shown)) return nullptr;
        return dynamic_cast<MenuBookTemplateView*>(shown);
    }

    eng::Container game;
};

TEST_F(MenuBookSceneTest, TheBookKeyOpensTheBookOnItsContentsAndItsCloseButtonClosesIt) {
    root->OpenBookSetsPage("anything", 0.0f);
    FramesUntil([&] { return Settled() && Shown() != nullptr; });
    ASSERT_NE(Shown(), nullptr);
    ASSERT_TRUE(Settled());
    MenuBookTemplateView* book = Shown();
    EXPECT_EQ(root->CurrentLayer(), &book->sceneObject());
    EXPECT_FALSE(log.contains("is not built yet"));
    EXPECT_FALSE(log.contains("couldn't be loaded"));
    // The sets page asked for opens the sets chapter (an id no page lists: its first page).
    EXPECT_NE(dynamic_cast<VerrinGamePlatform::UI::SectionSets*>(book->CurrentSection()), nullptr);
    EXPECT_TRUE(book->IsSectionActive(PediaBookSection::Contents));
    EXPECT_TRUE(book->IsSectionActive(PediaBookSection::Sets));
    EXPECT_TRUE(book->IsSectionActive(PediaBookSection::EventSets));
    EXPECT_TRUE(book->setsTabButton->sceneObject().activeSelf());
    EXPECT_TRUE(book->contentsTabButton->sceneObject().activeSelf());
    book->OnContentsPressed();
    auto* contents = dynamic_cast<SectionContents*>(book->CurrentSection());
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->TitleLabel->text, "My book");
    EXPECT_EQ(book->PaginationButtons.size(), 6u);
    EXPECT_NE(book->SwipeController(), nullptr);

    book->OnBackButtonPressed();
    EXPECT_TRUE(FramesUntil([&] { return Settled() && root->NoMenuShowing(); }));
}

}  // namespace book_scene_test
}  // namespace
