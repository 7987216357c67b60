// The tutorial bucket as the save holds it and the step chain as the content gives it, through the load
// check and the first activations: the input up to its first newline is the bucket, the rest the chain.
// Every step asks for the start as it comes up and finishes once granted. Nothing throws; a step is
// activated only after its previous step is finished; the interface's block list holds each type once;
// an id the save held stays finished.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "Groundwell/Camera/TouchManager.h"
#include "engine/Json/Json.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "platform/Data/TutorialBucket.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/TutorialManager.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace {

namespace T = VerrinGamePlatform::Tutorials;

// Asks on each update until granted, then finishes; checks that its previous step was finished.
class EagerStep : public T::TutorialNode {
public:
    VerrinGamePlatform::Managers::PlayerInventory* inventory = nullptr;

protected:
    void onStart() override {
        FUZZ_CHECK(PreviousTutorialID.empty() || inventory->IsTutorialStepComplete(PreviousTutorialID));
        setTicks(eng::TickUpdate);
    }
    void onUpdate() override {
        if (Ended() || !RequestStart()) return;
        TutorialFinish();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    auto& [runner, audio] = fuzz::miniEventServices(engine);
    (void)runner;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view bucketText = input.substr(0, cut);
    const std::string_view chainText =
        cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);

    fuzz::MiniEventInventory player(audio);
    VerrinGamePlatform::Data::TutorialBucket& bucket = player.save.tutorialBucket;
    (void)eng::json::fromJsonOverwrite(bucketText, bucket);
    const std::vector<std::string> saved(bucket.completelist.begin(), bucket.completelist.end());
    T::TutorialChainAsset chain;
    (void)eng::json::fromJsonFieldOverwrite(chainText, chain);

    {
        T::GuidanceTargetManager targets;
        eng::SceneObject& ui = engine.createObject("StaticInterfaceLayer");
        auto& layer = ui.addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
        T::GuidancePanel& panel = T::GuidancePanel::BuildDefault(ui);
        panel.Init(targets);
        eng::SceneObject& touchObject = engine.createObject("Touch");
        auto& touches = touchObject.addComponent<Quorrel::Groundwell::TouchManager>();
        eng::SceneObject& selectorObject = engine.createObject("TutorialSelector");
        auto& selector = selectorObject.addComponent<T::TutorialSelector>();
        VerrinGamePlatform::Managers::PlayerInventory* inventory = &player.inventory;
        for (const auto& node : chain.TutorialNodes)
            if (node.StepClass.size() % 4 != 3)  // some classes this build lacks
                selector.StepClasses[node.StepClass] =
                    [inventory](eng::SceneObject& object) -> T::TutorialNode& {
                    auto& step = object.addComponent<EagerStep>();
                    step.inventory = inventory;
                    return step;
                };
        T::TutorialNode::Services services;
        services.playerInventory = inventory;
        services.guidancePanel = &panel;
        services.staticInterfaceLayer = &layer;
        T::TutorialManager manager;
        manager.Init(*inventory, eng::LazyRef<T::TutorialSelector>(&selector), player.analytics, nullptr);
        selector.Init(manager, &touches, services);
        selector.TutorialNodes = chain.TutorialNodes;
        selector.ManualStart();
        for (int frame = 0; frame < 40; ++frame) {
            engine.tick(0.1);
            const auto& blocked = layer._blockingStatusByTutorial;
            FUZZ_CHECK(std::set<std::string>(blocked.begin(), blocked.end()).size() == blocked.size());
        }
        for (const std::string& id : saved) FUZZ_CHECK(inventory->IsTutorialStepComplete(id));
        manager.CleanupManager();
        ui.destroy();
        touchObject.destroy();
        selectorObject.destroy();
        engine.tick(1.0 / 60.0);
    }
    return 0;
}
