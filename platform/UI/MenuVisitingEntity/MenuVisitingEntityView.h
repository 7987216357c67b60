#pragma once
// The visiting butterfly's offer (menu key "VISITING_ENTITY", scene "MenuVisitingEntity"): the visitor's
// species with its set, rarity and size, its picture, the egg's price in hard currency and the time left
// of the visit, which follows the visitor each frame until it reaches 0. Its buy button runs the opener's
// action; disabling the view drops that action, so an opening never runs an earlier visitor's.
//
// BuildScene makes the scene by code, its view injected as it is built (every service optional); the
// picture loads are its own tasks, ended with it. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "platform/Fwd.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
class SceneObject;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class MenuVisitingEntityView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "MenuVisitingEntity";
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    eng::Ref<eng::RichLabel> Title, Timer;
    eng::Ref<eng::SceneObject> RegionObj, RarityObj, SizeObj;
    eng::Ref<eng::RichLabel> RegionName, RarityName, SizeName, Desc;
    eng::Ref<eng::Image> SpeciesImage, SpeciesShadow, RegionIcon, RarityIcon, SizeIcon;
    eng::Ref<eng::RichLabel> costLabel;
    eng::Ref<eng::Button> buyButton;

    using Inject = eng::Deps<eng::Optional<StaticInterfaceLayer>, eng::Optional<ILocalisationProvider>,
                             eng::Optional<Data::Reference>, eng::Optional<Sprites::AssetLoader>,
                             eng::Optional<Managers::VisitingEntityManager>>;
    void Init(StaticInterfaceLayer* staticInterfaceLayer, ILocalisationProvider* localisation,
              Data::Reference* reference, Sprites::AssetLoader* assetLoader,
              Managers::VisitingEntityManager* visitingEntityManager);

    // Starts SetUpAsync without waiting.
    void SetUp(const std::string& visitorID, std::function<void()> onBuyClick);
    eng::Task<> SetUpAsync(std::string speciesID, std::function<void()> onBuyClick);
    std::string GetTimeLeftForVisitor() const;
    // "00:00" below a second, "HH:MM:SS" from an hour (whole days left out), else "MM:SS".
    static std::string FormatTimeLeft(std::int64_t seconds);
    void OnBlockerPressed();

    static MenuVisitingEntityView& BuildScene(eng::Scene& scene);

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    std::string Text(const std::string& key) const;

    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Data::Reference* _reference = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Managers::VisitingEntityManager* _visitingEntityManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
