/*
 * Keeps one shared texture and a list of sprite definitions, and makes Sprite objects from them on
 * request. The constructor drops repeated names, so the lookups, the name list and the written
 * text all work from the same reduced list in its original order. Reading text collects the
 * definitions first and builds the atlas only once all of them have been accepted.
 */
#include "engine/Sprites/SpriteAtlas.h"

#include <unordered_set>

#include "engine/Json/ReadResult.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"

namespace eng {

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> texture,
                         std::vector<SpriteDefinition> sprites)
    : Asset(std::move(name)), texture_(std::move(texture)) {
    std::unordered_set<std::string> seen;
    definitions_.reserve(sprites.size());
    for (auto& definition : sprites) {
        // The set holds its own copy of the name, so moving the definition into the list below
        // does not disturb later checks. Names a, b, a leave two definitions, the first a and b.
        if (!seen.insert(definition.name).second) {
            // The parameter hides the method and has already been moved into the base, hence
            // this->name().
            logWarning("The atlas '" + this->name() + "' lists the sprite '" + definition.name +
                       "' twice; the first is kept.");
            continue;
        }
        definitions_.push_back(std::move(definition));
    }
}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(std::string_view name) const {
    // The constructor accepts an empty name, so without this line an empty request could match an
    // unnamed definition.
    if (name.empty()) return nullptr;
    // An exact, linear search that makes a new Sprite on each call: asking twice for one name
    // gives two objects sharing one texture.
    for (const auto& definition : definitions_)
        if (definition.name == name) return std::make_shared<Sprite>(definition, texture_);
    return nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::getSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    out.reserve(definitions_.size());
    for (const auto& definition : definitions_) out.push_back(std::make_shared<Sprite>(definition, texture_));
    return out;
}

std::vector<std::string> SpriteAtlas::spriteNames() const {
    std::vector<std::string> out;
    out.reserve(definitions_.size());
    for (const auto& definition : definitions_) out.push_back(definition.name);
    return out;
}

std::string SpriteAtlas::toText() const {
    json::Value out = json::Value::object();
    out.set("texture", texture_->toJson());
    json::Value sprites = json::Value::array();
    for (const auto& definition : definitions_) sprites.push_back(definition.toJson());
    out.set("sprites", std::move(sprites));
    return out.dump();
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::fromText(std::string name, std::string_view text,
                                                   std::string& outError) {
    json::ReadResult result;
    const auto value = json::Value::parse(text, &result);
    if (!value) {
        outError = result.message();
        return nullptr;
    }
    // Left null for a value that is not an object, so the single check below covers a wrong shape
    // and missing keys alike.
    const json::Value* textureValue = value->isObject() ? value->find("texture") : nullptr;
    const json::Value* spritesValue = value->isObject() ? value->find("sprites") : nullptr;
    if (!textureValue || !spritesValue || !spritesValue->isArray()) {
        outError = "an atlas is an object with a \"texture\" and a \"sprites\" list";
        return nullptr;
    }
    auto texture = Texture::fromJson(name, *textureValue, outError);
    if (!texture) return nullptr;
    std::vector<SpriteDefinition> definitions;
    definitions.reserve(spritesValue->size());
    for (const auto& entry : *spritesValue->asArray()) {
        SpriteDefinition definition;
        // One unreadable entry rejects the whole atlas, including the entries already read.
        if (!SpriteDefinition::read(entry, *texture, definition, outError)) return nullptr;
        if (definition.name.empty()) {
            outError = "every sprite of an atlas needs a \"name\"";
            return nullptr;
        }
        definitions.push_back(std::move(definition));
    }
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(texture), std::move(definitions));
}

}  // namespace eng
