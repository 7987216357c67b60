#pragma once
// The base of every tutorial step. A step is a copy of a template the selector activates under its own
// object: it holds the template's identity, banner and pan settings, the services a step may use and the
// selector's three handlers, and gives the steps their shared operations (banner, guidance targets,
// camera pans, finish, cancel). The selector owns the copies (children of its object); a finished or
// cancelled step destroys its own object 1 s later. Its menu listener is a connection it holds, so it
// never outlives the step. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "platform/Tutorials/BannerPositions.h"
#include "platform/Tutorials/GuidanceTargetInScene.h"
#include "platform/Tutorials/GuidanceTargetInUI.h"

namespace Quorrel::Groundwell {
class CameraManager;
namespace Localisation {
class ILocalisationProvider;
}
}  // namespace Quorrel::Groundwell
namespace Quorrel::Audio {
class IAudioController;
}
namespace Gatewise {
class CoroutineManager;
}
namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
class CreatureManager;
class EntityManager;
class EntitySpawnManager;
class ExpansionManager;
class ForestManager;
class MiniEventGardenSubmanager;
class MiniEventManager;
class MiscManager;
class PlayerInventory;
class RoomManager;
class SummonManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class MenuSceneController;
class StaticInterfaceLayer;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Tutorials {

class GuidancePanel;

class TutorialNode : public eng::Component {
public:
    // What the selector hands every step; each may be missing in a scene that lacks it.
    struct Services {
        Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider = nullptr;
        Managers::PlayerInventory* playerInventory = nullptr;
        Managers::ExpansionManager* expansionManager = nullptr;
        Managers::EntityManager* entityManager = nullptr;
        Quorrel::Groundwell::CameraManager* cameraManager = nullptr;
        Managers::MiscManager* miscManager = nullptr;
        Managers::SummonManager* summonManager = nullptr;
        Managers::RoomManager* roomManager = nullptr;
        Managers::EntitySpawnManager* entitySpawnManager = nullptr;
        Gatewise::CoroutineManager* coroutineManager = nullptr;
        Managers::MiniEventManager* miniEventManager = nullptr;
        Managers::MiniEventGardenSubmanager* _gardenEventManager = nullptr;
        Managers::CreatureManager* creatureManager = nullptr;
        Managers::ForestManager* forestManager = nullptr;
        GuidancePanel* guidancePanel = nullptr;
        const GuidanceTargetInScene::Factory* sceneTargetFactory = nullptr;
        const GuidanceTargetInUI::Factory* uiTargetFactory = nullptr;
        UI::StaticInterfaceLayer* staticInterfaceLayer = nullptr;
        UI::MenuSceneController* menuSceneController = nullptr;
        Quorrel::Audio::IAudioController* audioController = nullptr;
    };

    static constexpr int MAX_WAITING_TIME = 5;
    static constexpr float DestroyDelay = 1.0f;

    // Template data.
    std::string TutorialID;
    OwlIconIndexes OwlIconIndex = OwlIconIndexes::PointOut;
    std::string PreviousTutorialID;
    int StepIndex = 0;
    int StepCount = 0;
    int BannerOrder = -1;
    BannerPositions BannerPos = BannerPositions::Mid;
    bool HideBannerOnMenuOpen = false;
    bool PanCameraToTarget = false;
    float TargetZoomOffset = -1.0f;
    bool LockCameraDuringPan = false;
    bool LockCameraDuringTutorialStep = false;
    eng::Vector2 PanOffset;

    float PAN_CAMERA_ZOOM = 0.35f;

    void InitManagers(const Services& services);
    void InitActions(std::function<bool(const std::string&)> startAction,
                     std::function<void(const std::string&)> finishAction,
                     std::function<void(const std::string&)> cancelAction);
    const Services& Managers() const { return _services; }

    // Asks the selector for the start; true when granted.
    bool RequestStart();
    void ShowBanner(const std::string& text = {});
    void HideBanner();
    void HandleMenuOpened(bool opening);
    GuidanceTargetInScene* AddTargetToEntity(Entities::GameEntity& entity, GuidanceTargetNames targetName);
    GuidanceTargetInScene* AddTargetToObject(eng::SceneObject& object, GuidanceTargetNames targetName);
    GuidanceTargetInUI* AddTargetToUI(eng::UiRect& element, GuidanceTargetNames targetName,
                                      eng::Vector2 targetOffset = {});
    void PanCameraToEntity(Entities::GameEntity& entity, float customZoom = -1.0f);
    void PanCameraToPos(eng::Vector3 pos, float customZoom = -1.0f);
    void SetPersistentCameraLock();
    void SetCustomPanZoomPercentage(float zoomPercentage);
    void TutorialFinish();
    void TutorialCancel();

    bool Ended() const { return _ended; }
    const std::string& TutorialTextCache() const { return _tutorialTextCache; }

    // A step's one-time grant, recorded in the save's step state in the frame it is given: a step run
    // again after a kill gives nothing twice, whatever the player did with the first.
    static constexpr std::int64_t GrantGivenState = 1;
    bool GrantGiven() const;
    void RecordGrantGiven();

protected:
    // The base's creation: a template's zoom in [0, 1] becomes the pan zoom. Step classes bring their own.
    void onStart() override;

private:
    void End(const std::function<void(const std::string&)>& handler);
    eng::Routine DestroyLater();

    Services _services;
    std::function<bool(const std::string&)> _startRequestAction;
    std::function<void(const std::string&)> _finishAction, _cancelAction;
    std::string _tutorialTextCache;
    bool _bannerWasActive = false;
    bool _ended = false;
    eng::Connection _menuOpen;
};

}  // namespace VerrinGamePlatform::Tutorials
