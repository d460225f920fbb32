// A locale file among the game's own: loaded by the locale system, then its texts looked up.
#include "FuzzSupport.h"
#include "platform/scene/Runtime.h"
#include "ui/ZLocale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Prepare();
    Fuzz::EmptyScratch();
    Fuzz::WriteFile(Fuzz::Scratch() / "assets" / "locale" / "xx.json", Fuzz::Text(data, size));
    Platform::RuntimeOptions options;
    options.assetRoots = {Fuzz::Scratch() / "assets", Fuzz::GameAssets()};
    options.dataFolder = Fuzz::Scratch() / "data";
    Platform::Runtime world(options);
    auto& locale = world.CreateObject("Locale").AddComponent<Zorvel::ZLocale>();
    locale.path = "locale";
    locale.InitLocaleManager();
    for (const char* lang : {"xx", "en"}) {
        locale.SelectedLang().Next(lang);
        locale.GetText("menu_title");
    }
    return 0;
}
