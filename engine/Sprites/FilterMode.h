#pragma once

namespace eng {

// How a texture is sampled between its texels: the nearest texel, or a blend of the four around the
// point (Trilinear also blends between mipmaps where a renderer draws; sampling here reads level 0).
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

}  // namespace eng
