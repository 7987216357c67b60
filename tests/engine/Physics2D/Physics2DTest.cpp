/*
 * Checks the 2D shape queries: which points a shape's outline holds, and which shapes a ray
 * through the scene meets. Shapes lie in planes across the depth axis, and a ray hits one where it
 * crosses that plane inside the outline. Hits go nearest first into a buffer the caller owns, and
 * the call returns how many were written. The fixture builds named shapes, so that tests can
 * compare hits by name.
 */
#include "engine/Physics2D/Physics2D.h"

#include <array>
#include <string>
#include <vector>

#include "engine/Physics2D/BoxShape2.h"
#include "engine/Physics2D/CircleShape2.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Vector2;
using eng::Vector3;

class Physics2DTest : public test::EngineTest {
protected:
    // Shared with the tests, which look at distances and at the cleared rest after a call to
    // namesAt. Its ten places also limit what namesAt can return.
    std::array<eng::RayHit2D, 10> hits{};

    eng::BoxShape2& box(const std::string& name, Vector3 at, Vector2 size) {
        auto& object = engine.createObject(name);
        object.transform().setPosition(at);
        auto& shape = object.addComponent<eng::BoxShape2>();
        shape.size = size;
        return shape;
    }
    eng::CircleShape2& circle(const std::string& name, Vector3 at, float radius) {
        auto& object = engine.createObject(name);
        object.transform().setPosition(at);
        auto& shape = object.addComponent<eng::CircleShape2>();
        shape.radius = radius;
        return shape;
    }
    // Straight down the depth axis through (x, y).
    std::vector<std::string> namesAt(float x, float y) {
        // The ray starts at depth -100, so a shape at depth z is hit at distance z + 100. Only the
        // first count entries may be read, as the others have no collider.
        const int count = eng::Physics2D::rayHits2D(eng::Ray({x, y, -100}, {0, 0, 1}), hits);
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(hits[static_cast<std::size_t>(i)].sceneObject()->name());
        return names;
    }
};

TEST_F(Physics2DTest, OutlinesHoldThePointsOnAndInsideThem) {
    auto& b = box("box", {10, 0, 0}, {4, 2});
    b.offset = {1, 0};
    b.sceneObject().transform().setLocalScale({2, 1, 1});
    // Scale applies to offset and size alike: the centre is 10 + 1 * 2 = 12 and the width 4 * 2 =
    // 8, so the box spans x from 8 to 16 and y from -1 to 1.
    EXPECT_EQ(b.worldBounds(), (eng::Rect{8, -1, 8, 2}));
    auto& c = circle("circle", {0, 0, 0}, 1);
    // The larger scale factor sets the radius, so the circle stays round with radius 3. The point
    // (2.1, 2.1) is about 2.97 from the centre and inside, (2.2, 2.2) about 3.11 and outside.
    c.sceneObject().transform().setLocalScale({1, 3, 1});
    struct Case {
        Vector2 point;
        bool inBox, inCircle;
    };
    const Case cases[] = {
        {{12, 0}, true, false},      {{16, 1}, true, false},       {{16.01f, 0}, false, false},
        {{7.9f, 0}, false, false},   {{0, 3}, false, true},        {{0, 3.01f}, false, false},
        {{2.1f, 2.1f}, false, true}, {{2.2f, 2.2f}, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.point.x);
        EXPECT_EQ(b.containsPoint(k.point), k.inBox);
        EXPECT_EQ(c.containsPoint(k.point), k.inCircle);
    }
}

TEST_F(Physics2DTest, TheRayFindsShapesInFrontOfItNearestFirst) {
    // Created out of depth order, so the expected order can only come from sorting by distance.
    box("far", {0, 0, 30}, {2, 2});
    box("near", {0, 0, 5}, {2, 2});
    circle("middle", {0, 0, 10}, 1);
    box("behind", {0, 0, -200}, {2, 2});
    box("aside", {5, 0, 0}, {2, 2});
    EXPECT_EQ(namesAt(0, 0), (std::vector<std::string>{"near", "middle", "far"}));
    EXPECT_EQ(hits[0].distance, 105.0f);
    EXPECT_EQ(hits[0].point, (Vector2{0, 0}));
    EXPECT_EQ(hits[3].collider, nullptr);  // the rest of the buffer is cleared
    // A slanted ray meets each plane at its own point.
    box("slant", {10, 0, 0}, {1, 1});
    // The ray reaches x = 10 at depth 0, inside "slant". At depth 5 it is already at x = 10.5,
    // well past "near", and "aside" ends at x = 6.
    const int count = eng::Physics2D::rayHits2D(eng::Ray({0, 0, -100}, {10, 0, 100}), hits);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(hits[0].sceneObject()->name(), "slant");
    // Parallel to the planes: nothing.
    EXPECT_EQ(eng::Physics2D::rayHits2D(eng::Ray({0, 0, 0}, {1, 0, 0}), hits), 0);
}

TEST_F(Physics2DTest, OnlyEnabledShapesOnActiveObjectsThatStayTakePart) {
    auto& off = box("off", {0, 0, 0}, {2, 2});
    auto& hidden = box("hidden", {0, 0, 1}, {2, 2});
    auto& going = box("going", {0, 0, 2}, {2, 2});
    box("kept", {0, 0, 3}, {2, 2});
    off.setEnabled(false);
    hidden.sceneObject().setActive(false);
    // Destroyed but not yet freed: the shape must be left out before the tick as well as after it.
    going.sceneObject().destroy();
    EXPECT_EQ(namesAt(0, 0), (std::vector<std::string>{"kept"}));
    engine.tick(0.02);  // freed: drops out of the list
    EXPECT_EQ(namesAt(0, 0), (std::vector<std::string>{"kept"}));
    off.setEnabled(true);
    EXPECT_EQ(namesAt(0, 0), (std::vector<std::string>{"off", "kept"}));
}

TEST_F(Physics2DTest, TheBufferBoundsTheHitsToTheNearest) {
    // Depth falls as the number rises: b0 lies at 11 and b11 at 0. With ten places the farthest
    // two, b0 and b1, drop out although they were created first.
    for (int i = 0; i < 12; ++i) box("b" + std::to_string(i), {0, 0, static_cast<float>(11 - i)}, {1, 1});
    const std::vector<std::string> names = namesAt(0, 0);
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "b11");
    EXPECT_EQ(names.back(), "b2");
    std::array<eng::RayHit2D, 3> small{};
    EXPECT_EQ(eng::Physics2D::rayHits2D(eng::Ray({0, 0, -100}, {0, 0, 1}), small), 3);
}

}  // namespace
