#pragma once

namespace VerrinGamePlatform::UI {

// Which mark an overhead mark draws.
enum class OverheadMarkTypes { None = 0, QuestionGold = 1, QuestionGrey = 2, ExclamationGold = 3 };

}  // namespace VerrinGamePlatform::UI
