/*
 * Converts the choices to JSON and back, and recovers when the stored file is unusable. Load
 * returns nothing when it finds no entry under the file name; otherwise it returns a complete
 * model, moving a bad file aside first and then saving the repaired choices. If that move fails,
 * _badFileInTheWay is set and stays set, so each later Save of this object returns false before it
 * reaches the storage.
 */
#include "services/KivSettingsFile.h"

#include "platform/core/Log.h"
#include "platform/storage/JsonRecords.h"

namespace Kiv {

std::string KivSettingsFile::Path() const {
    return (_storage.Folder() / std::string(FileName)).string();
}

std::string KivSettingsFile::ToText(const SaveModel& model) {
    // The language code comes from configuration; should it not be valid UTF-8 it is repaired, not refused.
    return Platform::ToJsonText(model);
}

std::optional<SaveModel> KivSettingsFile::Load() {
    // Done before the early returns, so a leftover is removed even when there is no settings file.
    _storage.RemoveLeftoverTemporary(FileName);
    if (!_storage.Exists(FileName)) {
        auto path = _storage.PathOf(FileName);
        std::error_code ec;
        // Something that is not a plain file (a folder, say) stands where the file belongs.
        if (path && std::filesystem::exists(*path, ec)) {
            SetAsideBadFile("it is not a file");
            SaveModel defaults;
            if (!_badFileInTheWay) Save(defaults);
            return defaults;
        }
        return std::nullopt;
    }
    SaveModel model;
    std::optional<std::string> text = _storage.Read(FileName);
    if (!text) {
        SetAsideBadFile("it cannot be read");
    } else if (Platform::RecordReadReport report = Platform::ReadRecordLenient(model, *text);
               !report.Complete()) {
        std::string why = !report.parsed ? "it is not a JSON object" : "";
        // Joins all the problems into one reason: with lang missing and sfxOn of the wrong type it
        // reads "lang is missing, sfxOn has the wrong type".
        for (const auto& m : report.missing) why += (why.empty() ? "" : ", ") + m + " is missing";
        for (const auto& m : report.bad) why += (why.empty() ? "" : ", ") + m + " has the wrong type";
        SetAsideBadFile(why);
    } else {
        return model;
    }
    // The result is not needed: if this write fails, the caller still gets the model and a later
    // Save tries again.
    if (!_badFileInTheWay) Save(model);
    return model;
}

std::string KivSettingsFile::BlockedText() const {
    return "the bad file " + Path() + " could not be kept aside";
}

void KivSettingsFile::SetAsideBadFile(const std::string& why) {
    std::string kept;
    if (std::optional<std::string> keptAs = _storage.MoveAside(FileName, BadFileName)) {
        kept = "kept as " + *keptAs;
    } else {
        // Saves now fail for this reason, which this message already gives.
        _badFileInTheWay = true;
        _reportedFailure = BlockedText();
        kept = "it could not be kept aside, so it is left as it is and no choice is saved over it";
    }
    Platform::Log::Error("settings: " + Path() + " is not usable (" + why + "); " + kept +
                         ", the choices that could be read are used");
}

bool KivSettingsFile::Save(const SaveModel& model) {
    std::string error;
    if (_badFileInTheWay) {
        // Must be the same text that SetAsideBadFile stored, or the comparison below would log the
        // blocked file a second time.
        error = BlockedText();
    } else if (_storage.Write(FileName, ToText(model), &error)) {
        _reportedFailure.clear();
        return true;
    }
    if (error != _reportedFailure)
        Platform::Log::Error("settings: cannot save the choices (" + error + "); will try again");
    _reportedFailure = error;
    return false;
}

}  // namespace Kiv
