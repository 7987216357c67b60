// The shipped content speaks English wherever the game shows a text, and dresses every creature: each
// text key its tables name, and each key the game's code asks for, has its English text; each species has
// its skin on the life cycle's skeletons, and each rarity its egg skin. The book's sets chapter has a set
// of every set type to show, one of them taller than a page, and each of their species is dressed for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"
#include "game/Entities/CaterpillarEntity.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PupaEntity.h"
#include "game/Entities/SpeciesSkins.h"
#include "platform-server/IAPErrorLocaliser.h"
#include "platform/Data/ItemStringGrammar.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/UI/Book/SectionSets.h"
#include "platform/UI/Book/SetsLayout.h"
#include "tests/support/EngineTest.h"

namespace {
namespace shipped_content_test {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads the packaged JSON tables from the content directory and holds them against the code that
// uses them. Tables go from ReadJson through Records to Collect, which pulls out the strings at a
// field's path, and Missing names those that EnglishKeys did not find in the English tables. The
// skin and book tests build real entity templates and the real book section inside a test engine,
// then look up the tables' ids in what was built. Nothing is cached between tests. Most checks
// record a failure and go on; ASSERT stands where going on would dereference null or loop over
// nothing.
const fs::path Content = GLISSOM_CONTENT_DIR;

// With exceptions switched off in the parser, a malformed file gives a discarded value instead of
// throwing here. A file that cannot be opened fails the expectation with its path and then also
// parses to a discarded value; indexing that value by key throws, so the test that asked for the
// table still fails.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    return json::parse(in, nullptr, false);
}

// Every English text, from the packaged tables and the game's own.
std::set<std::string> EnglishKeys() {
    // Three tables are merged into one set, so a key may live in any of them, and a key found in
    // two of them counts once.
    std::set<std::string> keys;
    for (const char* table :
         {"resources/Localisation/Core_English.json", "resources/Localisation/GameCore_English.json",
          "Localisation/Glissom_English.json"}) {
        // The document needs a name of its own: looping straight over ReadJson(...)["_dict"] would
        // iterate inside a temporary that may already be destroyed.
        const json document = ReadJson(Content / table);
        for (const json& entry : document["_dict"]) keys.insert(entry["K"].get<std::string>());
    }
    return keys;
}

// The records of a table in content/Database.
json Records(const std::string& table) {
    // The list is copied out before the parsed document goes away, so callers own what they loop
    // over. A document without "_items" gives null here, which iterates as an empty list rather
    // than failing.
    return ReadJson(Content / "Database" / (table + ".json"))["_items"];
}

// The texts at a path through a record: "name", or "Quips[].text" through each element of a list.
void Collect(const json& value, const std::string& path, std::vector<std::string>& out) {
    // Recursion takes one path segment at a time, and the text is read where the path runs out.
    // For "Quips[].text" the first call has head "Quips" and rest "text"; each element is then
    // searched for "text" with an empty rest, and the call after that adds the string. Empty
    // strings and values that are not strings are left out, so a record may leave a text blank.
    if (path.empty()) {
        if (value.is_string() && !value.get<std::string>().empty()) out.push_back(value.get<std::string>());
        return;
    }
    const std::size_t dot = path.find('.');
    // Without a dot the position is npos, and substr then takes the whole path as the head.
    std::string head = path.substr(0, dot);
    // The npos case has to be handled apart: npos + 1 wraps round to 0, so substr would return the
    // whole path again and the recursion would never reach its empty end.
    const std::string rest = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    // The length test asks for at least one character of field name before the brackets.
    const bool each = head.size() > 2 && head.ends_with("[]");
    if (each) head.resize(head.size() - 2);
    // An absent field ends the search quietly, because not every record needs every field. The
    // test also guards the lookups below, since indexing a const object by a key it lacks is
    // undefined behaviour. A value that is not an object contains nothing and stops here too.
    if (!value.contains(head)) return;
    if (!each) return Collect(value[head], rest, out);
    for (const json& element : value[head]) Collect(element, rest, out);
}

// Gives the absent keys as one string, so comparing it with "" prints them all in a single
// failure. With english holding A and keys A, B, C the result is " B C". A key listed twice is
// reported twice.
std::string Missing(const std::set<std::string>& english, const std::vector<std::string>& keys) {
    std::string missing;
    for (const std::string& key : keys)
        if (!english.contains(key)) missing += " " + key;
    return missing;
}

// Works through a list of table and path pairs, then through keys that have to be put together
// from a record's values. A new text field in a table is covered only once it has a row here.
TEST(ShippedContentTest, EveryTextKeyTheTablesNameHasItsEnglishText) {
    struct Field {
        const char* table;
        const char* path;
    };
    // One table may take several rows, one for each field. A path is written in the form Collect
    // reads, with "[]" after the name of a list.
    const Field fields[] = {
        {"SpeciesData", "name"},
        {"SpeciesData", "id"},  // the game shows a species under its id
        {"SetData", "setName"},
        {"SetData", "setID"},  // and a set under its id
        {"SummoningData", "flowerName"},
        {"AbilityData", "id"},
        {"BuffData", "name"},
        {"BuffData", "desc"},
        {"CreatureDetailData", "name"},
        {"CreatureDetailData", "desc"},
        {"CreatureDetailData", "flavor"},
        {"CreatureDetailData", "unlock"},
        {"DecorData", "title"},
        {"DecorData", "desc"},
        {"FlowerData", "displayName"},
        {"NectarFlowerData", "displayName"},
        {"GoalData", "name"},
        {"GoalData", "desc"},
        {"LunarPhaseData", "DisplayLocKey"},
        {"ZodiacPhaseData", "DisplayLocKey"},
        {"MissionData", "title"},
        {"MissionData", "startDesc"},
        {"MissionData", "endDesc"},
        {"MissionExtraData", "Quips[].text"},
        {"MissionExtraData", "GenericYes[].text"},
        {"MissionExtraData", "GenericNo[].text"},
        {"MissionExtraData", "GenericInProgress[].text"},
        {"MissionExtraData", "GenericFailText[].text"},
        {"MissionExtraData", "ByeText[].text"},
        {"MissionExtraData", "ContextYes[].text"},
        {"ShopPackData", "title"},
        {"ShopPackData", "desc"},
        {"ShopPackData", "ribbonText"},
        {"MiniEventCharacterData", "name"},
        {"MiniEventCharacterData", "desc"},
        {"MiniEventCharacterNarrativeData", "quipText"},
    };
    const std::set<std::string> english = EnglishKeys();
    for (const Field& field : fields) {
        // Failures below show only keys, so the trace adds the table and the path they came from.
        SCOPED_TRACE(std::string(field.table) + " " + field.path);
        std::vector<std::string> keys;
        for (const json& record : Records(field.table)) Collect(record, field.path, keys);
        // Collect passes over absent fields in silence, so a row whose field no longer exists
        // would compare an empty list and succeed. This expectation turns that into a failure; one
        // record with a text is enough to satisfy it.
        EXPECT_FALSE(keys.empty()) << "the field names nothing: a renamed field?";
        EXPECT_EQ(Missing(english, keys), "");
    }
    // What an ability does is told under its id and "_DESC"; a custom item's name is a text key where it
    // ends in "_NAME" (the frog foods' names are their skins).
    std::vector<std::string> derived;
    // An ability with the id FOO needs FOO_DESC here, while FOO itself was checked by the
    // AbilityData row above.
    for (const json& ability : Records("AbilityData"))
        derived.push_back(ability["id"].get<std::string>() + "_DESC");
    // Here the names are filtered by their ending before they count as keys, which is why this
    // path has no row in the field list.
    for (const json& record : Records("MiscDictionariesData")) {
        std::vector<std::string> names;
        Collect(record, "customItemValues[].name", names);
        for (const std::string& name : names)
            if (name.ends_with("_NAME")) derived.push_back(name);
    }
    EXPECT_EQ(Missing(english, derived), "");
}

// A goal's reward is handed to the inventory as it stands, so it must be an item string the grammar knows
// (an "item:amount" pair is not: it would pay nothing).
TEST(ShippedContentTest, EveryGoalRewardIsAnItemTheGrammarKnows) {
    // One grammar serves all the goals; being const, it can only be asked.
    const VerrinGamePlatform::Data::ItemStringGrammar grammar;
    std::vector<std::string> groups;
    for (const json& goal : Records("GoalData")) {
        // The reward is read directly and not through Collect, so nothing is skipped: an empty
        // string goes to the grammar like any other, and a reward that is not a string throws and
        // fails the test.
        const std::string reward = goal["reward"].get<std::string>();
        EXPECT_NE(grammar.GetCategoryForItem(reward, groups),
                  VerrinGamePlatform::Enumerations::SheetItemCategories::Unknown)
            << goal["id"].get<std::string>() << ": " << reward;
    }
}

// These keys are literals in the code, so no table can supply them and the list is kept by hand. A
// key the code newly asks for has to be added here to be checked.
TEST(ShippedContentTest, EveryTextKeyTheCodeAsksForHasItsEnglishText) {
    struct Area {
        const char* where;
        std::vector<std::string> keys;
    };
    // The grouping only serves the failure message. Keys are compared letter by letter, case
    // included, so "Set", "WispBurst" and "FLOWER_UPGRAGED" must stand here exactly as the code
    // and the tables spell them; respelling one means changing it in all those places together.
    const Area areas[] = {
        {"start-up and login",
         {"FOUNDATION_READY",
          "GAME_NAME",
          "LOADING",
          "GDPR_CONSENT_TEXT",
          "READ_PRIVACY_POLICY",
          "ACCEPT_PRIVACY_POLICY",
          "BETA_WARNING",
          "BUILD",
          "ERROR_TEXT_1",
          "ERROR_TEXT_16",
          "ERROR_TEXT_31",
          "ERROR_TEXT_54",
          "LINK_ACCOUNT",
          "REGISTER_ACCOUNT",
          "REGISTER_INSTEAD",
          "ENTER_PASSWORD",
          "QUORREL_LOGIN_EXISTING_DESC",
          "QUORREL_LOGIN_INVALID_EMAIL_DESC",
          "QUORREL_LOGIN_INVALID_EMAIL_OR_PASSWORD",
          "QUORREL_LOGIN_WAIT",
          "QUORREL_REGISTER_DESC",
          "DATA_WIPE_RECOVERY_DESC",
          "LOADING_TEXT_1",
          "LOADING_TEXT_11"}},
        {"the book's species page and its summoning panel",
         {"FIG", "SCIENTIFIC_NAME", "FACT", "SPECIES_UNLOCK_INFO_NORMAL", "SPECIES_UNLOCK_INFO_MINI_EVENT",
          "SPECIES_UNLOCK_INFO_SOCIAL", "SPECIES_UNLOCK_INFO_FROG", "SPECIES_UNLOCK_INFO_BEEFLY",
          "SPECIES_UNLOCK_INFO_LUNAR", "SPECIES_UNLOCK_INFO_ZODIAC", "SPECIES_UNKNOW_INFORMATION", "BUTTERFLY_PERK",
          "EVENT_ALTERNATE_FORM", "PLACE", "FUSE_PLACE", "TOPUP_DIALOGUE_TEXT"}},
        {"the garden's greeting and new species",
         {"GARDEN_WELCOME", "NEW_SPECIES", "NEW_SPECIES_FOUND", "UNKNOWN_SPECIES", "UNDISCOVERED"}},
        {"the incubator and the attraction flowers",
         {"INCUBATOR_TITLE", "INCUBATOR_READY", "INCUBATOR_MAX_POP", "MAXIMUM_POP_REACHED",
          "ABILITY_ERROR_44", "Set", "CHANCE", "CORE_ENTITY"}},
        {"the status panels",
         {"MAX_LEVEL", "STORAGE_LEVEL", "FUSE_TO_LEVEL", "FEED_TO_LEVEL", "REMARKABLE", "BONDING_AVAILABLE",
          "CAN_FUSE", "ABILITY_ERROR_11", "STORAGE_POLLEN", "MOVE", "INFO", "HARVEST_ALL", "TIME_LABEL",
          "MINUTES"}},
        {"currencies and items",
         {"SC_1_STRING", "SC_PLURAL", "HC_1_STRING", "HC_PLURAL", "HC_STRING", "SC_STRING",
          "RECYCLE_CURRENCY_PLURAL", "BASIC_SEEDPACK", "SUPER_SEEDPACK", "seedPackA_PLURAL",
          "seedPackB_PLURAL", "DAYS_OF_GLOWBUG", "WispBurst"}},
        {"abilities and decorations",
         {"ABILITY_USE_ON_TARGET_CONFIRMATION", "ABILITY_MAKE_READY", "SHOP_ABILITY_FULL_DESC",
          "DECORATION_SET", "DECORATION_MISSION_SET", "DECOR_MENU_UNLOCK_TEXT", "UNLOCKS_AT_SCORE"}},
        {"the calendar",
         {"CALENDAR_NEW_MOON", "CALENDAR_CRESCENT_MOON", "CALENDAR_HALF_MOON", "CALENDAR_GIBBOUS_MOON",
          "CALENDAR_MOON_FULL_MOON", "DAY", "DAYS", "LAST_DAY", "LEAVING"}},
        {"slide-down notices",
         {"LEVEL_UP",
          "EARNS_EVERY",
          "GOAL_COMPLETE",
          "CONGRATULATIONS",
          "GIFT_FOR_SCORE",
          "NEW_SET_UNLOCK",
          "NEW_SET_UNLOCK_DESC",
          "REMARKABLE_DISCOVERED",
          "REMARKABLE_DISCOVERED_DESC",
          "REMARKABLE_UNLOCKED",
          "REMARKABLE_UNLOCKED_DESC",
          "STORAGE_UNLOCKED",
          "STORAGE_UNLOCKED_DESC",
          "BEE_FLY_UNLOCKED",
          "BEE_FLY_UNLOCKED_DESC",
          "BLOOM",
          "FLOWER_UPGRAGED",
          "TUT_CAN_YOU",
          "TUT_YOU_GOT_IT",
          "NEARLY_FINISHED"}},
        {"dialogs",
         {"SHOP_CANTAFFORD_TEXT",
          "SHOP_CANAFFORD_TEXT",
          "STORAGE_BUYMORE",
          "STORAGE_MULTISELECT",
          "STORAGE_SELL_FOR",
          "STORAGE_MULTISELECT_CONFIRMATION",
          "DIALOG_APPRECIATE",
          "LAY_SPECIAL",
          "BEETLE_BANK_DESC",
          "BACK_TO_SAFETY",
          "ERASE_DATA",
          "ERASE_DATA_WARNING",
          "ERASE_DATA_ALL_GAMES",
          "ERASE_DATA_FINAL_CONFIRMATION",
          "ERASE_DATA_SUCCESS",
          "CCPA_TITLE",
          "CCPA_BODY",
          "CCPA_ALLOW",
          "CCPA_DENY",
          "REVIEW_TITLE",
          "REVIEW_DESC",
          "REVIEW_YES",
          "REVIEW_NO",
          "ENTER_EMAIL",
          "ERROR_TEXT_27",
          "ERROR_TITLE_24",
          "RESTARTGAME",
          "SERVER_ERROR_TEXT_25",
          "MISSION_SET_AS",
          "POST_MIGRATION_MESSAGE",
          "MIGRATION_DECOR_CONVERSION_TEXT"}},
    };
    const std::set<std::string> english = EnglishKeys();
    for (const Area& area : areas) {
        SCOPED_TRACE(area.where);
        EXPECT_EQ(Missing(english, area.keys), "");
    }
    // Every purchase failure the store can report is shown by its key.
    const auto& purchaseKeys = Stagehold::IAPErrorLocaliser::ERROR_LOCALISATION_MAP();
    // The keys are copied into a vector of strings because that is what Missing takes. They come
    // from the localiser itself, so a failure key added there is checked without a change here.
    EXPECT_EQ(Missing(english, std::vector<std::string>(purchaseKeys.begin(), purchaseKeys.end())), "");
}

// Adds to the engine fixture a way to look inside an entity's template. GoogleTest makes a fresh
// fixture for each test, so objects built by one test are not there for the next.
class ShippedSkinsTest : public test::EngineTest {
protected:
    // The skeleton an entity's template builds.
    const eng::SkeletonData* SkeletonOf(const VerrinGamePlatform::Installers::ObjectTemplate& made) {
        // The template is built on a new scene object under its own name, and the skeleton is then
        // looked for in the tree below, as it need not sit on the root.
        eng::SceneObject& root = engine.createObject(made.name);
        made.build(root);
        const eng::Skeleton* skeleton = root.getComponentInChildren<eng::Skeleton>(true);
        // Null stands both for a template without a skeleton and for a skeleton without data, so
        // callers must check before using the result. The pointer is borrowed, not owned.
        return skeleton != nullptr ? skeleton->data() : nullptr;
    }
};

// Each life stage is built once, and the whole species table is then looked up in its skeleton.
TEST_F(ShippedSkinsTest, EverySpeciesHasItsSkinAndEveryRarityItsEgg) {
    using namespace Glissom::Entities;
    struct Stage {
        const char* name;
        VerrinGamePlatform::Installers::ObjectTemplate made;
        const char* field;  // the species' field that names the skin
    };
    // Only the egg goes by rarity; the other three stages look up the species' own id. Species
    // that share a rarity therefore share an egg skin, and the same name is simply looked up again
    // for each of them.
    const Stage stages[] = {{"egg", EggEntity::Template(), "rarity"},
                            {"caterpillar", CaterpillarEntity::Template(), "id"},
                            {"pupa", PupaEntity::Template(), "id"},
                            {"butterfly", MothEntity::Template(), "id"}};
    const json species = Records("SpeciesData");
    // With no species the loops below would check nothing and the test would pass.
    ASSERT_FALSE(species.empty());
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        const eng::SkeletonData* skeleton = SkeletonOf(stage.made);
        ASSERT_NE(skeleton, nullptr);
        for (const json& record : species) {
            const std::string skin = record[stage.field].get<std::string>();
            const eng::Skin* found = skeleton->findSkin(skin);
            // This has to stop the test, since the next check dereferences the skin. The first
            // missing skin therefore hides any later ones, in this stage and in those after it.
            ASSERT_NE(found, nullptr) << "no skin '" << skin << "'";
            // A skin that shows nothing of its own would leave the species looking like the default.
            EXPECT_FALSE(found->attachments().empty()) << skin;
        }
    }
}

