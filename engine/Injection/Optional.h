#pragma once
// A dependency that may be missing: Init receives a pointer, nullptr when nothing is bound.
namespace eng {

template <class T>
struct Optional {};

}  // namespace eng
