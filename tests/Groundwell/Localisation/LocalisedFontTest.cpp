/*
 * Drives a LocalisedFont against in-memory fonts, materials and a style sheet, and checks what it
 * swaps on the labels of its scene object. The fixture's constructor fills the lookup set and the
 * asset database; a test then picks the language with make, builds an object with one or two
 * labels, and hands it to font(), which links the labels and calls Init. The swap runs through
 * asynchronous loads, so results are read only after some engine ticks. The later tests vary that
 * order: tables that arrive after Init, and an object destroyed while its font is still loading.
 */
#include "Groundwell/Localisation/LocalisedFont.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Content/AssetDatabase.h"
#include "engine/Content/FontAsset.h"
#include "engine/Content/LegacyFont.h"
#include "engine/Content/StyleSheetAsset.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/RichLabelSubMesh.h"
#include "tests/Groundwell/Localisation/LocalisationFixture.h"

namespace {

using eng::SystemLanguage;
using Quorrel::Groundwell::Localisation::LocalisedFont;
using Set = Quorrel::Groundwell::Localisation::LocalisationConfiguration::LanguageLookupSet;

// Japanese replaces the body fonts and the outline material, and has its own style sheet.
class LocalisedFontTest : public test::LocalisationTest {
protected:
    LocalisedFontTest() {
        config.SupportedLanguages = {SystemLanguage::English, SystemLanguage::Japanese};
        // The rows are matched against different kinds of name: "Body" is the name of a font
        // asset, "Old Serif" the family name inside a legacy font, and "Body Outline" the name of
        // a material.
        config.LanguageLookupSets = {Set{SystemLanguage::Japanese,
                                         "Styles/Japanese",
                                         {{"Body", "Font_Gothic", true},
                                          {"Old Serif", "Font_OldGothic", true},
                                          {"Body Outline", "Material_GothicOutline", true}}}};
        auto& db = engine.content();
        db.addAsset("Font_Gothic", eng::AssetType::Font, R"({"familyNames": ["Gothic"], "advance": 30})");
        db.addAsset("Font_OldGothic", eng::AssetType::Font,
                    R"({"familyNames": ["Old Gothic"], "legacy": true})");
        db.addAsset("Material_GothicOutline", eng::AssetType::Material, "{}");
        // The style sheet is a resource file, not a database asset. Its loaded name is the last
        // part of the path, so "Styles/Japanese" gives "Japanese".
        content.write("resources/Styles/Japanese.json", R"({"styles": [{"name": "Title"}]})");
        packaged("Core_English", {{"A", "a"}});
        packaged("Core_Japanese", {{"A", "a"}});
    }

    // Labels must be on the object before this call, because they are linked here and a missing
    // one stays unlinked. With ready set, the core tables are loaded before the component exists,
    // so Init finds them there; without it the component has to wait.
    LocalisedFont& font(eng::SceneObject& object, bool ready = true) {
        if (ready) provider->LoadSystemStrings();
        auto& localised = object.addComponent<LocalisedFont>();
        if (auto* label = object.getComponent<eng::Label>()) localised._text = *label;
        if (auto* mesh = object.getComponent<eng::RichLabel>()) localised._meshText = *mesh;
        localised.Init(provider.get());
        return localised;
    }

