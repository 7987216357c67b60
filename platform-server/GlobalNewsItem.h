#pragma once
// One entry of the maker's cross-game news.
#include <cstdint>
#include <string>

namespace Stagehold {

class GlobalNewsItem {
public:
    std::int32_t id = 0;
    std::string title;
    std::string body;
    std::string date_text;
    std::string image_url;
    std::string link;
};

}  // namespace Stagehold
