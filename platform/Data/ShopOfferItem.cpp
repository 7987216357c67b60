#include "platform/Data/ShopOfferItem.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Text/Strings.h"
#include "platform/Data/RecordTables.h"

namespace VerrinGamePlatform::Data {

void ShopOfferItem::OnAfterDeserialize() {
    Packs.clear();
    Packs.reserve(packs.size());
    for (const std::string& pack : packs) Packs.push_back(eng::trim(pack));
}

}  // namespace VerrinGamePlatform::Data

// The one compiled copy of this record type's table and member tables (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ShopOfferItem>;
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ShopOfferItem>();
template const eng::json::detail::MemberTable& eng::json::detail::tableOf<
    Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ShopOfferItem>>();
