#pragma once
// The notice banner that slides down from the top edge, rests for its hang time and fades away. The
// interface root makes one copy per notice, calls SetUp (and Initialise first for a mini-event notice),
// queues it and later calls ShowForAMoment; its out-callback is where the root destroys the copy.
//
// Its place is its rectangle's anchored position (anchored at the top of the screen; a rectangle is added
// when missing): it waits at (0, h) above the screen, h being its own height, slides to (0, -d) over
// 0.5 s of frame time (quartic ease-out), runs the in-callback, rests, then fades its Group (added when
// missing) over 0.5 s (quartic ease-in) without moving, goes back to (0, h) at full opacity and runs the
// out-callback. A mini-event notice also shows a teaser: the icon of the running event's type, the two
// reward species with their rarity and the reward decoration, themed by its variant controller when it
// has one; its sprite loads end with the panel.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/MiniEventUIVariantController.h"
#include "platform/UI/SlideDownType.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}  // namespace Quorrel::Groundwell::Localisation
namespace VerrinGamePlatform::Data {
class Reference;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Managers {
class IMiniEventManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}  // namespace VerrinGamePlatform::Sprites

namespace VerrinGamePlatform::UI {

class SlideDownPanelTemplate : public eng::Component {
public:
    using Callback = std::function<void()>;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr float SlideTime = 0.5f;
    // A plain notice built by code: the banner with its title and description labels.
    static void BuildPlain(eng::SceneObject& object);

    SlideDownType type = SlideDownType::PollenFlowerUpgraded;
    eng::Ref<eng::RichLabel> title;
    eng::Ref<eng::RichLabel> description;
    // Optional reward heading, written from its key at set-up.
    eng::Ref<eng::RichLabel> _rewardTitleText;
    std::string _rewardTitleKey;
    // The resting distance below the top edge.
    float distFromTopOfScreen = 310.0f;

    // The mini-event teaser (all optional).
    eng::Ref<eng::SceneObject> _eventTeaserContainer;
    eng::Ref<eng::SceneObject> _eventIconGeneric, _eventIconCapture, _eventIconGarden;
    eng::Ref<eng::SceneObject> _species1Container, _species2Container;
    eng::Ref<eng::Image> _species1Icon, _species2Icon;
    eng::Ref<eng::Image> _decorIcon;
    // Themes the teaser for the running event's decoration variant.
    eng::Ref<MiniEventUIVariantController> _miniEventUIVariantController;

    void Initialise(Managers::IMiniEventManager* miniEventManager, Sprites::AssetLoader* assetLoader,
                    Data::Reference* reference, ILocalisationProvider* localisationProvider);
    void SetUp(SlideDownType slideType, const std::string& titleText, const std::string& descriptionText,
               Callback onCompleteIn, Callback onCompleteOut, float hangTime);
    void ShowForAMoment();
    void SlideIn(Callback onComplete);
    void SlideOut(Callback onComplete);

    float HangTime() const { return _hangTime; }
    // The teaser species' rarities as parsed from the static data; 0 names none (text that does not parse,
    // or no species).
    int Species1Rarity() const { return _species1Rarity; }
    int Species2Rarity() const { return _species2Rarity; }
    // The teaser's sprite loads, for a caller that waits on them.
    const eng::Task<>& TeaserLoad() const { return _teaserLoad; }

private:
    eng::Routine Moment();
    eng::Routine SlideInRoutine(Callback onComplete);
    eng::Routine SlideOutRoutine(Callback onComplete);
    eng::Task<> LoadTeaserSprites();
    eng::Task<> LoadSpecies(std::string speciesID, eng::Ref<eng::SceneObject> container, eng::Ref<eng::Image> icon,
                            int& rarity);

    void PlaceAt(float y);
    float Height();

    Managers::IMiniEventManager* _miniEventManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Data::Reference* _reference = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;

    Callback _onCompleteIn, _onCompleteOut;
    float _hangTime = 0.0f;
    int _species1Rarity = 0, _species2Rarity = 0;
    eng::Task<> _teaserLoad;
};

}  // namespace VerrinGamePlatform::UI
