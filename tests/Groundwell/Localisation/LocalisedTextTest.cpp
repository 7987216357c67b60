/*
 * Checks how a LocalisedText turns a key into the text of a label: at start, on request from code,
 * and when the language changes. The fixture packages small English and French tables, loads them
 * for English and creates one object; text() then puts a legacy label and the component on it.
 * Start needs a tick, while the setters write to the label at once, so several tests never tick.
 * Language switches go through the provider and need ticks to finish.
 */
#include "Groundwell/Localisation/LocalisedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Culture.h"
#include "engine/Text/FormatException.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "tests/Groundwell/Localisation/LocalisationFixture.h"

namespace {

using eng::SystemLanguage;
using Quorrel::Groundwell::Localisation::LocalisedText;

class LocalisedTextTest : public test::LocalisationTest {
protected:
    LocalisedTextTest() {
        // Each entry serves one feature: COINS has a culture-dependent number format, FOUND needs
        // two arguments, NEST is itself used as an argument, and [[BR]] marks a line break.
        packaged("Core_English", {{"SHOP_CANTAFFORD_TEXT", "You can't afford that."},
                                  {"COINS", "{0:N0} coins"},
                                  {"GREETING", "Hello"},
                                  {"FOUND", "{0} and {1}"},
                                  {"NEST", "a nest"},
                                  {"TWO_LINES", "one[[BR]]two"}});
        packaged("Core_French", {{"GREETING", "Bonjour"}, {"SHOP_CANTAFFORD_TEXT", "Trop cher."}});
        provider = nullptr;
        Provider& p = make(SystemLanguage::English);
        // The tables have to be packaged before this call, which reads them.
        p.LoadSystemStrings();
        object = &engine.createObject("label");
    }

    // A LocalisedText over a legacy label with the given scene text, set up but not yet started.
    LocalisedText& text(const std::string& sceneText, bool detect = false, bool withProvider = true) {
        // Call this once per test, since it adds its components to the shared object. The label is
        // linked and the detect flag set before Init, so Init sees both.
        label = &object->addComponent<eng::Label>();
        label->text = sceneText;
        LocalisedText& localised = object->addComponent<LocalisedText>();
        localised._text = *label;
        localised.DetectLanguageChanges = detect;
        localised.Init(withProvider ? provider.get() : nullptr);
        return localised;
    }

