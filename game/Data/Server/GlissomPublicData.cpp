/*
 * Zeroes the player's progress counters for a fresh state and logs the save version after a load,
 * changing no loaded value.
 */
#include "game/Data/Server/GlissomPublicData.h"

#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"

namespace Glissom::Data::Server {

void GlissomPublicData::GenerateDefaultState() {
    eng::logInfo("[GlissomPublicData] Generating default state");
    lastGameStartTime = 0;
    socialLevel = 0;
    xpThisSocialLevel = 0;
    rank = 0;
    // GetLevel returns this value, so the reset also puts the level back to 0.
    score = 0;
}

void GlissomPublicData::OnAfterDeserialize() {
    eng::logInfo(eng::format("Post deserialise Glissom Public data, SaveVersion:{0}", saveVersion));
}

}  // namespace Glissom::Data::Server
