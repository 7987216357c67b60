// The downloaded species table read as the game database reads it, each species' book rewards parsed
// after the read: a reward text that does not read is left out (logged), never fatal. A parsed reward
// names an item, and each level's reward is the one its claim pays.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Groundwell/Database/DatabaseTable.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/UI/Book/SectionSpecies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    using VerrinGamePlatform::Data::SpeciesItem;
    using VerrinGamePlatform::UI::SectionSpecies;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Quorrel::Groundwell::Data::DatabaseTable<SpeciesItem> table;
    if (!eng::json::fromJsonFieldOverwrite(text, table).ok()) return 0;
    for (const auto& species : table.GetAllItemsSynchronous(false)) {
        if (!species) continue;
        for (const auto* reward : {&species->PediaStartRewardItems, &species->PediaStageRewardItems,
                                   &species->PediaFinishRewardItems})
            if (reward->has_value()) FUZZ_CHECK(!(*reward)->first.empty());
        FUZZ_CHECK(SectionSpecies::RewardForClaimLevel(*species, 1) == species->PediaStartRewardItems);
        FUZZ_CHECK(SectionSpecies::RewardForClaimLevel(*species, 4) == species->PediaStageRewardItems);
        FUZZ_CHECK(SectionSpecies::RewardForClaimLevel(*species, 6) == species->PediaFinishRewardItems);
        FUZZ_CHECK(!SectionSpecies::RewardForClaimLevel(*species, 7).has_value());
    }
    return 0;
}
