#pragma once
// Lays an icon and a text out side by side so that icon, gap and text sit centred together in the
// spacer's own rectangle; without the icon the text takes the whole rectangle. Runs again whenever its
// localised text reports new text. Main thread only.
#include <vector>

#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

class IconTextSpacer : public eng::Component {
public:
    eng::Ref<eng::Image> iconImage;
    eng::Ref<eng::RichLabel> text;
    // Its own rectangle, the container of both.
    eng::Ref<eng::UiRect> rectTransform;
    // Optional.
    eng::Ref<Quorrel::Groundwell::Localisation::LocalisedText> localisedText;
    float spacing = 0.0f;

    void UpdateSpacing();
    static void UpdateSpacingIfNotNull(const eng::Ref<IconTextSpacer>& spacer);
    static void UpdateSpacingIfNotNull(const std::vector<eng::Ref<IconTextSpacer>>& spacers);

protected:
    void onStart() override;

private:
    eng::Connection _textUpdated;
};

}  // namespace VerrinGamePlatform::UI
