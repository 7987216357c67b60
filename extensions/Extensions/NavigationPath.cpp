/*
 * Copies the cells of nodes into plain points, hands them out through a cursor and prints them;
 * the nodes themselves are not kept, so changing one later does not alter the path.
 */
#include "extensions/Extensions/NavigationPath.h"

#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "extensions/Extensions/NavigationNode.h"

namespace Quorrel::Extensions {

NavigationPath::NavigationPath(const std::vector<std::shared_ptr<NavigationNode>>& path) {
    _path.reserve(path.size());
    for (const auto& node : path) {
        // Null nodes are skipped, so the path can be shorter than the list.
        if (node) _path.emplace_back(node->X(), node->Y());
    }
}

eng::Vector2Int NavigationPath::GetNextPoint() {
    // (0, 0) can also be a real point, so callers should ask HasNextPoint to detect the end.
    if (!HasNextPoint()) return {};
    return _path[static_cast<std::size_t>(_currentIndex++)];
}

std::string NavigationPath::ToString() const {
    std::string text = "FullPath: ";
    for (const eng::Vector2Int& point : _path) {
        // The engine's vector text form: two decimals, whatever the culture.
        text += eng::format(eng::Culture::invariant(), "({0:F2}, {1:F2}),", static_cast<float>(point.x),
                            static_cast<float>(point.y));
    }
    return text;
}

}  // namespace Quorrel::Extensions
