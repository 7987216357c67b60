#pragma once
// The base of the game's read-only databases (the game database, the forest's). It holds nothing; it
// offers its subclasses a copy of a table's records as a list of their own.
#include <memory>
#include <optional>
#include <vector>

#include "Groundwell/Database/IDatabaseTable.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace VerrinGamePlatform::Data {

class DatabaseReference {
public:
    virtual ~DatabaseReference() = 0;

protected:
    DatabaseReference() = default;

    // Nothing when the token is already canceled; otherwise the table's records (loaded first), copied
    // into a new list in table order. The records are shared with the table.
    template <class T>
    static eng::Task<std::optional<std::vector<std::shared_ptr<T>>>> CopyToList(
        Quorrel::Groundwell::Data::IDatabaseTable<T>& databaseTable, eng::CancelToken cancellationToken) {
        if (cancellationToken.isCancellationRequested()) co_return std::nullopt;
        const auto items = co_await databaseTable.GetAllItems(cancellationToken);
        co_return std::vector<std::shared_ptr<T>>(items.begin(), items.end());
    }
};

inline DatabaseReference::~DatabaseReference() = default;

}  // namespace VerrinGamePlatform::Data
