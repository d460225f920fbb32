/*
 * Connects a scene's widgets to shared helpers for sound, text and particles. InitSceneController
 * looks up the systems, which may be missing, then wires the widgets' events to handlers here;
 * UpdateSceneController afterwards advances the widgets every frame. The handlers report through
 * PlaySound and Status, and the last key written decides what the bottom line reads. Widgets left
 * unset are skipped, so a scene may hold just some of them.
 */
#include "ui/KivWidgetsController.h"

#include <algorithm>
#include <optional>

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ISceneStarter.h"
#include "engine/ScreenUtils.h"
#include "engine/ZEngine.h"
#include "engine/ZParticlePool.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/ZLocaleSystem.h"

namespace Kiv {

namespace {

// Texts of the bottom line and of the alert.
constexpr const char* HoldDone = "widgets_hold_done";
constexpr const char* HoldEarly = "widgets_hold_early";
constexpr const char* PlatesDone = "widgets_plates_done";
constexpr const char* BulletsFull = "widgets_bullets_full";
constexpr const char* BulletsHint = "widgets_bullets_hint";
constexpr const char* ItemPrefix = "widgets_item_";
constexpr const char* SaidYes = "widgets_said_yes";
constexpr const char* SaidNo = "widgets_said_no";
constexpr const char* AlertTitle = "widgets_alert_title";
constexpr const char* AlertContent = "widgets_alert_content";
constexpr const char* AlertYes = "widgets_alert_yes";
constexpr const char* AlertNo = "widgets_alert_no";
constexpr const char* AteNow = "widgets_ate";
constexpr const char* AteLater = "widgets_later";

// A tab that is not shown sits back a little.
constexpr float HiddenTabScale = 0.9f;

}  // namespace

void KivWidgetsController::Fields(Platform::FieldList<KivWidgetsController>& f) {
    f.Add("renderCamera", &KivWidgetsController::renderCamera);
    f.Add("screens", &KivWidgetsController::screens);
    f.Add("tabs", &KivWidgetsController::tabs);
    f.Add("tabShown", &KivWidgetsController::tabShown);
    f.Add("tabHidden", &KivWidgetsController::tabHidden);
    f.Add("status", &KivWidgetsController::status);
    f.Add("btnHold", &KivWidgetsController::btnHold);
    f.Add("plates", &KivWidgetsController::plates);
    f.Add("plateModels", &KivWidgetsController::plateModels);
    f.Add("fillPerHold", &KivWidgetsController::fillPerHold);
    f.Add("bullets", &KivWidgetsController::bullets);
    f.Add("bulletPool", &KivWidgetsController::bulletPool);
    f.Add("bulletCount", &KivWidgetsController::bulletCount);
    f.Add("btnAdd", &KivWidgetsController::btnAdd);
    f.Add("btnTake", &KivWidgetsController::btnTake);
    f.Add("carousel", &KivWidgetsController::carousel);
    f.Add("popUp", &KivWidgetsController::popUp);
    f.Add("btnAsk", &KivWidgetsController::btnAsk);
    f.Add("alertView", &KivWidgetsController::alertView);
    f.Add("btnAlert", &KivWidgetsController::btnAlert);
    f.Add("sfxTap", &KivWidgetsController::sfxTap);
    f.Add("sfxHeld", &KivWidgetsController::sfxHeld);
    f.Add("sfxDone", &KivWidgetsController::sfxDone);
    f.Add("sfxCheer", &KivWidgetsController::sfxCheer);
    f.Add("sfxSwipe", &KivWidgetsController::sfxSwipe);
    f.Add("particleDone", &KivWidgetsController::particleDone);
}

void KivWidgetsController::InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) {
    // Set before the Init steps below, which dereference it.
    _sceneStarter = &sceneStarter;
    if (Zorvel::Core::ZEngine* engine = sceneStarter.Engine()) {
        if (auto* audio = engine->GetSystem<Zorvel::Audio::ZAudioSystem>(false))
            _sfx = audio->GetManager<Zorvel::Audio::ZSfxManager>();
        _locale = engine->GetSystem<Zorvel::ZLocaleSystem>(false);
        _alerts = engine->GetSystem<Zorvel::UI::ZAlertSystem>(false);
    }
    _particles = sceneStarter.GetController<Zorvel::TwoDee::ZParticlePool>(false);
    // Labels come first: until a label is initialised its Refresh does nothing, so a Status call
    // made by the steps below would leave the bottom line unchanged.
    if (_locale && WorldOrCurrent()) KivLocaleText::InitSceneLabels(*_locale, *WorldOrCurrent());
    InitHold();
    InitBullets();
    InitCarousel();
    InitDialogs();
    InitTabs();
}

