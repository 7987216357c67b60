#pragma once
// Puts one support text (ZendeskLocalisation::Get of `key`) into its label when it starts; a key with no
// text leaves the label's own text.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class Label;
}

namespace Quorrel::Zendesk {

class ZendeskLocalisedLabel : public eng::Component {
public:
    std::string key;
    eng::Ref<eng::Label> label;

    void Apply();

protected:
    void onStart() override { Apply(); }
};

}  // namespace Quorrel::Zendesk
