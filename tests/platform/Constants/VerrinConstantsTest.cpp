// The platform constants: stored type names, table order where readers walk a table, the shop's
// pack-id classification and the values computed at start.
#include "platform/Constants/VerrinConstants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Enumerations::ShopViewItemTypes;

// The TYPE_ key is what code looks up and the value is what is stored, and the two often differ:
// TYPE_POLLEN holds "nectarEntity". Tidying a value would break the match with names already
// stored.
TEST(VerrinConstantsTest, StoredTypeNamesKeepTheirIrregularSpellings) {
    const auto& types = VerrinConstants::entityTypes();
    EXPECT_EQ(types.at("TYPE_POLLENFLOWER"), "hdFlower");
    EXPECT_EQ(types.at("TYPE_INCUBATOR"), "summonSpot");
    EXPECT_EQ(types.at("TYPE_LAUNCHPAD"), "LaunchPad");
    EXPECT_EQ(types.at("TYPE_SHARE_NEWS"), "news");
    EXPECT_EQ(types.at("TYPE_SCOREEXPANSION"), "scorelabel");
    EXPECT_EQ(types.at("TYPE_POLLEN"), "nectarEntity");
    // An unknown key throws instead of giving an empty name, so a mistyped key cannot pass
    // unnoticed.
    EXPECT_THROW(types.at("TYPE_UNKNOWN"), std::out_of_range);
    EXPECT_EQ(VerrinConstants::trackedEntityTypes().size(), 12u);
    // Asked with the stored name, not with the key TYPE_INCUBATOR.
    EXPECT_TRUE(VerrinConstants::IsEntityTypeTracked("summonSpot"));
    EXPECT_FALSE(VerrinConstants::IsEntityTypeTracked("glowbug"));
}

// The check works on resolved names: "glowbug" is storable, yet its key "TYPE_GLOWBUG" is not.
TEST(VerrinConstantsTest, StorableTypesAreResolvedKeys) {
    EXPECT_TRUE(VerrinConstants::IsEntityTypeStorable("glowbug"));
    EXPECT_TRUE(VerrinConstants::IsEntityTypeStorable("bumbleBee"));
    EXPECT_FALSE(VerrinConstants::IsEntityTypeStorable("gift"));
    EXPECT_FALSE(VerrinConstants::IsEntityTypeStorable("TYPE_GLOWBUG"));
}

