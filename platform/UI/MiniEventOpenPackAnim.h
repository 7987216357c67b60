#pragma once
// The mini-event menu's reveal panel: it shows what a seed pack or a claimed reward held. A closed pack
// or gift waits for a tap; the tap opens it with a column of light, a glow, sparkles and a sound, and the
// contents fly out one after another into their slots (a circle or rows of three), each with rays that
// tell its rarity and, for gifts, a name label; 1 s after the tap a further tap closes the panel and hands
// control back to the caller. A seed pack then closes only by a tap on the pack (the caller goes on to
// the next pack) or by the close button (no caller action). The contents were rolled and granted before;
// the panel only shows them.
//
// Every timed step is a routine of the panel or a tween it kills when it closes, so hiding the panel at
// the end of a close stops whatever still runs. The sparkles never report an end: the panel stops them.
// More rewards than icon templates: the first template is cloned, so every reward has its icon.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/Color.h"

namespace eng {
class Button;
class ClipPlayer;
class Image;
class ParticleSystem;
class RichLabel;
class SceneObject;
class Sprite;
class UiRect;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class RewardIconUITemplate;
class SkeletalPackAnimator;

class MiniEventOpenPackAnim : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using SpriteRef = std::shared_ptr<eng::Sprite>;

    enum class RewardType {
        SEEDPACK_A = 0,
        SEEDPACK_B = 1,
        MILESTONE_GIFT = 2,
        MILESTONE_EGG = 3,
        REWARD_SPECIAL = 4
    };
    enum class PackStates { IDLE = 0, OPENING = 1, OPENED = 2, CLOSING = 3, CLOSED = 4 };

    // The clip names of one look, by state.
    struct AnimSet {
        std::string IDLE;
        std::string OPENING;
        std::string CLOSING;
    };
    // (scale, alpha, colour, sprite, rotate) of one reward's rays.
    using RaysAttributes = std::tuple<float, float, eng::Color, SpriteRef, bool>;
    // (position, scale) of one reward's slot.
    using ContentSlot = std::pair<eng::Vector3, eng::Vector3>;

    static constexpr int MAX_CONTENTS_PER_ROW = 3;
    // The wait from the opening tap to the column's rise.
    static constexpr float PRE_OPEN_DELAY = 0.5f;
    static constexpr float THROW_TIME = 0.6f;
    static constexpr float SLOT_GAP = 0.1f;

    MiniEventOpenPackAnim();

    // The panel as the mini-event menu builds it by code (MiniEventOpenPackAnimScene.cpp): hidden, over
    // the parent, with the skeletal pack, the gift, the light, three emitters and five icon templates.
    static MiniEventOpenPackAnim& Build(eng::SceneObject& parent);

    // ---- Widgets and settings of the layout ----
    eng::Ref<eng::Button> BackingButton;
    eng::Ref<eng::Button> TapButton;
    eng::Ref<eng::SceneObject> PackA;
    eng::Ref<eng::SceneObject> PackB;
    eng::Ref<eng::SceneObject> Gift;
    eng::Ref<eng::SceneObject> OpenGift;
    eng::Ref<eng::SceneObject> ClosedGift;
    eng::Ref<eng::ClipPlayer> PackAnim;
    eng::Ref<SkeletalPackAnimator> _skeletalPackAnimationHandler;
    eng::Ref<eng::RichLabel> TapText;
    eng::Ref<eng::RichLabel> packCountDisplayText;
    eng::Ref<eng::SceneObject> closeMenuButtonObject;
    eng::Ref<eng::Image> LightColumn;
    eng::Ref<eng::Image> LightGlow;
    eng::Ref<eng::ParticleSystem> sparkles1;
    eng::Ref<eng::ParticleSystem> sparkles2;
    eng::Ref<eng::ParticleSystem> sparkles3;
    SpriteRef normalGiftLight;
    SpriteRef specialGiftLight;
    std::vector<eng::Ref<RewardIconUITemplate>> RewardIconList;
    eng::Ref<eng::UiRect> ContentSlots;
    bool circularContentDisplay = false;
    eng::Ref<eng::SceneObject> _rewardAnimStartMarker;
    SpriteRef seedGlowBasic;
    SpriteRef seedGlowFancy;
    SpriteRef giftGlow;
    SpriteRef eggGlow;
    SpriteRef decorationGlow;
    SpriteRef _raysCommon;
    SpriteRef _raysUncommon;
    SpriteRef _raysRare;
    SpriteRef _raysEpic;
    SpriteRef _raysLegendary;
    eng::Color ColorCommon;
    eng::Color ColorUncommon;
    eng::Color ColorRare;
    eng::Color ColorEpic;
    eng::Color ColorLegendary;
    // Below 0: the built-in scale of the rarity.
    float CommonRayScale = -1.0f;
    float UnCommonRayScale = -1.0f;
    float RareRayScale = -1.0f;
    float EpicRayScale = -1.0f;
    float LegendaryRayScale = -1.0f;
    bool RaysUseActualInspectorScales = false;
    bool seedPackHideLightColumn = false;

