#pragma once
// The process heap on huge pages. A frame over a thousand creatures reads blocks of the plain heap
// (handles' table slots, routes, strings, the runner's lists) spread over thousands of 4 KiB pages, more
// than the core's address cache holds, so most of its reads there also walk the page tables. Once per
// process, before the game's objects are made, the heap is given a reserve ahead of it and the kernel is
// asked to back it with 2 MiB pages where it allows, as the pool's arenas are. Nothing that is read or
// written changes; a kernel that refuses only leaves the pages as they were. Under AddressSanitizer,
// whose allocator does not use this heap, it does nothing.
namespace eng {

class HeapPages {
public:
    // Idempotent and thread-safe; true when the kernel took the advice.
    static bool adviseHuge();
};

}  // namespace eng
