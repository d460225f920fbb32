/*
 * Plays the menu from the logo to the opening of the game, over two starts of the app. The first
 * start passes the grown-up check, turns the music off, picks another language and closes the
 * settings; the second proves that both choices came back from the saved file, then taps play. A
 * step's check returns an empty string when the screen is as expected, otherwise the reason it is
 * not. The steps share one Choices object, filled while the settings are open and read again after
 * the restart, so their order matters. Three steps are also offered to other callers under a shot
 * name of their own.
 */
#include "app/autoplay/MenuScript.h"
#include "app/autoplay/GateSteps.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/Session.h"
#include "audio/ZBgmManager.h"
#include "pizza/KPMenuBtnPlay.h"
#include "pizza/KPMenuController.h"
#include "pizza/KPMenuScreenMain.h"
#include "pizza/KPMoreGames.h"
#include "platform/app/UrlOpener.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/KivConstants.h"
#include "services/KivHudRateUs.h"
#include "services/KivIntroController.h"
#include "services/KivParentalGate.h"
#include "services/KivParentalGateKey.h"
#include "services/KivSceneLoader.h"
#include "services/KivSettings.h"
#include "services/KivSettingsBtnLanguage.h"
#include "services/KivSettingsBtnToggle.h"
#include "services/KivSettingsView.h"
#include "ui/KivLocaleText.h"
#include "ui/ZLocaleSystem.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::KivSettings;
using Kiv::KivSettingsView;

// What the steps hand on to each other, across both starts of the app.
struct Choices {
    // Written just before the tap in ChooseLanguage, then compared with the settings, the saved
    // file and the restarted menu.
    std::string language;     // the language chosen in the panel
    std::string titleBefore;  // the panel's title before the choice
};

// The language the script switches to: German when the panel offers it, else the first other one.
constexpr const char* PreferredLanguage = "de";

// Looked up afresh on each call, so no step carries a pointer from the first start of the app into
// the second.
KivSettings* Settings(Session& s) {
    return s.System<KivSettings>();
}

KivSettingsView* View(Session& s) {
    KivSettings* settings = Settings(s);
    return settings ? settings->view : nullptr;
}

// Returns an empty string on a match, so callers can pass a non-empty result straight on as their
// own reason.
std::string SceneIs(Session& s, const std::string& name) {
    const std::string& now = s.World().ActiveSceneName();
    return now == name ? std::string() : "the scene is \"" + now + "\", not \"" + name + "\"";
}

// Finds a text by its translation key, not by its words, so the same lookup works before and after
// the language changes. It returns null when no label has the key or the label found has no Text
// beside it.
const Platform::Text* LabelOf(const Platform::SceneObject& root, const std::string& key) {
    for (Kiv::KivLocaleText* label : root.GetComponentsInChildren<Kiv::KivLocaleText>(true))
        if (label->id == key) return label->GetComponent<Platform::Text>();
    return nullptr;
}

std::string IntroShown(Session& s) {
    if (std::string why = SceneIs(s, "Intro"); !why.empty()) return why;
    auto* intro = s.Find<Kiv::KivIntroController>();
    if (!intro) return "the intro scene has no logo sequence";
    // Both words of the logo must be in place; an alpha below 1 still counts as swinging in.
    for (Platform::SpriteRenderer* word : {intro->srKiv, intro->srGames}) {
        if (!word) return "a word of the logo is missing";
        if (!word->Object().IsActiveInHierarchy() || word->color.a < 1)
            return "the word " + Describe(&word->Object()) + " has not swung in yet";
    }
    return {};
}

// Serves both starts: Menu uses it as its whole check, and MenuAgain runs it before looking at the
// restored choices. It passes only when the pictures and the more-games panel have stopped moving.
std::string MenuLanded(Session& s) {
    if (std::string why = SceneIs(s, "Menu"); !why.empty()) return why;
    auto* screen = s.Find<Kiv::Pizza::KPMenuScreenMain>();
    if (!screen) return "the menu has no main screen";
    if (!screen->btnPlay) return "the menu has no play button";
    // An empty list of animations means the menu has not started. Without this test the loop below
    // would have nothing to look at and would pass at once.
    if (!screen->Controller() || screen->Anims().empty()) return "the menu has not started";
    for (auto* anim : screen->Anims())
        if (anim->IsFlying()) return Describe(&anim->Object()) + " is still flying in";
    auto* panel = s.Find<Kiv::Pizza::KPMoreGames>(true);
    if (!panel || !panel->Object().IsActiveInHierarchy()) return "the more-games panel is not shown";
    if (panel->IsMoving()) return "the more-games panel is still sliding in";
    return {};
}

