/*
 * Names the four ways the screen can be held, upright or sideways.
 */
#pragma once

namespace eng {

enum class DisplayOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

}  // namespace eng
