#pragma once
// A 2D affine transform: linear part a, b, c, d and translation tx, ty.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MatrixDataItem {
public:
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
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

}  // namespace VerrinGamePlatform::Data
