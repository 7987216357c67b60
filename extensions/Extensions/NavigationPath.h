#pragma once
// A walkable list of integer grid points with a cursor: HasNextPoint / GetNextPoint hand the points out
// in order. A plain value owned by its holder; main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/Maths/Vector2Int.h"

namespace Quorrel::Extensions {

class NavigationNode;

class NavigationPath {
public:
    // The nodes' cells, in the order given.
    explicit NavigationPath(const std::vector<std::shared_ptr<NavigationNode>>& path);
    // Takes the points as they are.
    explicit NavigationPath(std::vector<eng::Vector2Int> path) : _path(std::move(path)) {}

    int Length() const { return static_cast<int>(_path.size()); }
    bool HasNextPoint() const { return _currentIndex < Length(); }
    // The point under the cursor, moving it on; past the end (0, 0) and the cursor stays.
    eng::Vector2Int GetNextPoint();
    // The last point; a path without points gives (0, 0).
    eng::Vector2Int PeekDestination() const { return _path.empty() ? eng::Vector2Int{} : _path.back(); }
    void AppendPoint(eng::Vector2Int point) { _path.push_back(point); }
    // Inserts at the front without moving the cursor.
    void PrependPoint(eng::Vector2Int point) { _path.insert(_path.begin(), point); }
    // Removes the last point, if any.
    void StripLastPoint() {
        if (!_path.empty()) _path.pop_back();
    }
    // Development lines between the points; nothing draws in the headless engine.
    void Draw() const {}
    // "FullPath: " and "(x.xx, y.yy)," per point.
    std::string ToString() const;

    const std::vector<eng::Vector2Int>& Points() const { return _path; }

private:
    std::vector<eng::Vector2Int> _path;
    int _currentIndex = 0;
};

}  // namespace Quorrel::Extensions
