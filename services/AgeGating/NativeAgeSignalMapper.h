#pragma once
// The bridge's answer to a snapshot: enumeration texts by member name in any letter case, an unknown or
// missing text giving its fallback; checked now. The token is not copied.
#include "services/AgeGating/AgeSignalSnapshot.h"

namespace Quorrel::AgeGating {

class NativeAgeSignalDto;

class NativeAgeSignalMapper {
public:
    static AgeSignalSnapshotPtr Map(const NativeAgeSignalDto& dto, AgeGatePlatform fallbackPlatform);
};

}  // namespace Quorrel::AgeGating