    eng::SceneObject* object = nullptr;
    eng::Label* label = nullptr;
};

TEST_F(LocalisedTextTest, ASceneTextIsItsKeyWhenItStartsAndADynamicLabelWaitsForCode) {
    LocalisedText& localised = text("SHOP_CANTAFFORD_TEXT");
    engine.tickFrames(1);
    EXPECT_EQ(localised.Key, "SHOP_CANTAFFORD_TEXT");
    EXPECT_EQ(label->text, "You can't afford that.");

    eng::SceneObject& other = engine.createObject("dynamic");
    auto& otherLabel = other.addComponent<eng::Label>();
    otherLabel.text = "GREETING";
    auto& dynamic = other.addComponent<LocalisedText>();
    dynamic._text = otherLabel;
    dynamic.IsDynamic = true;
    dynamic.Init(provider.get());
    engine.tickFrames(1);
    // "GREETING" is a valid key, yet the dynamic label still shows it as plain text after its
    // start.
    EXPECT_EQ(otherLabel.text, "GREETING");
    dynamic.SetKeyAndUpdate("GREETING");
    EXPECT_EQ(otherLabel.text, "Hello");
}

TEST_F(LocalisedTextTest, ArgumentsFollowTheCurrentCultureAndABadFormatKeepsTheOldText) {
    struct Case {
        const char* culture;
        std::string expected;
    };
    LocalisedText& localised = text("");
    localised.IsDynamic = true;
    for (const Case& c : {Case{"en-US", "1,234,567 coins"}, Case{"de-DE", "1.234.567 coins"}}) {
        // The culture is applied at each update, so the same key and argument give 1,234,567 and
        // then 1.234.567.
        eng::Culture::setCurrent(c.culture);
        localised.SetKeyAndUpdate("COINS", std::vector<LocalisedText::Argument>{std::int64_t{1234567}});
        EXPECT_EQ(label->text, c.expected) << c.culture;
    }
    // FOUND is "{0} and {1}" but gets one argument, so {1} has no value. The failure is logged as
    // a warning and also thrown to the caller. The label is not written, so it keeps the German
    // text from the last pass of the loop.
    EXPECT_THROW(localised.SetKeyAndUpdate("FOUND", std::vector<LocalisedText::Argument>{std::string("one")}),
                 eng::FormatException);
    EXPECT_EQ(label->text, "1.234.567 coins");
    EXPECT_TRUE(hasWarning("Localised string format exception for :FOUND"));
}

TEST_F(LocalisedTextTest, LineBreaksAreStrippedOnRequest) {
    LocalisedText& localised = text("TWO_LINES");
    localised.ShouldStripNewlines = true;
    engine.tickFrames(1);
    // The break is removed with nothing put in its place, not even a space.
    EXPECT_EQ(label->text, "onetwo");
    localised.ShouldStripNewlines = false;
    // UpdateLabel builds the text afresh from the key, so turning the flag off brings the line
    // break back.
    localised.UpdateLabel();
    EXPECT_EQ(label->text, "one\ntwo");
}

TEST_F(LocalisedTextTest, AnExplicitTextSurvivesALanguageSwitchUntilAKeyIsSetAgain) {
    config.SupportedLanguages = {SystemLanguage::English, SystemLanguage::French};
    LocalisedText& following = text("SHOP_CANTAFFORD_TEXT", true);
    eng::SceneObject& other = engine.createObject("explicit");
    auto& otherLabel = other.addComponent<eng::Label>();
    auto& explicitText = other.addComponent<LocalisedText>();
    explicitText._text = otherLabel;
    explicitText.DetectLanguageChanges = true;
    explicitText.Init(provider.get());
    explicitText.Key = "GREETING";
    engine.tickFrames(1);
    // From here the label is detached from its key: the switch to French leaves "Player One"
    // alone, although GREETING has a French text and the component detects language changes.
    explicitText.SetTextExplicit("Player One");

    auto change = provider->UpdateCurrentLanguage(SystemLanguage::French, {});
    engine.tickFrames(5);
    ASSERT_TRUE(change.isCompletedSuccessfully());
    EXPECT_EQ(label->text, "Trop cher.");
    EXPECT_EQ(otherLabel.text, "Player One");
    EXPECT_EQ(following.Key, "SHOP_CANTAFFORD_TEXT");

    // Setting a key ends the explicit state, and the text comes out in the language now current.
    explicitText.SetKeyAndUpdate("GREETING");
    EXPECT_EQ(otherLabel.text, "Bonjour");
}

TEST_F(LocalisedTextTest, AFreedLabelIsNotCalledOnALanguageSwitch) {
    text("GREETING", true);
    int updates = 0;
    engine.tickFrames(1);
    // Subscribed after the start, so the update made at start is not counted.
    object->getComponent<LocalisedText>()->OnTextUpdated += [&] { ++updates; };
    object->destroy();
    engine.tickFrames(1);
    auto change = provider->UpdateCurrentLanguage(SystemLanguage::French, {});
    engine.tickFrames(5);
    EXPECT_TRUE(change.isCompletedSuccessfully());
    EXPECT_EQ(updates, 0);
}

TEST_F(LocalisedTextTest, FormatLabelTakesKeysOrWordsAsArguments) {
    LocalisedText& localised = text("");
    localised.IsDynamic = true;
    // The first entry is the key and the rest are its arguments. "NEST" exists as a key and
    // becomes "a nest"; "butterflies" does not and is used as it is.
    localised.FormatLabel({"FOUND", "NEST", "butterflies"});
    EXPECT_EQ(localised.Key, "FOUND");
    EXPECT_EQ(label->text, "a nest and butterflies");
}

TEST_F(LocalisedTextTest, TheLegacyLabelComesFirstAndEveryChangeIsAnnounced) {
    auto& mesh = object->addComponent<eng::RichLabel>();
    mesh.text = "mesh";
    // The test never ticks, so the component does not start and "legacy" is not looked up as a
    // key.
    LocalisedText& localised = text("legacy");
    localised._meshText = mesh;
    int updates = 0;
    localised.OnTextUpdated += [&] { ++updates; };
    localised.SetColour(eng::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(label->color, (eng::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(localised.GetCurrentText(), "legacy");
    localised.SetTextExplicit("shown");
    EXPECT_EQ(label->text, "shown");
    EXPECT_EQ(mesh.text, "mesh");

    // With the legacy label unlinked, reading and writing fall through to the mesh label.
    localised._text = eng::Ref<eng::Label>();
    EXPECT_EQ(localised.GetCurrentText(), "mesh");
    localised.SetTextExplicit("on the mesh");
    EXPECT_EQ(mesh.text, "on the mesh");

    localised._meshText = eng::Ref<eng::RichLabel>();
    localised.SetTextExplicit("nowhere");
    // With both labels unlinked, reads give fixed fallbacks: an empty text and opaque black.
    EXPECT_EQ(localised.GetCurrentText(), "");
    EXPECT_EQ(localised.GetColour(), (eng::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    // The three are the SetTextExplicit calls; SetColour raises no update.
    EXPECT_EQ(updates, 3) << "raised also when no label took the text";
}

// The component accepts a null provider even with language detection on, and the raw key stays
// visible.
TEST_F(LocalisedTextTest, WithoutAProviderTheSceneTextStays) {
    text("GREETING", true, false);
    engine.tickFrames(1);
    EXPECT_EQ(label->text, "GREETING");
}

}  // namespace
