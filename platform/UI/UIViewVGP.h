#pragma once
// The platform's base of menu and dialog views: the foundation's view with nothing added yet, so the
// interface scenes of the platform load under one type.
#include "Groundwell/UI/UIViewBase.h"

namespace VerrinGamePlatform::UI {

class UIViewVGP : public Quorrel::Groundwell::UI::UIViewBase {};

}  // namespace VerrinGamePlatform::UI
