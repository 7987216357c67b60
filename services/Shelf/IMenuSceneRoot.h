#pragma once
// The root of a menu scene that a launcher loads additively: the launcher finds the first component with
// this interface in the loaded scene and drives it.
#include "services/Shelf/ShelfContext.h"
#include "services/Shelf/ShelfPage.h"

namespace Quorrel::Shelf {

class IMenuSceneRoot {
public:
    virtual ~IMenuSceneRoot() = default;
    // Preload followed by Show.
    virtual void Initialise(ShelfContext context) = 0;
    // Prepares and starts loading while hidden.
    virtual void Preload(ShelfContext context) = 0;
    // Reveals a preloaded scene.
    virtual void Show() = 0;
    // Switches the page of an open scene; the page shown already changes nothing.
    virtual void GoTo(ShelfPage page) = 0;
};

}  // namespace Quorrel::Shelf
