#pragma once
// The game world's publish-and-subscribe channel: one bus per payload type (MessagePost<> carries
// nothing, MessagePost<std::string> a text, MessagePost<std::string, int> a pair, ...), each keyed by
// MessageIDs. A message reaches only the subscribers of the same payload type.
//
// Handlers are eng::Delegates and compare by owner and operation (eng::bind(owner, &T::Method)); two
// bindings made apart are one subscriber. A broadcast calls the subscribers present when it began, in
// subscription order; changes made by a subscriber take effect from the next broadcast. One-off
// subscribers leave after the next complete broadcast of their id; a subscriber that throws ends the
// broadcast and they stay.
//
// Each bus is a single instance kept in the current engine's state, made on first use. The buses keep
// the handlers they are given: a plain object bound raw must unlisten before it goes (a method bound on
// an engine object is skipped once the object is freed). Main thread only.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Signals/Delegate.h"
#include "platform/Managers/MessageIDs.h"

namespace VerrinGamePlatform::Managers {

namespace detail {

// The base of every bus, so the per-engine registry can own buses of any payload type.
class MessagePostBase {
public:
    virtual ~MessagePostBase() = default;
};

// The buses of the current engine, by payload type.
class MessagePostInstances {
public:
    // The bus of the type, or null when none has been made.
    MessagePostBase* find(std::type_index type) const;
    MessagePostBase& put(std::type_index type, std::unique_ptr<MessagePostBase> bus);
    // Takes the bus of the type out of use; the next find() answers null. The old bus is kept (empty)
    // until the engine goes, since the call may come from inside one of its own broadcasts.
    void drop(std::type_index type);

    static MessagePostInstances& current();

private:
    std::unordered_map<std::type_index, std::unique_ptr<MessagePostBase>> _buses;
    std::vector<std::unique_ptr<MessagePostBase>> _retired;
};

// A 32-bit identity equal for equal handlers (FNV-1a over the delegate's key).
std::uint32_t handlerIdentity(const eng::DelegateKey& key);

// Logs the no-payload bus's diagnostic line for one id.
void logListenerCount(int msgID, int count);

}  // namespace detail

template <class... T>
class MessagePost : public detail::MessagePostBase {
public:
    using Handler = eng::Delegate<T...>;

    // The bus of this payload type, made with two empty tables on first use.
    static MessagePost& Instance() {
        auto& instances = detail::MessagePostInstances::current();
        if (auto* found = instances.find(typeid(MessagePost))) return static_cast<MessagePost&>(*found);
        return static_cast<MessagePost&>(
            instances.put(typeid(MessagePost), std::unique_ptr<MessagePost>(new MessagePost())));
    }

    void Listen(MessageIDs msgID, const Handler& handleAction, bool listenOnce = false) {
        Listen(static_cast<int>(msgID), handleAction, listenOnce);
    }
    void Listen(int msgID, const Handler& handleAction, bool listenOnce = false) {
        auto& entry = messageActions[msgID];
        if (!entry || entry->empty()) {
            entry = std::make_shared<const List>(List{handleAction});
        } else if (std::none_of(entry->begin(), entry->end(),
                                [&](const Handler& h) { return h == handleAction; })) {
            List next;
            next.reserve(entry->size() + 1);
            for (const Handler& h : *entry)
                if (!h.expired()) next.push_back(h);  // freed owners never come back
            next.push_back(handleAction);
            entry = std::make_shared<const List>(std::move(next));
        }
        if (!listenOnce) return;
        auto& marks = oneOffActions[msgID];
        const std::uint32_t identity = detail::handlerIdentity(handleAction.key());
        if (std::find(marks.begin(), marks.end(), identity) == marks.end()) marks.push_back(identity);
    }

    void Unlisten(MessageIDs msgID, const Handler& handleAction) {
        Unlisten(static_cast<int>(msgID), handleAction);
    }
    void Unlisten(int msgID, const Handler& handleAction) {
        if (auto it = messageActions.find(msgID); it != messageActions.end() && it->second) {
            const List& list = *it->second;
            auto last =
                std::find_if(list.rbegin(), list.rend(), [&](const Handler& h) { return h == handleAction; });
            if (last != list.rend()) {
                List next = list;
                next.erase(next.begin() + (std::distance(last, list.rend()) - 1));
                it->second = std::make_shared<const List>(std::move(next));
            }
        }
        if (auto it = oneOffActions.find(msgID); it != oneOffActions.end()) {
            auto& marks = it->second;
            auto mark = std::find(marks.begin(), marks.end(), detail::handlerIdentity(handleAction.key()));
            if (mark != marks.end()) marks.erase(mark);
        }
    }

    void Broadcast(MessageIDs msgID, const T&... param) { Broadcast(static_cast<int>(msgID), param...); }
    void Broadcast(int msgID, const T&... param) {
        auto it = messageActions.find(msgID);
        if (it == messageActions.end() || !it->second || it->second->empty()) return;
        const std::shared_ptr<const List> snapshot = it->second;
        for (const Handler& h : *snapshot) h(param...);
        auto marks = oneOffActions.find(msgID);
        if (marks == oneOffActions.end()) return;
        // Subscribers may have changed the tables: look the entry up again.
        if (auto now = messageActions.find(msgID);
            now != messageActions.end() && now->second && !now->second->empty()) {
            List kept;
            for (const Handler& h : *now->second) {
                const std::uint32_t identity = detail::handlerIdentity(h.key());
                if (std::find(marks->second.begin(), marks->second.end(), identity) == marks->second.end())
                    kept.push_back(h);
            }
            now->second = std::make_shared<const List>(std::move(kept));
        }
        oneOffActions.erase(msgID);
    }

    void ClearListen(MessageIDs msgID) {
        messageActions.erase(static_cast<int>(msgID));
        oneOffActions.erase(static_cast<int>(msgID));
    }

    // Empties both tables. The no-payload bus also drops its single instance, so the next Instance()
    // is a new bus; a reference to the old one must not be used after this call.
    void ClearAllListens() {
        messageActions.clear();
        oneOffActions.clear();
        if constexpr (sizeof...(T) == 0) detail::MessagePostInstances::current().drop(typeid(MessagePost));
    }

    // Diagnostic: "Message: {0} has {1} listeners" for every id in the table.
    void PrintEverything() const requires(sizeof...(T) == 0) {
        for (const auto& [id, list] : messageActions)
            detail::logListenerCount(id, list ? static_cast<int>(list->size()) : 0);
    }

    // The subscribers of an id now, for tests and diagnostics.
    std::size_t ListenerCount(MessageIDs msgID) const {
        auto it = messageActions.find(static_cast<int>(msgID));
        return it == messageActions.end() || !it->second ? 0 : it->second->size();
    }
    bool HasOneOffMarks(MessageIDs msgID) const {
        return oneOffActions.find(static_cast<int>(msgID)) != oneOffActions.end();
    }

private:
    using List = std::vector<Handler>;

    MessagePost() = default;

    // A list is replaced, never changed in place, so a running broadcast keeps its own.
    std::unordered_map<int, std::shared_ptr<const List>> messageActions;
    std::unordered_map<int, std::vector<std::uint32_t>> oneOffActions;
};

}  // namespace VerrinGamePlatform::Managers
