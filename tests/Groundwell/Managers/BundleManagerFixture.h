#pragma once
// A bundle manager on a fresh engine with a content folder, a scripted HTTP client serving two bundles
// ("creatures": texts Moth and Bee and a style sheet; "ui": a text Labels) and a runner of the test's own.
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Managers/AssetBundleManager.h"
#include "Groundwell/Utilities/CoroutineUtility.h"
#include "engine/Http/FakeHttpClient.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/BundleFiles.h"
#include "tests/support/EngineTest.h"

namespace test {

using Quorrel::Extensions::Managers::AssetBundleManager;
using Quorrel::Groundwell::Utilities::CoroutineUtility;

inline const std::string kBase = "http://cdn.test/Android/";

class BundleManagerFixture : public test::ContentEngineTest {
protected:
    BundleManagerFixture() {
        auto fake = std::make_unique<eng::FakeHttpClient>();
        http = fake.get();
        eng::setHttpClient(std::move(fake));
        runner = &engine.createObject("TestRunner").addComponent<CoroutineUtility>();
        http->respond(kBase + "creatures", 200, creatures);
        http->respond(kBase + "ui", 200, test::bundleText({test::textEntry("Labels", "ok")}));
    }

    // A bundle served from the test address, registered as a download.
    void registerWeb(const std::string& id, bool autoUnloadAfterUse = false, std::uint32_t crc = 0) {
        manager->RegisterBundle(id, std::nullopt, crc, kBase + id, false, autoUnloadAfterUse, true);
    }
    void runToEnd(eng::Routine routine, int frames = 20) {
        const auto handle = runner->RunCoroutine(std::move(routine));
        engine.runUntil([&] { return !engine.routines().isRunning(handle); }, frames);
    }
    std::vector<std::string> lines(eng::LogType type) const { return log.lines(type); }

    const std::string creatures = test::bundleText({
        test::textEntry("Moth", "moth"),
        test::textEntry("Bee", "bee"),
        test::styleSheetEntry("Styles"),
    });
    eng::FakeHttpClient* http = nullptr;
    CoroutineUtility* runner = nullptr;
    std::unique_ptr<AssetBundleManager> manager = std::make_unique<AssetBundleManager>();
};

}  // namespace test
