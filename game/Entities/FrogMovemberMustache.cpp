/*
 * Draws two moustache halves over the frog's head and places them anew in each late update.
 * onStart fixes the stage, gathers the head sprites by name and creates both halves hidden.
 * onLateUpdate picks the head on show, works out a pose from its transform and tuning, and lets
 * PlaceHalf apply and show it; with no head on show both halves are hidden. Init has to come
 * before onStart, which reads the misc data through it.
 */
#include "game/Entities/FrogMovemberMustache.h"

#include <algorithm>
#include <functional>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/DateTime.h"
#include "platform/Managers/MiscManager.h"

namespace Glissom::Entities {

FrogMovemberMustache::FrogMovemberMustache() {
    setTicks(eng::TickLateUpdate);
}

void FrogMovemberMustache::Init(MiscManager* miscManager, TimeManager* timeManager) {
    _miscManager = miscManager;
    _timeManager = timeManager;
}

// The window is half open: start belongs to it, end does not. A start of zero or less, or one not
// before the end, counts as no window. Whole-number division cuts it in thirds: for 1000 to 1300,
// 1099 gives 297 / 300 = 0, 1100 gives 1 and 1299 gives 897 / 300 = 2.
int FrogMovemberMustache::StageAt(std::int64_t start, std::int64_t end, std::int64_t now) {
    if (start <= 0 || start >= end) return -1;
    if (now < start || now >= end) return -1;
    return static_cast<int>(
        std::min<std::int64_t>(2, std::max<std::int64_t>(0, (3 * (now - start)) / (end - start))));
}

int FrogMovemberMustache::GetStage() const {
    if (_miscManager == nullptr) return -1;
    const std::int64_t start = _miscManager->GetMiscValue<int>(START_KEY);
    const std::int64_t end = _miscManager->GetMiscValue<int>(END_KEY);
    // Until the time manager's epoch is set, the device's UTC time decides.
    const std::int64_t now = _timeManager != nullptr && _timeManager->EpochSet()
                                 ? _timeManager->GetCurrentTimestamp()
                                 : eng::DateTime::UtcNow().ToUnixSeconds();
    return StageAt(start, end, now);
}

eng::SpriteRenderer& FrogMovemberMustache::CreateHalf(const std::string& halfName, eng::SceneObject& parent) {
    eng::SceneObject& half = parent.createChild(halfName);
    auto& renderer = half.addComponent<eng::SpriteRenderer>();
    // Hidden until PlaceHalf has given it a sprite and a pose.
    half.setActive(false);
    return renderer;
}

void FrogMovemberMustache::onStart() {
    _stage = GetStage();
    eng::SceneObject* root = _stage >= 0 ? sceneObject().findChild(ANIMATION_ROOT) : nullptr;
    if (root == nullptr) {
        setEnabled(false);
        return;
    }
    std::vector<eng::SpriteRenderer*> sprites;
    // Parent before children, so of two parts with one name the first met is taken.
    const std::function<void(eng::SceneObject&)> collect = [&](eng::SceneObject& at) {
        if (auto* renderer = at.getComponent<eng::SpriteRenderer>()) sprites.push_back(renderer);
        for (const auto& child : at.children()) collect(*child);
    };
    collect(*root);
    for (eng::SpriteRenderer* sprite : sprites)
        if (sprite->sceneObject().name() == NOSTRIL_PART) {
            _nostril = sprite;
            break;
        }
    // _heads keeps the order of the tunings, not of the scene, so FindActiveHead prefers the
    // earlier tuning when two heads show. A tuning whose part is missing is left out.
    for (const HeadVariantTuning& tuning : _headVariants)
        for (eng::SpriteRenderer* sprite : sprites)
            if (sprite->sceneObject().name() == tuning.partName) {
                _heads.emplace_back(sprite, tuning);
                break;
            }
    _left = CreateHalf("MustacheL", *root);
    _right = CreateHalf("MustacheR", *root);
}

const std::pair<eng::Ref<eng::SpriteRenderer>, FrogMovemberMustache::HeadVariantTuning>*
FrogMovemberMustache::FindActiveHead() const {
    for (const auto& head : _heads) {
        const eng::SpriteRenderer* sprite = head.first.get();
        if (sprite != nullptr && sprite->enabled() && sprite->sceneObject().activeInHierarchy() &&
            sprite->color.a > 0.0f)
            return &head;
    }
    return nullptr;
}

void FrogMovemberMustache::HideHalves() {
    for (eng::SpriteRenderer* half : {_left.get(), _right.get()})
        if (half != nullptr) half->sceneObject().setActive(false);
}

void FrogMovemberMustache::onLateUpdate() {
    const auto* found = _stage >= 0 ? FindActiveHead() : nullptr;
    eng::SpriteRenderer* left = _left.get();
    eng::SpriteRenderer* right = _right.get();
    if (found == nullptr || left == nullptr || right == nullptr) {
        HideHalves();
        return;
    }
    const eng::SpriteRenderer& head = *found->first.get();
    const HeadVariantTuning& tuning = found->second;
    const eng::Transform& headAt = head.sceneObject().transform();
    const eng::Vector3 anchor = headAt.transformPoint({tuning.offset.x, tuning.offset.y, 0.0f});
    const eng::Quaternion R = headAt.rotation() * eng::Quaternion::angleAxis(tuning.rotZ, {0.0f, 0.0f, 1.0f});
    const eng::Vector3 headScale = headAt.lossyScale();
    // Head scale 2 and squash 0.5 give sx = 1; a _gap of 0.4 then gives h = 0.2, so each half sits
    // 0.2 from the anchor.
    const float sx = headScale.x * tuning.squash.x;
    const float sy = headScale.y * tuning.squash.y;
    const eng::Vector3 across = R * eng::Vector3{1.0f, 0.0f, 0.0f};
    // A mirrored head has a negative sx, which swaps the halves' sides through h; the counter-turn
    // changes sign with it to keep the tilt matching.
    const float c = sx >= 0.0f ? tuning.counterRotZ : -tuning.counterRotZ;
    const float h = sx * _gap * 0.5f;
    const float headZ = headAt.position().z;
    // The left half must also clear the nostril: head z 0 and nostril z -0.2 give -0.7.
    float leftZ = headZ;
    if (const eng::SpriteRenderer* nostril = _nostril.get())
        leftZ = std::min(leftZ, nostril->sceneObject().transform().position().z);
    leftZ += FRONT_Z;
    const float rightZ = headZ + (tuning.rightBehindHead ? BEHIND_Z : FRONT_Z);
    const std::size_t stage = static_cast<std::size_t>(_stage);
    PlaceHalf(*left, _leftStages[stage], head, anchor - across * h,
              R * eng::Quaternion::angleAxis(c, {0.0f, 0.0f, 1.0f}), {sx, sy}, head.color, leftZ);
    PlaceHalf(*right, _rightStages[stage], head, anchor + across * h,
              R * eng::Quaternion::angleAxis(-c, {0.0f, 0.0f, 1.0f}), {sx, sy}, head.color, rightZ);
}

void FrogMovemberMustache::PlaceHalf(eng::SpriteRenderer& half, const std::shared_ptr<eng::Sprite>& sprite,
                                     const eng::SpriteRenderer& head, eng::Vector3 position,
                                     eng::Quaternion rotation, eng::Vector2 scale, eng::Color color,
                                     float z) {
    half.sprite = sprite;
    half.sortingLayerName = head.sortingLayerName;
    half.sortingOrder = head.sortingOrder;
    half.color = color;
    eng::Transform& at = half.sceneObject().transform();
    at.setPosition({position.x, position.y, z});
    at.setRotation(rotation);
    const eng::SceneObject* parent = half.sceneObject().parent();
    const eng::Vector3 above =
        parent != nullptr ? parent->transform().lossyScale() : eng::Vector3{1.0f, 1.0f, 1.0f};
    // The wanted scale is a world one, so the parent's is divided out: 1.2 under a parent of 2
    // becomes 0.6. A zero parent scale is not divided by.
    at.setLocalScale(
        {above.x != 0.0f ? scale.x / above.x : scale.x, above.y != 0.0f ? scale.y / above.y : scale.y, 1.0f});
    half.sceneObject().setActive(true);
}

}  // namespace Glissom::Entities
