#pragma once
// The game's remotely tunable values: named numbers, switches, texts and lists from the misc table, and
// the tuning lists of the misc-dictionaries table, overlaid by the downloaded "Misc.json". Callers ask
// by key (GetMiscValue<int>("maxStore")); a key not held in the map of the asked kind gives the empty
// value with a warning.
//
// One project-wide instance made by the composition root; it outlives game restarts. The typed maps are
// only added to and replaced in, never cleared. It keeps references to the two tables, the server client
// and the download store it is given; the online start's task is bound to this object's life (it ends
// canceled when the object goes). Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Groundwell/Database/IDatabaseTable.h"
#include "engine/Injection/Deps.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/MiscItem.h"

namespace Stagehold {
class IPlatformServer;
}
namespace Quorrel::Groundwell::DLC {
class DLCDataManager;
}

namespace VerrinGamePlatform::Managers {

class MiscManager {
public:
    using MiscTable = Quorrel::Groundwell::Data::IDatabaseTable<Data::MiscItem>;
    using MiscDictionaryTable = Quorrel::Groundwell::Data::IDatabaseTable<Data::MiscDictionaries>;
    using Inject = eng::Deps<MiscTable&, MiscDictionaryTable&, Stagehold::IPlatformServer&,
                             Quorrel::Groundwell::DLC::DLCDataManager&>;

    // The name of the downloaded overlay.
    static constexpr const char* OverlayName = "Misc.json";

    MiscManager() = default;
    ~MiscManager();
    MiscManager(const MiscManager&) = delete;
    MiscManager& operator=(const MiscManager&) = delete;

    void Init(MiscTable& misc, MiscDictionaryTable& miscDictionary,
              Stagehold::IPlatformServer& platformServer,
              Quorrel::Groundwell::DLC::DLCDataManager& dlcDataManager);

    // Loads the values when the device is online; a failure inside ends the task with it.
    eng::Task<> ManualStartOnline(eng::CancelToken token = {});
    // Loads the values, blocking, unless an online start has completed.
    void ManualStartOffline();

    // The value of the key in the map of T's kind: std::string, int, float, bool, or a std::vector of
    // std::string, int, float or bool. Texts and lists are the stored objects themselves.
    template <class T>
    const T& GetMiscValue(const std::string& key) const;

    // The first custom item value with the key, or null. Null also before any start.
    const Data::CustomItemValue* GetCustomItemValue(std::string_view key) const;

    // The tuning lists; null until a start has run.
    std::shared_ptr<Data::MiscDictionaries> miscDict;

    bool InitializedOnline() const { return _initializedOnline; }

    // The overlay's items, read from outside input: an item with any member that does not read (a value
    // that is an object or a list, say) is skipped whole, logged and its reading error recorded in the
    // server client's deserialisation errors, so its key keeps the table's value; text that does not
    // read gives none.
    static std::vector<Data::MiscItem> ReadOverlay(std::string_view text);
    // Takes the records (later ones replacing earlier ones of the same key), lays the items over them and
    // parses every key into the typed maps. Each key, and each item of a list, is parsed on its own: one
    // that does not read is logged and skipped.
    void ApplyValues(const std::vector<std::shared_ptr<Data::MiscItem>>& records,
                     const std::vector<Data::MiscItem>& overlay);

private:
    eng::Task<> OnlineStart(eng::CancelToken token);
    eng::Task<> OnlineLoad(eng::CancelToken token);
    void TakeDictionaries(const std::vector<std::shared_ptr<Data::MiscDictionaries>>& records);
    std::vector<Data::MiscItem> LoadOverlay() const;
    void ParseItem(const Data::MiscItem& item);
    void ParseList(const std::string& key, const std::string& value);
    void WarnMissing(const std::string& key) const;
    bool DeviceOnline() const;

    MiscTable* _misc = nullptr;
    MiscDictionaryTable* _miscDictionary = nullptr;
    std::unordered_map<std::string, std::string> _strings;
    std::unordered_map<std::string, bool> _bools;
    std::unordered_map<std::string, int> _ints;
    std::unordered_map<std::string, float> _floats;
    std::unordered_map<std::string, std::vector<std::string>> _listString;
    std::unordered_map<std::string, std::vector<int>> _listInts;
    std::unordered_map<std::string, std::vector<float>> _listFloats;
    std::unordered_map<std::string, std::vector<bool>> _listBools;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    Quorrel::Groundwell::DLC::DLCDataManager* _dlcDataManager = nullptr;
    bool _initializedOnline = false;
    eng::CancelSource _lifetime;
};

template <class T>
const T& MiscManager::GetMiscValue(const std::string& key) const {
    auto lookUp = [&](const auto& map) -> const T& {
        auto it = map.find(key);
        if (it != map.end()) return it->second;
        WarnMissing(key);
        static const T empty{};
        return empty;
    };
    if constexpr (std::is_same_v<T, std::string>)
        return lookUp(_strings);
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return lookUp(_listString);
    else if constexpr (std::is_same_v<T, int>)
        return lookUp(_ints);
    else if constexpr (std::is_same_v<T, std::vector<int>>)
        return lookUp(_listInts);
    else if constexpr (std::is_same_v<T, std::vector<bool>>)
        return lookUp(_listBools);
    else if constexpr (std::is_same_v<T, float>)
        return lookUp(_floats);
    else if constexpr (std::is_same_v<T, bool>)
        return lookUp(_bools);
    else if constexpr (std::is_same_v<T, std::vector<float>>)
        return lookUp(_listFloats);
    else
        static_assert(!sizeof(T), "GetMiscValue takes the kinds of the misc values only");
}

}  // namespace VerrinGamePlatform::Managers
