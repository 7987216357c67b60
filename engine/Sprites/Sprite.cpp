/*
 * Builds a sprite from a definition and a shared texture, and converts it to and from JSON text.
 * Reading goes through parse, shape check, texture and definition in that order, and stops with
 * null at the first stage that fails.
 */
#include "engine/Sprites/Sprite.h"

#include "engine/Json/ReadResult.h"
#include "engine/Json/Value.h"
#include "engine/Sprites/Texture.h"

namespace eng {

Sprite::Sprite(const SpriteDefinition& definition, std::shared_ptr<Texture> texture)
    : Asset(definition.name),
      texture_(std::move(texture)),
      rect_(definition.rect),
      pivot_(definition.pivot),
      pixelsPerUnit_(definition.pixelsPerUnit),
      border_(definition.border) {}

Rect Sprite::bounds() const {
    // A 200 by 100 pixel rectangle at 100 pixels per unit with pivot (0.5, 0.5) gives {-1, -0.5,
    // 2, 1}.
    const float width = rect_.width / pixelsPerUnit_;
    const float height = rect_.height / pixelsPerUnit_;
    return {-pivot_.x * width, -pivot_.y * height, width, height};
}

SpriteDefinition Sprite::definition() const {
    return {name(), rect_, pivot_, pixelsPerUnit_, border_};
}

std::string Sprite::toText() const {
    json::Value out = definition().toJson();
    out.set("texture", texture_->toJson());
    return out.dump();
}

std::shared_ptr<Sprite> Sprite::fromText(std::string name, std::string_view text, std::string& outError) {
    json::ReadResult result;
    const auto value = json::Value::parse(text, &result);
    if (!value) {
        outError = result.message();
        return nullptr;
    }
    if (!value->isObject() || !value->find("texture")) {
        outError = "a sprite is an object with a \"texture\"";
        return nullptr;
    }
    // Comes before the definition, whose reader takes the finished texture as an argument.
    auto texture = Texture::fromJson(name, *value->find("texture"), outError);
    if (!texture) return nullptr;
    SpriteDefinition definition;
    if (!SpriteDefinition::read(*value, *texture, definition, outError)) return nullptr;
    // The caller's name serves only when the file has no "name" key.
    if (!value->find("name")) definition.name = std::move(name);
    return std::make_shared<Sprite>(definition, std::move(texture));
}

}  // namespace eng
