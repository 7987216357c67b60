/*
 * Turns a packaged text asset into a vector of strings. Load resolves the address key, awaits the
 * asset and passes its text to Read, which parses and checks it. The two failures stay apart: no
 * address or no asset gives nullopt, while text of the wrong shape gives an empty vector.
 */
#include "platform/UI/NameListReader.h"

#include <memory>
#include <utility>

#include "Groundwell/Utilities/AddressableUtility.h"
#include "engine/Content/TextAsset.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::UI {

std::vector<std::string> NameListReader::Read(std::string_view text, std::string_view addressKey) {
    eng::json::ReadResult result;
    const std::optional<eng::json::Value> tree = eng::json::Value::parse(text, &result);
    // Logs the reason and returns the empty list in one step, so each check below can leave
    // through it.
    const auto refuse = [addressKey](const std::string& why) {
        eng::logError("[NameListReader] The name list " + std::string(addressKey) +
                      " is not a JSON array of strings (" + why + "); it is read as empty");
        return std::vector<std::string>{};
    };
    if (!tree) return refuse(result.message());
    if (!tree->isArray()) return refuse("not an array");
    std::vector<std::string> names;
    names.reserve(tree->size());
    for (std::size_t i = 0; i < tree->size(); ++i) {
        const std::string* name = (*tree)[i].asString();
        // One wrong element rejects the whole list, not just itself: ["a", 3] logs element 1 and
        // returns nothing, not even "a".
        if (name == nullptr) return refuse("element " + std::to_string(i) + " is not a string");
        names.push_back(*name);
    }
    return names;
}

eng::Task<std::optional<std::vector<std::string>>> NameListReader::Load(std::string addressKey,
                                                                        eng::CancelToken token) {
    const std::string* address = Constants::VerrinConstants::addresses().find(addressKey);
    // An unknown key ends here, before any load is started.
    if (address == nullptr) {
        eng::logError("[NameListReader] No address for the name list " + addressKey);
        co_return std::nullopt;
    }
    const std::shared_ptr<eng::TextAsset> asset =
        co_await Quorrel::Groundwell::Utilities::AddressableUtility::GetAssetAsync<eng::TextAsset>(
            *address, true, std::move(token));
    if (!asset) {
        eng::logWarning("[NameListReader] The name list " + addressKey + " did not load");
        co_return std::nullopt;
    }
    co_return Read(asset->text(), addressKey);
}

}  // namespace VerrinGamePlatform::UI
