/*
 * Derives the enum value of a zodiac row from its text id once the row has been read, and compiles
 * the tables for this record type.
 */
#include "platform/Data/ZodiacPhaseItem.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Text/NumberParsing.h"
#include "platform/Data/RecordTables.h"

namespace VerrinGamePlatform::Data {

void ZodiacPhaseItem::OnAfterDeserialize() {
    if (auto number = eng::tryParseInt(id)) {
        // Ids count from 1 and the enum from 0: id "1" gives 0 and id "12" gives 11.
        zodiacPhaseID = static_cast<Enumerations::ZodiacPhaseID>(*number - 1);
    } else {
        // Set explicitly so that an object read a second time does not keep the value of its
        // earlier id.
        zodiacPhaseID = Enumerations::ZodiacPhaseID::Nil;
        Quorrel::Groundwell::Log::CLog::LogError("[ZodiacPhaseItem] Bad id '" + id + "'");
    }
}

}  // namespace VerrinGamePlatform::Data

// The one compiled copy of this record type's table and member tables (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ZodiacPhaseItem>;
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ZodiacPhaseItem>();
template const eng::json::detail::MemberTable& eng::json::detail::tableOf<
    Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ZodiacPhaseItem>>();
