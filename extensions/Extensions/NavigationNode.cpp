/*
 * Builds grid nodes and works out their integer distance estimates, in which a straight step
 * counts 10. HeuristicBetween is static, so a search can score a cell without creating a node;
 * CalcHeuristic stores its result and adds Cost, which must therefore be set first.
 */
#include "extensions/Extensions/NavigationNode.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/Text/Format.h"

namespace Quorrel::Extensions {

NavigationNode::NavigationNode(int x, int y)
    : GridPosition(x, y), WorldPosition(static_cast<float>(x), static_cast<float>(y)) {}

NavigationNode::NavigationNode(const GridPosition& gridPosition)
    : NavigationNode(gridPosition.X(), gridPosition.Y()) {}

int NavigationNode::HeuristicBetween(int x, int y, const GridPosition& dest, HeuristicMethod method) {
    // Widened before subtracting, because two int coordinates can lie further apart than an int
    // can hold.
    const std::int64_t dx = std::llabs(std::int64_t{x} - dest.X());
    const std::int64_t dy = std::llabs(std::int64_t{y} - dest.Y());
    std::int64_t h = 0;
    switch (method) {
        case HeuristicMethod::Manhattan:
            h = (dx + dy) * 10;
            break;
        case HeuristicMethod::Diagonal:
            // Diagonal steps cover the shorter axis and straight ones the rest: 3 by 5 cells gives
            // 14 * 3 + 10 * 2 = 62.
            h = 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
            break;
        default:
            throw std::logic_error("Heuristic method not implemented");
    }
    return static_cast<int>(static_cast<std::uint32_t>(h));
}

void NavigationNode::CalcHeuristic(const GridPosition& dest, HeuristicMethod method) {
    Heuristic = HeuristicBetween(X(), Y(), dest, method);
    Score = static_cast<int>(static_cast<std::uint32_t>(std::int64_t{Heuristic} + Cost));
}

std::string NavigationNode::ToString() const {
    return eng::format("({0},{1}) S={2}, H={3}, C={4}", X(), Y(), Score, Heuristic, Cost);
}

}  // namespace Quorrel::Extensions
