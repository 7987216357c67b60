#pragma once
// The panel that explains one active buff (menu key "MENU_BUFF", scene "MenuBuff"): the buff's icon, its
// name and its text. A buff without an icon name, or one whose picture does not come, keeps the picture
// shown before. The picture load is the view's own task, ended with it.
//
// BuildScene makes the scene by code, its view injected as it is built; every service is optional. Main
// thread only.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/BuffItem.h"
#include "platform/Fwd.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Image;
class RichLabel;
class Scene;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::UI {

class SpinnerUI;

class MenuBuffView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "MenuBuff";
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    eng::Ref<eng::Image> buffImage;
    eng::Ref<eng::RichLabel> buffTextLabel, buffTitleLabel;
    eng::Ref<SpinnerUI> loadingSpinner;
    Data::BuffItem _currentBuffItem;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<Sprites::AssetLoader>>;
    void Init(ILocalisationProvider* localisation, Sprites::AssetLoader* assetLoader);

    void SetUp(const Data::BuffItem& buffItem);
    // Starts the icon's load without waiting.
    void SetBuffImage();
    void SetBuffText();

    static MenuBuffView& BuildScene(eng::Scene& scene);

private:
    eng::Task<> LoadBuffImage(std::string iconName);

    ILocalisationProvider* _localisation = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
};

}  // namespace VerrinGamePlatform::UI
