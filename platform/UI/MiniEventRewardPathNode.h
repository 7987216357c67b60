#pragma once
// One node of the mini event's reward path: what its reward node pays (an egg of a species, a decoration
// or a plain gift), whether the points reach it in the cycle on show (the segment behind it filled),
// whether its reward waits (the ready marker and turning beams) and for how many cycles (a badge from 2
// on). A tap on a reached node with a reward waiting claims one cycle through the reward rules, which
// check again; a tap on a locked node shows one tool tip naming the kind of reward.
//
// The node keeps only the index of the reward node it is bound to and reads the record through the
// manager at each use, so a rebuilt path never leaves it holding a freed record. Its icons load once per
// binding: the frequent refreshes (one per points change) only set sliders, tints and markers, and a
// new event's binding loads them again. Loads are the node's own tasks. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Color.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
class Slider;
class Sprite;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class IDecorationManager;
class MiniEventManager;
class MiniEventRewardNodeData;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class ButtonDownStateHandler;
class RarityGraphicTinter;
class StaticInterfaceLayer;

class MiniEventRewardPathNode : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr float BEAMS_ALPHA = 0.5f;
    static constexpr float BEAMS_TURN_SECONDS = 20.0f;

    // Our layout of a node under the parent: the segment behind it, the backing, the three icons, the
    // ready marker, the badge, the glows and beams and the rarity marks.
    static MiniEventRewardPathNode& Build(eng::SceneObject& parent, const std::string& name,
                                          eng::Vector3 position);

    eng::Ref<eng::Image> pathFillImage;
    eng::Ref<eng::Slider> BackPathSlide;
    eng::Ref<eng::Image> Backing;
    eng::Ref<eng::Image> NormalGiftIcon;
    eng::Ref<eng::Image> RewardItemIcon;
    eng::Ref<eng::Image> EggIcon;
    eng::Ref<eng::SceneObject> ReadyToClaimObj;
    eng::Ref<eng::RichLabel> ReadyToClaimText;
    eng::Ref<eng::SceneObject> NotificationObject;
    eng::Ref<eng::RichLabel> NotificationText;
    eng::Ref<eng::SceneObject> _glowFront, _glowBack, _beamsBack;
    std::vector<eng::Ref<eng::Image>> _beams;
    std::shared_ptr<eng::Sprite> OriginalRewardPathSprite, PrestigeRewardPathSprite;
    eng::Ref<ButtonDownStateHandler> downStateHandler;
    eng::Ref<RarityGraphicTinter> _eggRarityImage;
    eng::Ref<eng::SceneObject> _decorRarityImage;
    eng::Ref<eng::Button> button;

    eng::Color COLOR_ACHIEVED{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color COLOR_UNCHIEVED{0.0f, 0.0f, 0.0f, 140.0f / 255.0f};

    using Inject =
        eng::Deps<eng::Optional<Sprites::AssetLoader>, eng::Optional<Data::Reference>,
                  eng::Optional<Managers::PlayerInventory>, eng::Optional<StaticInterfaceLayer>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Managers::CollectionManager>,
                  eng::Optional<Managers::MiniEventManager>, eng::Optional<Managers::IDecorationManager>>;
    void Init(Sprites::AssetLoader* assetLoader, Data::Reference* reference,
              Managers::PlayerInventory* playerInventory, StaticInterfaceLayer* staticInterfaceLayer,
              ILocalisationProvider* localisationProvider, Managers::CollectionManager* collectionManager,
              Managers::MiniEventManager* miniEventManager, Managers::IDecorationManager* decorationManager);

    // Turns the segment to the path's angle; a segment turned round is flipped so its fill is upright.
    void Init(int backPathRotationZ);
    // Binds the node to reward node `index` of the path and refreshes it; the icons load again.
    void BindData(int index);
    void RefreshNode();
    void OnClicked();

    bool IsNodeAchievedThisPrestige();
    void TrySetNodeRarityImage(RarityGraphicTinter* rarityImage, const std::string& speciesID);
    void SetReadyToClaim(bool readyToClaim);
    void ActivateRewardHighlightAnimation(bool active);

    // The reward record bound, read through the manager; none when the path has no such node.
    Managers::MiniEventRewardNodeData* BoundNode() const;
    int BoundIndex() const { return _boundIndex; }
    bool Loaded() const { return loaded; }
    // How many times the icons were set and their pictures asked for.
    int IconLoads() const { return _iconLoads; }
    bool BeamsTurning() const { return rotateGlowRoutine.has_value(); }

    // The egg gift (the first containing "egg") and the decoration gift (the first of the new
    // decoration format) of a gift list; empty when there is none.
    struct Gifts {
        std::string egg, decoration, species;
    };
    static Gifts AnalyseGifts(const std::vector<std::string>& giftContents, const Data::Reference* reference);

protected:
    void onDisable() override;

private:
    void LoadIcons(const Gifts& gifts);
    eng::Task<> LoadIconSprites(Gifts gifts, std::uint32_t load);
    eng::Routine RotateRepeat(eng::Ref<eng::SceneObject> target, float angle, eng::Vector3 axis,
                              float duration, eng::Ease ease);
    void StopBeams();
    std::string Localise(const std::string& key) const;

    Sprites::AssetLoader* _assetLoader = nullptr;
    Data::Reference* _reference = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    ILocalisationProvider* _localisationProvider = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;
    Managers::MiniEventManager* _miniEventManager = nullptr;
    Managers::IDecorationManager* _decorationManager = nullptr;

    int _boundIndex = -1;
    bool loaded = false;
    int _iconLoads = 0;
    // Only the latest binding's pictures are set.
    std::uint32_t _load = 0;
    std::optional<eng::RoutineHandle> rotateGlowRoutine;
};

}  // namespace VerrinGamePlatform::UI
