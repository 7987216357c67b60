#pragma once
// One piece's button in the decoration menu's grid: the piece's picture (shown once it is loaded), the
// selection and equipped marks, a label with the piece's decoration id, and the optional cool-down mark.
// A press hands the piece to the menu. Made from its template by its factory, one a shown piece, and
// destroyed at the menu's next refresh. Main thread only.
#include <functional>
#include <memory>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform/Data/DecorData.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
class Sprite;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class DecorationItemButton : public eng::Component {
public:
    class Factory : public eng::Factory<DecorationItemButton> {};
    using TapAction = std::function<void(const Data::DecorData&)>;

    static constexpr const char* TemplateName = "DecorationItemButton";
    // The shipped template: the button with its picture, marks, id label and cool-down mark.
    static void BuildTemplate(eng::SceneObject& root);

    eng::Ref<eng::Button> button;
    eng::Ref<eng::Image> decorIcon;
    eng::Ref<eng::SceneObject> selectingEffect, equipedEffect;
    eng::Ref<eng::RichLabel> decorNameDebug;
    eng::Ref<eng::Image> cooldownIcon, cooldownBacking;

    // Keeps the piece, writes its decoration id in the label, turns both marks off, shows the picture
    // only once one was set, and has a press run onTapAction with the piece.
    void InitDecorInfo(const Data::DecorData& decorItem, TapAction onTapAction);
    void ShowImage(std::shared_ptr<eng::Sprite> sprite);
    void ChangeEquipState(bool equipped);
    void ChangeSelectingState(bool selecting);
    // Nothing without both the cool-down icon and its backing.
    void SetCooldown(bool coolingDown);
    const Data::DecorData& GetAttachedDecorItem() const { return _decorItem; }
    bool IsImageSet() const { return _isImageSet; }
    // The marks as shown, for whoever reads the grid.
    bool SelectionShown() const;
    bool CooldownShown() const;
    // Runs the press action, as the button's click does.
    void Press();

private:
    Data::DecorData _decorItem;
    bool _isImageSet = false;
    TapAction _onTap;
    bool _listening = false;
};

}  // namespace VerrinGamePlatform::UI
