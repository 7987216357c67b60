/*
 * Sends scripted taps through the input, event system and raycaster to a hyperlink handler on a
 * rich label, and checks which page opens and what is logged. SetUp builds that whole chain and
 * ticks once, so the handler has found its text before a test taps. Tap positions are worked out
 * from a fixed character width. The last test leaves input aside and asks PageFor directly.
 */
#include "Groundwell/Localisation/LocalisedTextHyperlinkHandler.h"

#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Content/FontAsset.h"
#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::Configuration::FoundationConfiguration;
using Quorrel::Groundwell::Localisation::LocalisedText;
using Quorrel::Groundwell::Localisation::LocalisedTextHyperlinkHandler;

// A legal line on a 1000 x 1000 screen: "Read the <terms> and the <privacy policy>." in characters
// 20 pixels wide, on one line 40 high at the bottom of the screen.
class LocalisedTextHyperlinkHandlerTest : public test::EngineTest {
protected:
    // The handler reads this object whenever it looks up a page: the last test changes it after
    // Init and sees the new values. It must therefore stay alive as long as the handler is used.
    FoundationConfiguration configuration;
    eng::RichLabel* label = nullptr;
    LocalisedTextHyperlinkHandler* handler = nullptr;

    void SetUp() override {
        eng::display().setSize(1000, 1000);
        configuration.TermsOfService = "https://example.org/terms";
        configuration.PrivacyPolicyURL = "https://example.org/privacy";
        eng::SceneObject& canvas = engine.createObject("canvas");
        canvas.addComponent<eng::UiRect>();
        canvas.addComponent<eng::Canvas>();
        canvas.addComponent<eng::GraphicRaycaster>();
        engine.createObject("events").addComponent<eng::EventSystem>();
        eng::SceneObject& text = canvas.createChild("legal");
        auto& rect = text.addComponent<eng::UiRect>();
        // Anchored along the bottom edge with its pivot at the lower left, the text starts at
        // pixel (0, 0), so character i covers x from 20i to 20i + 20.
        rect.setAnchors({0, 0}, {1, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta({0, 40});
        label = &text.addComponent<eng::RichLabel>();
        label->font = std::make_shared<eng::FontAsset>("F", eng::FontMetrics{{"F"}, 36, 20, 40, false});
        // The size equals the 36 in the font metrics, which keeps each character 20 pixels wide.
        // The 38 visible characters take 760 pixels and fit on one line.
        label->fontSize = 36;
        // One id is quoted and the other is not; both forms must be understood.
        label->text = "Read the <link=\"terms\">terms</link> and the <link=privacy>privacy policy</link>.";
        // A dynamic text is not taken as a key at start, so the legal line stays as written.
        text.addComponent<LocalisedText>().IsDynamic = true;
        handler = &text.addComponent<LocalisedTextHyperlinkHandler>();
        handler->Init(configuration);
        engine.tick(0.02);  // starts: finds the text
    }

    // The index counts visible characters from zero, without the link tags. Index 10 gives x =
    // 210, the middle of the character from 200 to 220, and y = 20 is the middle of the line.
    void tapAtCharacter(int index) {
        eng::input().script().tap({static_cast<float>(index) * 20.0f + 10.0f, 20.0f});
        engine.tickFrames(2);
    }
};

TEST_F(LocalisedTextHyperlinkHandlerTest, ATapOnALinkOpensItsPageAndLogsTheLink) {
    tapAtCharacter(10);  // "e" of "terms"
    EXPECT_TRUE(log.contains("URL clicked: linkInfo[0].id:terms,url:https://example.org/terms"));
    tapAtCharacter(26);  // "v" of "privacy"
    EXPECT_TRUE(log.contains("URL clicked: linkInfo[1].id:privacy,url:https://example.org/privacy"));
    EXPECT_EQ(engine.application().openedUrls,
              (std::vector<std::string>{"https://example.org/terms", "https://example.org/privacy"}));
}

TEST_F(LocalisedTextHyperlinkHandlerTest, ATapBesideTheLinksLogsNoneAndOpensNothing) {
    tapAtCharacter(2);  // "a" of "Read"
    // A miss is still logged, with link index -1, but no page is opened.
    EXPECT_TRUE(log.contains("URL clicked: linkInfo[-1].id:none,url:none"));
    EXPECT_TRUE(engine.application().openedUrls.empty());
}

TEST_F(LocalisedTextHyperlinkHandlerTest, LinkIdsMapToTheConfiguredPages) {
    configuration.DoNotSellOrSharePersonalInfoURL = "p";
    configuration.AgeGatingInfoURL = "a";
    EXPECT_EQ(handler->PageFor("personalInfo"), "p");
    EXPECT_EQ(handler->PageFor("ageGatingInfo"), "a");
    // Ids are case-sensitive: "terms" has a page, "Terms" has none.
    EXPECT_EQ(handler->PageFor("Terms"), "none");
}

}  // namespace
