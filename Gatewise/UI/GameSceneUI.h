#pragma once
// The view of a game-scene interface that needs nothing beyond the view base.
#include "Groundwell/UI/UIViewBase.h"

namespace Gatewise::UI {

class GameSceneUI : public Quorrel::Groundwell::UI::UIViewBase {};

}  // namespace Gatewise::UI