// Being active is not enough: the opening animation must be over, and where there is a canvas
// group it must be fully opaque. A panel without one skips that last test.
std::string PanelShown(Session& s) {
    KivSettingsView* view = View(s);
    if (!view) return "there is no settings panel";
    if (!view->ShownObject().IsActiveInHierarchy()) return "the settings panel is not shown";
    if (view->IsAnimating()) return "the settings panel is still opening";
    if (view->canvasGroup && view->canvasGroup->alpha < 1) return "the settings panel is not fully shown";
    return {};
}

Step Intro(std::string shot) {
    return {"the intro shows the studio's logo", nullptr, IntroShown, 5, std::move(shot)};
}

Step Menu() {
    return {"the menu opens and its pictures fly in", nullptr, MenuLanded, 12, "2-menu"};
}

// The store page opens only through the grown-up check: a tap on rate-us shows the check and opens
// nothing; a grown-up taps the numbers it asks for, and the page opens once.
Step TapRateUs() {
    return {"tap rate-us: the grown-up check comes up and nothing opens",
            [](Session& s) -> std::string {
                auto* menu = s.Find<Kiv::Pizza::KPMenuController>();
                if (!menu || !menu->btnRateUs) return "the menu has no rate-us button";
                return s.Tap(menu->btnRateUs->Object());
            },
            [](Session& s) -> std::string {
                // Tested before anything else, so a page that opens at once is reported as such
                // even if the check also appears.
                if (!Opened(s).empty()) return "the store page opened without the check";
                Kiv::KivParentalGate* gate = Gate(s);
                if (!gate) return "there is no grown-up check";
                if (!gate->IsShown() || gate->IsAnimating()) return "the grown-up check is not shown";
                // The script has one tapping step for each of the kDigits numbers, so the question
                // must ask for exactly that many.
                if (gate->Answer().size() != Kiv::KivParentalGate::kDigits)
                    return "the check asks for nothing";
                if (gate->txtQuestion) s.SetNote("\"" + gate->txtQuestion->text + "\"");
                return {};
            },
            2, "2b-grown-up-check"};
}

// The grown-up reads the question and taps the numbers in turn: the marks light up one by one, and after
// the last one the check goes and the store page opens, once.
Step TapAskedNumber(std::size_t index) {
    // index counts from 0, so index 0 is titled number 1 and the last is kDigits - 1. Only that
    // last step expects the page to open; the earlier ones expect nothing to open yet.
    const bool last = index + 1 == Kiv::KivParentalGate::kDigits;
    return {"tap number " + std::to_string(index + 1) + " of the grown-up check" +
                (last ? ": the store page opens once" : ""),
            [index](Session& s) { return TapAskedKey(s, index); },
            [index, last](Session& s) -> std::string {
                Kiv::KivParentalGate* gate = Gate(s);
                if (!last) {
                    if (!Opened(s).empty()) return "the store page opened before the last number";
                    // A gate with fewer marks than numbers, or with an empty entry, skips the test
                    // of the light instead of failing.
                    const Platform::Image* mark = index < gate->marks.size() ? gate->marks[index] : nullptr;
                    if (mark && mark->color.a < gate->markOn.a) return "the number's mark did not light up";
                    return {};
                }
                if (gate->ShownObject().IsActiveInHierarchy()) return "the grown-up check is still shown";
                const std::string page = Kiv::KivConstants::RateUsUrl().Get();
                // Comparing the whole list with a single entry catches no opening, a second
                // opening and a wrong address in one test.
                if (Opened(s) != std::vector<std::string>{page})
                    return "the store page " + page + " did not open exactly once (" +
                           std::to_string(Opened(s).size()) + " opened)";
                s.SetNote("opened " + page);
                return {};
            },
            2, ""};
}

Step OpenSettings(std::shared_ptr<Choices> c) {
    return {"open the settings",
            [](Session& s) -> std::string {
                KivSettings* settings = Settings(s);
                if (!settings || !settings->btnSettings) return "there is no settings button";
                return s.Tap(settings->btnSettings->Object());
            },
            [c](Session& s) -> std::string {
                if (std::string why = PanelShown(s); !why.empty()) return why;
                // Keeps the title as it reads before the language changes; ChooseLanguage later
                // needs it to see that the words really changed.
                if (const Platform::Text* title = LabelOf(View(s)->Object(), "settings_title"))
                    c->titleBefore = title->text;
                return {};
            },
            3, "3-settings-en"};
}

