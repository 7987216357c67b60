// A reward node's saved gift list (one item string a line) read as the reward path and the milestone
// block read it: the egg is the first item naming "egg", its species the part after its first "_", the
// decoration the first item the item grammar calls a decoration. Nothing throws, and what is found is
// one of the saved items.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzLines.h"
#include "platform/Data/Reference.h"
#include "platform/UI/MiniEventRewardPathNode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    using VerrinGamePlatform::UI::MiniEventRewardPathNode;
    static const VerrinGamePlatform::Data::Reference reference;
    const std::vector<std::string> gifts = fuzz::lines(data, size, 32);
    const auto gift = MiniEventRewardPathNode::AnalyseGifts(gifts, &reference);
    const auto saved = [&gifts](const std::string& item) {
        return std::find(gifts.begin(), gifts.end(), item) != gifts.end();
    };
    if (gift.egg.empty()) {
        FUZZ_CHECK(gift.species.empty());
        FUZZ_CHECK(std::none_of(gifts.begin(), gifts.end(), [](const std::string& item) {
            return item.find("egg") != std::string::npos;
        }));
    } else {
        FUZZ_CHECK(saved(gift.egg));
        FUZZ_CHECK(gift.egg.find(gift.species) != std::string::npos);
    }
    if (!gift.decoration.empty()) FUZZ_CHECK(saved(gift.decoration));
    return 0;
}
