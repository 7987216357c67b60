// The off-screen geometry: which screen points count as inside the bounds, and where on the bounds'
// edge an arrow towards a point outside stands and which way it faces.
#include "platform/UI/OffScreenIndicatorSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Runtime/NullReferenceException.h"
#include "engine/Text/ArgumentException.h"

namespace {

using VerrinGamePlatform::HUD::OffScreenIndicatorSolver;

// 1000 x 500, centred at (500, 250).
constexpr eng::Rect kSolverBounds{0.0f, 0.0f, 1000.0f, 500.0f};

// The range is half-open on both axes: x = 0 and y = 0 belong to the bounds, x = 1000 and y = 500
// do not. The points 0.01 outside and 0.1 inside pin down which side of each edge counts.
TEST(OffScreenIndicatorSolverTest, TheLeftAndBottomEdgesAreInsideAndTheRightAndTopOnesOutside) {
    struct Case {
        eng::Vector2 point;
        bool inside;
    };
    for (const Case& c : {Case{{0, 250}, true}, Case{{500, 0}, true}, Case{{0, 0}, true}, Case{{999.9f, 499.9f}, true},
                          Case{{1000, 250}, false}, Case{{500, 500}, false}, Case{{-0.01f, 250}, false},
                          Case{{500, -0.01f}, false}})
        EXPECT_EQ(OffScreenIndicatorSolver::IsPointOnScreen(c.point, kSolverBounds), c.inside)
            << c.point.x << ", " << c.point.y;
}

TEST(OffScreenIndicatorSolverTest, AnArrowStandsWhereTheLineFromTheCentreCrossesTheEdgeFacingTheTarget) {
    // Each component of a unit vector at 45 degrees, about 0.7071.
    const float diagonal = std::sqrt(0.5f);
    struct Case {
        const char* what;
        eng::Vector2 target, position, direction;
    };
    // For "far left, a little up" the offset from the centre is (-2000, 200). The left edge is 500
    // away, a quarter of the offset, so y is 250 + 50 = 300, and the direction is the offset
    // divided by its length of about 2010. With slope 1 the top edge is met first, 250 up, hence x
    // = 750. A target inside the bounds is not pushed to the edge: the arrow stands on it.
    for (const Case& c : {
             Case{"far right", {2500, 250}, {1000, 250}, {1, 0}},
             Case{"beyond the top-right corner, slope 1", {1500, 1250}, {750, 500}, {diagonal, diagonal}},
             Case{"straight below", {500, -5000}, {500, 0}, {0, -1}},
             Case{"straight above", {500, 900}, {500, 500}, {0, 1}},
             Case{"far left, a little up", {-1500, 450}, {0, 300}, {-0.995037f, 0.0995037f}},
             Case{"right and above, crossing the right edge", {2500, 600}, {1000, 337.5f}, {0.985030f, 0.172380f}},
             Case{"inside, away from the centre", {800, 100}, {800, 100}, {0.894427f, -0.447214f}},
         }) {
        const auto arrow = OffScreenIndicatorSolver().CalculateIndicator(c.target, kSolverBounds);
        EXPECT_NEAR(arrow.position.x, c.position.x, 1e-2f) << c.what;
        EXPECT_NEAR(arrow.position.y, c.position.y, 1e-2f) << c.what;
        EXPECT_NEAR(arrow.direction.x, c.direction.x, 1e-4f) << c.what;
        EXPECT_NEAR(arrow.direction.y, c.direction.y, 1e-4f) << c.what;
    }
}

TEST(OffScreenIndicatorSolverTest, ATargetAtTheCentreFacesUp) {
    // The last two points are about 0.21 and 0.2 from the centre. Normalising the offset (0.15,
    // 0.15) would give a diagonal, so the exact (0, 1) shows that so short an offset is replaced
    // by straight up.
    for (const eng::Vector2 near : {eng::Vector2{500, 250}, eng::Vector2{500.15f, 250.15f}, eng::Vector2{500, 250.2f}}) {
        const auto arrow = OffScreenIndicatorSolver().CalculateIndicator(near, kSolverBounds);
        EXPECT_NEAR(arrow.position.x, 500.0f, 0.25f);
        EXPECT_NEAR(arrow.position.y, 250.0f, 0.25f);
        EXPECT_EQ(arrow.direction, (eng::Vector2{0, 1})) << near.x << ", " << near.y;
    }
}

TEST(OffScreenIndicatorSolverTest, BoundsWithoutAreaAndAMissingCameraAreRefused) {
    // One rectangle has zero width and the other a negative height, so either side alone is enough
    // for a refusal.
    for (const eng::Rect bounds : {eng::Rect{0, 0, 0, 500}, eng::Rect{0, 0, 1000, -1}}) {
        try {
            OffScreenIndicatorSolver().CalculateIndicator({10, 10}, bounds);
            ADD_FAILURE() << "accepted bounds of " << bounds.width << " x " << bounds.height;
        } catch (const eng::ArgumentException& error) {
            // The text must name the argument, and the line break after the sentence is part of
            // the match.
            EXPECT_NE(std::string(error.what()).find("bounds"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("greater than zero!\n"), std::string::npos);
        }
    }
    EXPECT_THROW(OffScreenIndicatorSolver().WorldToScreenPoint(nullptr, {}), eng::NullReferenceException);
}

}  // namespace
