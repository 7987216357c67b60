// The looks of the running mini event: the calendar's look strings as indices, ids and picture names, the
// title and subtitle, the character's name, skin and lines, and the event room's picture.
#include <exception>

#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/MiniEventCharacterNarrativeItem.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Enumerations::QuorrelGame;

namespace {

// The pieces of the text between the delimiters, empty pieces dropped.
std::vector<std::string> LookPieces(const std::string& text,
                                    std::initializer_list<std::string_view> delimiters) {
    // At each position the delimiters are tried in the order given and the first match cuts the
    // text. With "ab" as the only delimiter, "ab3ab7" yields "3" and "7". Text without a delimiter
    // comes back as one piece.
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t at = 0; at < text.size();) {
        bool cut = false;
        for (const std::string_view delimiter : delimiters) {
            // An empty delimiter would match everywhere without moving forward, so it is passed
            // over to keep the loop from running forever.
            if (!delimiter.empty() && text.compare(at, delimiter.size(), delimiter) == 0) {
                if (!piece.empty()) pieces.push_back(std::move(piece));
                // A moved-from string has an unspecified value, so it is cleared before the next
                // piece is collected.
                piece.clear();
                at += delimiter.size();
                cut = true;
                break;
            }
        }
        if (!cut) piece += text[at++];
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

std::optional<std::string> LookPieceAt(const std::string& text, std::size_t index,
                                       std::initializer_list<std::string_view> delimiters) {
    std::vector<std::string> pieces = LookPieces(text, delimiters);
    // The index counts only non-empty pieces, so a delimiter at the start of the text does not
    // shift the numbering.
    if (index >= pieces.size()) return std::nullopt;
    return std::move(pieces[index]);
}

std::string FillPlaceholder(std::string text, std::string_view from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains the
    // placeholder is not filled again and the loop ends. The placeholder must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::optional<std::string> LookOrNone(std::string text) {
    // Lets callers pass on "no look" as nullopt instead of an empty name.
    if (text.empty()) return std::nullopt;
    return text;
}

eng::Task<> LoadEventRoomPicture(eng::Ref<MapItem> room, Sprites::AssetLoader* loader, std::string name,
                                 eng::CancelToken token) {
    // Room reference, name and token are taken by value because the coroutine outlives the call
    // that started it. The loader is a plain pointer and has to stay alive until the load is done.
    std::shared_ptr<eng::Sprite> sprite;
    try {
        sprite = co_await loader->GetMiniEventRoomAddressableSprite(name, token);
    } catch (const std::exception&) {
        // A missing picture leaves the room as it was.
        co_return;
    }
    // The room is fetched again only after the wait, since the map item may have gone in the
    // meantime.
    if (MapItem* item = room.get(); item != nullptr && sprite)
        item->SetSprite(sprite, std::nullopt, std::nullopt, false, 1.0f, 1.0f, nullptr);
}

}  // namespace

std::string MiniEventManager::Look(const std::optional<std::string>& text) {
    // An absent look and one that fails IsSafeLookString both come out as an empty string, so the
    // getters below need to test only for empty.
    return text && IsSafeLookString(*text) ? *text : std::string();
}

// ---- Ids and indices ----

std::optional<std::string> MiniEventManager::GetActiveFlowerVariantIndex() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    // The first piece is what remains once the prefix is cut off: if the prefix were "P", "P4"
    // would give "4". An empty look has no pieces and gives nullopt.
    return LookPieceAt(Look(record->flowerVariant), 0, {flowerVariantString});
}

std::optional<std::string> MiniEventManager::GetActiveUIVariantIndex() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    return LookPieceAt(Look(record->uiVariant), 0, {uiVariantString});
}

std::optional<std::string> MiniEventManager::GetActiveCharacterVariantIndex() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    const std::string character = Look(record->characterVariant);
    const std::string narrative = Look(record->narrativeVariant);
    // The character look wins when both are present. The narrative look serves as a fallback
    // because its first piece is the character's index.
    if (character.empty() && narrative.empty()) return std::nullopt;
    return LookPieceAt(character.empty() ? narrative : character, 0, {characterString, narrativeString});
}

std::optional<std::string> MiniEventManager::GetActiveNarrativeVariantIndex() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    const std::string plot = Look(record->plotVariant);
    const std::string narrative = Look(record->narrativeVariant);
    if (plot.empty() && narrative.empty()) return std::nullopt;
    // A plot look carries the narrative index as its first piece, while the combined narrative
    // look has the character's index first and the narrative's second. Hence index 0 here and 1
    // below; a narrative look with a single piece gives nullopt.
    if (!plot.empty()) return LookPieceAt(plot, 0, {characterString, narrativeString});
    return LookPieceAt(narrative, 1, {characterString, narrativeString});
}

