#include "platform/Data/NectarFlowerItem.h"

#include "Groundwell/Database/DatabaseTable.h"

// The one compiled copy of this record type's table (see platform/Data/RecordTables.h).
template class Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::NectarFlowerItem>;
