/*
 * Checks how the support texts pick a locale and look up their wording, first through the static
 * ZendeskLocalisation functions and then through a label component that fills itself in on a
 * frame. A language set by the game wins over the device language.
 */
#include "services/Zendesk/ZendeskLocalisation.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "services/Zendesk/ZendeskLocalisedLabel.h"
#include "tests/support/EngineTest.h"

namespace {
namespace zendesk_test {

using Quorrel::Zendesk::ZendeskLocalisation;

class ZendeskLocalisationTest : public test::EngineTest {};

TEST_F(ZendeskLocalisationTest, TheDeviceLanguageGivesTheLocaleUntilTheGameSetsOne) {
    // Dutch and Unknown fall back to en-us. The locale follows each change of the device language,
    // so it is not fixed by the first call.
    const struct {
        eng::SystemLanguage language;
        const char* locale;
    } cases[] = {
        {eng::SystemLanguage::Portuguese, "pt-br"}, {eng::SystemLanguage::Dutch, "en-us"},
        {eng::SystemLanguage::Chinese, "zh-cn"},    {eng::SystemLanguage::ChineseTraditional, "zh-tw"},
        {eng::SystemLanguage::Polish, "pl"},        {eng::SystemLanguage::Unknown, "en-us"}};
    for (const auto& c : cases) {
        engine.application().systemLanguage = c.language;
        EXPECT_EQ(ZendeskLocalisation::Locale(), c.locale);
    }
    ZendeskLocalisation::SetLanguage(eng::SystemLanguage::Korean);
    EXPECT_EQ(ZendeskLocalisation::Locale(), "ko") << "the game's choice wins over the device";
    EXPECT_EQ(ZendeskLocalisation::Get("help-center"), "도움말 센터");
    // A missing key gives none, not an empty text, so a caller can tell that it has nothing to
    // show.
    EXPECT_FALSE(ZendeskLocalisation::Get("no-such-key"));
    EXPECT_FALSE(ZendeskLocalisation::Get(""));
    ZendeskLocalisation::SetLanguage(eng::SystemLanguage::English);
    EXPECT_EQ(ZendeskLocalisation::Get("type-a-message"), "Type a message\u2026");
}

TEST_F(ZendeskLocalisationTest, ALabelWithAnUnknownKeyKeepsItsText) {
    ZendeskLocalisation::SetLanguage(eng::SystemLanguage::French);
    for (const auto& [key, shown] :
         {std::pair<const char*, const char*>{"contact-support", "Contacter l'assistance"},
          {"nothing-here", "authored"}}) {
        eng::SceneObject& object = engine.createObject("Label");
        auto& label = object.addComponent<eng::Label>();
        label.text = "authored";
        auto& text = object.addComponent<Quorrel::Zendesk::ZendeskLocalisedLabel>();
        text.label = &label;
        // Label and key are both set before the first tick, since the text is expected to be in
        // place after that one frame.
        text.key = key;
        engine.tickFrames(1);
        EXPECT_EQ(label.text, shown) << key;
    }
}

}  // namespace zendesk_test
}  // namespace
