#include "platform/Data/DecorationItem.h"

#include "platform/Data/RecordTables.h"

// The one compiled copy of this record type's table and member tables (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::DecorationItem>;
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::DecorationItem>();
template const eng::json::detail::MemberTable& eng::json::detail::tableOf<
    Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::DecorationItem>>();
