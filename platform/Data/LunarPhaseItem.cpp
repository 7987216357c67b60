/*
 * Turns the textual id of a loaded moon phase into its enum value, and holds the explicit
 * instantiations for the record and its table.
 */
#include "platform/Data/LunarPhaseItem.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Text/NumberParsing.h"
#include "platform/Data/RecordTables.h"

namespace VerrinGamePlatform::Data {

void LunarPhaseItem::OnAfterDeserialize() {
    if (auto number = eng::tryParseInt(id)) {
        // Ids count from 1 and the enum values from 0, so "1" becomes 0 and "8" becomes 7.
        lunarPhaseID = static_cast<Enumerations::LunarPhaseID>(*number - 1);
    } else {
        // Written explicitly so that a record read again does not keep its earlier phase.
        lunarPhaseID = static_cast<Enumerations::LunarPhaseID>(-1);
        Quorrel::Groundwell::Log::CLog::LogError("[LunarPhaseItem] Bad id '" + id + "'");
    }
}

}  // namespace VerrinGamePlatform::Data

// The one compiled copy of this record type's table and member tables (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::LunarPhaseItem>;
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::LunarPhaseItem>();
template const eng::json::detail::MemberTable& eng::json::detail::tableOf<
    Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::LunarPhaseItem>>();
