#pragma once
// The start-up as the scene core drives it, over the foundation's container and the login library's own
// LoginCore: each login attempt loads the host scene "LoginCoreView" and runs a graph of one scripted step,
// which ends one frame after it starts with the next scripted result (success once the script is out).
// A host built while hostWithoutView is set has no view, so the login fails with an exception.
// "SplashScene" is an empty scene; "GameScene" holds a GameManagerStub under its second root. The error
// logging manager listens to the log; its save blocker blocks a recording save loop.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/ErrorLogging/ErrorLoggingBlocker.h"
#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/Core/Services/MasterCancellation.h"
#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/FlowGraph/Sequence.h"
#include "Gatewise/Nodes/BaseNode.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/FoundationCore.h"
#include "Groundwell/Core/FoundationCoreView.h"
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameManagerStub.h"

namespace test {

// Ends, one frame after it starts, with the next scripted result (success once the script is out).
class ScriptedLoginStep : public Gatewise::Nodes::BaseNode {
public:
    explicit ScriptedLoginStep(std::deque<bool>& results) : _results(results) {}

protected:
    void OnUpdate() override {
        BaseNode::OnUpdate();
        bool success = true;
        if (!_results.empty()) {
            success = _results.front();
            _results.pop_front();
        }
        EndActionWithMessage(success, "scripted");
    }

private:
    std::deque<bool>& _results;
};

class RecordingSaveLoop : public Gatewise::IPersistenceManager {
public:
    bool IsSavingBlocked() const override { return !blockers.empty(); }
    void QueueSave(eng::CancelToken) override {}
    eng::Task<bool> SaveGameAsync(eng::CancelToken) override { return eng::Task<bool>::fromResult(false); }
    void StartSaveLoop() override {}
    void StopSaveLoop() override {}
    void BlockSaving(const void* caller) override { blockers.push_back(caller); }
    void UnblockSaving(const void* caller) override { std::erase(blockers, caller); }
    std::string GetUserID() const override { return "77"; }
    bool CheckAndHandleBrokenData() override { return true; }
    std::vector<const void*> blockers;
};

class ScriptedStartUpTest : public ContentEngineTest {
protected:
    using Provider = Gatewise::AccountProvider<AccountGameData, AccountPublicData>;

    ScriptedStartUpTest() {
        using Quorrel::Groundwell::Core::FoundationCoreView;
        eng::SceneDirector& scenes = engine.sceneDirector();
        scenes.registerScene(FoundationCoreView::SceneName,
                             [](eng::Scene& scene) { FoundationCoreView::BuildScene(scene); });
        scenes.registerScene(Gatewise::LoginCore::SceneName, [this](eng::Scene& scene) { BuildHost(scene); });
        scenes.registerScene("SplashScene", [](eng::Scene& scene) { scene.createObject("Splash"); });
        scenes.registerScene("GameScene", [this](eng::Scene& scene) {
            ++gameSceneBuilds;
            scene.createObject("Map");
            scene.createObject("Game").createChild("Manager").addComponent<GameManagerStub>();
        });
        build.DownloadedDataKey = TestKey;
        foundation.ServerConstantsInstance.APINAME = "glissom";
        root.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
        root.addInstaller(foundation);
        root.build();
        analytics().SetPrintAnalytics(false);
        provider.Init(gameData, publicData, eventBus(), keyChain);
        loginCore.Init(listener, sceneLoader(), eventBus(), provider,
                       root.resolve<Quorrel::Groundwell::Core::FoundationCore>(), analytics());
        blocker.Init(saveLoop);
    }

    void BuildHost(eng::Scene& scene) {
        ++loginRuns;
        eng::SceneObject& object = scene.createObject(Gatewise::LoginCore::SceneName);
        if (hostWithoutView) return;
        auto& view = object.addComponent<Gatewise::LoginCoreView>();
        auto& owner = object.createChild("Graph").addComponent<Gatewise::FlowGraph::BehaviourTreeOwner>();
        auto sequence = std::make_unique<Gatewise::FlowGraph::Sequence>();
        sequence->Add(std::make_unique<Gatewise::FlowGraph::ActionNode>(
            std::make_unique<ScriptedLoginStep>(loginResults)));
        owner.SetGraph(std::make_unique<Gatewise::FlowGraph::BehaviourTree>(std::move(sequence)));
        view._behaviourTreeOwner = eng::Ref<Gatewise::FlowGraph::BehaviourTreeOwner>(&owner);
        view.Initialise(nullptr, nullptr, nullptr, &provider, nullptr, nullptr, &build, &eventBus(), nullptr,
                        &analytics());
    }

    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager& analytics() {
        return root.resolve<Quorrel::Groundwell::Managers::Analytics::AnalyticsManager>();
    }
    Quorrel::Groundwell::Core::Events::EventBus& eventBus() {
        return root.resolve<Quorrel::Groundwell::Core::Events::EventBus>();
    }
    Quorrel::Groundwell::Interfaces::ISceneLoader& sceneLoader() {
        return root.resolve<Quorrel::Groundwell::Interfaces::ISceneLoader>();
    }

    // The stub of the loaded game scene, or null.
    static GameManagerStub* gameManager() {
        eng::Scene* scene = eng::engine().sceneDirector().findScene("GameScene");
        if (scene == nullptr) return nullptr;
        for (const auto& object : scene->rootObjects())
            if (auto* stub = object->getComponentInChildren<GameManagerStub>()) return stub;
        return nullptr;
    }

    // Lines holding the fragment, without the error logging's own echo of each error ("Caught error: ").
    int countLines(const std::string& fragment) const {
        int count = 0;
        for (const auto& entry : log.entries())
            if (entry.text.find(fragment) != std::string::npos && entry.text.rfind("Caught error: ", 0) != 0)
                ++count;
        return count;
    }

    Quorrel::Forgewright::BuildConfiguration build;
    Quorrel::Groundwell::Injection::GroundwellGlobalInstaller foundation;
    eng::Container root;
    AccountGameData gameData;
    AccountPublicData publicData;
    Stagehold::KeyChainManager keyChain;
    Provider provider;
    Stagehold::ServerCommands::ServerCommandListener listener;
    std::deque<bool> loginResults;
    int loginRuns = 0;
    // A host scene without its view, which the login core refuses with an exception.
    bool hostWithoutView = false;
    int gameSceneBuilds = 0;
    Gatewise::LoginCore loginCore;
    Gatewise::MasterCancellation masterCancellation;
    RecordingSaveLoop saveLoop;
    Gatewise::ErrorLoggingManager errorLogging;
    Gatewise::ErrorLoggingBlocker blocker;
};

}  // namespace test
