#include "pizza/KPGameController.h"

#include <algorithm>

#include "audio/ZSfxManager.h"
#include "engine/ISceneStarter.h"
#include "engine/ListExt.h"
#include "engine/SpriteRendererExtensions.h"
#include "engine/StringExt.h"
#include "engine/ZEngine.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodSystem.h"
#include "input/KivBtnBase.h"
#include "pizza/Constants.h"
#include "platform/scene/SceneObject.h"
#include "services/KPAnalyticsSystem.h"
#include "services/KivReviewSystem.h"

namespace Kiv::Pizza {

namespace {

// The cover over the page change fades from opaque to clear in this time, linearly.
constexpr float TransitionDuration = 0.3f;

}  // namespace

bool KPGameController::SelectDoughIngred(const std::string& id) {
    if (Holds(_selectedDoughColors, id)) return false;
    PlaySound(std::string(Constants::SfxTap));
    OnSelectDoughIngred.Raise(id);
    if (_analytics) _analytics->SendTapEvent("doughingred_" + id);
    return true;
}

bool KPGameController::SelectSauceIngred(const std::string& id) {
    if (Holds(_selectedSauces, id)) return false;
    PlaySound(std::string(Constants::SfxTap));
    OnSelectPanIngred.Raise(id);
    return true;
}

bool KPGameController::SelectShape(const std::string& id) {
    PlaySound(std::string(Constants::SfxTap));
    SelectedShape.Next(id);
    return true;
}

bool KPGameController::SelectTopping(const std::string& id) {
    PlaySound(std::string(Constants::SfxTap));
    SelectedTopping.Next(id);
    if (_analytics) _analytics->SendTapEvent("topping_" + id);
    return true;
}

std::vector<std::string> KPGameController::GetToppingOptions(const std::string& id) const {
    for (const ToppingModel& topping : toppings)
        if (Zorvel::StringExt::CompareStandard(topping.id, id)) return topping.options;
    return {id};
}

void KPGameController::ToMenu(const std::string& withSound) {
    ToScene(std::string(Constants::SceneMenu), withSound);
}

void KPGameController::Restart(const std::string& withSound) {
    ToScene(std::string(Constants::SceneGame), withSound);
}

void KPGameController::NextPage() {
    if (btnSkip) btnSkip->RemoveTapListenersAndHide();
    // On the last page nothing changes, so there is nothing to cover.
    if (CurPage() < static_cast<int>(Pages().size()) - 1) ShowTransition();
    KivFoodGameController::NextPage();
}

// The controller's own handlers come first, so that they already hear the first page being shown and
// the colours are mixed before any page reacts to a new ingredient.
void KPGameController::InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) {
    OnChangeScene += {this, &KPGameController::OnLeaveScene};
    if (btnBack)
        btnBack->InitBtn(renderCamera, [this] { ToScene(std::string(Constants::SceneMenu), "tap"); });
    OnChangePage += [this](const std::string& pageId) {
        ShowBackButton(
            std::any_of(_pageShowBackBtns.begin(), _pageShowBackBtns.end(),
                        [&](const std::string& p) { return Zorvel::StringExt::CompareStandard(p, pageId); }));
    };
    IsGameOver.Subscribe([this](bool over) {
        if (over) ShowBackButton(false);
    });
    OnSelectPanIngred += {this, &KPGameController::OnPanIngredSelected};
    OnSelectDoughIngred += {this, &KPGameController::OnDoughIngredSelected};
    if (Zorvel::Core::ZEngine* engine = sceneStarter.Engine()) {
        _reviewSys = engine->GetSystem<KivReviewSystem>();
        _analytics = engine->GetSystem<KPAnalyticsSystem>();
    }
    if (srTransition) srTransition->Object().SetActive(false);
    KivFoodGameController::InitSceneController(sceneStarter);
}

void KPGameController::UpdateSceneController(float dt) {
    KivFoodGameController::UpdateSceneController(dt);
    if (_tw) _tw->Run(dt);
}

Platform::Color KPGameController::CombineColors(const std::vector<SauceIngredModel>& choices) {
    Platform::Color sum{0, 0, 0, 0};
    for (const SauceIngredModel& choice : choices) {
        sum.r += choice.color.r;
        sum.g += choice.color.g;
        sum.b += choice.color.b;
        sum.a += choice.color.a;
    }
    float n = static_cast<float>(choices.size());
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

const KPGameController::SauceIngredModel* KPGameController::FindIngred(
    const std::vector<SauceIngredModel>& catalogue, const std::string& id) {
    for (const SauceIngredModel& ingred : catalogue)
        if (Zorvel::StringExt::CompareStandard(ingred.id, id)) return &ingred;
    return nullptr;
}

bool KPGameController::Holds(const std::vector<SauceIngredModel>& chosen, const std::string& id) {
    return FindIngred(chosen, id) != nullptr;
}

// An id that the catalogue does not know changes nothing: the page still hears of it, but it is not
// recorded, so it can be chosen again.
void KPGameController::OnDoughIngredSelected(std::string id) {
    const SauceIngredModel* ingred = FindIngred(doughIngreds, id);
    if (!ingred) return;
    PlaySound(std::string(Constants::SfxTap));
    _selectedDoughColors.push_back(*ingred);
    SelectedDoughColor.Next(CombineColors(_selectedDoughColors));
}

void KPGameController::OnPanIngredSelected(std::string id) {
    if (Holds(_selectedSauces, id)) return;
    const SauceIngredModel* ingred = FindIngred(sauceIngreds, id);
    if (!ingred) return;
    PlaySound(std::string(Constants::SfxTap));
    _selectedSauces.push_back(*ingred);
    SelectedSauceColor.Next(CombineColors(_selectedSauces));
}

// The review prompt comes on leaving every playCountPerReview-th game of the run; a count of 0 leaves the
// play count itself as the remainder.
void KPGameController::OnLeaveScene(std::string) {
    if (Sfx()) Sfx()->StopAllAudio();
    int count = System() ? System()->PlayCounter() : 0;
    int remainder = playCountPerReview == 0 ? count : count % playCountPerReview;
    if (remainder == 0 && _reviewSys) _reviewSys->Show();
}

void KPGameController::ShowBackButton(bool flag) {
    if (btnBack) btnBack->Object().SetActive(flag);
}

// A new transition replaces the one under way, whose sound then never plays.
void KPGameController::ShowTransition() {
    if (!srTransition) return;
    Zorvel::SpriteRendererExtensions::SetAlpha(*srTransition, 1);
    srTransition->Object().SetActive(true);
    _tw.emplace(1.f, 0.f, TransitionDuration);
    _tw->OnLerp += [this](float a) { Zorvel::SpriteRendererExtensions::SetAlpha(*srTransition, a); };
    _tw->OnDone += [this] {
        _tw.reset();
        if (!changePageSfxs.empty()) PlaySound(Zorvel::ListExt::PickRandom(changePageSfxs));
        srTransition->Object().SetActive(false);
    };
}

void KPGameController::PlaySound(const std::string& id) const {
    if (Sfx() && !id.empty()) Sfx()->PlaySound(id);
}

}  // namespace Kiv::Pizza
