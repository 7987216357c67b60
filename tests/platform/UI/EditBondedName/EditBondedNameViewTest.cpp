// The bonded and remarkable editors opened through the interface root: the checks (lengths in UTF-16
// units, markup winning), Done handing on only a valid name, hiding always handing back one (the entry
// when valid, else the default), the suggestion drawn from the free listed names or from the whole list
// once all are taken, a renaming that loads nothing, and a first naming without a list suggesting
// nothing.
#include "platform/UI/EditBondedName/EditBondedNameView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Content/AssetDatabase.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextInput.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/UI/EditRemarkableName/EditRemarkableNameView.h"
#include "platform/UI/MenuSceneController.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/VideoChestFixture.h"

namespace {
namespace edit_bonded_name_view_test {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::UI::EditBondedNameView;
using VerrinGamePlatform::UI::EditRemarkableNameView;

constexpr double kFrame = 1.0 / 60.0;

// The names an editor hands back land in `handed`, and the tests read it to tell what Done and
// hiding did. Open() and Close() run the engine until the menus have settled, so a test can check
// the fields directly after either call.
class EditBondedNameViewTest : public test::VideoChestFixture {
protected:
    EditBondedNameViewTest() {
        // Each text shows as its key.
        for (const char* editor : {"BONDED", "REMARKABLE"}) {
            // Eight keys are made for each editor, such as "EDIT_BONDED_INVALID_LONG", and each is
            // its own text. An expected title can therefore be written as the key.
            const std::string e = editor;
            for (const std::string& key :
                 {"ENTER_" + e + "_NAME", "EDIT_" + e + "_INSTRUCTION",
                  "EDIT_" + e + "_CONGRATULATIONS_TITLE", "EDIT_" + e + "_CONGRATULATIONS_DESC",
                  "EDIT_" + e + "_INVALID", "EDIT_" + e + "_INVALID_SHORT", "EDIT_" + e + "_INVALID_LONG",
                  "EDIT_" + e + "_INVALID_SPECIAL"})
                texts.texts[key] = key;
        }
        game.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        game.bindInstance<VerrinGamePlatform::Managers::EntityManager>(entities);
        game.build();
        menus.SetSceneContainer(&game);
        VerrinGamePlatform::UI::MenuSceneController::RegisterMenuScenes();
    }
    // The container is a member here and dies before the base fixture does, so the menus must give
    // up their pointer to it first. The moths are destroyed and one more frame is run while it is
    // still set. A reference whose moth is already gone yields null and is passed over.
    ~EditBondedNameViewTest() override {
        for (const auto& made : butterflies)
            if (eng::SceneObject* object = made.get()) object->destroy();
        engine.tick(kFrame);
        menus.SetSceneContainer(nullptr);
    }

    // Must come before Open(), because the editor reads the list while it sets itself up.
    void List(const std::string& json) {
        engine.content().addTextAsset(*VerrinConstants::addresses().find("bondedNamesList"), json);
    }
    // The GUID counts the butterflies made so far, "m0", "m1" and so on, so it stays unique within
    // a test. An empty bondedName makes a butterfly that has no name yet and so takes none from
    // the list.
    void Butterfly(const std::string& bondedName) {
        auto& moth = engine.createObject("moth").addComponent<VerrinGamePlatform::Entities::GameEntity>();
        moth.data.entityType = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
        moth.data.GUID = "m" + std::to_string(butterflies.size());
        moth.data.bondedName = bondedName;
        entities.AddEntityToEntityList(moth);
        butterflies.emplace_back(moth.sceneObject());
    }
    // View and key have to match: with the wrong class the cast gives null and the wait runs out.
    // Any key other than "EDIT_BONDEDNAME" opens the remarkable editor. ADD_FAILURE does not stop
    // the test, so callers check the result for null before using it.
    template <class View = EditBondedNameView>
    View* Open(const std::string& current, const char* key = "EDIT_BONDEDNAME") {
        const auto take = [this](const std::string& name) { handed.push_back(name); };
        if (std::string(key) == "EDIT_BONDEDNAME")
            root.OpenEditBondedNameMenu(take, current);
        else
            root.OpenEditRemarkableNameMenu(take, current);
        View* shown = nullptr;
        // A showing menu is not enough: the suggestion is filled in during setup, and the layer
        // may still be changing. Reading the field earlier could find it without its name.
        engine.runUntil(
            [&] {
                Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
                if (!menus.IsMenuShowing(key, &view)) return false;
                shown = dynamic_cast<View*>(view);
                return shown != nullptr && !shown->SettingUp() && !root.ChangingLayer();
            },
            600, 60.0, kFrame);
        if (shown == nullptr) ADD_FAILURE() << key << " did not open:\n" << log.tail();
        return shown;
    }
    // Opening the bottom buttons hides the editor, which makes it hand back a name. The wait lets
    // that finish before a test looks at `handed` or opens the editor again.
    void Close(const char* key = "EDIT_BONDEDNAME") {
        root.OpenBottomButtons();
        engine.runUntil([&] { return !menus.IsMenuShowing(key) && !root.ChangingLayer(); }, 600);
    }
    // Replaces the whole entry without pressing Done. The remarkable editor's view is accepted
    // here as well.
    static void Type(EditBondedNameView& view, const std::string& name) { view._inputField->setText(name); }

