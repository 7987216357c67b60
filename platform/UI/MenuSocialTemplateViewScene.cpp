// The social menu's scene, built by code: the view with its level half and its friends half; the
// scene's own container binds the view and the friend rows' factory.
#include <memory>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Installers/Menus/MenuSocialTemplateViewInstaller.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/MenuSocialTemplateView.h"

namespace VerrinGamePlatform::UI {

MenuSocialTemplateView& MenuSocialTemplateView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    MenuSocialTemplateView& view = Build(root, true);
    view.rootContainer = view.sceneObject();
    auto installer = std::make_unique<Installers::MenuSocialTemplateViewInstaller>();
    installer->view = view.sceneObject();
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
