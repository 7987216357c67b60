#pragma once
// What the player sees of a tutorial step: the banner (text, step number, owl picture, fly-in and out
// clips) and the pointers. Steps hand it a task list, a priority list of (target name, action); it points
// at the first live target of the list and resolves the list again at every registry change, so the
// pointer moves by itself when a better target comes. One per game scene, on the interface; it holds its
// subscription to the registry as a connection. Main thread only.
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "platform/Tutorials/BannerPositions.h"
#include "platform/Tutorials/GuidanceTask.h"
#include "platform/Tutorials/GuidanceWidget.h"

namespace eng {
class Canvas;
class ClipPlayer;
class Group;
class RichLabel;
class SceneObject;
}  // namespace eng

namespace VerrinGamePlatform::Tutorials {

class BannerCanvas;
class GuidanceTargetManager;
class GuidanceWidgetRoutine;

class GuidancePanel : public eng::Component {
public:
    static constexpr int DefaultSortOrderInScene = -2;
    static constexpr int DefaultSortOrderInUI = 1;
    // How far above (MidUp) or below (MidBottom) the middle of the screen the banner comes to rest.
    static constexpr float BannerOffset = 560.0f;
    static float BannerHeight(BannerPositions pos);

    eng::Ref<eng::Canvas> WidgetCanvas;
    eng::Ref<eng::Canvas> BannerCanvas;
    eng::Ref<Tutorials::BannerCanvas> bannerClass;
    eng::Ref<eng::ClipPlayer> BannerAnimation;
    eng::Ref<eng::RichLabel> BannerText;
    eng::Ref<eng::RichLabel> BannerNumber;
    eng::Ref<eng::SceneObject> BannerObject;
    std::vector<eng::Ref<eng::SceneObject>> OwlIcons;
    eng::Ref<GuidanceWidget> GuidanceTap, GuidanceDrag, GuidanceArrow;
    eng::Ref<GuidanceWidgetRoutine> GuidanceRoutine, GuidanceRoutineAlternate;
    int SortOrderInScene = DefaultSortOrderInScene;
    int SortOrderInUI = DefaultSortOrderInUI;

    // A panel with its banner, owl pictures, clips and the five pointers, built by code under the parent
    // (the interface root), not yet given its registry.
    static GuidancePanel& BuildDefault(eng::SceneObject& parent);

    using Inject = eng::Deps<GuidanceTargetManager&>;
    void Init(GuidanceTargetManager& guidanceTargetManager);

    void ResetPanel();
    void SetTasks(std::vector<GuidanceTask> guidanceTasks);
    const std::vector<GuidanceTask>& Tasks() const { return _guidanceTasks; }
    void RefreshTarget();
    void ShowBanner(const std::string& text, int currentIndex, int maxCount, OwlIconIndexes owlIconIndex,
                    int sortOrder, BannerPositions pos);
    void SetRaycastBlocking(bool blocking);
    bool GetIsBannerShowing() const { return _bannerShowing; }
    void SetGuidanceRoutineMinimumRatio(float ratio);
    void SetGuidanceScaleMode(GuidanceWidget::ScaleModes mode);
    void SetAlternateGuidanceRoutineObject();

protected:
    void onDestroy() override;

private:
    void ResetWidgets();
    GuidanceTargetManager* _guidanceTargetManager = nullptr;
    eng::Connection _registryChanged;
    std::vector<GuidanceTask> _guidanceTasks;
    bool _bannerShowing = false;
};

}  // namespace VerrinGamePlatform::Tutorials
