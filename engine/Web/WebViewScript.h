#pragma once
// How one headless web view behaves, scripted by a test before the view is made: how long it takes to
// initialise, to load a page and to run a script (a negative wait: never), and whether loads or scripts
// fail. Views made by code take the next queued script of the engine (CanvasWebView), else the fallback.
#include <string>

namespace eng {

struct WebViewScript {
    double initSeconds = 0.0;
    double pageLoadSeconds = 0.0;
    double scriptSeconds = 0.0;
    // A page load that finishes with this error instead of loading; empty: loads.
    std::string pageLoadError;
    // A script run that fails with this error; empty: runs.
    std::string scriptError;
};

}  // namespace eng
