#pragma once
// A world seen by a camera, for the touch and camera tests: a 1000 x 1000 screen, a main camera at
// (0, 0, -100) looking at the world plane z = 0 (60 degrees, so the screen spans about 115 world units
// there), an event system, the touch manager and the camera manager wired to each other, and probes:
// objects with a box collider whose handlers log what reaches them.
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "engine/Camera/Camera.h"
#include "engine/Input/Input.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Func.h"
#include "engine/Text/Format.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace touchtest {

using Quorrel::Groundwell::CameraManager;
using Quorrel::Groundwell::TouchManager;

// What reached the handlers, in order: "A.down", "B.cancel", ...
struct CallLog {
    std::vector<std::string> calls;
    std::vector<eng::Vector2> points;
};

class Probe : public eng::Component {
public:
    std::string label;
    CallLog* log = nullptr;
    bool takeDown = true;
    bool takeDrag = true;
    // The kinds whose handler throws, once it has logged the call.
    std::set<std::string> throwOn;

    bool OnDown(eng::Vector2 p) { return note("down", p, takeDown); }
    bool OnUp(eng::Vector2 p) { return note("up", p, true); }
    bool OnCancel(eng::Vector2 p) { return note("cancel", p, true); }
    bool OnDrag(eng::Vector2 p) { return note("drag", p, takeDrag); }
    bool OnScroll(eng::Vector2 p) { return note("scroll", p, true); }
    void OnDoubleDown(eng::Vector2 a, eng::Vector2) { note("doubleDown", a, true); }
    void OnPinch(eng::Vector2 a, eng::Vector2) { note("pinch", a, true); }
    void OnDoubleExit(eng::Vector2 a, eng::Vector2) { note("doubleExit", a, true); }

private:
    bool note(const char* kind, eng::Vector2 p, bool result) {
        log->calls.push_back(label + "." + kind);
        log->points.push_back(p);
        if (throwOn.contains(kind)) throw std::runtime_error(label + " cannot take " + kind);
        return result;
    }
};

// A plain object, so a table test can make a fresh world per row.
class TouchWorld {
public:
    eng::Engine engine{test::engineOptions()};
    test::LogCapture logs;
    eng::SceneObject& cameraObject = engine.createObject("Main Camera");
    eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
    eng::SceneObject& eventObject = engine.createObject("EventSystem");
    eng::EventSystem& events = eventObject.addComponent<eng::EventSystem>();
    CallLog log;
    TouchManager* touches = nullptr;
    CameraManager* cameras = nullptr;

    TouchWorld() {
        eng::display().setSize(1000, 1000);
        cameraObject.transform().setPosition({0, 0, -100});
    }

    // Made on demand, so a test can make the device a desktop first (the manager reads it when made).
    void start(eng::DeviceType device = eng::DeviceType::Handheld) {
        eng::input().setDeviceType(device);
        cameras = &engine.createObject("CameraManager").addComponent<CameraManager>();
        touches = &engine.createObject("TouchManager").addComponent<TouchManager>();
        cameras->Init(*touches);
    }

    // A box of the given world size centred on (x, y) at depth 0.
    eng::SceneObject& box(const std::string& name, float x, float y, float size) {
        eng::SceneObject& object = engine.createObject(name);
        object.transform().setPosition({x, y, 0});
        object.addComponent<eng::BoxShape2>().size = {size, size};
        return object;
    }

    Probe& probe(eng::SceneObject& object, std::string label) {
        Probe& p = object.addComponent<Probe>();
        p.label = std::move(label);
        p.log = &log;
        return p;
    }

    // A probe registered for press, release, cancel and drag at the priority.
    Probe& entity(const std::string& label, float x, float y, float size, int priority) {
        eng::SceneObject& object = box(label, x, y, size);
        Probe& p = probe(object, label);
        touches->RegisterGameEntityTouches(object, eng::bindFunc(&p, &Probe::OnDown),
                                           eng::bindFunc(&p, &Probe::OnUp), eng::bindFunc(&p, &Probe::OnDrag),
                                           priority);
        touches->RegisterCancelledButtonAction(object, eng::bindFunc(&p, &Probe::OnCancel));
        return p;
    }

    // The camera's touch surface: a background box under everything, with the camera's handlers; the
    // camera's presses and releases are logged as "camera.down" and "camera.up".
    eng::SceneObject& surface() {
        eng::SceneObject& background = box("background", 0, 0, 1000);
        background.transform().setPosition({0, 0, 10});
        cameras->RegisterForAllTouches(background);
        cameras->onButtonDown.add([this] { log.calls.push_back("camera.down"); });
        cameras->onButtonUp.add([this] { log.calls.push_back("camera.up"); });
        return background;
    }

    // The screen point over a world point on the plane z = 0.
    eng::Vector2 screenOf(float x, float y) const {
        const eng::Vector3 s = camera.worldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }

    // An interface image over the left half of the screen, on a canvas of the scene.
    void interfaceOverLeftHalf(eng::Scene& scene) {
        eng::SceneObject& canvasObject = scene.createObject("Canvas");
        canvasObject.addComponent<eng::UiRect>();
        canvasObject.addComponent<eng::Canvas>();
        canvasObject.addComponent<eng::GraphicRaycaster>();
        auto& panel = canvasObject.createChild("panel").addComponent<eng::UiRect>();
        panel.setAnchors({0, 0}, {0.5f, 1});
        panel.setSizeDelta({0, 0});
        panel.sceneObject().addComponent<eng::Image>();
    }

    static eng::InputFrame fingers(std::vector<eng::InputFrame::Finger> list) {
        eng::InputFrame frame;
        frame.touches = std::move(list);
        return frame;
    }

    eng::InputScript& script() { return eng::input().script(); }
    void run() {
        while (!script().empty()) engine.tick(0.02);
        engine.tick(0.02);
    }
};

}  // namespace touchtest
