// The settings file: loaded (a bad one is kept aside and replaced), then saved again.
#include "FuzzSupport.h"
#include "platform/storage/Storage.h"
#include "services/KivSettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Prepare();
    Fuzz::EmptyScratch();
    Fuzz::WriteFile(Fuzz::Scratch() / "settings.json", Fuzz::Text(data, size));
    Kiv::KivSettingsFile file{Platform::Storage(Fuzz::Scratch())};
    if (auto model = file.Load()) file.Save(*model);
    return 0;
}