Step MusicOff() {
    return {"switch the music off",
            [](Session& s) -> std::string {
                KivSettingsView* view = View(s);
                if (!view || !view->btnBgm) return "the settings panel has no music switch";
                // The step must start with the music on, or a check that finds it off would say
                // nothing about the tap.
                if (!Settings(s)->IsBgmOn()) return "the music is already off";
                return s.Tap(view->btnBgm->Object());
            },
            [](Session& s) -> std::string {
                KivSettings* settings = Settings(s);
                if (settings->IsBgmOn()) return "the music is still on";
                // The setting and the sound are tested apart, since the flag could change while
                // the player keeps its volume. Without a music player only the flag counts.
                if (settings->Bgm() && settings->Bgm()->Volume() != 0)
                    return "the music is still playing aloud";
                const Kiv::KivSettingsBtnToggle* toggle = View(s)->btnBgm;
                const auto* image = toggle->GetComponent<Platform::Image>();
                // The switch must carry its own off picture, so a change of setting that the
                // button does not show still fails.
                if (!image || image->sprite != toggle->sprOff)
                    return "the music switch does not show its off picture";
                return {};
            },
            2, ""};
}

// Never returns the current language. With "en" current and buttons en, fr, de, it remembers fr,
// then returns de on reaching it; without de it returns fr. The result is null when no other
// language is offered.
Kiv::KivSettingsBtnLanguage* OtherLanguage(KivSettingsView& view, const std::string& current) {
    Kiv::KivSettingsBtnLanguage* other = nullptr;
    for (Kiv::KivSettingsBtnLanguage* button : view.Languages()) {
        if (button->id == current) continue;
        if (button->id == PreferredLanguage) return button;
        if (!other) other = button;
    }
    return other;
}

Step ChooseLanguage(std::shared_ptr<Choices> c) {
    return {"choose another language",
            [c](Session& s) -> std::string {
                KivSettingsView* view = View(s);
                Kiv::KivSettingsBtnLanguage* button =
                    view ? OtherLanguage(*view, Settings(s)->Language()) : nullptr;
                if (!button) return "the settings panel offers no other language";
                // Noted before the tap, because the check and the later steps compare against the
                // button chosen here.
                c->language = button->id;
                return s.Tap(button->Object());
            },
            [c](Session& s) -> std::string {
                KivSettings* settings = Settings(s);
                if (settings->Language() != c->language)
                    return "the language is \"" + settings->Language() + "\"";
                // The stored setting and the system that supplies the texts each hold a language,
                // so both must agree with the choice.
                auto* locale = s.System<Zorvel::ZLocaleSystem>();
                if (!locale || locale->SelectedLang().Value() != c->language)
                    return "the texts did not switch language";
                const Platform::Text* title = LabelOf(View(s)->Object(), "settings_title");
                // A title that reads the same as before counts as not translated, so the chosen
                // language needs a different word for it.
                if (!title || title->text == c->titleBefore) return "the panel's title did not change";
                for (Kiv::KivSettingsBtnLanguage* button : View(s)->Languages()) {
                    bool checked = button->imgCheck && button->imgCheck->enabled &&
                                   button->imgCheck->Object().IsActiveInHierarchy();
                    // Works both ways: the chosen language must have its mark, and each of the
                    // others must not.
                    if (checked != (button->id == c->language))
                        return "the check mark of \"" + button->id + "\" is " +
                               (checked ? "shown" : "not shown");
                }
                s.SetNote("\"" + c->titleBefore + "\" became \"" + title->text + "\"");
                return {};
            },
            2, "4-settings-de"};
}

