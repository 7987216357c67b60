#pragma once
// The engine's visibility pass over the enabled mesh views: once a frame, after the late updates, each
// one's `isVisible` follows whether an enabled camera sees its box, and a change raises its
// became-visible or became-invisible event within the pass. A frame without an enabled camera changes
// nothing. One per engine, in its state, made when the first mesh view is enabled; it holds the views by
// handle. Main thread only.
#include <vector>

#include "engine/Objects/Ref.h"

namespace eng {

class MeshView;

class RendererVisibility {
public:
    void add(MeshView& view);
    void remove(MeshView& view);
    void update();
    std::size_t count() const { return views_.size(); }

private:
    std::vector<Ref<MeshView>> views_;
    std::vector<MeshView*> changed_;
};

}  // namespace eng
