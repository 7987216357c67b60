#include "engine/Physics2D/Physics2D.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Physics2D/Shape2.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"

namespace eng {

namespace {
struct Shapes {
    std::vector<Ref<Shape2>> list;
    // The query's working list, kept so that a query allocates nothing once it has grown.
    std::vector<RayHit2D> found;
};
}  // namespace

SceneObject* RayHit2D::sceneObject() const {
    return collider ? &collider->sceneObject() : nullptr;
}

void Physics2D::add(Shape2& shape) {
    engine().state().get<Shapes>().list.emplace_back(&shape);
}

int Physics2D::rayHits2D(const Ray& ray, std::span<RayHit2D> out) {
    std::fill(out.begin(), out.end(), RayHit2D{});
    Shapes* shapes = engine().state().find<Shapes>();
    if (!shapes || out.empty() || ray.direction.z == 0.0f) return 0;
    auto& found = shapes->found;
    found.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < shapes->list.size(); ++i) {
        Shape2* shape = shapes->list[i].get();
        if (!shape) continue;  // freed: drops out of the list below
        shapes->list[kept++] = shapes->list[i];
        if (!shape->isActiveAndEnabled() || shape->isPendingDestroy() ||
            shape->sceneObject().isPendingDestroy())
            continue;
        const float distance = (shape->worldDepth() - ray.origin.z) / ray.direction.z;
        if (distance < 0.0f) continue;
        const Vector3 at = ray.getPoint(distance);
        if (!shape->containsPoint({at.x, at.y})) continue;
        // Into place by distance, after equal ones: the order stays that of the shapes' making.
        found.push_back({shape, {at.x, at.y}, distance});
        for (std::size_t j = found.size() - 1; j > 0 && found[j - 1].distance > found[j].distance; --j)
            std::swap(found[j - 1], found[j]);
    }
    shapes->list.resize(kept);
    const std::size_t count = std::min(found.size(), out.size());
    std::copy_n(found.begin(), count, out.begin());
    return static_cast<int>(count);
}

}  // namespace eng