    test::FakeLocalisationProvider texts;
    eng::Container game;
    std::vector<eng::Ref<eng::SceneObject>> butterflies;
    // Oldest first, from Done and from hiding alike.
    std::vector<std::string> handed;
};

TEST_F(EditBondedNameViewTest, DoneHandsOnOnlyAValidNameAndShowsTheReasonOtherwise) {
    EditBondedNameView* view = Open("Rex");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_congratulationsContainer->activeSelf());
    EXPECT_EQ(view->_inputField->text(), "Rex");
    struct Case {
        std::string name;
        const char* message;  // nullptr: handed on
    };
    // Lengths from 2 to 15 units pass: "A" is 1 and "ABCDEFGHIJKLMNOP" is 16, so both are refused.
    // "<b>" has 3 units, so only its markup can refuse it. The emoji would be too short if it were
    // counted as one character.
    const Case cases[] = {
        {"A", "EDIT_BONDED_INVALID_SHORT"},     {"Ab", nullptr},
        {"ABCDEFGHIJKLMNO", nullptr},           {"ABCDEFGHIJKLMNOP", "EDIT_BONDED_INVALID_LONG"},
        {"\xF0\x9F\xA6\x8B", nullptr},  // one emoji is two units and stays
        {"<b>", "EDIT_BONDED_INVALID_SPECIAL"}, {"", "EDIT_BONDED_INVALID_SHORT"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type(*view, c.name);
        view->OnDoneButtonPressed();
        if (c.message == nullptr) expected.push_back(c.name);
        // The whole list is compared after each case, so a refused name that was handed on would
        // show at once.
        EXPECT_EQ(handed, expected);
        EXPECT_EQ(view->_titleText->text, c.message != nullptr ? c.message : "EDIT_BONDED_INSTRUCTION");
        // Just over the time a message stays up, so the instruction is back before the next case
        // begins.
        engine.tickSeconds(5.1, kFrame);
        EXPECT_EQ(view->_titleText->text, "EDIT_BONDED_INSTRUCTION");
    }
    // Still open after Done; hiding with an invalid entry hands back the current name.
    EXPECT_TRUE(menus.IsMenuShowing("EDIT_BONDEDNAME"));
    // The last case left the field empty, which is too short, so the name given to Open() comes
    // back instead.
    Close();
    EXPECT_EQ(handed.back(), "Rex");
    // Three cases were valid, and hiding adds exactly one more, four in total.
    EXPECT_EQ(handed.size(), expected.size() + 1);
}

TEST_F(EditBondedNameViewTest, AFirstNamingSuggestsAFreeNameOrAnyOnceAllAreTakenAndHidingHandsItBack) {
    // Amber and Clover are taken and the unnamed butterfly takes nothing. Basil is the only free
    // name, which makes the drawn suggestion predictable.
    List(R"(["Amber", "Basil", "Clover"])");
    Butterfly("Amber");
    Butterfly("Clover");
    Butterfly("");
    EditBondedNameView* view = Open("");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_congratulationsContainer->activeSelf());
    EXPECT_EQ(view->_congratulationsTitle->text, "EDIT_BONDED_CONGRATULATIONS_TITLE");
    EXPECT_EQ(view->GetFreeBondedNames(), (std::vector<std::string>{"Basil"}));
    EXPECT_EQ(view->_inputField->text(), "Basil");
    // The empty entry is invalid, so closing falls back on the suggestion. Done was not pressed,
    // so `handed` holds that one name.
    Type(*view, "");
    Close();
    EXPECT_EQ(handed, (std::vector<std::string>{"Basil"}));

    // Now all three listed names are taken and the suggestion may be any of them, so the test
    // checks membership and not a fixed name.
    Butterfly("Basil");
    view = Open("");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetFreeBondedNames().empty());
    const std::vector<std::string> all = {"Amber", "Basil", "Clover"};
    EXPECT_NE(std::find(all.begin(), all.end(), view->_defaultBondedName), all.end());
    EXPECT_EQ(view->_inputField->text(), view->_defaultBondedName);
    // A valid entry wins over the suggestion and need not be on the list.
    Type(*view, "Dahlia");
    Close();
    EXPECT_EQ(handed.back(), "Dahlia");
}

TEST_F(EditBondedNameViewTest, AFirstNamingWithoutAUsableListSuggestsNothing) {
    // In turn: no list, an empty one, an object in place of an array, an array with a number in
    // it, and JSON that breaks off. The case without a list has to stay first, because the later
    // ones leave theirs in the content database.
    for (const char* list : {"", "[]", R"({"names": ["Amber"]})", R"(["Amber", 4])", "[\"Am"}) {
        SCOPED_TRACE(list);
        if (*list != '\0') List(list);
        EditBondedNameView* view = Open("");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_inputField->text(), "");
        EXPECT_EQ(view->_defaultBondedName, "");
        EXPECT_TRUE(view->GetFreeBondedNames().empty());
        Close();
        EXPECT_EQ(handed.back(), "");
        // Without this, the "" from one turn would satisfy the check of the next even if nothing
        // were handed back.
        handed.clear();
    }
}

TEST_F(EditBondedNameViewTest, ARenamingLoadsNoListAndTheRemarkableEditorShowsItsOwnTexts) {
    // A list is available, so the missing value below shows that it was not loaded, not that there
    // was none to load.
    List(R"(["Amber"])");
    auto* view = Open<EditRemarkableNameView>("Star", "EDIT_REMARKABLENAME");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_defaultBondedNames.has_value());
    EXPECT_EQ(view->_placeholderText->text, "ENTER_REMARKABLE_NAME");
    EXPECT_EQ(view->_titleText->text, "EDIT_REMARKABLE_INSTRUCTION");
    // Six units, well within the length limits, so the markup alone is the reason for the refusal.
    Type(*view, "<i>Sol");
    view->OnDoneButtonPressed();
    EXPECT_EQ(view->_titleText->text, "EDIT_REMARKABLE_INVALID_SPECIAL");
    Close("EDIT_REMARKABLENAME");
    EXPECT_EQ(handed, (std::vector<std::string>{"Star"}));
}

}  // namespace edit_bonded_name_view_test
}  // namespace
