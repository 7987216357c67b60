#pragma once
// One goal's row on a goals page: its medal, name, description, progress bar and figures, its reward,
// and a claim button once the goal is complete and announced; a claimed goal shows its completed mark and
// claimed medal instead. Rows are made per position on a page and reused for every page; a row without a
// goal hides itself. The reward's picture loads without waiting and is dropped when the row shows another
// goal meanwhile. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/GoalItem.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/UI/Book/PageContainer.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
class Slider;
class Sprite;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class GoalsManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class RewardIconUITemplate;

class PageContainerGoal : public PageContainer {
public:
    using ClaimGoalRewardAction = std::function<void(const std::string& goalID)>;
    using GoalStatuses = Enumerations::GoalStatuses;
    using IAudioController = Quorrel::Audio::IAudioController;

    static constexpr const char* TemplateName = "PageContainerGoal";
    static constexpr const char* GoalIconsAtlas = "GoalIcons";
    static constexpr float _rewardFadeTime = 0.3f;
    static constexpr float _rewardHoldTime = 1.4f;
    static void BuildTemplate(eng::SceneObject& object);

    class Factory : public eng::Factory<PageContainerGoal> {
    public:
        using eng::Factory<PageContainerGoal>::Create;
        PageContainerGoal& Create(const Data::GoalItem* goalItem,
                                  ClaimGoalRewardAction claimGoalRewardAction);
    };

    // ---- The template's parts (each optional) ----
    // Index 0 for a goal not yet claimed, index `tier` for a claimed goal without its own icon.
    std::vector<std::shared_ptr<eng::Sprite>> Medals;
    eng::Ref<eng::Image> MedalIcon;
    eng::Ref<eng::SceneObject> TextContainer;
    eng::Ref<eng::RichLabel> TitleLabel, DescLabel, ProgressLabel;
    eng::Ref<eng::Slider> Progressbar;
    eng::Ref<eng::SceneObject> RewardContainer;
    eng::Ref<eng::Image> RewardIcon;
    eng::Ref<eng::RichLabel> RewardLabel;
    eng::Ref<eng::Button> ClaimButton;
    eng::Ref<RewardIconUITemplate> RewardIconUI;
    eng::Ref<eng::Image> CompletedImage;
    eng::Ref<eng::SceneObject> Divider;

    using Inject = eng::Deps<eng::Optional<IAudioController>, eng::Optional<Managers::GoalsManager>,
                             eng::Optional<Data::Reference>, eng::Optional<Managers::PlayerInventory>,
                             eng::Optional<Sprites::AssetLoader>>;
    void Init(IAudioController* audio, Managers::GoalsManager* goalsManager, Data::Reference* reference,
              Managers::PlayerInventory* playerInventory, Sprites::AssetLoader* assetLoader);

    PageContainerGoal& Setup(const Data::GoalItem* goalItem, ClaimGoalRewardAction claimGoalRewardAction);
    void ManualStart() override;
    // The claim button's press.
    void ClaimReward();
    std::shared_ptr<eng::Sprite> GetMedalSprite(GoalStatuses status, const Data::GoalItem& goal) const;

    // The goal shown; nullptr hides the row.
    const Data::GoalItem* Goal() const { return _goalItem ? &*_goalItem : nullptr; }

private:
    void LoadGoalIcons();
    void DrawGoal();
    eng::Task<void> DrawReward(std::string goalID, std::string reward);

    std::optional<Data::GoalItem> _goalItem;
    ClaimGoalRewardAction _claimGoalRewardAction;
    std::map<std::string, std::shared_ptr<eng::Sprite>> _goalIconSprites;
    IAudioController* _audio = nullptr;
    Managers::GoalsManager* _goalsManager = nullptr;
    Data::Reference* _reference = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
};

}  // namespace VerrinGamePlatform::UI
