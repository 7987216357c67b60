// The news listed from one answer's items: filtered (inactive and future items left out), their bodies
// read for their English texts, dated and sorted newest first.
// Goal: 500 items under 2 ms, and no more than 6 times a plain loop over the same items that drops the
// same ones, reads each body with nlohmann-json and sorts them (the yardstick).
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Groundwell/Localisation/LocalisationProvider.h"
#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/MiniEventInventory.h"
#include "platform-server/NewsItem.h"
#include "platform/Managers/NewsManager.h"

namespace {

constexpr int Items = 500;

// 500 items in no order: every tenth inactive, every seventh due later, one body in five without "en".
std::vector<Stagehold::NewsItem> Answer(std::int64_t now) {
    std::vector<Stagehold::NewsItem> items;
    for (int i = 0; i < Items; ++i) {
        Stagehold::NewsItem item;
        item.id = i + 1;
        item.created_on = static_cast<std::int32_t>(now - 100000);
        item.activeOn = i % 7 == 0 ? static_cast<std::int32_t>(now + 3600)
                                   : static_cast<std::int32_t>(now - (i * 7919) % 90000);
        item.isActive = i % 10 != 0;
        item.titleText = "Title";
        item.bodyText = i % 5 == 0 ? R"({"fr":{"Title":"Nouvelles","Body":"Texte"}})"
                                   : R"({"en":{"Title":"News )" + std::to_string(i) +
                                         R"(","Body":"A longer body of a news item for the garden."}})";
        items.push_back(std::move(item));
    }
    return items;
}

void BM_NewsFilteredAndSorted(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    auto& audio = engine.createObject("Audio").addComponent<Quorrel::Audio::AudioControllerMiddleware>();
    fuzz::MiniEventInventory player{audio};
    Quorrel::Groundwell::Localisation::LocalisationProvider texts;
    const std::vector<Stagehold::NewsItem> answer = Answer(player.time.GetCurrentTimestamp());
    std::size_t listed = 0;
    for (auto _ : state) {
        std::vector<Stagehold::NewsItem> items = answer;
        VerrinGamePlatform::Managers::NewsManager news;
        news.Init(player.commands, player.inventory, player.time, texts);
        news.AcceptNewsItems(std::move(items));
        listed = news.NewsItems().size();
        benchmark::DoNotOptimize(listed);
        // The bodies without English texts are logged; the log is not what is measured growing.
        eng::logger().clearEntries();
    }
    if (listed == 0) state.SkipWithError("nothing was listed");
    bench::nanosecondsAtMost(state, 2'000'000, {{6.0, "BM_PlainNewsFilteredAndSorted"}});
}
BENCHMARK(BM_NewsFilteredAndSorted);

void BM_PlainNewsFilteredAndSorted(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    const std::int64_t now = 1'700'000'000;
    const std::vector<Stagehold::NewsItem> answer = Answer(now);
    std::size_t listed = 0;
    for (auto _ : state) {
        std::vector<Stagehold::NewsItem> items = answer;
        std::vector<Stagehold::NewsItem> kept;
        for (Stagehold::NewsItem& item : items) {
            if (!item.isActive || now < item.activeOn) continue;
            const nlohmann::json body = nlohmann::json::parse(item.bodyText, nullptr, false);
            if (body.is_object() && body.contains("en") && body["en"].is_object()) {
                item.titleText = body["en"].value("Title", item.titleText);
                item.bodyText = body["en"].value("Body", item.bodyText);
            }
            item.dateText = std::to_string(1970 + item.activeOn / 31556952);
            kept.push_back(std::move(item));
        }
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto& a, const auto& b) { return a.activeOn > b.activeOn; });
        listed = kept.size();
        benchmark::DoNotOptimize(listed);
    }
    if (listed == 0) state.SkipWithError("nothing was listed");
}
BENCHMARK(BM_PlainNewsFilteredAndSorted);

}  // namespace
