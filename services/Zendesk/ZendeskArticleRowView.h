#pragma once
// One expandable row of a section's articles: a header button with the title and an expand or close
// mark, and the body as plain text below it, whose height and opacity ease open and shut (critically
// damped, `expandDuration` seconds). While shut the body takes no presses.
#include <functional>
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class Button;
class Label;
class UiRect;
}  // namespace eng

namespace Quorrel::Zendesk {

class ZendeskArticleRowView : public eng::Component {
public:
    void Initialise(const std::string& title, const std::string& body, bool expanded,
                    std::function<void()> onPressed);
    void SetExpanded(bool expanded);
    void ApplyExpandedStateImmediate(bool expanded);

    bool IsExpanded() const { return _expanded; }
    bool IsAnimating() const { return _animating; }
    float BodyHeight() const { return _height; }
    float BodyOpacity() const { return _opacity; }
    bool BodyInteractable() const { return _interactable; }
    // The text the expand mark shows: "-" open, "+" shut.
    const std::string& Icon() const { return _icon; }

    eng::Ref<eng::Button> headerButton;
    eng::Ref<eng::Label> titleLabel;
    eng::Ref<eng::Label> bodyLabel;
    eng::Ref<eng::UiRect> bodyArea;
    float expandDuration = 0.2f;

protected:
    void onUpdate() override;

private:
    void OnPressed();
    float Measure() const;
    void SetTargets(bool expanded);
    // At the targets, still.
    void Settle();
    void Apply();

    std::function<void()> _onPressed;
    std::string _icon = "+";
    float _height = 0.0f;
    float _opacity = 0.0f;
    float _targetHeight = 0.0f;
    float _targetOpacity = 0.0f;
    float _heightVelocity = 0.0f;
    float _opacityVelocity = 0.0f;
    bool _expanded = false;
    bool _animating = false;
    bool _interactable = false;
};

}  // namespace Quorrel::Zendesk
