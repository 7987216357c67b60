/*
 * Turns a buff's multiplier text into a list of name and coefficient pairs after the record is
 * read, and holds the explicit instantiations of the record's tables.
 */
#include "platform/Data/BuffItem.h"

#include <optional>
#include "Groundwell/Core/CLog.h"
#include "engine/Text/NumberParsing.h"
#include "engine/Text/Strings.h"
#include "platform/Data/RecordTables.h"

namespace VerrinGamePlatform::Data {

void BuffItem::OnAfterDeserialize() {
    // Cleared before the empty check, so reading a record again neither doubles the list nor
    // leaves old entries when the text is now empty.
    Multipliers.clear();
    if (multipliers.empty()) return;
    for (const std::string& item : eng::split(multipliers, ",")) {
        // Splits at the first colon: "speed:1.5" gives the name "speed" and 1.5. An item without a
        // colon leaves the coefficient unset, so the push below is reached only with a real colon
        // position.
        const auto colon = item.find(':');
        std::optional<float> coefficient;
        if (colon != std::string::npos)
            coefficient = eng::tryParseFloat(eng::trim(std::string_view(item).substr(colon + 1)),
                                             eng::NumberStyles::Any);
        if (!coefficient) {
            Quorrel::Groundwell::Log::CLog::LogError(
                "Incorrect format when trying to parse buff data's coefficient. Item: " + item);
            return;
        }
        Multipliers.push_back({eng::trim(std::string_view(item).substr(0, colon)), *coefficient});
    }
}

}  // namespace VerrinGamePlatform::Data

// The one compiled copy of this record type's table and member tables (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::BuffItem>;
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::BuffItem>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::BuffItem>>();
