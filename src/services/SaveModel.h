#pragma once

#include <string>

#include "platform/scene/Fields.h"

namespace Kiv {

// The player's saved choices, in the member order of the settings file.
struct SaveModel {
    bool sfxOn = true;
    bool bgmOn = true;
    std::string lang = "en";

    static void Fields(Platform::FieldList<SaveModel>& f) {
        f.Add("sfxOn", &SaveModel::sfxOn);
        f.Add("bgmOn", &SaveModel::bgmOn);
        f.Add("lang", &SaveModel::lang);
    }

    bool operator==(const SaveModel&) const = default;
};

}  // namespace Kiv
