#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ZObservable.h"
#include "platform/scene/Component.h"

namespace Platform {
class Runtime;
}

namespace Zorvel {

// Every language's texts, loaded once from the locale files of a resource folder, and the selected
// language. A text is looked up in the selected language first and then in the default one.
class ZLocale : public Platform::Component {
    PLATFORM_COMPONENT(ZLocale, Platform::Component)

    // One language on offer.
    struct LangModel {
        std::string id;
        std::string title;
        static void Fields(Platform::FieldList<LangModel>& f) {
            f.Add("id", &LangModel::id);
            f.Add("title", &LangModel::title);
        }
    };

    // One text of a language.
    struct LocaleTextModel {
        std::string key;
        std::string value;
        static void Fields(Platform::FieldList<LocaleTextModel>& f) {
            f.Add("key", &LocaleTextModel::key);
            f.Add("value", &LocaleTextModel::value);
        }
    };

    // One language: the content of one locale file.
    struct LocaleModel {
        std::string lang;
        std::vector<LocaleTextModel> texts;

        LocaleModel() = default;
        explicit LocaleModel(std::string l) : lang(std::move(l)) {}

        static void Fields(Platform::FieldList<LocaleModel>& f) {
            f.Add("lang", &LocaleModel::lang);
            f.Add("texts", &LocaleModel::texts);
        }
    };

    // Resource folder of the locale files.
    std::string path;
    std::vector<LangModel> languages;

    static void Fields(Platform::FieldList<ZLocale>& f) {
        f.Add("path", &ZLocale::path);
        f.Add("languages", &ZLocale::languages);
    }

    Generic::ZObservable<std::string>& SelectedLang() { return _selectedLang; }
    const Generic::ZObservable<std::string>& SelectedLang() const { return _selectedLang; }
    const std::string& DefaultLang() const { return _defaultLang; }

    // Loads every locale file of `path` and selects the default language. A file that is not a locale
    // file (not JSON, unknown members, no language code) is skipped with one message naming it.
    void InitLocaleManager(const std::string& defaultLang = "en");

    // The text of `key` in the selected language, else in the default language; none when neither has it.
    std::optional<std::string> GetText(std::string_view key) const;

    // The loaded language, or none.
    const LocaleModel* Language(std::string_view lang) const;

private:
    void LoadFile(Platform::Runtime& world, const std::string& id);

    std::string _defaultLang;
    Generic::ZObservable<std::string> _selectedLang;
    std::map<std::string, LocaleModel, std::less<>> _data;
};

}  // namespace Zorvel
