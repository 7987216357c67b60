#pragma once

namespace eng {

// How the assets of several keys combine in one load. UseFirst takes the first key that resolves to
// anything; Union every asset any key resolves to; Intersection those that every key resolves to.
enum class MergeMode { UseFirst = 0, Union = 1, Intersection = 2 };

}  // namespace eng
