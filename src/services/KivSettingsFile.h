#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Storage.h"
#include "services/SaveModel.h"

namespace Kiv {

// The settings file "settings.json" in the persistent data folder: one compact JSON object
// {"sfxOn":true,"bgmOn":true,"lang":"en"}. It never loses the player's choices:
// - a file that cannot be read, is not JSON, lacks members or has members of the wrong type is treated
//   as missing: the members that could be read are kept, the rest take their defaults, the bad file is
//   kept beside it as "settings.json.bad" (or "settings.json.bad.2" and so on, so that no bad file
//   replaces another) for a person to look at, and a good file is written at once; a bad file that
//   cannot be kept is left where it is and nothing is saved over it in this run;
// - every write goes to a temporary file that then replaces the old one, so a crash during a save
//   leaves the old file whole; a temporary file such a crash left behind is removed when the file is
//   loaded;
// - a write that fails is reported in the log, once for each cause (and again after a write has
//   succeeded), and the choices stay in memory for the next save to try again.
class KivSettingsFile {
public:
    static constexpr std::string_view FileName = "settings.json";
    static constexpr std::string_view BadFileName = "settings.json.bad";

    explicit KivSettingsFile(Platform::Storage storage) : _storage(std::move(storage)) {}

    std::string Path() const;

    // The saved choices, repaired as above when the file was bad; none when there is no file.
    std::optional<SaveModel> Load();
    // True when the file now holds `model`.
    bool Save(const SaveModel& model);

    static std::string ToText(const SaveModel& model);

private:
    void SetAsideBadFile(const std::string& why);
    std::string BlockedText() const;

    Platform::Storage _storage;
    // Why the last save failed, as reported; empty once a save has succeeded.
    std::string _reportedFailure;
    // A bad file could not be kept aside, so nothing may be written over it.
    bool _badFileInTheWay = false;
};

}  // namespace Kiv
