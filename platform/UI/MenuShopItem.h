#pragma once
// A shop item's view: its icon and its name. No behaviour of its own.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

class MenuShopItem : public eng::Component {
public:
    eng::Ref<eng::Image> ItemIcon;
    eng::Ref<eng::RichLabel> ItemName;
};

}  // namespace VerrinGamePlatform::UI
