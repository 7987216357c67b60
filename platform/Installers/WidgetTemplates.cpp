/*
 * Builds the default widgets from plain objects and components, leaving sprites, fonts and texts
 * unset. A template pairs a name with a function that receives a root, creates the widget's object
 * below it, adds the component that drives the widget and stores references to the child parts in
 * that component. The functions capture nothing, so copies built from one template share no parts.
 */
#include "platform/Installers/WidgetTemplates.h"

#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/WorldText.h"
#include "platform/UI/ReticleUITemplate.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/SpriteProgressBar.h"
#include "platform/UI/ToastTemplate.h"

namespace VerrinGamePlatform::Installers {

namespace {

// Creates a child that exists to carry one component and returns that component, so a part can be
// made and wired in a single assignment. The child itself stays reachable through the component's
// sceneObject().
template <class T>
T& Part(eng::SceneObject& parent, const char* name) {
    return parent.createChild(name).addComponent<T>();
}

}  // namespace

ObjectTemplate WidgetTemplates::Toast() {
    return {"Toast", [](eng::SceneObject& root) {
                eng::SceneObject& widget = root.createChild("toast");
                auto& toast = widget.addComponent<UI::ToastTemplate>();
                toast.label = Part<eng::WorldText>(widget, "label");
                eng::SceneObject& barObject = widget.createChild("bar");
                auto& bar = barObject.addComponent<UI::SpriteProgressBar>();
                eng::SceneObject& container = barObject.createChild("container");
                bar.container = container;
                bar.backing = Part<eng::SpriteRenderer>(container, "backing");
                eng::SceneObject& anchor = container.createChild("anchor");
                // The fill hangs below this anchor, so an x scale of 0 makes the bar start empty,
                // and 0.5 would show half of it. The backing sits beside the anchor under the
                // container and keeps its full width.
                anchor.transform().setLocalScale({0.0f, 1.0f, 1.0f});
                bar.anchor = anchor;
                bar.fill = Part<eng::SpriteRenderer>(anchor, "fill");
                toast.progressbar = bar;
            }};
}

ObjectTemplate WidgetTemplates::RewardIcon() {
    return {"RewardIcon", [](eng::SceneObject& root) {
                eng::SceneObject& widget = root.createChild("rewardIcon");
                auto& icon = widget.addComponent<UI::RewardIconTemplate>();
                icon.icon = Part<eng::SpriteRenderer>(widget, "icon");
                icon.rays = Part<eng::SpriteRenderer>(widget, "rays");
                icon.label = Part<eng::WorldText>(widget, "label");
            }};
}

ObjectTemplate WidgetTemplates::SpeechBubble() {
    return {"SpeechBubble", [](eng::SceneObject& root) {
                eng::SceneObject& widget = root.createChild("speechBubble");
                widget.addComponent<eng::UiRect>();
                auto& bubble = widget.addComponent<UI::SpeechBubble>();
                // Both layouts have the same parts, so one helper builds them and writes the three
                // handles it is given. SpeechBubble holds scene objects here, not components,
                // hence the sceneObject() calls.
                const auto layout = [&widget](const char* name, eng::Ref<eng::SceneObject>& container,
                                              eng::Ref<eng::SceneObject>& sprite, eng::Ref<eng::SceneObject>& label) {
                    eng::SceneObject& holder = widget.createChild(name);
                    container = holder;
                    sprite = Part<eng::SpriteRenderer>(holder, "bubble").sceneObject();
                    auto& text = Part<eng::WorldText>(holder, "speech");
                    // Opposite signs pull the two corners inwards, which keeps the text 0.3 away
                    // from the edges of its rectangle.
                    text.offsetMin = {0.3f, 0.3f};
                    text.offsetMax = {-0.3f, -0.3f};
                    label = text.sceneObject();
                };
                layout("horizontal", bubble.containerH, bubble.bubbleH, bubble.speechLabelH);
                layout("vertical", bubble.containerV, bubble.bubbleV, bubble.speechLabelV);
            }};
}

ObjectTemplate WidgetTemplates::ReticleUI() {
    return {"ReticleUI", [](eng::SceneObject& root) {
                root.addComponent<eng::UiRect>();
                eng::SceneObject& widget = root.createChild("reticle");
                widget.addComponent<eng::UiRect>();
                auto& reticle = widget.addComponent<UI::ReticleUITemplate>();
                reticle.innerCircle = Part<eng::Image>(widget, "inner");
                reticle.outerCircle = Part<eng::Image>(widget, "outer");
                reticle.targetCircle = Part<eng::Image>(widget, "target");
                auto& button = widget.addComponent<eng::Button>();
                // The handler is bound to the component by address. Button and reticle sit on the
                // same object, so they belong to one copy of the widget.
                button.onClick.add(eng::bind(&reticle, &UI::ReticleUITemplate::OnReticlePressed));
            }};
}

}  // namespace VerrinGamePlatform::Installers
