#pragma once
// The thank-you view after a purchase: a basic view showing one text.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class PurchaseThankYouView : public BasicView {
public:
    eng::Ref<eng::RichLabel> _descriptionText;

    void Setup(const std::string& description) {
        if (eng::RichLabel* label = _descriptionText.get()) label->text = description;
    }
};

}  // namespace VerrinGamePlatform::UI
