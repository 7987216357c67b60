// Taking one sprite out of an atlas of 256, by a name longer than the short-string buffer: through the
// cache (a hit, after the first call) and through the atlas itself, which makes a new sprite each time.
// Goal: a cached hit under 100 ns on one core and without allocating, a fraction of the atlas's own
// lookup, so the world and the interface can take every atlas sprite through the cache every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Sprites/Texture.h"
#include "extensions/Extensions/SpriteAtlasExtensions.h"

namespace {

using Quorrel::Extensions::SpriteAtlasExtensions;

struct Garden {
    eng::Engine engine{bench::QuietEngine()};
    std::vector<std::string> names;
    std::shared_ptr<eng::SpriteAtlas> atlas;

    Garden() {
        std::vector<eng::SpriteDefinition> definitions;
        for (int i = 0; i < 256; ++i) {
            eng::SpriteDefinition definition;
            definition.name = "Garden_Butterfly_Wing_" + std::to_string(i);
            definition.rect = {static_cast<float>(i % 16) * 8, static_cast<float>(i / 16) * 8, 8, 8};
            names.push_back(definition.name);
            definitions.push_back(std::move(definition));
        }
        atlas = std::make_shared<eng::SpriteAtlas>(
            "Atlas_Garden", std::make_shared<eng::Texture>("Tex", 128, 128), std::move(definitions));
    }
};

void CachedHit(benchmark::State& state) {
    Garden garden;
    const std::string& name = garden.names[200];
    SpriteAtlasExtensions::GetSpriteCached(garden.atlas, name);
    for (auto _ : state) benchmark::DoNotOptimize(SpriteAtlasExtensions::GetSpriteCached(garden.atlas, name));
    bench::nanosecondsAtMost(state, 100);
}
BENCHMARK(CachedHit);

void AtlasLookup(benchmark::State& state) {
    Garden garden;
    const std::string& name = garden.names[200];
    for (auto _ : state) benchmark::DoNotOptimize(garden.atlas->getSprite(name));
}
BENCHMARK(AtlasLookup);

}  // namespace