std::optional<std::string> MiniEventManager::GetActiveCharacterVariantID() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    const std::string character = Look(record->characterVariant);
    const std::string narrative = Look(record->narrativeVariant);
    if (character.empty() && narrative.empty()) return std::nullopt;
    if (!character.empty()) return character;
    // Without a character look the id is rebuilt from the narrative look: its first piece is put
    // back behind the character prefix, so the result has the same form as a character look.
    const std::optional<std::string> index = LookPieceAt(narrative, 0, {characterString, narrativeString});
    if (!index) return std::nullopt;
    return std::string(characterString) + *index;
}

std::optional<std::string> MiniEventManager::GetActiveNarrativeVariantID() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    // Returns the whole look, not an index, as it is put into the text keys. The plot look takes
    // precedence, as in GetActiveNarrativeVariantIndex.
    const std::string plot = Look(record->plotVariant);
    if (!plot.empty()) return plot;
    return LookOrNone(Look(record->narrativeVariant));
}

// ---- Character and texts ----

std::string MiniEventManager::GetCharacterSkinID() const {
    const std::optional<std::string> index = GetActiveCharacterVariantIndex();
    // Index "3" gives "MiniEventSkin3". Without an index the result is empty, not the bare prefix.
    return index ? "MiniEventSkin" + *index : std::string();
}

std::string MiniEventManager::GetCharacterName() const {
    const std::optional<std::string> id = GetActiveCharacterVariantID();
    // The text key is the character id plus a suffix. With no id nothing is localised, so a key
    // made of the suffix alone is never looked up.
    return id ? Localise(*id + "_NAME") : std::string();
}

std::string MiniEventManager::GetCharacterDesc() const {
    const std::optional<std::string> id = GetActiveCharacterVariantID();
    return id ? Localise(*id + "_DESC") : std::string();
}

std::optional<std::string> MiniEventManager::GetMinieventCharacterSkin() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // Reads the record's own skin look, whereas GetCharacterSkinID derives a name from the
    // character index.
    return record != nullptr ? LookOrNone(Look(record->characterSkinVariant)) : std::nullopt;
}

std::string MiniEventManager::NarrativeLine(const std::string& rowID) const {
    const std::optional<std::string> narrative = GetActiveNarrativeVariantID();
    if (!narrative) return {};
    // The first row with this id wins. Its quipText is a template for a text key: the narrative id
    // goes in for "{0}" and the finished key is then localised, so one row serves every narrative.
    for (const auto& row : _reference->MiniEventCharacterNarrativeData)
        if (row && row->id == rowID) return Localise(FillPlaceholder(row->quipText, "{0}", *narrative));
    return {};
}

std::string MiniEventManager::GetMiniEventTitle() const {
    // The set name is used only while the preferred set is valid. Once the player has discovered
    // its second species or owns its decoration, the set no longer qualifies and the title falls
    // back to the narrative's own row.
    if (_gameConfig != nullptr && _gameConfig->UseSetNameForEventTitle())
        if (const std::optional<std::string> set = TryGetPreferredRewardSetForCurrentEvent())
            return Localise("EVENT_TITLE", {Localise(*set)});
    return NarrativeLine("title");
}

std::string MiniEventManager::GetMiniEventSubtitle() const {
    return NarrativeLine("subtitle");
}

// ---- Pictures and room ----

std::optional<std::string> MiniEventManager::GetMinieventBackgroundVariant() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    const std::string background = Look(record->backgroundVariant);
    // A running event without a usable background look gets the default picture; nullopt means
    // that no event is running.
    return background.empty() ? std::string(VerrinConstants::MiniEventDefaultUIBackingString) : background;
}

std::optional<std::string> MiniEventManager::GetMenuBackgroundVariant() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    // Unlike GetMinieventBackgroundVariant this puts in no default: a running event without a
    // background gives an empty string, which callers must tell apart from nullopt.
    return Look(record->backgroundVariant);
}

std::optional<std::string> MiniEventManager::GetMinieventMenuVariant() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    return record != nullptr ? LookOrNone(Look(record->uiVariant)) : std::nullopt;
}

std::optional<std::string> MiniEventManager::GetMenuUIVariant() const {
    // The name is built from the index alone, so a UI look without one gives no menu picture.
    const std::optional<std::string> index = GetActiveUIVariantIndex();
    if (!index) return std::nullopt;
    return FillPlaceholder(menuString, "{0}", *index);
}

std::optional<std::string> MiniEventManager::GetRoomUIVariant() const {
    const std::optional<std::string> index = GetActiveUIVariantIndex();
    if (!index) return std::nullopt;
    return FillPlaceholder(roomString, "{0}", *index);
}

std::optional<std::string> MiniEventManager::GetRoomTempleVariant() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    // Nullopt means no event, an empty string an event without a temple look.
    return Look(record->templeVariant);
}

