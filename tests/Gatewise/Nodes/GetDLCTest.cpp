// The download step over a scripted HTTP client: the manifest from the settings' address, files kept
// when their digest matches and fetched otherwise, and the failures that send the flow to the error step.
#include "Gatewise/Nodes/GetDLC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/Downloads/DLCDataManager.h"
#include "Gatewise/Core/Downloads/DLCManager.h"
#include "Gatewise/Core/Downloads/EncryptionManager.h"
#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/Nodes/ShowDLCError.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Http/FakeHttpClient.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/Constants.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Gatewise;
// The address in the settings with the chosen data version "v7" appended; the manifest and the
// files are looked up below it.
const std::string Base = "https://dlc.example/data/v7";

class GetDLCTest : public test::EngineTest {
protected:
    GetDLCTest() {
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
        auto client = std::make_unique<eng::FakeHttpClient>();
        // The engine takes over the client, so a plain pointer is kept for scripting replies and
        // reading requests. It must be renewed whenever another client is installed.
        http = client.get();
        eng::setHttpClient(std::move(client));
        // The key has to be in the build before encryption.Init reads the build. The three Init
        // calls then form a chain, each object being handed the one before it.
        build.DownloadedDataKey = test::TestKey;
        build.androidVersionCode = 12;
        encryption.Init(build);
        dataManager.Init(encryption);
        manager.Init(dataManager);
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        settings.Data->dlc_url = "https://dlc.example/data/";
        settings.Data->settings.emplace();
        Stagehold::DLCBuildVersionPair pair;
        // The running build code is 12, above this pair's maxBuild of 1, and the step still takes
        // "v7": the replies are scripted under that version only.
        pair.maxBuild = 1;
        pair.dlcVersion = "v7";
        settings.Data->settings->dlcVersionsAndroid = {pair};

        eng::SceneObject& object = engine.createObject("LoginCoreView");
        host = &object.addComponent<LoginCoreView>();
        owner = &object.createChild("Graph").addComponent<FlowGraph::BehaviourTreeOwner>();
        // The host has to know the owner before it loads variables into the graph in Run.
        host->_behaviourTreeOwner = eng::Ref<FlowGraph::BehaviourTreeOwner>(owner);
        host->Initialise(&manager, nullptr, &settings, nullptr, nullptr, nullptr, &build, nullptr, nullptr,
                         nullptr);
    }
    ~GetDLCTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    template <class T>
    void Run() {
        finished.clear();
        // The step is the only node of the tree, so the tree's result is the step's result.
        owner->SetGraph(std::make_unique<FlowGraph::BehaviourTree>(
            std::make_unique<FlowGraph::ActionNode>(std::make_unique<T>())));
        // The event belongs to the graph, so it is joined after SetGraph, and before the start so
        // that a step ending at once is not missed.
        owner->Graph()->OnFinish +=
            eng::Delegate<bool>([this](bool success) { finished.push_back(success); });
        host->LoadBlackboardVariables();
        owner->StartBehaviour();
        // Enough frames for the manifest and then the files to be answered. A test that expects an
        // empty list afterwards is checking that the step is still waiting.
        engine.tickFrames(6);
    }
    void serveManifest(const std::vector<test::DlcFolder::Entry>& entries) {
        // The manifest travels enciphered, like the files; a plain one would fail as unreadable.
        http->respond(Base + "/_manifest.json", 200, dlc.encipher(dlc.manifest(entries)));
    }
    int requestsTo(const std::string& url) {
        int n = 0;
        for (const auto& r : http->requests())
            if (r.request.url == url) ++n;
        return n;
    }

    Stagehold::ServerConstants constants;
    eng::FakeHttpClient* http = nullptr;
    Quorrel::Forgewright::BuildConfiguration build;
    EncryptionManager encryption;
    Managers::DLCDataManager dataManager;
    DLCManager manager;
    Stagehold::PlatformSettingsManager settings;
    test::DlcFolder dlc;
    LoginCoreView* host = nullptr;
    FlowGraph::BehaviourTreeOwner* owner = nullptr;
    std::vector<bool> finished;
};

