/*
 * Names four screen orientations: two upright and two sideways.
 */
#pragma once

namespace eng {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

}  // namespace eng