std::optional<std::string> MiniEventManager::GetMinieventRoomVariant() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    // The temple look, when there is one, replaces the room picture built from the UI index.
    const std::string temple = Look(record->templeVariant);
    if (!temple.empty()) return temple;
    return GetRoomUIVariant();
}

std::string MiniEventManager::GetMiniEventDecorationVariant() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // No running event and no decoration look can't be told apart here; both give an empty string.
    return record != nullptr ? Look(record->decorationVariant) : std::string();
}

std::optional<std::string> MiniEventManager::GetMiniEventParticlesVariant() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return std::nullopt;
    return Look(record->particlesVariant);
}

void MiniEventManager::SetMinieventRoomMapItem(MapItem& mapItem) {
    // Has to run before InitVariants, which otherwise finds no room and only logs a warning. The
    // item's SymbolID is kept beside the reference, or an empty string if the item has no data.
    minieventRoomVariant = eng::Ref<MapItem>(mapItem);
    minieventRoomOriginal = mapItem.data ? mapItem.data->SymbolID : std::string();
}

void MiniEventManager::InitVariants() {
    MapItem* room = minieventRoomVariant.get();
    if (room == nullptr) {
        eng::logWarning(
            "MiniEventManagerVariant: minieventRoomVariant field is null, probably not set up in map");
        return;
    }
    // The picture load is only started here. The room is switched on straight away and does not
    // wait for it, so the room also appears when the picture is missing.
    ApplyMiniEvenRoomVariant();
    if (room->attachedToObject) room->sceneObject().setActive(true);
}

void MiniEventManager::ApplyMiniEvenRoomVariant() {
    MapItem* room = minieventRoomVariant.get();
    const std::optional<std::string> name = GetMinieventRoomVariant();
    // Without an attached object, a loader or a picture name nothing is started and the room keeps
    // its present sprite.
    if (room == nullptr || !room->attachedToObject || _assetLoader == nullptr || !name || name->empty())
        return;
    // The load goes with the room's object.
    room->startTask(LoadEventRoomPicture(minieventRoomVariant, _assetLoader, *name, room->destroyToken()));
}

void MiniEventManager::CleanupVariant() {
    // The last line is forgotten along with the pool, so the next choice is made without excluding
    // a line from before the cleanup.
    _characterDialoguePool.clear();
    _lastCharacterDialogue.reset();
}

// ---- Dialogue ----

std::vector<std::string> MiniEventManager::NarrativeLines(
    const std::function<bool(const std::string&)>& take,
    const std::vector<std::string>& extraArguments) const {
    // Collects every row whose id the predicate accepts, in data order. With no active narrative
    // there is no key to build, so the list stays empty.
    std::vector<std::string> lines;
    const std::optional<std::string> narrative = GetActiveNarrativeVariantID();
    if (!narrative) return lines;
    for (const auto& row : _reference->MiniEventCharacterNarrativeData) {
        if (!row || !take(row->id)) continue;
        std::string key = FillPlaceholder(row->quipText, "{0}", *narrative);
        // Extra arguments start at "{1}" because "{0}" is taken by the narrative id: a single
        // argument "2" replaces "{1}" with "2".
        for (std::size_t i = 0; i < extraArguments.size(); ++i)
            key = FillPlaceholder(std::move(key), "{" + std::to_string(i + 1) + "}", extraArguments[i]);
        lines.push_back(Localise(key));
    }
    return lines;
}

std::vector<std::string> MiniEventManager::GetCharacterDialoguesIntro() const {
    // The intro belongs to the session in which the event started; later sessions get none.
    if (!_startedThisSession) return {};
    std::vector<std::string> lines =
        NarrativeLines([](const std::string& id) { return id == "introQuip"; }, {});
    // At most the first matching row is kept, so RefreshCharacterDialogue adds one intro copy per
    // progression line.
    if (lines.size() > 1) lines.resize(1);
    return lines;
}

std::vector<std::string> MiniEventManager::GetCharacterDialoguesLastDay() const {
    // Empty on all other days, which keeps this line out of the pool until the end of the event.
    if (!GetIsLastDayOfMiniEvent()) return {};
    std::vector<std::string> lines =
        NarrativeLines([](const std::string& id) { return id == "lastDayQuip"; }, {});
    if (lines.size() > 1) lines.resize(1);
    return lines;
}

