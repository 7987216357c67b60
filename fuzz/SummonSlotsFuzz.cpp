// Flower ids from a save's incubator slots, one a line, read as the summon manager restores them over a
// database without tables. Any bytes read without a crash; a flower that reads keeps the saved id.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/SummonManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    static VerrinGamePlatform::Data::Reference* reference = [] {
        auto* made = new VerrinGamePlatform::Data::Reference();
        made->ManualStart();
        return made;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    for (std::size_t start = 0; start <= text.size() && lines < 16; ++lines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string id = text.substr(start, end - start);
        start = end + 1;
        const auto flower = VerrinGamePlatform::Managers::SummonManager::ReadSavedFlower(*reference, id);
        if (!flower) continue;
        FUZZ_CHECK(flower->flowerID == id);
    }
    return 0;
}
