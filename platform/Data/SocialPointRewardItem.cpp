/*
 * Turns the reward text of a social level into an item and count pair after a read, and compiles
 * the table and JSON member-table templates for this record type.
 */
#include "platform/Data/SocialPointRewardItem.h"

#include "Groundwell/Core/CLog.h"
#include "platform/Data/RecordTables.h"
#include "platform/Utilities/StringUtils.h"

namespace VerrinGamePlatform::Data {

void SocialPointRewardItem::OnAfterDeserialize() {
    try {
        RewardItems = Utilities::StringUtils::ParseItemAmount(rewardItems);
    } catch (const std::exception& e) {
        // Both halves are assigned, so a record read a second time does not keep the pair made
        // from its earlier text.
        RewardItems = {"", 0};
        Quorrel::Groundwell::Log::CLog::LogError("[SocialPointRewardItem] Bad rewardItems '" + rewardItems +
                                                 "' in record " + id + ": " + e.what());
    }
}

}  // namespace VerrinGamePlatform::Data

// The one compiled copy of this record type's table and member tables (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::SocialPointRewardItem>;
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::SocialPointRewardItem>();
// The table is described to JSON as well as its rows, so it has a member table of its own beside
// the record's.
template const eng::json::detail::MemberTable& eng::json::detail::tableOf<
    Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::SocialPointRewardItem>>();