void KivWidgetsController::UpdateSceneController(float dt) {
    if (screens) screens->UpdateScreenManager(dt);
    if (btnHold) btnHold->UpdatePress(dt);
    if (bullets) bullets->UpdateContainer(dt);
    if (carousel) carousel->UpdateCarousel(dt);
    // The pop-up and the alert view refuse answers while their tween exists, so they need these
    // calls to become answerable.
    if (popUp) popUp->UpdatePopUp(dt);
    if (alertView) alertView->UpdateView(dt);
}

// --- screens

void KivWidgetsController::InitTabs() {
    if (!screens) return;
    // Subscribed before InitScreenManager, so a screen shown during that call also marks its tab
    // and writes its hint.
    screens->OnShow.Add({this, &KivWidgetsController::OnScreenShown});
    for (const Tab& tab : tabs) {
        if (!tab.button) continue;
        tab.button->onClick.Add([this, id = tab.screenId] {
            if (screens->ShowScreen(id)) PlaySound(sfxTap);
        });
    }
    screens->InitScreenManager(*_sceneStarter);
}

void KivWidgetsController::OnScreenShown(const Zorvel::UI::ZScreenManager::ShowEv& ev) {
    if (!ev.IsWillShow()) return;
    for (const Tab& tab : tabs) {
        if (!tab.button) continue;
        // Goes through all tabs on each switch: the one whose screenId matches gets tabShown and
        // scale 1, the others tabHidden and 0.9, so no earlier mark stays behind.
        bool shown = tab.screenId == ev.ScreenId;
        if (auto* image = tab.button->GetComponent<Platform::Image>())
            image->color = shown ? tabShown : tabHidden;
        float scale = shown ? 1.f : HiddenTabScale;
        tab.button->GetTransform().SetLocalScale({scale, scale, 1});
        if (shown) Status(tab.hint);
    }
}

// --- hold button and plates

void KivWidgetsController::InitHold() {
    if (plates) {
        plates->InitContainer(plateModels);
        plates->OnComplete.Add({this, &KivWidgetsController::OnPlateFull});
    }
    if (!btnHold) return;
    btnHold->InitPress(*_sceneStarter);
    btnHold->OnTap.Add([this] {
        _heldToTheEnd = true;
        OnHeldToTheEnd();
    });
    // A reset after a full hold finds the mark, clears it and leaves the text alone; without the
    // mark the hold ended too early and HoldEarly is shown.
    btnHold->OnReset.Add([this] {
        if (!_heldToTheEnd) Status(HoldEarly);
        _heldToTheEnd = false;
    });
}

void KivWidgetsController::OnHeldToTheEnd() {
    PlaySound(sfxHeld);
    // Written before the plate is filled, so that PlatesDone from OnPlateFull, if filling the last
    // plate leads to it, is not overwritten.
    Status(HoldDone);
    // An empty container stops here, which also keeps the begin() dereferenced below valid after a
    // restart.
    if (!plates || plates->Items().empty()) return;
    const auto& items = plates->Items();
    auto next =
        std::find_if(items.begin(), items.end(), [](KivHudProgress* p) { return !p->IsComplete.Value(); });
    if (next == items.end()) {
        // Every plate is full: start again.
        for (KivHudProgress* p : items) {
            p->IsComplete.Next(false);
            p->Percentage.Next(0);
        }
        next = items.begin();
    }
    KivHudProgress& plate = **next;
    // A plate left at 0.5 stays first in line for the next hold; at 1 or more it is marked
    // complete, and the next hold finds the next unfilled one.
    plate.Fill(fillPerHold);
    if (plate.Percentage.Value() >= 1) plate.IsComplete.Next(true);
}

void KivWidgetsController::OnPlateFull(const SpriteModel& model) {
    const auto& items = plates->Items();
    // Asks all plates, so the cheer and PlatesDone wait for the last one, in whatever order they
    // fill.
    bool all =
        std::all_of(items.begin(), items.end(), [](KivHudProgress* p) { return p->IsComplete.Value(); });
    for (KivHudProgress* p : items)
        if (p->Id() == model.id) Sparkle(p->Object());
    PlaySound(all ? sfxCheer : sfxDone);
    if (all) Status(PlatesDone);
}

