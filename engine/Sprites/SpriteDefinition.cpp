/*
 * Turns one JSON sprite entry into a checked SpriteDefinition and back. Reading fills a local
 * definition member by member, starting from defaults, and hands it over once every check has
 * passed. The array members share one helper that reports an absent member and a malformed one
 * with the same empty result, so the state of outError tells them apart. Writing puts the array
 * elements in the order in which reading indexes them.
 */
#include "engine/Sprites/SpriteDefinition.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/Json/Value.h"
#include "engine/Sprites/Texture.h"

namespace eng {

namespace {

// The finite numbers of an array member of exactly `count` elements; nothing when absent. Sets
// outError (and gives nothing) when the member is of the wrong kind.
std::optional<std::vector<float>> numbers(const json::Value& entry, std::string_view key, std::size_t count,
                                          std::string& outError) {
    const json::Value* member = entry.find(key);
    if (!member) return std::nullopt;
    const auto* items = member->asArray();
    bool ok = items && items->size() == count;
    std::vector<float> out;
    if (ok) {
        for (const auto& item : *items) {
            const auto d = item.asDouble();
            // Kept within float range so the narrowing below stays defined.
            if (!d || !std::isfinite(*d) || std::fabs(*d) > 1e30) {
                ok = false;
                break;
            }
            out.push_back(static_cast<float>(*d));
        }
    }
    if (!ok) {
        // The message is the only sign of a malformed member, since an absent one gives the same
        // empty result with outError untouched.
        outError =
            "the sprite's \"" + std::string(key) + "\" must be " + std::to_string(count) + " finite numbers";
        return std::nullopt;
    }
    return out;
}

}  // namespace

bool SpriteDefinition::read(const json::Value& entry, const Texture& texture, SpriteDefinition& out,
                            std::string& outError) {
    if (!entry.isObject()) {
        outError = "a sprite entry is an object";
        return false;
    }
    SpriteDefinition definition;
    // Set before "rect" is looked up, so an entry without one keeps it: a 64 x 32 texture gives
    // {0, 0, 64, 32}.
    definition.rect = {0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    // A missing name is no error here; the definition then keeps an empty one.
    if (const auto* name = entry.find("name")) {
        if (!name->isString()) {
            outError = "the sprite's \"name\" must be text";
            return false;
        }
        definition.name = *name->asString();
    }
    // The caller's string may still hold an older message, which would make an absent "rect" look
    // malformed. It stays empty for the later calls too, because each failure returns at once.
    outError.clear();
    if (auto rect = numbers(entry, "rect", 4, outError)) {
        definition.rect = {(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
    } else if (!outError.empty()) {
        return false;
    }
    const Rect& r = definition.rect;
    // Touching the far edge is allowed: on a texture 64 wide, x 32 with width 32 ends at 64 and
    // passes, while x 40 ends at 72 and is refused.
    if (!(r.width > 0.0f) || !(r.height > 0.0f) || r.x < 0.0f || r.y < 0.0f ||
        r.xMax() > static_cast<float>(texture.width()) || r.yMax() > static_cast<float>(texture.height())) {
        outError =
            "the sprite \"" + definition.name + "\" has a rectangle outside its texture or without area";
        return false;
    }
    if (auto pivot = numbers(entry, "pivot", 2, outError)) {
        definition.pivot = {(*pivot)[0], (*pivot)[1]};
    } else if (!outError.empty()) {
        return false;
    }
    if (const auto* ppu = entry.find("pixelsPerUnit")) {
        const auto d = ppu->asDouble();
        if (!d || !std::isfinite(*d) || *d <= 0.0 || *d > 1e6) {
            outError = "the sprite's \"pixelsPerUnit\" must be a positive number";
            return false;
        }
        definition.pixelsPerUnit = static_cast<float>(*d);
    }
    if (auto border = numbers(entry, "border", 4, outError)) {
        definition.border = {(*border)[0], (*border)[1], (*border)[2], (*border)[3]};
        const SpriteBorder& b = definition.border;
        if (b.left < 0.0f || b.bottom < 0.0f || b.right < 0.0f || b.top < 0.0f) {
            outError = "the sprite's \"border\" must not be negative";
            return false;
        }
    } else if (!outError.empty()) {
        return false;
    }
    // The only write to out, so a failed read leaves the caller's definition as it was.
    out = std::move(definition);
    return true;
}

json::Value SpriteDefinition::toJson() const {
    json::Value out = json::Value::object();
    out.set("name", name);
    out.set("rect", json::Value(json::Value::Array{rect.x, rect.y, rect.width, rect.height}));
    out.set("pivot", json::Value(json::Value::Array{pivot.x, pivot.y}));
    out.set("pixelsPerUnit", pixelsPerUnit);
    out.set("border", json::Value(json::Value::Array{border.left, border.bottom, border.right, border.top}));
    return out;
}

}  // namespace eng
