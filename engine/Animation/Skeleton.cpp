#include "engine/Animation/Skeleton.h"

#include <cmath>

#include "engine/Animation/SkeletonSleep.h"
#include "engine/Camera/Camera.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/TickList.h"

namespace eng {

void Skeleton::onCreate() {
    // Its update reads none of its first line.
    static const bool direct = TickList::callUpdateDirectly(
        typeid(Skeleton), [](Component& c) { static_cast<Skeleton&>(c).Skeleton::onUpdate(); });
    (void)direct;
    setTicks(TickUpdate);
}

void Skeleton::onUpdate() {
    state_.update(engine().time().delta);
    if (updateWhenInvisible == InvisibleUpdate::StateOnly && !isVisible()) {
        poseStale_ = true;
        read_ = false;
        return;
    }
    applyState();
    // A skeleton read every frame (its owner steering it) would only be woken again at once.
    if (!read_ && updateWhenInvisible == InvisibleUpdate::Full) trySleep();
    read_ = false;
}

void Skeleton::trySleep() {
    SkeletonSleep::Track tracks[SkeletonSleep::MaxTracks];
    const int count = state_.sleepTracks(tracks, SkeletonSleep::MaxTracks);
    if (count < 0) return;
    engine().state().get<SkeletonSleep>().add(*this, tracks, count);
    poseStale_ = true;
    setParked(true);
}

void Skeleton::wake() {
    if (SkeletonSleep* sleep = engine().state().find<SkeletonSleep>())
        sleep->remove(*this, engine().hadUpdateTurn(*this));
    awaken();
}

void Skeleton::awaken() {
    sleepIndex_ = -1;
    setParked(false);
}

void Skeleton::onDisable() {
    // A disabled skeleton keeps its times where they are until it is enabled again.
    if (sleepIndex_ >= 0) wake();
}

void Skeleton::onDestroy() {
    leaveSleep();
}

// Also freed without the engine's teardown: the sleepers must not keep it.
Skeleton::~Skeleton() {
    leaveSleep();
}

void Skeleton::leaveSleep() {
    if (sleepIndex_ < 0) return;
    if (Engine* current = Engine::current())
        if (SkeletonSleep* sleep = current->state().find<SkeletonSleep>()) sleep->remove(*this, false);
    sleepIndex_ = -1;
}

void Skeleton::applyState() {
    poseStale_ = false;
    state_.apply();
    ++appliedCount_;
}

bool Skeleton::isVisible() const {
    // Headless without a camera nothing is drawn, and the object's place is not worth working out.
    if (!Camera::anyEnabled()) return false;
    // The world place and scale in one walk up the parents (as Transform::position and lossyScale take
    // them), leaving out the turn of the levels that are not turned, which most are.
    const Transform& own = sceneObject().transform();
    Vector3 centre = own.localPosition();
    Vector3 scale = own.localScale();
    for (const SceneObject* level = sceneObject().parent(); level != nullptr; level = level->parent()) {
        const Transform& t = level->transform();
        const Vector3 s = t.localScale();
        const Vector3 scaled{centre.x * s.x, centre.y * s.y, centre.z * s.z};
        const Quaternion turn = t.localRotation();
        centre = t.localPosition() + (turn == Quaternion::identity() ? scaled : turn * scaled);
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    return Camera::anySees(
        centre, {std::fabs(scale.x) * boundsSize.x * 0.5f, std::fabs(scale.y) * boundsSize.y * 0.5f});
}

void Skeleton::setData(std::shared_ptr<const SkeletonData> data) {
    if (sleepIndex_ >= 0) wake();
    data_ = std::move(data);
    skin_.reset();
    state_ = AnimationState(data_.get());
    slots_.clear();
    if (data_)
        for (const SlotData& slot : data_->slots) slots_.push_back({&slot, {}, slot.color});
    setSlotsToSetupPose();
}

const Slot* Skeleton::findSlot(std::string_view name) const {
    for (const Slot& slot : slots_)
        if (slot.data->name == name) return &slot;
    return nullptr;
}

std::string Skeleton::resolve(int slotIndex, const std::string& placeName) const {
    if (placeName.empty()) return {};
    if (skin_)
        if (const std::string* found = skin_->attachment(slotIndex, placeName)) return *found;
    if (data_)
        if (const Skin* fallback = data_->defaultSkin())
            if (const std::string* found = fallback->attachment(slotIndex, placeName)) return *found;
    return {};
}

bool Skeleton::setSkin(std::string_view skinName) {
    const Skin* found = data_ ? data_->findSkin(skinName) : nullptr;
    if (found == nullptr) return false;
    setSkin(*found);
    return true;
}

void Skeleton::setSkin(const Skin& skin) {
    skin_ = std::make_shared<const Skin>(skin);
    // A slot showing an attachment takes the new skin's one of the same place, when it has one.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const std::string& place = slots_[i].data->attachmentName;
        if (slots_[i].attachment.empty() || place.empty()) continue;
        if (const std::string* found = skin_->attachment(static_cast<int>(i), place))
            slots_[i].attachment = *found;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = resolve(static_cast<int>(i), slots_[i].data->attachmentName);
        slots_[i].color = slots_[i].data->color;
    }
}

}  // namespace eng
