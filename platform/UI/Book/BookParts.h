#pragma once
// Small steps the book's set pages share on their optional template parts: show or hide a part when
// the template has it, set a label's text, and build the plain parts of a template in code.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI::BookParts {

inline void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.get()) o->setActive(shown);
}
template <class T>
void ShowPart(const eng::Ref<T>& part, bool shown) {
    if (T* p = part.get()) p->sceneObject().setActive(shown);
}
inline void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* l = label.get()) l->text = text;
}
inline eng::Ref<eng::Image> BuildImage(eng::SceneObject& parent, const char* name) {
    eng::SceneObject& child = parent.createChild(name);
    child.addComponent<eng::UiRect>();
    return eng::Ref<eng::Image>(child.addComponent<eng::Image>());
}
inline eng::Ref<eng::RichLabel> BuildLabel(eng::SceneObject& parent, const char* name) {
    eng::SceneObject& child = parent.createChild(name);
    child.addComponent<eng::UiRect>();
    return eng::Ref<eng::RichLabel>(child.addComponent<eng::RichLabel>());
}

}  // namespace VerrinGamePlatform::UI::BookParts
