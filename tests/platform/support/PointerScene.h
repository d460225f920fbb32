/*
 * Builds a scene for pointer tests and journals the events its objects receive. A test adds boxes
 * in the world or panels on a canvas, attaches recorders, then presses, moves and releases at
 * world points; each of these injects one event and steps one frame so that it is handled.
 * Recorders of both kinds write to one static journal, which shows the order of events across
 * objects, and TakeJournal reads and empties it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/events/BoxCollider2D.h"
#include "platform/events/EventSystem.h"
#include "platform/events/PointerHandlers.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace TestSupport {

// Writes every pointer event it gets into a shared journal as "<label>:<event>".
class PointerRecorder : public Platform::Component,
                        public Platform::IPointerDownHandler,
                        public Platform::IPointerUpHandler,
                        public Platform::IPointerClickHandler,
                        public Platform::IBeginDragHandler,
                        public Platform::IDragHandler,
                        public Platform::IEndDragHandler {
    PLATFORM_COMPONENT(PointerRecorder, Platform::Component)

    static std::vector<std::string>& Journal() {
        // Lives as long as the test program, so entries outlast the scene that made them; the
        // PointerScene constructor clears it for the next test.
        static std::vector<std::string> journal;
        return journal;
    }

    std::string label;
    // This recorder's own events with their full data, in order of arrival, for checks the
    // journal's text cannot make.
    std::vector<Platform::PointerEventData> events;

    void OnPointerDown(const Platform::PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const Platform::PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const Platform::PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const Platform::PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const Platform::PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const Platform::PointerEventData& e) override { Note("end", e); }

private:
    void Note(const char* what, const Platform::PointerEventData& e) {
        Journal().push_back(label + ":" + what);
        events.push_back(e);
    }
};

// Takes clicks only, so that other events go on to the parents.
class ClickRecorder : public Platform::Component, public Platform::IPointerClickHandler {
    PLATFORM_COMPONENT(ClickRecorder, Platform::Component)
    std::string label;
    void OnPointerClick(const Platform::PointerEventData&) override {
        // Goes to PointerRecorder's journal, so clicks taken here keep their place among the other
        // recorders' events.
        PointerRecorder::Journal().push_back(label + ":click");
    }
};

// A headless world with an event system and a camera at the origin that shows 18 units from bottom to
// top on a 1920 x 1080 screen: 60 pixels a unit, world (0, 0) at pixel (960, 540).
class PointerScene {
public:
    // Members are built in declaration order, so world has to stay declared before events, which
    // is installed into it.
    PointerScene() : events(Platform::EventSystem::Install(*world)) {
        PointerRecorder::Journal().clear();
        Platform::SceneObject& cam = world->CreateObject("Camera");
        // Set back from the z = 0 plane on which Box places its objects.
        cam.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cam.AddComponent<Platform::Camera>();
    }

    // 1080 pixels / 18 units = 60 a unit. World (1, -2) gives pixel (1020, 420). It holds only
    // while the camera keeps its place and size and the screen stays 1920 x 1080.
    static Platform::Vec2 ToScreen(Platform::Vec2 w) { return {960 + 60 * w.x, 540 + 60 * w.y}; }

    // An object at `pos` with a sprite renderer (for its drawing order) and a box collider.
    Platform::SceneObject& Box(const std::string& name, Platform::Vec2 pos, Platform::Vec2 size = {2, 2},
                               int sortingOrder = 0, Platform::SceneObject* parent = nullptr) {
        Platform::SceneObject& o = world->CreateObject(name, parent);
        o.GetTransform().SetPosition({pos, 0});
        o.AddComponent<Platform::SpriteRenderer>().sortingOrder = sortingOrder;
        o.AddComponent<Platform::BoxCollider2D>().size = size;
        return o;
    }

    PointerRecorder& Record(Platform::SceneObject& o, const std::string& label) {
        auto& r = o.AddComponent<PointerRecorder>();
        r.label = label;
        return r;
    }

    // A root canvas at one UI unit a pixel.
    Platform::SceneObject& MakeCanvas(int sortingOrder = 0) {
        Platform::SceneObject& o = world->CreateObject("Canvas");
        o.UseTransform<Platform::RectTransform>();
        auto& canvas = o.AddComponent<Platform::Canvas>();
        canvas.sortingOrder = sortingOrder;
        // Laid out here, so panels can be added without stepping a frame first.
        canvas.Layout();
        return o;
    }

    // An image of `size` pixels centred on the screen pixel `center`.
    Platform::SceneObject& Panel(Platform::SceneObject& parent, const std::string& name,
                                 Platform::Vec2 center, Platform::Vec2 size) {
        Platform::SceneObject& o = world->CreateObject(name, &parent);
        auto& rt = o.UseTransform<Platform::RectTransform>();
        // Both anchors sit on the parent's bottom-left corner, so the position counts from there
        // and sizeDelta is the whole size. `center` is therefore a screen pixel only when that
        // corner is the screen's, as with a root canvas.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.anchoredPosition = center;
        rt.sizeDelta = size;
        o.AddComponent<Platform::Image>();
        return o;
    }

    // Takes a world point, for panels too: to press one at pixel (1020, 540), pass (1, 0).
    void Press(int id, Platform::Vec2 w) {
        Frame([&] { events.InjectPress(id, ToScreen(w)); });
    }
    void Move(int id, Platform::Vec2 w) {
        Frame([&] { events.InjectMove(id, ToScreen(w)); });
    }
    void Release(int id, Platform::Vec2 w) {
        Frame([&] { events.InjectRelease(id, ToScreen(w)); });
    }

    template <typename F>
    void Frame(F&& inject) {
        // Injected before the step, so that this very frame handles the event.
        inject();
        world.Frames(1);
    }

    static std::vector<std::string> TakeJournal() {
        // A copy, taken before the clearing, so the next call returns only what happened since
        // this one.
        auto j = PointerRecorder::Journal();
        PointerRecorder::Journal().clear();
        return j;
    }

    TestWorld world{{"tests/platform/fixtures"}};
    Platform::EventSystem& events;
    Platform::Camera* camera = nullptr;
};

}  // namespace TestSupport