// --- bullets

void KivWidgetsController::InitBullets() {
    if (!bullets) return;
    bullets->InitContainer(*_sceneStarter, bulletPool).Reset().Show(bulletCount);
    bullets->OnFull.Add([this] {
        PlaySound(sfxCheer);
        Status(BulletsFull);
    });
    if (btnAdd) {
        btnAdd->onClick.Add([this] {
            PlaySound(sfxTap);
            bullets->FillLast(true);
        });
    }
    if (btnTake) {
        btnTake->onClick.Add([this] {
            PlaySound(sfxTap);
            // Read before the bullet is taken, because afterwards the row no longer tells whether
            // it was full; the hint is written only when that state is left.
            bool wasFull = bullets->IsFull();
            bullets->FillLast(false);
            if (wasFull) Status(BulletsHint);
        });
    }
}

// --- carousel

void KivWidgetsController::InitCarousel() {
    if (!carousel) return;
    carousel->InitCarousel(*_sceneStarter, renderCamera);
    carousel->OnTapItem.Add([this](KivHudCarouselItemBase& item) {
        PlaySound(sfxHeld);
        // An item with the id cake shows the text of widgets_item_cake.
        Status(ItemPrefix + item.id);
    });
    carousel->OnDragEnd.Add([this] { PlaySound(sfxSwipe); });
}

// --- pop-up and alert

void KivWidgetsController::InitDialogs() {
    if (popUp) popUp->Init(*_sceneStarter).Object().SetActive(false);
    if (btnAsk) btnAsk->onClick.Add([this] { Ask(); });
    if (alertView) alertView->Init(*_sceneStarter);
    if (btnAlert) btnAlert->onClick.Add([this] { Alert(); });
}

void KivWidgetsController::Ask() {
    // Turns away a question while one is up or sliding in; during the slide-out IsShowing() is
    // already false, and the pop-up comes back.
    if (!popUp || popUp->IsShowing()) return;
    PlaySound(sfxTap);
    // Without Reset the handlers of earlier questions would stay, and the second question's Yes
    // would play and answer twice.
    popUp->Reset()
        .Yes([this] {
            Status(SaidYes);
            popUp->Show(false);
        })
        .No([this] {
            Status(SaidNo);
            popUp->Show(false);
        })
        .Show(true);
}

void KivWidgetsController::Alert() {
    // The view's object stays active until its fade-out ends, so a new alert has to wait for that
    // too.
    if (!_alerts || (alertView && alertView->Object().IsActiveSelf())) return;
    PlaySound(sfxTap);
    Zorvel::UI::ZAlertSystem::ShowOptions options;
    // Looked up now and passed as plain text: an alert already up keeps its language when the
    // selection changes.
    options.Title = Text(AlertTitle);
    options.Content = Text(AlertContent);
    options.YesOption = {Text(AlertYes), [this] { Status(AteNow); }};
    options.NoOption = {Text(AlertNo), [this] { Status(AteLater); }};
    _alerts->Show(options);
}

// --- helpers

void KivWidgetsController::Status(std::string key) {
    _statusKey = std::move(key);
    if (!status) return;
    // The label gets the key, not the text, so it can translate the line again when the language
    // changes.
    status->id = _statusKey;
    status->Refresh();
}

std::string KivWidgetsController::Text(std::string_view key) const {
    std::optional<std::string> text = _locale ? _locale->GetText(key) : std::nullopt;
    // A missing text shows its key here, whereas a KivLocaleText label would go blank.
    return text.value_or(std::string(key));
}

void KivWidgetsController::PlaySound(std::string_view id) const {
    if (_sfx && !id.empty()) _sfx->PlaySound(id);
}

// UI is placed in screen pixels: the burst goes where the camera shows the element.
void KivWidgetsController::Sparkle(const Platform::SceneObject& at) const {
    if (!_particles || particleDone.empty() || !renderCamera) return;
    std::optional<Platform::Vec2> screen = Zorvel::ScreenUtils::ScreenPointOf(at);
    // Without a screen point there is no place for the burst, so it is left out.
    if (!screen) return;
    _particles->Activate(particleDone, renderCamera->ScreenToWorldPoint({*screen, 0}));
}

}  // namespace Kiv
