#pragma once

#include <optional>
#include <string>

#include "engine/ISystem.h"
#include "platform/scene/Component.h"
#include "services/KivSettingsFile.h"
#include "services/SaveModel.h"

namespace Platform {
class Button;
}

namespace Zorvel {
class ZLocaleSystem;
namespace Core {
class ZEngine;
}
namespace Audio {
class ZBgmManager;
class ZSfxManager;
}  // namespace Audio
}  // namespace Zorvel

namespace Kiv {

class KivSettingsView;

// The player's three choices - sound effects on or off, music on or off, the language - applied to
// the audio managers and the locale system, shown in the settings panel and kept in the settings file.
// Changes made while the panel is open apply at once and reach the file when the panel has hidden.
class KivSettings : public Platform::Component, public Zorvel::Core::ISystem {
    PLATFORM_COMPONENT(KivSettings, Platform::Component)

    using SaveModel = Kiv::SaveModel;

    KivSettingsView* view = nullptr;
    std::string sfxTap = "tap";
    // Opens the panel when clicked.
    Platform::Button* btnSettings = nullptr;

    static void Fields(Platform::FieldList<KivSettings>& f);

    Zorvel::Core::ZEngine* Engine() const { return _engine; }
    Zorvel::ZLocaleSystem* LocaleSystem() const { return _localeSystem; }
    Zorvel::Audio::ZBgmManager* Bgm() const { return _bgm; }
    Zorvel::Audio::ZSfxManager* Sfx() const { return _sfx; }

    std::string SavePath() const;

    void InitSystem() override;
    void StartSystem(Zorvel::Core::ZEngine& gameEngine) override;
    void UpdateSystem(float dt) override;

    void Show();
    void Hide();
    void Save();

    bool IsSfxOn() const { return _saveModel.sfxOn; }
    void SetIsSfxOn(bool on);
    bool IsBgmOn() const { return _saveModel.bgmOn; }
    void SetIsBgmOn(bool on);
    const std::string& Language() const { return _saveModel.lang; }
    void SetLanguage(const std::string& lang);

    void PlayTapSound();

    const SaveModel& Choices() const { return _saveModel; }

private:
    KivSettingsFile& File() const;
    void OnStartShow(bool flag);
    void OnEndShow(bool flag);

    Zorvel::Core::ZEngine* _engine = nullptr;
    Zorvel::ZLocaleSystem* _localeSystem = nullptr;
    Zorvel::Audio::ZBgmManager* _bgm = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    SaveModel _saveModel;
    // Made on first use, on the data folder of the runtime the system lives in.
    mutable std::optional<KivSettingsFile> _file;
};

}  // namespace Kiv
