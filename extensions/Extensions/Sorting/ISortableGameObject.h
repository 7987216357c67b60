#pragma once
// What GameObjectSorter orders: a sort key and the scene object whose sibling place it sets.
namespace eng {
class SceneObject;
}

namespace Quorrel::Extensions::Sorting {

class ISortableGameObject {
public:
    virtual ~ISortableGameObject() = default;
    virtual int SortOrder() const = 0;
    virtual eng::SceneObject& transform() const = 0;
};

}  // namespace Quorrel::Extensions::Sorting
