#pragma once
// Where a finger is in its gesture, numbered as the platform numbers them.
namespace eng {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

}  // namespace eng
