/*
 * Finds graphics under a point by walking the canvas's object tree depth first, numbering objects
 * as it goes so that later ones count as on top. raycast runs one walk and sorts its own hits;
 * findAll lists the casters, registered once on creation, for code that casts across scenes. A
 * disabled caster is still listed and simply adds nothing when cast.
 */
#include "engine/UI/EventSystem/GraphicRaycaster.h"

#include <algorithm>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"

namespace eng {

namespace {

// One graphic per object, tried in the order image, rich label, label; an image that is disabled
// or not a target does not hide a label beside it.
Component* graphicOf(const SceneObject& object) {
    if (Image* image = object.getComponent<Image>(); image && image->enabled() && image->raycastTarget)
        return image;
    if (RichLabel* label = object.getComponent<RichLabel>();
        label && label->enabled() && label->raycastTarget)
        return label;
    if (Label* label = object.getComponent<Label>(); label && label->enabled() && label->raycastTarget)
        return label;
    return nullptr;
}

// The screen rectangle a hit must fall in: an image's padding, given in its rectangle's units, shrinks
// (or, negative, grows) it on each side.
Rect hitRect(const UiRect& rect, const Component* graphic) {
    Rect area = ScreenRects::screenRectOf(rect);
    const auto* image = dynamic_cast<const Image*>(graphic);
    if (image == nullptr || image->raycastPadding == Vector4{}) return area;
    const Vector2 size = rect.size();
    // Padding is scaled from rectangle units to pixels: a rectangle 100 wide shown 200 pixels wide
    // gives sx 2, so a pad.x of 10 and a pad.z of 5 move x by 20 and leave a width of 170. A zero
    // size falls back to 1 to avoid dividing by zero.
    const float sx = size.x != 0.0f ? area.width / size.x : 1.0f;
    const float sy = size.y != 0.0f ? area.height / size.y : 1.0f;
    const Vector4 pad = image->raycastPadding;
    area.x += pad.x * sx;
    area.y += pad.y * sy;
    area.width -= (pad.x + pad.z) * sx;
    area.height -= (pad.y + pad.w) * sy;
    return area;
}

bool letsRaysThrough(const SceneObject& object) {
    for (Group* group : object.getComponents<Group>())
        if (group->enabled() && !group->blocksRaycasts) return true;
    return false;
}

// The draw counter and output are shared by the whole recursion, while the sorting order is passed
// by value, so a nested canvas's order reaches only its own subtree.
struct Walk {
    Vector2 point;
    const GraphicRaycaster* module;
    std::vector<RaycastResult>& out;
    int drawOrder = 0;

    void visit(const SceneObject& object, int sortingOrder) {
        // Returning here skips the children as well.
        if (!object.activeInHierarchy() || object.isPendingDestroy() || letsRaysThrough(object)) return;
        if (const Canvas* canvas = object.getComponent<Canvas>(); canvas && canvas->enabled()) {
            if (canvas->overrideSorting || canvas->isRootCanvas()) sortingOrder = canvas->sortingOrder;
        }
        // Taken even by objects without a graphic: a root gets 0, its first child 1, that child's
        // child 2 and the root's second child 3.
        const int order = drawOrder++;
        if (Component* graphic = graphicOf(object)) {
            if (const UiRect* rect = object.getComponent<UiRect>();
                rect && ScreenRects::contains(hitRect(*rect, graphic), point.x, point.y)) {
                RaycastResult hit;
                hit.gameObject = Ref<SceneObject>(const_cast<SceneObject*>(&object));
                hit.graphic = Ref<Component>(graphic);
                hit.module = Ref<GraphicRaycaster>(const_cast<GraphicRaycaster*>(module));
                hit.sortingOrder = sortingOrder;
                hit.drawOrder = order;
                hit.screenPosition = point;
                out.push_back(hit);
            }
        }
        for (const auto& child : object.children()) visit(*child, sortingOrder);
    }
};

// Every ray caster made, by handle, in the order they were made; the freed ones drop out when listed.
struct RayCasters {
    std::vector<Ref<GraphicRaycaster>> list;
};

}  // namespace

void GraphicRaycaster::raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
    if (!isActiveAndEnabled() || isPendingDestroy()) return;
    const Canvas* canvas = sceneObject().getComponent<Canvas>();
    if (!canvas || !canvas->enabled()) return;
    const std::size_t first = out.size();
    Walk walk{screenPoint, this, out};
    // Starts from this canvas's own order, which visit keeps even for a nested canvas that does
    // not override sorting.
    walk.visit(sceneObject(), canvas->sortingOrder);
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), RaycastResult::above);
}

void GraphicRaycaster::onCreate() {
    engine().state().get<RayCasters>().list.emplace_back(this);
}

std::vector<GraphicRaycaster*> GraphicRaycaster::findAll() {
    std::vector<GraphicRaycaster*> out;
    auto* casters = engine().state().find<RayCasters>();
    if (!casters) return out;
    // Must come first: the loop below uses each handle's pointer without a null test.
    std::erase_if(casters->list, [](const Ref<GraphicRaycaster>& c) { return c.isMissing(); });
    for (const Ref<GraphicRaycaster>& ref : casters->list) {
        GraphicRaycaster* caster = ref.get();
        if (caster->isPendingDestroy()) continue;
        const Scene* scene = caster->sceneObject().scene();
        if (scene && scene->isLoaded() && !scene->isUnloading()) out.push_back(caster);
    }
    return out;
}

}  // namespace eng
