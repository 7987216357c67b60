#pragma once
// The reward page's block of the running mini event's special rewards: the first and second reward
// species (eggs of milestone nodes) and the decoration of the last node, each with its pictures and
// name, dark or unnamed until the path has gone far enough (the second species from node 7, the
// decoration from node 9); a tap hands the reward's id and whether it shows revealed to the owner's
// detail panel. The ids are read when the block is given its services and again at each new event, as the
// block lives on with its cached menu; the reveal state is worked out at each showing and, while shown,
// at each points change. Its pictures load as its own tasks. Main thread only.
#include <functional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class DecorationManager;
class MiniEventManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class ButtonDownStateHandler;
class RarityGraphicTinter;

class MiniEventSpecialRewardBlock : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    // A reward's id and whether it shows revealed.
    using DisplayAction = std::function<void(const std::string&, bool)>;

    static constexpr int SPECIES2_REVEAL_INDEX = 7;
    static constexpr int DECOR_REVEAL_INDEX = 9;
    static constexpr int DECOR_INDEX = 15;
    static constexpr eng::Color ACTIVE_COLOR{1, 1, 1, 1};
    // This game's dark look, for the pictures and for a node face not reached.
    static constexpr eng::Color DISACTIVE_COLOR{0, 0, 0, 140.0f / 255.0f};
    static constexpr eng::Color COLOR_UNACHIEVED{0, 0, 0, 140.0f / 255.0f};

    eng::Ref<eng::SceneObject> Species1Obj, Species2Obj, DecorObj, AbilityIconObj;
    eng::Ref<ButtonDownStateHandler> Species1DownState, Species2DownState, DecorDownState;
    eng::Ref<eng::Image> Species1Bird, Species2Bird, Species1Shadow, Species2Shadow, Species1Egg, Species2Egg,
        Species1NodeEgg, Species2NodeEgg, Species1NodeFace, Species2NodeFace, DecorIcon;
    eng::Ref<RarityGraphicTinter> Species1RarityGlow, Species2RarityGlow;
    eng::Ref<eng::RichLabel> Species1Name, Species2Name, DecorName, FinisheEventTip, AllSpeciesCollected,
        AbilityDescrition;

    using Inject =
        eng::Deps<Data::Reference&, eng::Optional<Sprites::AssetLoader>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<Managers::MiniEventManager>, eng::Optional<Managers::DecorationManager>,
                  eng::Optional<Managers::CollectionManager>>;
    // Stores the services, reads the rewards and loads their pictures; the rewards are read again at each
    // new event.
    void Init(Data::Reference& reference, Sprites::AssetLoader* assetLoader,
              ILocalisationProvider* localisation, Managers::MiniEventManager* miniEventManager,
              Managers::DecorationManager* decorationManager, Managers::CollectionManager* collectionManager);
    void BindActions(DisplayAction displaySpeciesAction, DisplayAction displayDecorAction);
    // The owner's page shows (refreshes, then follows the points) and hides (stops following them).
    void ShowBlock();
    void HideBlock();
    void RefreshRewardNodes();
    void RefreshRewardNodes(int basePoints, int buffPoints);
    void DisplaySpecies1();
    void DisplaySpecies2();
    void DisplayDecor();

    bool ShouldShowSpeciesRevealed(const std::string& speciesID) const;
    bool ShouldShowDecorRevealed() const;
    std::string GetSpeciesString(bool speciesRevealed, const std::string& speciesID) const;

    const std::string& Species1ID() const { return _species1ID; }
    const std::string& Species2ID() const { return _species2ID; }
    const std::string& DecorID() const { return _decorID; }

    // Builds the block by code under parent, with every element and its three buttons.
    static MiniEventSpecialRewardBlock& Build(eng::SceneObject& parent);

private:
    struct SpeciesParts;
    SpeciesParts Parts(int which);
    eng::Task<> InitRewardNodes();
    eng::Task<> LoadSpecies(int which, std::string speciesID, unsigned reading);
    void RefreshSpecies(int which, bool revealed);
    bool NodeAchieved(int index) const;
    void SetFinishTip();
    std::string Text(const std::string& key) const;

    Data::Reference* _reference = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Managers::MiniEventManager* _miniEventManager = nullptr;
    Managers::DecorationManager* _decorationManager = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;

    std::string _species1ID, _species2ID, _decorID;
    bool _species1Revealed = false, _species2Revealed = false, _decorRevealed = false;
    DisplayAction _displaySpeciesAction, _displayDecorAction;
    // Counts the readings of the rewards, so the pictures of an older one do not land.
    unsigned _readings = 0;
    eng::Connection _pointsChanged, _eventStarted;
};

}  // namespace VerrinGamePlatform::UI