// The sets chapter lays the shipped sets out as the book's own section does (its authored settings and
// page), with the species pictures' packaged sizes: every set type the chapter shows has a set there with
// species, one set is spread over pages, and every species of a set has its texts, its picture in the
// set's atlas, its picture size and its skin.
TEST_F(ShippedSkinsTest, TheSetsChapterShowsEverySetTypeOneSpreadOverPagesWithEachSpeciesDressed) {
    using VerrinGamePlatform::Data::SetDetailsItem;
    using VerrinGamePlatform::Data::SpeciesItem;
    using VerrinGamePlatform::Enumerations::SetType;
    using VerrinGamePlatform::UI::SetsLayout;

    const std::set<std::string> english = EnglishKeys();
    // The sizes are keyed by the picture's full asset path: the folder prefix below, then the
    // set's id, a slash, the species' id and ".png".
    const json sizes = ReadJson(Content / "resources" / "spriteSizes.json");
    const std::vector<std::string>& skins = Glissom::Entities::SpeciesSkins::Names();
    const std::string picturesFolder = "Assets/Glissom/Sprites/GlissompediaSets/";

    // Each set is paired with its species, the form in which the layout takes them.
    std::vector<std::pair<SetsLayout::SetPtr, SetsLayout::SpeciesList>> shown;
    for (const json& row : Records("SetData")) {
        auto set = std::make_shared<SetDetailsItem>();
        // Only the fields copied here are filled in and the rest keep their defaults. If the
        // layout comes to depend on another field, it must be copied here as well.
        set->setID = row["setID"].get<std::string>();
        set->setType = row["setType"].get<int>();
        set->displayOrder = row["displayOrder"].get<int>();
        set->canAccess = row["canAccess"].get<int>();
        // A set's access is a number and only exactly 1 opens it, whereas a species' access below
        // is a boolean. The skip comes before the atlas is read, so a closed set needs no picture
        // file.
        if (set->canAccess != 1) continue;
        SCOPED_TRACE(set->setID);
        std::set<std::string> atlas;
        const json pictures = ReadJson(Content / "Sprites" / "GlissompediaSets" / (set->setID + ".json"));
        for (const json& sprite : pictures["sprites"]) atlas.insert(sprite["name"].get<std::string>());
        SetsLayout::SpeciesList species;
        for (const json& record : Records("SpeciesData")) {
            // A species belongs to the set whose id stands in its region. A closed species is
            // skipped before any check, so it may lack texts, picture and skin.
            if (record["region"] != set->setID || !record["canAccess"].get<bool>()) continue;
            auto one = std::make_shared<SpeciesItem>();
            one->id = record["id"].get<std::string>();
            one->region = set->setID;
            one->displayOrder = record["displayOrder"].get<int>();
            one->size = record["size"].get<std::string>();
            one->canAccess = true;
            EXPECT_EQ(Missing(english, {one->id, record["name"].get<std::string>()}), "") << one->id;
            EXPECT_TRUE(atlas.contains(one->id)) << one->id << " has no picture in its set's atlas";
            EXPECT_TRUE(sizes.contains(picturesFolder + set->setID + "/" + one->id + ".png")) << one->id;
            EXPECT_NE(std::find(skins.begin(), skins.end(), one->id), skins.end())
                << one->id << " has no skin";
            species.push_back(std::move(one));
        }
        EXPECT_FALSE(species.empty()) << "a set without species is left out of the book";
        // Ordering is by displayOrder alone: species numbered 3, 1, 2 in the table are laid out as
        // 1, 2, 3. The sort is not stable, so species with equal numbers have no fixed order among
        // themselves.
        std::sort(species.begin(), species.end(),
                  [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; });
        // Both are moved away, so neither may be used after this line in the loop.
        shown.emplace_back(std::move(set), std::move(species));
    }
    // The stable sort keeps sets with an equal displayOrder in the order of the table, which keeps
    // the pages the same from run to run.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return a.first->displayOrder < b.first->displayOrder;
    });

    // The section as the book authors it.
    eng::SceneObject& object = engine.createObject("Sets");
    // The template has to be built first, as it is what puts the section and its layout object on
    // the scene object.
    VerrinGamePlatform::UI::SectionSets::BuildTemplate(object);
    auto* section = object.getComponent<VerrinGamePlatform::UI::SectionSets>();
    ASSERT_NE(section, nullptr);
    ASSERT_NE(section->VerticalLayout.get(), nullptr);
    SetsLayout layout;
    // Settings and page size are taken from the built section and not written out here, so a
    // change to the authored page changes what this test measures.
    layout.settings = section->LayoutSettings();
    layout.LayoutWidth = section->VerticalLayout->sizeDelta().x;
    layout.PageHeight = section->VerticalLayout->sizeDelta().y;
    // The sizes and the folder are captured by reference; both are declared before the layout and
    // so outlive it. Item1 becomes the width and Item2 the height.
    layout.pictureSize = [&sizes, &picturesFolder](const SpeciesItem& species) {
        const std::string path = picturesFolder + species.region + "/" + species.id + ".png";
        // A picture without a size counts as zero by zero. It was already reported in the species
        // loop, and indexing the const table by an absent path would be undefined.
        if (!sizes.contains(path)) return eng::Vector2{0.0f, 0.0f};
        return eng::Vector2{sizes[path]["Item1"].get<float>(), sizes[path]["Item2"].get<float>()};
    };
    // Settings, page measures and the picture callback are all in place before the rebuild, and
    // the page lookup is asked for after it. The filter passed there accepts every set.
    layout.Rebuild(shown);
    const int lastPage = layout.GeneratePageLookup(nullptr, 0.0f, [](const SetDetailsItem&) { return true; });
    EXPECT_GT(lastPage, 2);

    std::set<int> typesOnPages;
    std::set<std::string> spread;
    // A set spread over three pages is met three times here, but the std::set keeps its id once,
    // so the count below is of sets and not of pages. For a spread page the first set listed is
    // taken as the one that spreads.
    for (const auto& [page, info] : layout.PageLookup()) {
        for (const auto& set : info.Sets) typesOnPages.insert(set->setType);
        if (info.TotalPagesInSet >= 2) spread.insert(info.Sets.front()->setID);
    }
    // Every whole number from the first type to the last is asked for, both ends included. A type
    // added after MINI_EVENT_REWARD is not covered until the upper bound moves.
    for (int type = static_cast<int>(SetType::NORMAL); type <= static_cast<int>(SetType::MINI_EVENT_REWARD);
         ++type)
        EXPECT_TRUE(typesOnPages.contains(type)) << "no set of type " << type << " on the sets' pages";
    // Exactly one is expected: a second set growing past a page fails here just as having none
    // does.
    EXPECT_EQ(spread.size(), 1u) << "one set spreads over pages";
}

}  // namespace shipped_content_test
}  // namespace
