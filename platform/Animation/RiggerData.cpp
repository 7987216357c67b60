/*
 * Reads the two authoring documents from text and turns them into maps keyed by name. Read and
 * ReadMatrices give the document records, which BuildViews and BuildMatrices then index. The two
 * readers differ in strictness: rigger data is salvaged entry by entry, while matrix data is taken
 * whole or not at all.
 */
#include "platform/Animation/RiggerData.h"

#include <utility>

#include "engine/Json/Json.h"
#include "engine/Json/Value.h"

namespace VerrinGamePlatform::Animation {

namespace {

// Names an entry that may not have been read: its quoted Name when that is a string, else its
// position counted from 0, so the third entry is "#2".
std::string EntryLabel(const eng::json::Value& entry, std::size_t index) {
    const eng::json::Value* name = entry.isObject() ? entry.find("Name") : nullptr;
    const std::string* text = name != nullptr ? name->asString() : nullptr;
    return text != nullptr ? "'" + *text + "'" : "#" + std::to_string(index);
}

}  // namespace

std::vector<std::string> RiggerData::SplitName(std::string_view name) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        // Empty pieces are kept: "hero/" gives "hero" and "", and an empty name gives one empty
        // piece. The result therefore has at least one element, which BuildViews relies on when it
        // takes the front.
        pieces.emplace_back(name.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return pieces;
}

std::optional<RiggerDataDocument> RiggerData::Read(std::string_view text,
                                                   std::vector<std::string>& outErrors) {
    eng::json::ReadResult parsed;
    std::optional<eng::json::Value> tree = eng::json::Value::parse(text, &parsed);
    if (!tree || !tree->isObject()) {
        // Errors are appended and the list is never cleared here, so a caller can gather those of
        // several reads.
        outErrors.push_back("the rigger data does not read: " +
                            (tree ? std::string("it is not an object") : parsed.message()));
        return std::nullopt;
    }
    RiggerDataDocument document;
    if (const eng::json::Value* name = tree->find("Name"); name != nullptr && name->asString() != nullptr)
        document.Name = *name->asString();
    const eng::json::Value* items = tree->find("Items");
    // A missing or null Items is an empty document, not an error; another kind of value rejects
    // the whole text.
    if (items == nullptr || items->isNull()) return document;
    if (!items->isArray()) {
        outErrors.push_back("the rigger data's Items is not a list");
        return std::nullopt;
    }
    for (std::size_t index = 0; index < items->size(); ++index) {
        const eng::json::Value& value = (*items)[index];
        RiggerDataEntry entry;
        // The entry is written back to text and read by itself, so a failure stays within it and
        // the loop can go on with the next.
        const eng::json::ReadResult result = eng::json::fromJsonFieldOverwrite(value.dump(), entry);
        if (!result.ok()) {
            outErrors.push_back("the rigger data entry " + EntryLabel(value, index) +
                                " does not read and is left out: " + result.message());
            continue;
        }
        std::vector<RiggerDataItem> kept;
        kept.reserve(entry.Items.size());
        for (RiggerDataItem& item : entry.Items) {
            if (item.Name.empty() || item.SpriteName.empty()) {
                // A part lacking both is reported as having no name, since that is tested first.
                outErrors.push_back("the rigger data entry '" + entry.Name + "' has a part without " +
                                    (item.Name.empty() ? "a name" : "a sprite ('" + item.Name + "')") +
                                    ", left out");
                continue;
            }
            kept.push_back(std::move(item));
        }
        entry.Items = std::move(kept);
        // An entry whose parts were all left out is still added, with an empty list.
        document.Items.push_back(std::move(entry));
    }
    return document;
}

std::string RiggerData::Write(const RiggerDataDocument& document) {
    // The serializer works on a copy, so the caller's document stays as it was.
    RiggerDataDocument copy = document;
    return eng::json::toJsonField(copy);
}

AnimationViews RiggerData::BuildViews(const RiggerDataDocument& document) {
    AnimationViews views;
    for (const RiggerDataEntry& entry : document.Items) {
        const std::vector<std::string> pieces = SplitName(entry.Name);
        ViewParts& animation = views[pieces.front()];
        // One copy of the entry's parts is made, apart from the document, and shared by its views:
        // "hero/front/back" puts the same list under front and back of hero. A name without a
        // slash adds the animation but no view.
        auto parts = std::make_shared<std::vector<RiggerDataItem>>(entry.Items);
        for (std::size_t i = 1; i < pieces.size(); ++i) animation[pieces[i]] = parts;
    }
    return views;
}

std::optional<MatrixDocument> RiggerData::ReadMatrices(std::string_view text, std::string& outError) {
    MatrixDocument document;
    const eng::json::ReadResult result = eng::json::fromJsonFieldOverwrite(text, document);
    if (!result.ok()) {
        outError = result.message();
        return std::nullopt;
    }
    // Clears a message left from an earlier call, so an empty outError goes with success.
    outError.clear();
    return document;
}

AnimationMatrices RiggerData::BuildMatrices(const MatrixDocument& document) {
    AnimationMatrices matrices;
    for (const auto& animation : document.Items) {
        // Assigning an empty map drops what an earlier entry of the same name held, so repeats are
        // not merged: hero with view front, then hero with view back, leaves just back. The levels
        // below do the same.
        ViewActions& views = matrices[animation.Name] = {};
        for (const auto& view : animation.Items) {
            ActionParts& actions = views[view.Name] = {};
            for (const auto& action : view.Items) {
                PartKeyframes& parts = actions[action.Name] = {};
                for (const auto& part : action.Items) parts[part.Name] = part.Items;
            }
        }
    }
    return matrices;
}

}  // namespace VerrinGamePlatform::Animation
