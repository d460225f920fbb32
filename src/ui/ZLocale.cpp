/*
 * Reads the locale files of a folder into one table per language and answers text lookups from it.
 * InitLocaleManager must run before GetText, which finds nothing while the table is empty.
 */
#include "ui/ZLocale.h"

#include "engine/Assert.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/JsonRecords.h"

namespace Zorvel {

void ZLocale::LoadFile(Platform::Runtime& world, const std::string& id) {
    const std::string resource = path.empty() ? id : path + "/" + id;
    auto text = world.Assets().ReadText(resource);
    std::string error;
    std::optional<LocaleModel> model;
    if (!text) {
        error = "cannot be read";
    } else if (!(model = Platform::FromJsonText<LocaleModel>(*text, &error))) {
        // error says why
    } else if (model->lang.empty()) {
        error = "has no language code (\"lang\")";
        model.reset();
    }
    if (!model) {
        Platform::Log::Error("locale file " + resource + ": " + error + "; its texts are not used");
        return;
    }
    // The code is copied, not moved out of the model, so that the stored model keeps its own lang.
    // A second file with the same code replaces the first one's texts as a whole.
    std::string lang = model->lang;
    _data.insert_or_assign(std::move(lang), std::move(*model));
}

void ZLocale::InitLocaleManager(const std::string& defaultLang) {
    if (Platform::Runtime* world = WorldOrCurrent()) {
        for (const std::string& id : world->Assets().List(path, {".json"})) LoadFile(*world, id);
    }
    _defaultLang = defaultLang;
    Assert::If(!_data.contains(_defaultLang), "Locale: can't find " + _defaultLang);
    _selectedLang = Generic::ZObservable<std::string>(_defaultLang);
}

const ZLocale::LocaleModel* ZLocale::Language(std::string_view lang) const {
    auto it = _data.find(lang);
    return it == _data.end() ? nullptr : &it->second;
}

std::optional<std::string> ZLocale::GetText(std::string_view key) const {
    // With "de" selected and "en" as default, a key missing from "de" is taken from "en", as it is
    // when "de" was not loaded. Within a language the first entry of a key wins, and an empty
    // value counts as found.
    for (const std::string* lang : {&_selectedLang.Value(), &_defaultLang}) {
        if (const LocaleModel* model = Language(*lang)) {
            for (const LocaleTextModel& t : model->texts)
                if (t.key == key) return t.value;
        }
    }
    return std::nullopt;
}

}  // namespace Zorvel