std::vector<std::string> MiniEventManager::GetCharacterDailyDialogueProgression(bool filterDaily) const {
    // The day wraps at seven, so a value of 8 matches rows marked 1. The same wrapped value is
    // compared with the five-day column when the event lasts five days.
    const int day = GetCurrentDayOfMiniEvent() % 7;
    const bool fiveDays = GetDayLengthOfMiniEvent() == 5;
    std::vector<std::string> lines;
    const std::optional<std::string> narrative = GetActiveNarrativeVariantID();
    if (!narrative) return lines;
    for (const auto& row : _reference->MiniEventCharacterNarrativeData) {
        // Matches by substring, so any id containing "progress" takes part. Without filterDaily
        // all of these rows are taken, whatever their day.
        if (!row || row->id.find("progress") == std::string::npos) continue;
        if (filterDaily && (fiveDays ? row->displayDayin5Days : row->displayDayin7Days) != day) continue;
        lines.push_back(Localise(FillPlaceholder(row->quipText, "{0}", *narrative)));
    }
    return lines;
}

void MiniEventManager::RefreshCharacterDialogue(bool filterDaily) {
    _characterDialoguePool.clear();
    const std::vector<std::string> intro = GetCharacterDialoguesIntro();
    const std::vector<std::string> lastDay = GetCharacterDialoguesLastDay();
    const std::vector<std::string> progression = GetCharacterDailyDialogueProgression(filterDaily);
    // Intro and last-day lines are repeated once per progression line to keep their share of the
    // random choice level. With one of each and three progression lines the pool holds 3 + 3 + 3
    // entries, so each kind has a third. With no progression lines the pool stays empty.
    for (std::size_t i = 0; i < progression.size(); ++i) {
        _characterDialoguePool.insert(_characterDialoguePool.end(), intro.begin(), intro.end());
        _characterDialoguePool.insert(_characterDialoguePool.end(), lastDay.begin(), lastDay.end());
    }
    _characterDialoguePool.insert(_characterDialoguePool.end(), progression.begin(), progression.end());
}

std::string MiniEventManager::GetCharacterDialogue(bool filterDaily, bool firstDisplay) {
    // The pool is rebuilt on each call, so a change of day or narrative shows at once.
    RefreshCharacterDialogue(filterDaily);
    const auto& pool = _characterDialoguePool;
    // Nothing to say: an empty line rather than an index into nothing.
    if (pool.empty()) return {};
    std::string line;
    if (firstDisplay) {
        // The pool starts with the intro if there is one, then the last-day line, then
        // progression, so the first display takes the most fitting line without chance.
        line = pool.front();
    } else if (!_lastCharacterDialogue) {
        line = pool[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(pool.size())))];
    } else {
        // The pool size stands for "not found": if the last line has left the pool, no entry is
        // skipped. Otherwise just its first copy is left out, so a line held three times can still
        // come up again.
        std::size_t skipped = pool.size();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool[i] == *_lastCharacterDialogue) {
                skipped = i;
                break;
            }
        std::vector<std::size_t> others;
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (i != skipped) others.push_back(i);
        // Nothing is left only when the pool's single entry is the line shown last; that line is
        // then repeated.
        line = others.empty() ? *_lastCharacterDialogue
                              : pool[others[static_cast<std::size_t>(
                                    eng::Rng::shared().range(0, static_cast<int>(others.size())))]];
    }
    // Remembered for the first display too, so the next call avoids it.
    _lastCharacterDialogue = line;
    return line;
}

std::vector<std::string> MiniEventManager::GetCharacterDialogues(int speaker,
                                                                 const std::string& charNarrativeID) const {
    // Speakers are counted from 0 but numbered from 1 in the text keys: speaker 0 fills "{1}" with
    // "1". The predicate may hold the id by reference because it is used only during this call.
    return NarrativeLines(
        [&charNarrativeID](const std::string& id) { return id.find(charNarrativeID) != std::string::npos; },
        {std::to_string(speaker + 1)});
}

std::string MiniEventManager::GetCharacterDialogue(const std::vector<std::string>& dialogue) const {
    // Picks one line at random and, unlike the pooled overload, neither reads nor changes the last
    // line shown.
    if (dialogue.empty()) return {};
    return dialogue[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(dialogue.size())))];
}

std::string MiniEventManager::GetCharacterDialogueJoke(int speaker) const {
    // The rows are gathered anew on each call; with no matching row the result is an empty line.
    return GetCharacterDialogue(GetCharacterDialogues(speaker, "joke"));
}

std::string MiniEventManager::GetCharacterDialogueWorking(int speaker) const {
    // The match is by substring and case-sensitive. "working" occurs in neither "workStart" nor
    // "workEnd", so the three work stages don't mix unless a row id contains more than one of
    // them.
    return GetCharacterDialogue(GetCharacterDialogues(speaker, "working"));
}

std::string MiniEventManager::GetCharacterDialogueWorkStart(int speaker) const {
    return GetCharacterDialogue(GetCharacterDialogues(speaker, "workStart"));
}

std::string MiniEventManager::GetCharacterDialogueWorkEnd(int speaker) const {
    return GetCharacterDialogue(GetCharacterDialogues(speaker, "workEnd"));
}

}  // namespace VerrinGamePlatform::Managers
