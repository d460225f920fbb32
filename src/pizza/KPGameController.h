#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/ZObservable.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameController.h"
#include "input/KivBtnBase.h"
#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "tween/InterpolationFloat.h"

namespace Kiv {
class KivReviewSystem;
class KPAnalyticsSystem;
}  // namespace Kiv

namespace Kiv::Pizza {

// The controller of the game scene: on top of the food game's pages it holds what one pizza is made of
// (the dough and sauce ingredients chosen, with the colours they give, the shape and the topping) and
// the catalogues they are chosen from. It fades a cover out at every page change, shows the home button
// on the pages that offer it, hides the skip button between pages, and on leaving the scene stops every
// sound and, every few games, asks for the review prompt.
class KPGameController : public Food::KivFoodGameController {
    PLATFORM_COMPONENT(KPGameController, Food::KivFoodGameController)

    // A dough or sauce ingredient and the colour it gives.
    struct SauceIngredModel {
        std::string id;
        Platform::Color color = Platform::Color::White();

        static void Fields(Platform::FieldList<SauceIngredModel>& f) {
            f.Add("id", &SauceIngredModel::id);
            f.Add("color", &SauceIngredModel::color);
        }
    };

    // A topping drawn from several pictures, used in turn.
    struct ToppingModel {
        std::string id;
        std::vector<std::string> options;

        static void Fields(Platform::FieldList<ToppingModel>& f) {
            f.Add("id", &ToppingModel::id);
            f.Add("options", &ToppingModel::options);
        }
    };

    Zorvel::Generic::ZObservable<std::string> SelectedShape{std::string()};
    CallbackList<std::string> OnSelectPanIngred;
    CallbackList<std::string> OnSelectDoughIngred;
    Zorvel::Generic::ZObservable<Platform::Color> SelectedSauceColor{Platform::Color{0, 0, 0, 0}};
    Zorvel::Generic::ZObservable<Platform::Color> SelectedDoughColor{Platform::Color::White()};
    // Empty while no topping is chosen.
    Zorvel::Generic::ZObservable<std::string> SelectedTopping{std::string()};

    Food::KivFoodGameButton* btnSkip = nullptr;
    KivBtnBase* btnBack = nullptr;
    // The full-screen cover that fades out at a page change; hidden otherwise.
    Platform::SpriteRenderer* srTransition = nullptr;
    std::vector<std::string> changePageSfxs;
    std::vector<SauceIngredModel> sauceIngreds;
    std::vector<SauceIngredModel> doughIngreds;
    std::vector<ToppingModel> toppings;
    int playCountPerReview = 3;

    static void Fields(Platform::FieldList<KPGameController>& f) {
        f.Add("btnSkip", &KPGameController::btnSkip);
        f.Add("btnBack", &KPGameController::btnBack);
        f.Add("srTransition", &KPGameController::srTransition);
        f.Add("changePageSfxs", &KPGameController::changePageSfxs);
        f.Add("sauceIngreds", &KPGameController::sauceIngreds);
        f.Add("doughIngreds", &KPGameController::doughIngreds);
        f.Add("toppings", &KPGameController::toppings);
        f.Add("playCountPerReview", &KPGameController::playCountPerReview);
    }

    // Each answers whether the choice was taken.
    bool SelectDoughIngred(const std::string& id);
    bool SelectSauceIngred(const std::string& id);
    bool SelectShape(const std::string& id);
    bool SelectTopping(const std::string& id);
    // The pictures of a topping: its catalogue options, else the topping's own id alone.
    std::vector<std::string> GetToppingOptions(const std::string& id) const;

    void ToMenu(const std::string& withSound = {});
    void Restart(const std::string& withSound = {});

    void NextPage() override;
    void InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    bool IsTransitionRunning() const { return _tw.has_value(); }
    const std::vector<SauceIngredModel>& SelectedDoughIngreds() const { return _selectedDoughColors; }
    const std::vector<SauceIngredModel>& SelectedSauces() const { return _selectedSauces; }

private:
    static Platform::Color CombineColors(const std::vector<SauceIngredModel>& choices);
    static const SauceIngredModel* FindIngred(const std::vector<SauceIngredModel>& catalogue,
                                              const std::string& id);
    static bool Holds(const std::vector<SauceIngredModel>& chosen, const std::string& id);

    void OnDoughIngredSelected(std::string id);
    void OnPanIngredSelected(std::string id);
    void OnLeaveScene(std::string scene);
    void ShowBackButton(bool flag);
    void ShowTransition();
    void PlaySound(const std::string& id) const;

    KivReviewSystem* _reviewSys = nullptr;
    KPAnalyticsSystem* _analytics = nullptr;
    std::optional<Zorvel::Tween::InterpolationFloat> _tw;
    std::vector<SauceIngredModel> _selectedDoughColors;
    std::vector<SauceIngredModel> _selectedSauces;
    std::vector<std::string> _pageShowBackBtns{"baking", "shaping"};
};

}  // namespace Kiv::Pizza
