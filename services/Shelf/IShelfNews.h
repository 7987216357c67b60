#pragma once
// The game's news as the games page touches it: a fresh check, and the newest news marked read.
namespace Quorrel::Shelf {

class IShelfNews {
public:
    virtual ~IShelfNews() = default;
    virtual void CheckForNewNews() = 0;
    virtual void MarkLatestNewsRead() = 0;
};

}  // namespace Quorrel::Shelf