TEST_F(GetDLCTest, MissingFilesAreFetchedAndVerifiedAndValidOnesAreKept) {
    const test::DlcFolder::Entry fresh{"1", "Birds", "json", R"({"a":1})"};
    const test::DlcFolder::Entry kept{"2", "Flowers", "json", R"({"b":2})"};
    serveManifest({fresh, kept});
    // Only this file is on disk beforehand, with the content its manifest entry describes. Its
    // address gets no scripted reply, and the request count below shows it was never asked for.
    dlc.storeEnciphered("Flowers.json", kept.plain);
    http->respond(Base + "/Birds.json", 200, dlc.encipher(fresh.plain));
    Run<Nodes::GetDLC>();
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(dlc.exists("Birds.json"));
    // Reads the file back through the manager, which gives the plain text although the reply was
    // enciphered.
    EXPECT_EQ(manager.GetDataAsStringFromFilepath("Birds.json"), fresh.plain);
    EXPECT_EQ(requestsTo(Base + "/Flowers.json"), 0);
    EXPECT_EQ(requestsTo(Base + "/Birds.json"), 1);
}

TEST_F(GetDLCTest, EachFailureEndsTheStepWithFailure) {
    const test::DlcFolder::Entry good{"1", "Birds", "json", R"({"a":1})"};
    struct Case {
        const char* name;
        // Runs after the new client is installed. The lambdas reach http through the fixture, so
        // their replies go to the client of their own case.
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"manifest HTTP error", [this] { http->respond(Base + "/_manifest.json", 500, "oops"); }},
        // A manifest that cannot be deciphered used to count as an empty one, a success with no files.
        {"unreadable manifest", [this] { http->respond(Base + "/_manifest.json", 200, "garbage"); }},
        {"manifest not JSON",
         [this] { http->respond(Base + "/_manifest.json", 200, dlc.encipher("not json")); }},
        {"file HTTP error",
         [&, this] {
             serveManifest({good});
             http->respond(Base + "/Birds.json", 404, "");
         }},
        {"file digest differs",
         [&, this] {
             // The manifest describes the original content while the reply deciphers to something
             // else, so only the digest can tell the two apart.
             serveManifest({good});
             http->respond(Base + "/Birds.json", 200, dlc.encipher("{\"changed\":1}"));
         }},
        // A manifest name that leaves the data folder is refused, not fetched or written.
        {"unsafe file name",
         [&, this] {
             serveManifest({{"1", "../escape", "json", "{}"}});
             http->respond(Base + "/../escape.json", 200, dlc.encipher("{}"));
         }},
    };
    for (const Case& c : cases) {
        // A new client for each case keeps the replies and the request record of the former one
        // out of it.
        auto client = std::make_unique<eng::FakeHttpClient>();
        http = client.get();
        eng::setHttpClient(std::move(client));
        c.arrange();
        Run<Nodes::GetDLC>();
        EXPECT_EQ(finished, std::vector<bool>{false}) << c.name;
    }
    // By now http is the client of the last row, so this count covers that row alone; a row added
    // after the one with "../escape" would empty the check of its meaning.
    EXPECT_EQ(requestsTo(Base + "/../escape.json"), 0);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(eng::engine().storage().root()) / ".." /
                                         "escape.json"));
}

TEST_F(GetDLCTest, AnEmptyManifestSucceedsWithNoFiles) {
    // A readable manifest without entries is a success, unlike the unreadable one in the table
    // above.
    serveManifest({});
    Run<Nodes::GetDLC>();
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(GetDLCTest, TheDownloadersShareTheBuildsKey) {
    Quorrel::Groundwell::DLC::EncryptionProvider foundation =
        Quorrel::Groundwell::DLC::EncryptionProvider::FromBuildConfiguration(build);
    // One class enciphers and the other deciphers, both set up from the same build, so the text
    // survives only if they derive the same key and agree on the stored form.
    const std::string stored = foundation.Encrypt(std::string_view("same text"), "IV-0123456789abc");
    EXPECT_EQ(encryption.Decrypt(stored), "same text");
    Quorrel::Forgewright::BuildConfiguration other;
    other.DownloadedDataKey = "Another-16-chars";
    EncryptionManager otherKey;
    otherKey.Init(other);
    // A different key has to end in an exception, not in a wrong text handed back as if it were
    // data.
    EXPECT_ANY_THROW(otherKey.Decrypt(stored));
}

TEST_F(GetDLCTest, ShowDLCErrorFailsOnceTheErrorIsConfirmed) {
    int shown = 0;
    // Joined before Run, since the step raises the error while it is running.
    manager.OnDLCError += eng::Delegate<>([&] { ++shown; });
    Run<Nodes::ShowDLCError>();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(finished.empty());
    manager.MarkDLCErrorResolved();
    engine.tickFrames(1);
    // Confirming the message ends the wait but does not turn the failed download into a success.
    EXPECT_EQ(finished, std::vector<bool>{false});
}

}  // namespace