    eng::RichLabel& meshLabel(eng::SceneObject& object) {
        auto& mesh = object.addComponent<eng::RichLabel>();
        mesh.setFont(std::make_shared<eng::FontAsset>("Body", eng::FontMetrics{}));
        return mesh;
    }
};

TEST_F(LocalisedFontTest, AMeshTextTakesTheLanguagesFontSheetMaterialAndSubMeshMaterialOnce) {
    make(SystemLanguage::Japanese);
    eng::SceneObject& object = engine.createObject("title");
    eng::RichLabel& mesh = meshLabel(object);
    mesh.sharedMaterial = "Body Outline";
    auto& subMesh = engine.createObject("sub").addComponent<eng::RichLabelSubMesh>();
    subMesh.sceneObject().setParent(&object);
    LocalisedFont& localised = font(object);
    // The flag is set after Init but before the first tick, which is early enough for the swap to
    // include the material.
    localised._includeMaterial = true;
    engine.tickFrames(5);

    ASSERT_TRUE(localised.LanguageSettingsProcessed());
    ASSERT_NE(mesh.font, nullptr);
    EXPECT_EQ(mesh.font->name(), "Font_Gothic");
    ASSERT_NE(mesh.styleSheet, nullptr);
    EXPECT_EQ(mesh.styleSheet->name(), "Japanese");
    EXPECT_EQ(mesh.sharedMaterial, "Material_GothicOutline");
    // The sub-mesh sits on a child object and does not get the outline material: it takes the new
    // font's own material, named after the font.
    EXPECT_EQ(subMesh.sharedMaterial, "Font_Gothic Material");

    // Done is final: a later update leaves a font set by hand.
    mesh.setFont(std::make_shared<eng::FontAsset>("Body", eng::FontMetrics{}));
    auto again = localised.UpdateLanguageAsync();
    engine.tickFrames(3);
    EXPECT_TRUE(again.isCompletedSuccessfully());
    EXPECT_EQ(mesh.font->name(), "Body");
}

// English has no lookup set, so nothing is replaced. LanguageSettingsProcessed still turns true:
// it means the swap has been settled, not that a font changed.
TEST_F(LocalisedFontTest, WithoutAReplacementTheFontStaysAndTheSwapIsDone) {
    make(SystemLanguage::English);
    eng::SceneObject& object = engine.createObject("title");
    eng::RichLabel& mesh = meshLabel(object);
    mesh.sharedMaterial = "Kept";
    LocalisedFont& localised = font(object);
    localised._includeMaterial = true;
    engine.tickFrames(5);
    EXPECT_TRUE(localised.LanguageSettingsProcessed());
    EXPECT_EQ(mesh.font->name(), "Body");
    EXPECT_EQ(mesh.sharedMaterial, "Kept");
}

TEST_F(LocalisedFontTest, ALegacyTextComesFirstAndTakesItsFamilysReplacement) {
    make(SystemLanguage::Japanese);
    eng::SceneObject& object = engine.createObject("legacy");
    auto& label = object.addComponent<eng::Label>();
    eng::FontMetrics oldSerif;
    // The lookup goes by this family name, not by the asset name "OldSerif", which has no row in
    // the set.
    oldSerif.familyNames = {"Old Serif"};
    oldSerif.legacy = true;
    label.font = std::make_shared<eng::LegacyFont>("OldSerif", oldSerif);
    eng::RichLabel& mesh = meshLabel(object);
    LocalisedFont& localised = font(object);
    engine.tickFrames(5);
    EXPECT_TRUE(localised.LanguageSettingsProcessed());
    EXPECT_EQ(label.font->firstFamilyName(), "Old Gothic");
    EXPECT_EQ(mesh.font->name(), "Body") << "only one of the two is swapped";
    EXPECT_EQ(mesh.styleSheet, nullptr);
}

TEST_F(LocalisedFontTest, MadeBeforeTheCoreTablesItSwapsOnlyWhenTheyAreReadyAndOnlyOnce) {
    make(SystemLanguage::Japanese);
    eng::SceneObject& object = engine.createObject("early");
    eng::RichLabel& mesh = meshLabel(object);
    LocalisedFont& localised = font(object, false);
    localised.DetectLanguageChanges = true;
    // Init runs a second time on the same provider, now with DetectLanguageChanges on.
    localised.Init(provider.get());
    engine.tickFrames(5);
    EXPECT_TRUE(localised.IsWaitingForLocalisation());
    EXPECT_FALSE(localised.LanguageSettingsProcessed());
    EXPECT_EQ(mesh.font->name(), "Body");

    provider->LoadSystemStrings();
    // Loading the tables ends the wait within the call itself, before any tick; the font follows
    // some frames later.
    EXPECT_FALSE(localised.IsWaitingForLocalisation());
    engine.tickFrames(5);
    EXPECT_TRUE(localised.LanguageSettingsProcessed());
    EXPECT_EQ(mesh.font->name(), "Font_Gothic");

    // "Body" has a replacement in the set, so putting it back makes a repeated swap visible.
    mesh.setFont(std::make_shared<eng::FontAsset>("Body", eng::FontMetrics{}));
    auto change = provider->UpdateCurrentLanguage(SystemLanguage::English, {});
    provider->OnCoreLocalisationReady();
    engine.tickFrames(5);
    EXPECT_EQ(mesh.font->name(), "Body") << "neither a second ready nor a language change swaps again";
}

// The order matters: the font load is held open, the object is destroyed and a tick passes, and
// only then does the load complete. Its continuation therefore runs with the component gone, and
// the last check shows that no load is left pending.
TEST_F(LocalisedFontTest, AComponentDestroyedDuringItsLoadIsNotTouched) {
    make(SystemLanguage::Japanese);
    engine.content().holdKey("Font_Gothic");
    eng::SceneObject& object = engine.createObject("short-lived");
    meshLabel(object);
    font(object);
    engine.tickFrames(2);
    object.destroy();
    engine.tickFrames(1);
    engine.content().completeHeld("Font_Gothic");
    engine.tickFrames(5);
    EXPECT_EQ(engine.content().pendingCount(), 0u);
}

}  // namespace
