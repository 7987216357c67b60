// Reward ids of the bee-fly's downloaded reward table ("FB_n", "HC_n", flower ids, any item string), one a
// line, each paid as a pop pays it, the odd lines as flowers with a bounty of 2. Any bytes pay without a
// crash; an "FB" id pays what it reads and never less than nothing, hard currency never falls, and the
// show's label ends with the bounty.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzLines.h"
#include "fuzz/MiniEventInventory.h"
#include "game/Entities/BeeFlyEntity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    fuzz::MiniEventInventory player(fuzz::miniEventServices(engine).audio);
    player.UseSaveWallet();
    using Glissom::Entities::BeeFlyEntity;
    const auto ids = fuzz::lines(data, size, 32);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        const std::int64_t before = player.inventory.GetHC();
        const auto amount = BeeFlyEntity::FBRewardAmount(id);
        if (amount) FUZZ_CHECK(*amount >= 0);
        const int bounty = i % 2 == 1 ? 2 : 1;
        BeeFlyEntity::PayReward(player.inventory, id, i % 2 == 1, bounty);
        FUZZ_CHECK(player.inventory.GetHC() >= before);
        if (amount) FUZZ_CHECK(player.inventory.GetHC() == before + *amount);
        const std::string label = BeeFlyEntity::RewardLabel(id, "name", bounty);
        if (bounty > 1) FUZZ_CHECK(label.size() >= 3 && label.compare(label.size() - 3, 3, " x2") == 0);
    }
    return 0;
}
