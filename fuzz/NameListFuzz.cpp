// The packaged name lists ("profanityList", "bondedNamesList") as the editors read them: any bytes read
// without a crash, as the array's strings in order when the text is a JSON array of strings, and as an
// empty list otherwise; reading the same text twice gives the same list.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Value.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/UI/NameListReader.h"

using VerrinGamePlatform::UI::NameListReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> names = NameListReader::Read(text, "bondedNamesList");
    FUZZ_CHECK(NameListReader::Read(text, "bondedNamesList") == names);
    const std::optional<eng::json::Value> tree = eng::json::Value::parse(text);
    bool strings = tree && tree->isArray();
    for (std::size_t i = 0; strings && i < tree->size(); ++i) strings = (*tree)[i].isString();
    if (!strings) {
        FUZZ_CHECK(names.empty());
        return 0;
    }
    FUZZ_CHECK(names.size() == tree->size());
    for (std::size_t i = 0; i < names.size(); ++i) FUZZ_CHECK(names[i] == *(*tree)[i].asString());
    return 0;
}
