/*
 * Checks what a text field accepts, what it shows, and the order in which it tells its listeners.
 * The fixture writes the changed, submit and end signals into one shared trail, each with a
 * prefix, so a test can compare the order across signals as well as the texts.
 */
#include "engine/UI/TextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

class TextInputTest : public test::EngineTest {
protected:
    // Members are initialised in the order they are declared, so the field comes first, then the
    // trail, then the connections whose handlers write to it. The base class is built before them
    // and provides the engine.
    eng::TextInput& input = engine.createObject("field").addComponent<eng::TextInput>();
    std::vector<std::string> trail;
    eng::Connection changed =
        input.onValueChanged.connect([this](const std::string& t) { trail.push_back("changed " + t); });
    eng::Connection ended =
        input.onEndEdit.connect([this](const std::string& t) { trail.push_back("end " + t); });
    eng::Connection submitted =
        input.onSubmit.connect([this](const std::string& t) { trail.push_back("submit " + t); });
};

TEST_F(TextInputTest, TypingNeedsFocusAndTheLimitCountsUtf16Units) {
    EXPECT_FALSE(input.typeText("a"));
    input.focus();
    input.setCharacterLimit(3);
    EXPECT_TRUE(input.typeText("ab"));
    EXPECT_FALSE(input.typeText("\xF0\x9F\xA6\x8B"));  // a butterfly is two units: it does not fit
    EXPECT_EQ(input.text(), "ab");
    EXPECT_TRUE(input.typeText("c"));
    EXPECT_FALSE(input.typeText("d"));
    // Submitting raises submit before end and also takes the focus away. The refused inputs leave
    // no entry in the trail.
    input.submit();
    EXPECT_FALSE(input.isFocused());
    EXPECT_EQ(trail, (std::vector<std::string>{"changed ab", "changed abc", "submit abc", "end abc"}));
}

TEST_F(TextInputTest, APasswordShowsOnlyStarsAndSettingWithoutNotifyRaisesNothing) {
    input.contentType = eng::TextInput::ContentType::Password;
    // The literal is split because a hex escape takes in as many hex digits as follow it, and the
    // c of the second half is one. The text is six characters in seven bytes, so six stars show
    // that characters are counted and not bytes.
    input.setTextWithoutNotify(
        "s\xC3\xA9"
        "cret");
    EXPECT_EQ(input.displayText(), "******");
    EXPECT_TRUE(trail.empty());
    input.setText(
        "s\xC3\xA9"
        "cret");
    EXPECT_TRUE(trail.empty());  // unchanged
    // A field that is not interactable ignores the request for focus, and without focus typing is
    // refused too.
    input.interactable = false;
    input.focus();
    EXPECT_FALSE(input.isFocused());
}

}  // namespace
