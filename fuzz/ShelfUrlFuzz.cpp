// The games page's address from any inputs (base, host game, user id, language, claimed names, split at
// zero bytes): no crash; the address starts with the normalised base and its query holds no raw space,
// ampersand inside a value or byte outside printable ASCII.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "services/Shelf/ShelfUrlBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quorrel::Shelf::ShelfPage;
    using Quorrel::Shelf::ShelfUrlBuilder;
    fuzz::quietEngine();
    if (size < 2) return 0;
    std::vector<std::string> parts(1);
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    parts.resize(std::max<std::size_t>(parts.size(), 4));
    const std::vector<std::string> claimed(parts.begin() + 4, parts.end());
    const auto page = static_cast<ShelfPage>(data[0] % 6);
    const std::string url = ShelfUrlBuilder::Build(parts[0], page, parts[1], parts[2], parts[3],
                                                   data[1] % 2 ? &claimed : nullptr, data[1] % 4 >= 2);
    const std::string base = ShelfUrlBuilder::NormaliseBaseUrl(parts[0]);
    FUZZ_CHECK(url.compare(0, base.size(), base) == 0);
    const std::size_t query = url.find('?', base.size());
    FUZZ_CHECK(query != std::string::npos);
    for (std::size_t i = query + 1; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        FUZZ_CHECK(c > 0x20 && c < 0x7f);
    }
    std::size_t pairs = 1;
    for (std::size_t i = query + 1; i < url.size(); ++i) pairs += url[i] == '&';
    FUZZ_CHECK(pairs <= 6);
    (void)ShelfUrlBuilder::OriginOf(url);
    return 0;
}
