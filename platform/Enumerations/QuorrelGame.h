#pragma once
// The maker's family of games, as the platform code names it: the server client's one enumeration.
#include "platform-server/QuorrelGame.h"

namespace VerrinGamePlatform::Enumerations {

using QuorrelGame = Stagehold::QuorrelGame;

}  // namespace VerrinGamePlatform::Enumerations
