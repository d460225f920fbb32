/*
 * Carries the player's choices from the settings file to the running systems and back. InitSystem
 * fills the model and has to run before StartSystem, which takes the first volumes, the language
 * and the panel's button states from it. After that a control in the panel calls a setter, which
 * changes the model and the live manager together. A manager or view that was not found stays null
 * and is skipped, while the model still changes.
 */
#include "services/KivSettings.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZBgmManager.h"
#include "audio/ZSfxManager.h"
#include "engine/ZEngine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/KivSettingsView.h"
#include "ui/ZLocaleSystem.h"

namespace Kiv {

void KivSettings::Fields(Platform::FieldList<KivSettings>& f) {
    f.Add("view", &KivSettings::view);
    f.Add("sfxTap", &KivSettings::sfxTap);
    f.Add("btnSettings", &KivSettings::btnSettings);
}

KivSettingsFile& KivSettings::File() const {
    if (!_file) {
        Platform::Runtime* world = WorldOrCurrent();
        _file.emplace(world ? world->Data() : Platform::Storage(Platform::Storage::DefaultFolder()));
    }
    return *_file;
}

std::string KivSettings::SavePath() const {
    return File().Path();
}

void KivSettings::InitSystem() {
    if (std::optional<SaveModel> saved = File().Load()) {
        _saveModel = *saved;
        return;
    }
    _saveModel = SaveModel{};
    Save();
}

void KivSettings::StartSystem(Zorvel::Core::ZEngine& gameEngine) {
    _engine = &gameEngine;
    _localeSystem = gameEngine.GetSystem<Zorvel::ZLocaleSystem>();
    if (_localeSystem) _localeSystem->SelectedLang().Next(_saveModel.lang);
    auto* audio = gameEngine.GetSystem<Zorvel::Audio::ZAudioSystem>();
    _bgm = audio ? audio->GetManager<Zorvel::Audio::ZBgmManager>() : nullptr;
    if (_bgm) _bgm->SetVolume(_saveModel.bgmOn ? 1.f : 0.f);
    _sfx = audio ? audio->GetManager<Zorvel::Audio::ZSfxManager>() : nullptr;
    if (_sfx) _sfx->SetVolume(_saveModel.sfxOn ? 1.f : 0.f);
    if (view) {
        // Comes after the locale lookup and the loaded model, because InitView reads
        // LocaleSystem(), the two switch states and the language from this object.
        view->InitView(*this);
        view->ShownObject().SetActive(false);
        view->OnStartShow.Add({this, &KivSettings::OnStartShow});
        view->OnEndShow.Add({this, &KivSettings::OnEndShow});
    }
    if (btnSettings) btnSettings->onClick.Add({this, &KivSettings::Show});
}

void KivSettings::OnStartShow(bool) {
    PlayTapSound();
}

void KivSettings::OnEndShow(bool flag) {
    // Only a finished hide writes the file, so several taps in one visit cost one save.
    if (!flag) Save();
}

void KivSettings::UpdateSystem(float dt) {
    if (view) view->UpdateView(dt);
}

void KivSettings::Show() {
    if (view) view->Show(true);
}

void KivSettings::Hide() {
    if (view) view->Show(false);
}

void KivSettings::Save() {
    File().Save(_saveModel);
}

void KivSettings::SetIsSfxOn(bool on) {
    // The tap is requested while the old volume still holds; after the next lines, switching off
    // would already have set it to 0.
    PlayTapSound();
    _saveModel.sfxOn = on;
    if (_sfx) _sfx->SetVolume(on ? 1.f : 0.f);
}

void KivSettings::SetIsBgmOn(bool on) {
    PlayTapSound();
    _saveModel.bgmOn = on;
    if (_bgm) _bgm->SetVolume(on ? 1.f : 0.f);
}

void KivSettings::SetLanguage(const std::string& lang) {
    PlayTapSound();
    _saveModel.lang = lang;
    if (_localeSystem) _localeSystem->SelectedLang().Next(lang);
}

void KivSettings::PlayTapSound() {
    if (_sfx) _sfx->PlaySound(sfxTap);
}

}  // namespace Kiv
