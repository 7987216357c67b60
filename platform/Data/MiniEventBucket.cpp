/*
 * Holds the explicit instantiation of the member table for MiniEventBucket.
 */
#include "platform/Data/MiniEventBucket.h"

#include "engine/Json/Json.h"
#include "platform/Data/VerrinGameSaveData.h"

template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::MiniEventBucket>();
