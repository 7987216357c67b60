// A pollen flower's saved nectar record, one string a line, as the flower reads it at load: the first line
// names the home room. Any bytes run without a crash; the nectar read never exceeds what the strings can
// hold (a 50-clump each), is never negative, and laying it in a room without pollen slots and writing the
// record again gives back the same amount.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzLines.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/PollenManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    std::vector<std::string> lines = fuzz::lines(data, size, 256);
    const std::string room = lines.empty() ? std::string() : lines.front();
    if (!lines.empty()) lines.erase(lines.begin());

    using VerrinGamePlatform::Managers::PollenManager;
    PollenManager rules;
    const int nectar = rules.SimplifyPollenData(room, lines);
    FUZZ_CHECK(nectar >= 0);
    FUZZ_CHECK(nectar <= 50 * static_cast<int>(lines.size()));

    eng::SceneObject& holder = engine.createObject("flower");
    auto& flower = holder.addComponent<VerrinGamePlatform::Entities::GameEntity>();
    const auto map = rules.InitialisePollenInRoom(flower, room, nectar);
    std::vector<std::string> written;
    for (const auto& entry : map)
        written.push_back(PollenManager::NectarRecord(room, entry.place.slotID, entry.type));
    FUZZ_CHECK(rules.SimplifyPollenData(room, written) == nectar);
    FUZZ_CHECK(rules.TotalCurrentPollen() == nectar);
    holder.destroy();
    engine.tick(0.0f);
    return 0;
}
