/*
 * Turns the three reward texts of a species into optional pairs after a read. One helper parses
 * them and absorbs the failures, so a bad text costs that reward alone and the species still
 * loads.
 */
#include "platform/Data/SpeciesItem.h"

#include "Groundwell/Core/CLog.h"
#include "platform/Data/RecordTables.h"
#include "platform/Utilities/StringUtils.h"

namespace VerrinGamePlatform::Data {

namespace {

// No pair comes back for an empty text, an empty item name or a parse that throws; only the throw
// is logged, with the field and species to find the row. The count is not checked, so a zero count
// still gives a pair.
std::optional<std::pair<std::string, int>> RewardPair(const std::string& text, const std::string& field,
                                                      const std::string& speciesID) {
    if (text.empty()) return std::nullopt;
    try {
        std::pair<std::string, int> pair = Utilities::StringUtils::ParseItemAmount(text);
        if (pair.first.empty()) return std::nullopt;
        return pair;
    } catch (const std::exception& e) {
        Quorrel::Groundwell::Log::CLog::LogError("[SpeciesItem] Bad " + field + " '" + text +
                                                 "' in species " + speciesID + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace

void SpeciesItem::OnAfterDeserialize() {
    // Each result is assigned even when it is none, so a second read leaves no old reward behind.
    PediaStartRewardItems = RewardPair(pediaStartReward, "pediaStartReward", id);
    PediaStageRewardItems = RewardPair(pediaStageReward, "pediaStageReward", id);
    PediaFinishRewardItems = RewardPair(pediaFinishReward, "pediaFinishReward", id);
}

}  // namespace VerrinGamePlatform::Data

// The one compiled copy of this record type's table and member tables (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::SpeciesItem>;
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::SpeciesItem>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::SpeciesItem>>();