    // ---- Per showing ----
    RewardType _rewardType = RewardType::SEEDPACK_A;
    std::vector<std::string> _rewardList;
    std::vector<ContentSlot> _contentSlots;
    std::vector<RaysAttributes> _raysAttributes;
    bool _showText = false;
    bool _showRays = false;
    bool _scaleRays = false;
    // The packs of the type still owned after this one; -1 when there is no count to show.
    int _packCount = -1;
    float _delayContent = 0.0f;
    PackStates _packState = PackStates::CLOSED;
    eng::Vector3 TOP_ROW_POS;
    eng::Vector3 BOT_ROW_POS;
    float ROW_WIDTH = 0.0f;
    float ROW_HEIGHT = 0.0f;

    AnimSet _animPackA;
    AnimSet _animPackB;
    AnimSet _animGift;
    AnimSet _anim;

    void Init(ILocalisationProvider* localisationManager, Data::Reference* reference,
              IAudioController* audioController, Sprites::AssetLoader* assetLoader);

    // The one entry: shows the closed pack or gift with the contents. Nothing for an empty list.
    virtual void ShowMiniEventRewardPanel(RewardType rewardType, std::vector<std::string> rewardList,
                                          std::function<void()> OnAnimFinished, int packCount);
    bool IsAnimPanelActive() const;
    PackStates PackState() const { return _packState; }
    void OnPackTapped();
    void OnBackgroundTapped();
    // Closes without the caller's action.
    void HandleOnClosePanelButtonPressed();
    // Starts closing whatever the state.
    void ClosePanelSequence();

    RaysAttributes GetRaysAttributes(const std::string& item) const;
    void BuildContentSlots();

protected:
    void onDisable() override;

private:
    void SetUpLook();
    void SetUpRewardContents(eng::Vector3 start);
    void SetUpIcon(RewardIconUITemplate& icon, std::size_t index, eng::Vector3 start);
    void OpenPackSequence();
    void PrepareSparkles(eng::Vector3 position, float delay, bool first, bool second, bool third);
    void LightUp();
    void ShowReward(std::size_t index);
    void Opened();
    void KillEffects();
    void SetGiftOpen(bool open);
    void SetTapText(const std::string& key);
    std::string Text(const std::string& key) const;
    bool SeedPack() const {
        return _rewardType == RewardType::SEEDPACK_A || _rewardType == RewardType::SEEDPACK_B;
    }
    eng::Vector3 TapPosition() const;
    eng::Routine After(float seconds, std::function<void()> step);
    eng::Routine ClosePanel();
    // Makes sure the list holds an icon per reward, cloning the first.
    void EnsureIcons(std::size_t count);

    std::function<void()> _onAnimFinished;
    ILocalisationProvider* _localisationManager = nullptr;
    Data::Reference* _reference = nullptr;
    IAudioController* _audioController = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    std::vector<eng::Vector3> _contentStart;
    bool _prepared[3] = {false, false, false};
    eng::Vector3 _sparklePosition;
    float _sparkleDelay = 0.0f;
    float _columnWidth = 1.0f;
    bool _useLightColumn = true;
};

}  // namespace VerrinGamePlatform::UI
