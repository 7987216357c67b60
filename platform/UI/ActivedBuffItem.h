#pragma once
// One running buff in the top-right heads-up list: its icon, multiplier text, description and, for a
// weekend bonus, the bonus mark. The list writes its countdown text and tells it the time left, which
// shows the item while the buff runs and hides it once, with OnBuffActivityChanged, when it ends.
// Pressing shows the description of an ordinary buff; releasing runs the bound click action. The icon
// loads as the item's own task, so it stops with the item. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class BuffItem;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class ActivedBuffItem : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using Action = std::function<void()>;

    class Factory : public eng::Factory<ActivedBuffItem> {
    public:
        using eng::Factory<ActivedBuffItem>::Create;
        ActivedBuffItem& Create(eng::SceneObject& parentTrans, std::shared_ptr<Data::BuffItem> buffDetail) {
            return Create().Setup(parentTrans, std::move(buffDetail));
        }
    };

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<Sprites::AssetLoader>>;
    void Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader) {
        _localisationManager = localisationManager;
        _assetLoader = assetLoader;
    }

    std::shared_ptr<Data::BuffItem> buffDetail;
    eng::Ref<eng::Image> BuffIcon;
    eng::Ref<eng::RichLabel> CoeffecientLabel, CountDownLabel, DescLabel;
    eng::Ref<eng::SceneObject> DescObject, BonusLabel;
    Action IconWeekendBonusClickAction, IconBuffAbilityClickAction;

    // Under the parent (world placement kept) at scale 1, the description hidden, the texts and icon
    // refreshed without waiting.
    ActivedBuffItem& Setup(eng::SceneObject& parentTrans, std::shared_ptr<Data::BuffItem> detail);
    eng::Task<> RefreshInfo();
    // At or above 1 second an inactive item becomes active and shows; below it an active one becomes
    // inactive, tells the string bus and hides. A new item is inactive but shown.
    void RefreshCountingDownTimer(std::int64_t secondsRemaining);
    bool IsActive() const { return isActive; }
    bool IsWeekendBonus() const { return isWeekendBonus; }

    // The multiplier text of the coefficients: empty, "FREE", "-{0}%" or "x{0}".
    std::string MultiplierText() const;

    void onPointerDown(const eng::PointerEventData& data) override;
    void onPointerUp(const eng::PointerEventData& data) override;
    void OnWeekendBonusClickIcon();
    void OnBuffAbilityClickIcon();

private:
    std::string Text(const std::string& key) const;

    ILocalisationProvider* _localisationManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    bool isActive = false;
    bool isWeekendBonus = false;
};

}  // namespace VerrinGamePlatform::UI