// The first matching row decides, so the order of the rows is part of the result. Moving Basic
// ahead of BeetleBank would turn O_BASIC_005 into Basic.
TEST(VerrinConstantsTest, PackIdsClassifyInRowOrder) {
    struct Case {
        const char* pack;
        ShopViewItemTypes type;
    };
    const Case cases[] = {
        {"O_BASIC_005", ShopViewItemTypes::BeetleBank},  // also matches Basic, which comes later
        {"o_basic_005", ShopViewItemTypes::BeetleBank},
        {"O_BASIC_003", ShopViewItemTypes::Basic},
        {"O_BASIC_009", ShopViewItemTypes::Decor},
        {"O_BASIC_010", ShopViewItemTypes::Decor},
        {"O_245", ShopViewItemTypes::Decor},
        {"o_bee_bumble", ShopViewItemTypes::BumbleBee},  // the first seven ignore letter case
        {"O_VALUEPACK_001", ShopViewItemTypes::ValuePack},
        {"o_valuepack_001", ShopViewItemTypes::Unknown},  // the others do not
        {"coinsMenuLarge", ShopViewItemTypes::HC2SC},     // no end anchor
        {"O_HC3", ShopViewItemTypes::HardCoin},
        {"O_HC12", ShopViewItemTypes::Unknown},  // exactly one digit
        {"O_HCCHAR_02", ShopViewItemTypes::GlowBug},
        {"O_BEE_CARPENTER_01", ShopViewItemTypes::CarpenterBee},
        {"O_LTO_004", ShopViewItemTypes::LimitedTimeOffer},
        {"O_SPECIAL_007", ShopViewItemTypes::SpecialPack},
        {"snail", ShopViewItemTypes::Snail},
        {"", ShopViewItemTypes::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(VerrinConstants::ShopViewItemNameToType(c.pack), c.type) << c.pack;
    // The shipped configuration is also expected to hold 19 formats, so a row added here calls for
    // one there.
    EXPECT_EQ(VerrinConstants::VIEW_TYPE_REGEX().size(), 19u);
}

// The hand-made lookup answers as the compiled patterns do: every pattern's names, their case variants,
// near misses one character off, and names of other characters.
TEST(VerrinConstantsTest, PackIdsClassifyByHandAsByThePatterns) {
    // Seeds for the variants built below. Neighbours on both sides of a range are included, such
    // as O_243 and O_246. "snail\n" is there because an end anchor may accept a final line break
    // in some pattern dialects, and the escaped bytes lie outside ASCII, where matching digits or
    // letter case is easiest to get wrong by hand.
    std::vector<std::string> names = {"O_BASIC_005",
                                      "coinsMenu",
                                      "coinsMenuX",
                                      "snail",
                                      "extraPopulation",
                                      "firstHCPurchaseHeading!",
                                      "dailyDealHeading",
                                      "O_BEE_BUMBLE",
                                      "O_VALUEPACK_123",
                                      "O_MINIEVENT_000",
                                      "O_EVENT_999",
                                      "O_LIMITED_001",
                                      "O_HC7",
                                      "O_DAILYDEAL_042",
                                      "O_BASIC_001",
                                      "O_BASIC_008",
                                      "O_BASIC_009",
                                      "O_BASIC_010",
                                      "O_243",
                                      "O_246",
                                      "O_HCCHAR_01",
                                      "O_BEE_CARPENTER_02",
                                      "O_LTO_555",
                                      "O_SPECIAL_003",
                                      "snail\n",
                                      "O_HC\xd9\xa3",
                                      "\xc5\xbfnail",
                                      "O_BASIC_00\xef\xbc\x91",
                                      "",
                                      "O_"};
    // Taken before the loop because the loop appends to the same vector; testing against the live
    // size would make it feed on its own variants without end.
    const std::size_t base = names.size();
    for (std::size_t i = 0; i < base; ++i) {
        // A copy, not a reference: the push_backs below may move the vector's storage and would
        // leave a reference dangling.
        const std::string name = names[i];
        std::string lower = name, upper = name;
        // The cast to unsigned char matters for the non-ASCII names, since tolower and toupper are
        // undefined for negative values other than EOF.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        names.push_back(lower);
        names.push_back(upper);
        // One character too many: "O_HC7" becomes "O_HC70", which an exact one-digit rule must
        // refuse.
        names.push_back(name + "0");
        // An empty name has no last character: size() - 1 would wrap around and back() would be
        // undefined.
        if (!name.empty()) {
            names.push_back(name.substr(0, name.size() - 1));
            names.push_back(name.substr(1));
            // Swaps only the last character, giving digits, a letter, an underscore and a space.
            // O_BASIC_005 becomes O_BASIC_000 and O_BASIC_009, which can fall into another row or
            // into none.
            for (const char other : {'0', '9', 'a', '_', ' '}) {
                std::string changed = name;
                changed.back() = other;
                names.push_back(changed);
            }
        }
    }
    // No expected type is written down; the two lookups only have to agree. A change to a pattern
    // therefore needs the same change in the hand-made lookup.
    for (const std::string& name : names)
        EXPECT_EQ(VerrinConstants::ShopViewItemNameToType(name),
                  VerrinConstants::ShopViewItemNameToTypeByPatterns(name))
            << name;
}

// The reverse lookup goes from scene name to key and answers an unknown name with an empty string,
// unlike the type table's at(), which throws.
TEST(VerrinConstantsTest, MenuReverseLookupAndAbsentKeys) {
    EXPECT_EQ(VerrinConstants::GetMenuKeyFromName("MenuShop"), "SHOP");
    EXPECT_EQ(VerrinConstants::GetMenuKeyFromName("MenuNowhere"), "");
    EXPECT_FALSE(VerrinConstants::menus().ContainsKey("PURCHASE_THANKYOU"));
    // Every menu key an opener passes has a scene, the eight later ones under names of our own.
    for (const char* key : {"MENU_BUFF", "EDIT_BONDEDNAME", "EDIT_REMARKABLENAME", "VISITING_ENTITY", "VIDEO_CHEST",
                            "MINIEVENT_BONUS_CHEST", "AD_TOKEN_DIALOG", "BASIC_MILESTONE"})
        EXPECT_TRUE(VerrinConstants::menus().ContainsKey(key)) << key;
    EXPECT_EQ(VerrinConstants::GetMenuKeyFromName("MenuBuff"), "MENU_BUFF");
    EXPECT_EQ(VerrinConstants::GetMenuKeyFromName("BasicMilestone"), "BASIC_MILESTONE");
    // A fixed count, so adding or removing a menu has to be matched here.
    EXPECT_EQ(VerrinConstants::menus().size(), 37u);
}

// The group is found from the avatar's name, as "Glissom_07" leads to "Glissom_displayBackground";
// an avatar of no known group gives an empty string.
TEST(VerrinConstantsTest, AvatarGroupsFindTheirBackground) {
    EXPECT_EQ(VerrinConstants::GetAvatarBackground("Glissom_07"), "Glissom_displayBackground");
    EXPECT_EQ(VerrinConstants::GetAvatarBackground("wyrmfell_03"), "wyrmfell_displayBackground");
    EXPECT_EQ(VerrinConstants::GetAvatarBackground("Corvane_07"), "");
    // Pins which group comes first for code that walks the table.
    EXPECT_EQ(VerrinConstants::Avatars().begin()->first, "Glissom_displayBackground");
}

TEST(VerrinConstantsTest, ComputedValues) {
    EXPECT_FLOAT_EQ(VerrinConstants::roomRadius(), 10.04191f);
    EXPECT_FALSE(VerrinConstants::ShowCalendarZodiac);
    EXPECT_EQ(VerrinConstants::ShopPriceTagFormatString(),
              "<space=0.03em><voffset=0.27em><size=60%>$1</size></voffset>");
    EXPECT_EQ(VerrinConstants::SkuFor("O_BASIC_001"), "com.pellumbra.glissom.o_basic_001");
    // The pack id is lower-cased on its way into the SKU, so both spellings name one product.
    EXPECT_EQ(VerrinConstants::SkuFor("o_basic_001"), VerrinConstants::SkuFor("O_BASIC_001"));
    // Two keys share one address, so a change to either must be made to both.
    EXPECT_EQ(VerrinConstants::addresses().at("flowerSymbols"),
              VerrinConstants::addresses().at("setSymbols"));
}

// GoogleTest builds a new fixture object for each test, which is what lets the two tests below see
// separate engines.
class VerrinConstantsRunTimeTest : public test::EngineTest {};

TEST_F(VerrinConstantsRunTimeTest, RunTimeValuesStartFreshInEachEngine) {
    EXPECT_EQ(VerrinConstants::freeEggHurries(), 0);
    // The accessors return references, so assigning to the call changes the stored value, and the
    // later reads see it.
    VerrinConstants::freeEggHurries() = 1;
    VerrinConstants::DisableAllHudElements() = true;
    EXPECT_EQ(VerrinConstants::freeEggHurries(), 1);
    EXPECT_TRUE(VerrinConstants::DisableAllHudElements());
}

// Run after the test above, which leaves 1 and true behind, this shows that the values do not
// outlive their engine. Run alone it only checks the defaults.
TEST_F(VerrinConstantsRunTimeTest, ANewEngineHasTheDefaultsAgain) {
    EXPECT_EQ(VerrinConstants::freeEggHurries(), 0);
    EXPECT_FALSE(VerrinConstants::DisableAllHudElements());
}

}  // namespace
