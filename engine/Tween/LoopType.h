#pragma once
namespace eng {

// How a tween's loops follow each other: each from the start again, or every other one backwards.
enum class LoopType { Restart, Yoyo };

}  // namespace eng
