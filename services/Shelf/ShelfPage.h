#pragma once
// The pages of the games page, and the screen's orientation as the games page lays out for it.
#include <cstdint>

namespace Quorrel::Shelf {

enum class ShelfPage : std::int32_t { None = 0, Home = 1, News = 2, Subscribe = 3, About = 4 };

enum class ShelfOrientation : std::int32_t { Portrait = 0, Landscape = 1 };

}  // namespace Quorrel::Shelf
