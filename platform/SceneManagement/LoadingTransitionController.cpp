/*
 * Lays a grid of randomly nudged and scaled leaf copies over the screen at start, and flies them
 * outward from an anchor when MoveChildren is called. The two steps share _leaves: onStart empties
 * and fills it, and MoveChildren moves whichever of those leaves still exist, so it has nothing to
 * move before onStart has run. Both give up with a logged error when the anchor or the template is
 * not set.
 */
#include "platform/SceneManagement/LoadingTransitionController.h"

#include <cmath>

#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
#include "engine/Text/Format.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::SceneManagement {

using Utilities::CoroutineUtils;

namespace {
constexpr float DegreesPerRadian = 57.29578f;
}

// The touch blocker is not checked here because it is optional; both users test its handle
// themselves.
bool LoadingTransitionController::IsSetUp() const {
    if (_anchorPoint && _loadingPartTemplate) return true;
    eng::logError("[LoadingTransitionController] The anchor point or the leaf template is not set.");
    return false;
}

void LoadingTransitionController::onStart() {
    _leaves.clear();
    if (!IsSetUp()) return;
    if (eng::SceneObject* blocker = _touchBlocker.get()) blocker->setActive(true);

    // Dividing display pixels by the canvas scale gives canvas units, in which the leaves are
    // placed. A 1080 pixel width at scale 2 becomes (1080 + 75) / 2 = 577.5.
    const eng::Canvas* canvas = sceneObject().getComponentInParent<eng::Canvas>();
    const float scale = canvas != nullptr && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    const eng::Display& screen = eng::display();
    const float width = (static_cast<float>(screen.width()) + ScreenMargin) / scale;
    const float height = (static_cast<float>(screen.height()) + ScreenMargin) / scale;
    const float halfWidth = _loadingPartTemplate.size.x / 2.0f;
    const float halfHeight = _loadingPartTemplate.size.y / 2.0f;
    // The negated comparisons also refuse a NaN size; a zero size would make the divisions below
    // meaningless.
    if (!(halfWidth > 0.0f) || !(halfHeight > 0.0f)) {
        eng::logError("[LoadingTransitionController] The leaf template has no size.");
        return;
    }
    // One leaf per half leaf of distance, rounded up so no strip stays bare: a width of 577.5 with
    // leaves 200 wide gives ceil(577.5 / 100) = 6 columns.
    const int columns = static_cast<int>(std::ceil(width / halfWidth));
    const int rows = static_cast<int>(std::ceil(height / halfHeight));
    eng::logInfo(eng::format("transitional leaves: {0}", columns * rows));
    if (rows < 1) return;

    eng::Rng& random = eng::engine().random();
    float y = _buildFromTop ? height / 2.0f : -height / 2.0f;
    for (int row = 0; row < rows; ++row) {
        float x = -width / 2.0f;
        for (int column = 0; column < columns; ++column) {
            // Made at the origin; the leaf's own draws run as it is made, before the curtain's.
            eng::SceneObject& leaf = sceneObject().createChild(eng::format("Leaf{0}", _leaves.size()));
            leaf.transform().setPosition({0.0f, 0.0f, 0.0f});
            _loadingPartTemplate.build(leaf);
            // Separate statements fix the order of the draws (dx, dy, size), so the same random
            // sequence always lays out the same curtain.
            const float dx = random.range(-PositionJitter, PositionJitter);
            const float dy = random.range(-PositionJitter, PositionJitter);
            const float size = random.range(Constants::VerrinConstants::TransitionLeafMinScale,
                                            Constants::VerrinConstants::TransitionLeafMaxScale);
            leaf.transform().setLocalScale({size, size, 1.0f});
            const eng::Vector2 position{x + dx, y + dy};
            if (auto* rect = leaf.getComponent<eng::UiRect>()) rect->setAnchoredPosition(position);
            // Set even for a leaf without a UiRect, because MoveChildren reads the local position
            // as the start of the flight.
            leaf.transform().setLocalPosition({position.x, position.y, 0.0f});
            _leaves.emplace_back(&leaf);
            x += halfWidth;
        }
        y += _buildFromTop ? -halfHeight : halfHeight;
    }
}

void LoadingTransitionController::MoveChildren() {
    if (!IsSetUp()) return;
    // Compared directly with the leaves' local positions, so the anchor has to be placed in the
    // same parent space as the leaves.
    const eng::Vector3 anchor = _anchorPoint.get()->transform().localPosition();
    if (eng::SceneObject* blocker = _touchBlocker.get()) blocker->setActive(false);
    for (const eng::Ref<eng::SceneObject>& handle : _leaves) {
        eng::SceneObject* leaf = handle.get();
        if (leaf == nullptr) continue;
        const eng::Vector3 at = leaf->transform().localPosition();
        // With the anchor at (0, 0), a leaf at (300, 300) gets 45 degrees and a flight of about
        // (1768, 1768), ending near (2068, 2068). The distance is the same for near and far
        // leaves.
        const float angle = GetAngleBetweenPoints({anchor.x, anchor.y}, {at.x, at.y});
        const float radians = angle / DegreesPerRadian;
        const eng::Vector2 flight{FlightDistance * std::cos(radians), FlightDistance * std::sin(radians)};
        startRoutine(CoroutineUtils::MoveToPosition(
            handle, FlightDuration, {at.x, at.y}, {at.x + flight.x, at.y + flight.y},
            [handle] {
                // The leaf may be destroyed during its flight, so it is looked up again through
                // the handle.
                if (eng::SceneObject* gone = handle.get()) gone->setActive(false);
            },
            &Easing::Quadratic::In));
    }
}

// Measured from the positive x axis towards positive y, between -180 and 180; two equal points
// give 0, so a leaf exactly on the anchor flies along positive x.
float LoadingTransitionController::GetAngleBetweenPoints(eng::Vector2 p1, eng::Vector2 p2) {
    return static_cast<float>(std::atan2(p2.y - p1.y, p2.x - p1.x)) * DegreesPerRadian;
}

}  // namespace VerrinGamePlatform::SceneManagement
