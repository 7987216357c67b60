// Player support's two costs: turning a 100 KB help-centre article into the text its row shows (the
// yardstick: one plain pass over the same body that copies it and counts its tags), and a full refresh
// of the help centre's content from the local server over real HTTP (sections, every article page and
// the auto response), at 500 articles against the same refresh of the five shipped ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Runtime/Engine.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "services/Zendesk/ZendeskArticleBodyFormatter.h"
#include "services/Zendesk/ZendeskManager.h"

namespace {


std::string HundredKilobyteArticle() {
    std::string body;
    while (body.size() < 100 * 1024)
        body +=
            "<h2>Caring for the garden</h2><p>Place <b>summon flowers</b> at the incubator &amp; wait.<br/>"
            "The egg hatches&nbsp;soon.</p><ul><li>Feed the caterpillar</li><li>Watch the pupa</li></ul>";
    return body;
}

void BM_ArticleBodyPlainScan(benchmark::State& state) {
    const std::string body = HundredKilobyteArticle();
    for (auto _ : state) {
        std::string copy = body;
        benchmark::DoNotOptimize(std::count(copy.begin(), copy.end(), '<'));
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_ArticleBodyPlainScan)->Unit(benchmark::kMicrosecond);

void BM_ArticleBodyFormat(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    const std::string body = HundredKilobyteArticle();
    for (auto _ : state)
        benchmark::DoNotOptimize(Quorrel::Zendesk::ZendeskArticleBodyFormatter::ToDisplayText(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(body.size()));
    bench::nanosecondsAtMost(state, 5e6, {{200.0, "BM_ArticleBodyPlainScan"}});
}
BENCHMARK(BM_ArticleBodyFormat)->Unit(benchmark::kMicrosecond);

void BM_HelpCenterRefresh(benchmark::State& state) {
    const int articles = static_cast<int>(state.range(0));
    eng::Engine engine(bench::QuietEngine());
    glissom::server::LocalServer server;
    if (!server.start()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    // The five shipped articles and the generated ones.
    server.router().support().addGeneratedArticles(std::max(articles - 5, 0));
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Quorrel::Zendesk::ZendeskGameConfig config;
    config.HelpCenterBaseUrl = "http://127.0.0.1:" + std::to_string(server.port()) + "/helpcenter";
    config.CategoryId = glissom::server::SupportApi::kCategoryId;
    config.AutoResponseCategoryId = glissom::server::SupportApi::kAutoResponseCategoryId;
    Quorrel::Zendesk::ZendeskManager support(config);
    std::size_t loaded = 0;
    for (auto _ : state) {
        eng::Task<> refresh = support.RefreshHelpCenterContent();
        while (!refresh.isCompleted()) engine.tick(0.0);
        loaded = support.GetArticles(support.GetSections().front().id).size();
    }
    state.counters["articles"] = static_cast<double>(loaded);
    if (articles == 500) bench::nanosecondsAtMost(state, 200e6, {{20.0, "BM_HelpCenterRefresh/5/real_time"}});
}
BENCHMARK(BM_HelpCenterRefresh)->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
