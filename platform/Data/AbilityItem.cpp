#include "platform/Data/AbilityItem.h"

#include "platform/Data/RecordTables.h"

// The one compiled copy of this record type's table and member tables (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::AbilityItem>;
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::AbilityItem>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::AbilityItem>>();
