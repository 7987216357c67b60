#pragma once
// The round badge on buttons and book tabs: a count, capped to "9+", or an exclamation mark. Shows and
// hides its backing and text objects together. Main thread only.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

class AttentionBadge : public eng::Component {
public:
    eng::Ref<eng::Image> backing;
    eng::Ref<eng::RichLabel> text;

    // Below 1 hides the badge; 1 to 9 show the number; above 9 a nine with a small raised plus.
    void SetAttention(int number);
    // Shows or hides the badge with "!".
    void ShowGenericAttention(bool active);

private:
    void Show(bool shown);
};

}  // namespace VerrinGamePlatform::UI
