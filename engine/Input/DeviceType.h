#pragma once
// What kind of device the game runs on: a handheld reads touches, a desktop the mouse.
namespace eng {

enum class DeviceType { Handheld, Desktop };

}  // namespace eng
