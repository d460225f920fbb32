#pragma once

#include <string>
#include <vector>

#include "food/IGameObject.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodGamePageBase.h"
#include "services/support/PlayerWorld.h"

namespace FoodTest {

// What the probes below saw, in order: "pre:<label>", "init:<label>", "show:<id>", "hide:<id>", and
// whatever a test adds itself.
std::vector<std::string>& Journal();

// A game object that notes its pre-initialisation and initialisation and counts its updates. With
// `adds` set it registers that object's probe with the controller while it is pre-initialised.
class ProbeObject : public Platform::Component, public Kiv::Food::IGameObject {
    PLATFORM_COMPONENT(ProbeObject, Platform::Component)

    std::string label;
    ProbeObject* adds = nullptr;
    // Set by tests: registered with the controller at this object's first update.
    ProbeObject* addsOnUpdate = nullptr;
    // Set by tests: the first update starts a finger glide without delay.
    bool glidesFinger = false;

    static void Fields(Platform::FieldList<ProbeObject>& f) {
        f.Add("label", &ProbeObject::label);
        f.Add("adds", &ProbeObject::adds);
    }

    void PreInitGameObject(Kiv::Food::KivFoodGameController& gc) override;
    void InitGameObject(Kiv::Food::KivFoodGameController& gc) override {
        _gc = &gc;
        Journal().push_back("init:" + label);
    }
    void UpdateGameObject(float) override;

    int updates = 0;

private:
    Kiv::Food::KivFoodGameController* _gc = nullptr;
};

// A page that notes when it is shown and hidden, and counts its updates.
class ProbePage : public Kiv::Food::KivFoodGamePageBase {
    PLATFORM_COMPONENT(ProbePage, Kiv::Food::KivFoodGamePageBase)

    void PreInitGameObject(Kiv::Food::KivFoodGameController& gc) override;
    void InitGameObject(Kiv::Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float) override { ++updates; }
    void OnShow() override;
    void OnHide() override;

    // The finger hint of the page, for tests.
    void Hint(Platform::Vec2 from, Platform::Vec2 to, Platform::Vec2 control, bool isRepeat) {
        MoveFinger(from, to, control, isRepeat);
    }

    int updates = 0;
};

// A game's own controller: it notes every NextPage before the framework's.
class CountingController : public Kiv::Food::KivFoodGameController {
    PLATFORM_COMPONENT(CountingController, Kiv::Food::KivFoodGameController)

    void NextPage() override {
        Journal().push_back("next");
        KivFoodGameController::NextPage();
    }
};

// A headless world over the food fixtures and the game's assets, started with a food game's engine
// (FoodBoot), with a finger for pointer input.
class FoodWorld : public ServicesTest::PlayerWorld {
public:
    FoodWorld();

    template <typename T>
    T* Find(bool includeInactive = true) const {
        return Platform::Runtime::Current()->FindComponent<T>(includeInactive);
    }
    Platform::SceneObject* Object(const std::string& path) const {
        return Platform::Runtime::Current()->FindObject(path);
    }

    // The screen point of a world point through the main camera.
    Platform::Vec2 ScreenPoint(Platform::Vec2 worldPoint) const;
    // The messages the error log got that contain the text.
    std::vector<std::string> Errors(const std::string& containing) const;
};

}  // namespace FoodTest