// The settings file as the player reads it: none when it is missing or not JSON.
std::optional<nlohmann::json> SavedSettings(Session& s, std::string& text) {
    std::optional<std::string> content = Platform::ReadWholeFile(Settings(s)->SavePath());
    if (!content) return std::nullopt;
    text = *content;
    // The last argument turns exceptions off, so broken JSON gives a discarded value, which the
    // next line turns into none.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// Closing is what writes the file, so the check first waits until the panel is gone and only then
// reads it.
Step CloseSettings(std::shared_ptr<Choices> c) {
    return {"close the settings, which saves them",
            [](Session& s) -> std::string {
                KivSettingsView* view = View(s);
                if (!view || !view->btnClose) return "the settings panel has no close button";
                return s.Tap(view->btnClose->Object());
            },
            [c](Session& s) -> std::string {
                KivSettingsView* view = View(s);
                if (view->ShownObject().IsActiveInHierarchy() || view->IsAnimating())
                    return "the settings panel is still shown";
                std::string text;
                std::optional<nlohmann::json> saved = SavedSettings(s, text);
                if (!saved) return "there is no readable " + Settings(s)->SavePath();
                // The defaults make a missing entry fail: without "bgmOn" the music counts as on,
                // and without "lang" the language is empty and does not match the one chosen.
                if (saved->value("bgmOn", true)) return "the file still has the music on: " + text;
                if (saved->value("lang", "") != c->language) return "the file has another language: " + text;
                s.SetNote(Settings(s)->SavePath() + ": " + text);
                return {};
            },
            3, ""};
}

// Runs in the second start, where nothing has been tapped yet, so the music being off and the
// language can only come from what was saved. The Choices object still holds what was chosen in
// the first start.
Step MenuAgain(std::shared_ptr<Choices> c) {
    return {"the menu opens again with the saved choices", nullptr,
            [c](Session& s) -> std::string {
                if (std::string why = MenuLanded(s); !why.empty()) return why;
                KivSettings* settings = Settings(s);
                if (!settings) return "there is no settings system";
                if (settings->IsBgmOn()) return "the music came back on";
                if (settings->Bgm() && settings->Bgm()->Volume() != 0) return "the music plays aloud";
                if (settings->Language() != c->language)
                    return "the language is \"" + settings->Language() + "\" again";
                auto* locale = s.System<Zorvel::ZLocaleSystem>();
                if (!locale || locale->SelectedLang().Value() != c->language)
                    return "the texts are not in the saved language";
                // The title may be under any root of the scene, so roots without the label are
                // passed over and the first one that has it decides.
                for (Platform::SceneObject* root : s.World().Roots()) {
                    const Platform::Text* title = LabelOf(*root, "menu_title");
                    if (!title) continue;
                    // If the key has no translation, the title is compared with an empty text, so
                    // a title with words in it fails.
                    if (title->text != locale->GetText("menu_title").value_or(""))
                        return "the menu's title is not translated";
                    s.SetNote("title \"" + title->text + "\", music off");
                    return {};
                }
                return "the menu has no title";
            },
            12, "5-menu-restored"};
}

Step TapPlay() {
    return {"tap play: the loader covers the menu",
            [](Session& s) -> std::string {
                auto* screen = s.Find<Kiv::Pizza::KPMenuScreenMain>();
                if (!screen || !screen->btnPlay) return "the menu has no play button";
                return s.Tap(screen->btnPlay->Object());
            },
            [](Session& s) -> std::string {
                auto* loader = s.System<Kiv::KivSceneLoader>();
                if (!loader) return "there is no scene loader";
                // A quick load may already have reached the game and taken the cover away, so the
                // new scene passes without a look at the loader.
                if (s.World().ActiveSceneName() == "Game") return {};
                if (!loader->Object().IsActiveInHierarchy()) return "the loader's cover is not shown";
                if (loader->canvasGroup && loader->canvasGroup->alpha < 1)
                    return "the loader's cover has not faded in";
                return {};
            },
            2, "6-loading"};
}

// Taps nothing and waits for the load that TapPlay set off. A load error is reported ahead of the
// plain message that the scene has not changed.
Step GameRequested() {
    return {"the game opens", nullptr,
            [](Session& s) -> std::string {
                Platform::Runtime& world = s.World();
                if (world.ActiveSceneName() == "Game") return {};
                const std::string& error = world.LastLoadError();
                if (!error.empty()) return "the game scene did not load: " + error;
                return "the scene is still \"" + world.ActiveSceneName() + "\"";
            },
            5, ""};
}

}  // namespace

Step IntroShows(std::string shot) {
    return Intro(std::move(shot));
}

// Takes the script's own menu step and replaces only its shot name, so the check stays the same
// for callers elsewhere.
Step MenuLands(std::string shot) {
    Step step = Menu();
    step.shot = std::move(shot);
    return step;
}

// Keeps the tap and the check of TapPlay and changes only the name of the shot.
Step PlayTapped(std::string shot) {
    Step step = TapPlay();
    step.shot = std::move(shot);
    return step;
}

Script MenuScript() {
    // Shared ownership keeps the choices alive after this function returns, since the steps'
    // lambdas hold on to them through both launches.
    auto choices = std::make_shared<Choices>();
    Script script;
    script.name = "menu";
    script.summary =
        "intro, menu, rate-us through the grown-up check, settings (music off, another language, close), "
        "a second start, play";
    script.launches.push_back({Intro("1-intro"), Menu(), TapRateUs()});
    // One step for each number asked, placed right after the tap that brings the check up and
    // before the settings are opened.
    for (std::size_t i = 0; i < Kiv::KivParentalGate::kDigits; ++i)
        script.launches.back().push_back(TapAskedNumber(i));
    for (Step step : {OpenSettings(choices), MusicOff(), ChooseLanguage(choices), CloseSettings(choices)})
        script.launches.back().push_back(std::move(step));
    // A separate entry in launches, so these steps play in the second start; the intro is checked
    // again but given an empty shot name.
    script.launches.push_back({Intro(""), MenuAgain(choices), TapPlay(), GameRequested()});
    return script;
}

}  // namespace PizzaApp::Autoplay
