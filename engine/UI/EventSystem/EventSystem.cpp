/*
 * Polls the mouse or the first touch on each update and turns its edges into down, up and click
 * calls on scene objects. A press casts a ray, resolves both the down receiver and the click
 * candidate and keeps them as handles; the matching release sends up to the first, casts again and
 * clicks only if the candidate is found once more. Enabled systems sit in a list in the engine's
 * state, from which current picks.
 */
#include "engine/UI/EventSystem/EventSystem.h"

#include <algorithm>

#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/EventSystem/PointerClickHandler.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"

namespace eng {

namespace {
struct EnabledEventSystems {
    std::vector<Ref<EventSystem>> list;
};

// The nearest object from the hit upward with a receiver of that kind.
template <class Handler>
SceneObject* receiverFrom(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent())
        for (const auto& c : o->components())
            if (!c->isPendingDestroy() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
                return o;
    return nullptr;
}

// Calls every enabled receiver of that kind on the object; each is looked up again, so one that a
// receiver before it disabled is not called.
template <class Handler, class Call>
void send(SceneObject* object, Call call) {
    if (!object) return;
    // Handles are gathered before the first call because a receiver may destroy components or
    // change the object's list, which would upset iterating it.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->components())
        if (dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || c->isPendingDestroy() || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(c));
    }
}
}  // namespace

EventSystem* EventSystem::current() {
    auto* systems = engine().state().find<EnabledEventSystems>();
    if (!systems) return nullptr;
    // Backwards, as onEnable appends: the latest enabled system comes first.
    for (auto it = systems->list.rbegin(); it != systems->list.rend(); ++it)
        if (EventSystem* s = it->get();
            s && s->isActiveAndEnabled() && !s->isPendingDestroy() && !s->sceneObject().isPendingDestroy())
            return s;
    return nullptr;
}

void EventSystem::onCreate() {
    setTicks(TickUpdate);
}

void EventSystem::onEnable() {
    engine().state().get<EnabledEventSystems>().list.emplace_back(this);
}

void EventSystem::onDisable() {
    auto& list = engine().state().get<EnabledEventSystems>().list;
    std::erase_if(list, [this](const Ref<EventSystem>& s) { return s.isMissing() || s.get() == this; });
    // Forgetting the press makes release ignore a later lift of that pointer.
    pressing_ = false;
    pressed_ = nullptr;
    clickCandidate_ = nullptr;
}

void EventSystem::raycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
    const std::size_t first = out.size();
    for (GraphicRaycaster* caster : GraphicRaycaster::findAll()) caster->raycast(screenPoint, out);
    // Sorts only what this call appended, leaving the caller's earlier entries alone. Each caster
    // numbers its objects from 0, so ties between canvases are possible and keep the casters'
    // order.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), RaycastResult::above);
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
    const Input& in = input();
    Vector2 point;
    if (pointerId < 0) {
        if (!in.isDesktop()) return false;
        point = in.mousePosition();
    } else {
        const auto& touches = in.touches();
        auto it = std::find_if(touches.begin(), touches.end(),
                               [pointerId](const Touch& t) { return t.fingerId == pointerId; });
        if (it == touches.end()) return false;
        point = it->position;
    }
    std::vector<RaycastResult> hits;
    raycastAll(point, hits);
    return !hits.empty();
}

void EventSystem::onUpdate() {
    const Input& in = input();
    if (in.isDesktop()) {
        // Down goes before up, so a press and lift seen in the same update can still make a whole
        // click.
        if (in.mouseButtonDown(0)) press(-1, in.mousePosition());
        if (in.mouseButtonUp(0)) release(-1, in.mousePosition());
        return;
    }
    if (in.touchCount() == 0) return;
    const Touch& t = in.touch(0);
    if (t.phase == TouchPhase::Began) press(t.fingerId, t.position);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) release(t.fingerId, t.position);
}

void EventSystem::press(int pointerId, Vector2 point) {
    // raycastAll appends, so the previous hits must go first.
    hits_.clear();
    raycastAll(point, hits_);
    SceneObject* top = hits_.empty() ? nullptr : hits_.front().gameObject.get();
    // The press is stored before the handlers run: one that disables this system triggers
    // onDisable, whose reset then stands.
    pressing_ = true;
    pressedPointer_ = pointerId;
    pressPosition_ = point;
    pressed_ = Ref<SceneObject>(receiverFrom<PointerDownHandler>(top));
    clickCandidate_ = Ref<SceneObject>(receiverFrom<PointerClickHandler>(top));
    const PointerEventData data{pointerId, point, point};
    send<PointerDownHandler>(pressed_.get(), [&data](PointerDownHandler& h) { h.onPointerDown(data); });
}

void EventSystem::release(int pointerId, Vector2 point) {
    // After a press by finger 3, a lift of finger 5 is ignored and the press stays open.
    if (!pressing_ || pointerId != pressedPointer_) return;
    pressing_ = false;
    const PointerEventData data{pointerId, point, pressPosition_};
    send<PointerUpHandler>(pressed_.get(), [&data](PointerUpHandler& h) { h.onPointerUp(data); });
    // Cast after the up handlers, so that objects they hid or moved are seen as they now are.
    hits_.clear();
    raycastAll(point, hits_);
    SceneObject* top = hits_.empty() ? nullptr : hits_.front().gameObject.get();
    SceneObject* clicked = receiverFrom<PointerClickHandler>(top);
    // Pressing a button's label and lifting on its icon clicks, as both lead up to the button. The
    // null test matters: a lost candidate also reads as null and would equal a cast that found no
    // receiver.
    if (clicked && clicked == clickCandidate_.get())
        send<PointerClickHandler>(clicked, [&data](PointerClickHandler& h) { h.onPointerClick(data); });
    pressed_ = nullptr;
    clickCandidate_ = nullptr;
}

}  // namespace eng
