#pragma once
// What the two support screens add to the engine's plain pieces (eng::UiBuilder): labels with a text,
// support-text labels (ZendeskLocalisedLabel) and buttons with a label.
#include <string>

#include "engine/Maths/Vector2.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace Quorrel::Zendesk {

class ZendeskScreenBuilder {
public:
    static eng::Label& MakeLabel(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                                 const std::string& text = {});
    // A label that shows the support text of `key` in the support language.
    static eng::Label& MakeSupportText(eng::SceneObject& parent, const std::string& name,
                                       const std::string& key, eng::Vector2 anchor);
    // An image with a button; its label is the child "Text".
    static eng::Button& MakeButton(eng::SceneObject& parent, const std::string& name, const std::string& text,
                                   eng::Vector2 anchor);
};

}  // namespace Quorrel::Zendesk
