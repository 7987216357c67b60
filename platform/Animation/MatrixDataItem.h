#pragma once
// One keyframe of a rigged part: the 2D affine matrix [[a, c, tx], [b, d, ty]] of the part's container,
// translation in pixels. Plain data.
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Animation {

class MatrixDataItem {
public:
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    template <class = void>
    static void describe(eng::json::Members<MatrixDataItem>& m) {
        m.member("a", &MatrixDataItem::a)
            .member("b", &MatrixDataItem::b)
            .member("c", &MatrixDataItem::c)
            .member("d", &MatrixDataItem::d)
            .member("tx", &MatrixDataItem::tx)
            .member("ty", &MatrixDataItem::ty);
    }
};

}  // namespace VerrinGamePlatform::Animation
