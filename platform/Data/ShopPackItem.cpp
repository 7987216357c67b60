/*
 * Turns a pack's raw content texts into typed pairs after a read, and instantiates the pack's
 * table and member tables.
 */
#include "platform/Data/ShopPackItem.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Text/NumberParsing.h"
#include "engine/Text/Strings.h"
#include "platform/Data/RecordTables.h"

namespace VerrinGamePlatform::Data {

void ShopPackItem::OnAfterDeserialize() {
    // Starting from empty keeps a second read from appending to the first result.
    Contents.clear();
    Contents.reserve(contents.size());
    for (const std::string& entry : contents) {
        ShopPackContent content;
        const std::vector<std::string> pieces = eng::split(entry, ":");
        // " gem : 5 " becomes ("gem", 5). "gem" splits into one piece and "a:b:3" into three, so
        // both skip the parsing and leave no log line.
        if (pieces.size() == 2) {
            if (auto count = eng::tryParseInt(eng::trim(pieces[1]))) {
                content = {eng::trim(pieces[0]), *count};
            } else {
                Quorrel::Groundwell::Log::CLog::LogError("[ShopPackItem] Bad count in '" + entry +
                                                         "' of pack " + id);
            }
        }
        // Runs for bad entries too, so Contents[i] always belongs to contents[i].
        Contents.push_back(std::move(content));
    }
}

}  // namespace VerrinGamePlatform::Data

// The one compiled copy of this record type's table and member tables (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ShopPackItem>;
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ShopPackItem>();
template const eng::json::detail::MemberTable& eng::json::detail::tableOf<
    Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ShopPackItem>>();
