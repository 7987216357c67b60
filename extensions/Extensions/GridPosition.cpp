/*
 * Does cell arithmetic in 64 bits, where sums and differences of two int coordinates cannot
 * overflow; moves and deltas are then narrowed by wrap, while the distance stays wide until it
 * becomes a float.
 */
#include "extensions/Extensions/GridPosition.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <typeinfo>

#include "engine/Text/Format.h"

namespace Quorrel::Extensions {

namespace {
// Keeps the low 32 bits, so 2147483647 + 1 gives -2147483648.
int wrap(std::int64_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value));
}
}  // namespace

GridPosition GridPosition::AddDelta(int x, int y) const {
    return GridPosition(wrap(std::int64_t{_x} + x), wrap(std::int64_t{_y} + y));
}

void GridPosition::GetDeltaXY(const GridPosition& target, int& outDX, int& outDY) const {
    outDX = wrap(std::int64_t{target._x} - _x);
    outDY = wrap(std::int64_t{target._y} - _y);
}

float GridPosition::GetDeltaDist(const GridPosition& dest) const {
    const std::int64_t a = std::llabs(std::int64_t{_x} - dest._x);
    const std::int64_t b = std::llabs(std::int64_t{_y} - dest._y);
    // The shorter axis counts the diagonal steps: offsets 3 and 5 give 3 * Sqrt2 + 2, about 6.24.
    return Sqrt2 * static_cast<float>(std::min(a, b)) + static_cast<float>(std::llabs(a - b));
}

bool GridPosition::Equals(const GridPosition* obj) const {
    if (!obj || typeid(*obj) != typeid(*this)) return false;
    return obj->_x == _x && obj->_y == _y;
}

std::string GridPosition::ToString() const {
    return eng::format("({0},{1})", _x, _y);
}

}  // namespace Quorrel::Extensions
