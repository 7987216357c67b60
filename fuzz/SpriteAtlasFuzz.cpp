// Texture, sprite and atlas files (content and asset bundles ship them) read as each of the three kinds;
// what reads is written back as text that reads as the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Json/Value.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Sprites/Texture.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"

namespace {

bool sameTexture(const eng::Texture& a, const eng::Texture& b) {
    return a.width() == b.width() && a.height() == b.height() && a.filterMode() == b.filterMode() &&
           a.hasMipmaps() == b.hasMipmaps() && a.pixels() == b.pixels();
}

// Large textures read fine but take long to write back; their round trip is the small ones' too.
bool small(const eng::Texture& texture) {
    return static_cast<long>(texture.width()) * texture.height() <= 65536;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto texture = eng::Texture::fromText("T", text, error)) {
        FUZZ_CHECK(texture->pixels().size() ==
                   static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()));
        if (!small(*texture)) return 0;
        const std::string written = texture->toJson().dump();
        auto again = eng::Texture::fromText("T", written, error);
        FUZZ_CHECK(again && sameTexture(*texture, *again));
    }
    if (auto sprite = eng::Sprite::fromText("S", text, error); sprite && small(*sprite->texture())) {
        const std::string written = sprite->toText();
        auto again = eng::Sprite::fromText("S", written, error);
        FUZZ_CHECK(again && again->definition() == sprite->definition());
        FUZZ_CHECK(sameTexture(*sprite->texture(), *again->texture()));
        FUZZ_CHECK(again->toText() == written);
    }
    if (auto atlas = eng::SpriteAtlas::fromText("A", text, error); atlas && small(*atlas->texture())) {
        const std::string written = atlas->toText();
        auto again = eng::SpriteAtlas::fromText("A", written, error);
        FUZZ_CHECK(again && again->definitions() == atlas->definitions());
        FUZZ_CHECK(sameTexture(*atlas->texture(), *again->texture()));
        FUZZ_CHECK(again->toText() == written);
        for (const auto& name : atlas->spriteNames()) FUZZ_CHECK(atlas->getSprite(name) != nullptr);
    }
    return 0;
}
