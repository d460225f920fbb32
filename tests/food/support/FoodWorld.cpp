#include "food/support/FoodWorld.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "audio/ZSound.h"
#include "engine/ZEngine.h"
#include "food/FoodComponents.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "ui/KivHudTutorFinger.h"

namespace FoodTest {

namespace {

std::vector<std::string> Folders() {
    auto& registry = Platform::ComponentRegistry::Global();
    Kiv::Food::RegisterFoodComponents(registry);
    registry.Add<ProbeObject>();
    registry.Add<ProbePage>();
    registry.Add<CountingController>();
    registry.Add<FoodRecordingHandler>();
    Journal().clear();
    return {"tests/food/fixtures"};
}

constexpr int Finger = 0;

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void ProbeObject::PreInitGameObject(Kiv::Food::KivFoodGameController& gc) {
    Journal().push_back("pre:" + label);
    if (adds) gc.AddObject(adds);
}

void ProbeObject::UpdateGameObject(float) {
    if (updates++ > 0) return;
    if (addsOnUpdate) _gc->AddObject(addsOnUpdate);
    if (glidesFinger && _gc->tutorFinger) _gc->tutorFinger->Move({0, 0}, {4, 0}, {});
}

void ProbePage::PreInitGameObject(Kiv::Food::KivFoodGameController& gc) {
    Journal().push_back("pre:" + id);
    KivFoodGamePageBase::PreInitGameObject(gc);
}

void ProbePage::InitGameObject(Kiv::Food::KivFoodGameController& gc) {
    KivFoodGamePageBase::InitGameObject(gc);
    Journal().push_back("init:" + id);
}

void ProbePage::OnShow() {
    KivFoodGamePageBase::OnShow();
    Journal().push_back("show:" + id);
}

void ProbePage::OnHide() {
    KivFoodGamePageBase::OnHide();
    Journal().push_back("hide:" + id);
}

FoodWorld::FoodWorld() : world(Folders(), true), events(Platform::EventSystem::Install(*world)) {
    world->LoadSceneNow("FoodBoot");
}

bool FoodWorld::Load(const std::string& scene) {
    return world->LoadSceneNow(scene);
}

Platform::Vec2 FoodWorld::ScreenPoint(Platform::Vec2 worldPoint) const {
    return Platform::Camera::Main()->WorldToScreenPoint({worldPoint, 0}).XY();
}

Platform::Vec2 FoodWorld::ScreenPointOf(const Platform::SceneObject& object) const {
    const auto* rt = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
    if (rt && object.GetComponentInParent<Platform::Canvas>()) return rt->WorldRect().Center();
    Platform::Vec3 p = object.GetTransform().Position();
    if (const auto* sr = object.GetComponent<Platform::SpriteRenderer>()) p = sr->Bounds().center;
    return Platform::Camera::Main()->WorldToScreenPoint(p).XY();
}

void FoodWorld::Press(Platform::Vec2 screen) {
    events.InjectPress(Finger, screen);
    Frames(1);
}

void FoodWorld::MoveTo(Platform::Vec2 screen) {
    events.InjectMove(Finger, screen);
    Frames(1);
}

void FoodWorld::Release(Platform::Vec2 screen) {
    events.InjectRelease(Finger, screen);
    Frames(1);
}

void FoodWorld::Tap(const Platform::SceneObject& object) {
    Platform::Vec2 at = ScreenPointOf(object);
    Press(at);
    Release(at);
}

int FoodWorld::Playing(const std::string& clip) const {
    auto* audio = Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::Audio::ZAudioSystem>();
    int count = 0;
    for (Zorvel::Audio::ZSound* channel : audio->GetManager<Zorvel::Audio::ZSfxManager>()->CurrentPlaying())
        if (channel->AudioName() == clip) ++count;
    return count;
}

std::vector<std::string> FoodWorld::AnalyticsEvents() const {
    auto* recorder = Find<FoodRecordingHandler>();
    return recorder ? recorder->events : std::vector<std::string>{};
}

std::vector<std::string> FoodWorld::Errors(const std::string& containing) const {
    std::vector<std::string> found;
    for (const std::string& m : Platform::Log::Messages())
        if (m.find(containing) != std::string::npos) found.push_back(m);
    return found;
}

}  // namespace FoodTest
