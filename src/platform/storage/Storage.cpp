/*
 * Maps plain names to files in one folder and reads, replaces, renames and removes them there.
 * PathOf checks the names first, so one that IsSafeName refuses never reaches the disk. Write
 * fills a temporary file beside the target and then renames it into place; RemoveLeftoverTemporary
 * clears what an interrupted Write left. Write, Remove and Rename call CommitDataFolder only after
 * the change has succeeded.
 */
#include "platform/storage/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/resources/Resources.h"
#include "platform/storage/DataCommit.h"

namespace fs = std::filesystem;

namespace Platform {

Storage::Storage(fs::path folder) : folder_(std::move(folder)) {}

fs::path Storage::DefaultFolder() {
    // An empty PIZZA_DATA_DIR counts as unset.
    if (const char* env = std::getenv("PIZZA_DATA_DIR"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("Kiv", "Pizza")) {
        fs::path folder = pref;
        // SDL hands over ownership of the string, so it is freed once the path has its own copy.
        SDL_free(pref);
        return folder;
    }
    const char* home = std::getenv("HOME");
    // Without HOME the folder is relative to the current directory.
    return fs::path(home ? home : ".") / ".local/share/Kiv/Pizza";
}

bool Storage::IsSafeName(std::string_view name) {
    // A separator or ".." could lead out of the folder, and an embedded zero would cut the path
    // short in system calls that take C strings.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<fs::path> Storage::PathOf(std::string_view name) const {
    if (!IsSafeName(name)) return std::nullopt;
    return folder_ / std::string(name);
}

std::optional<std::string> Storage::Read(std::string_view name) const {
    auto path = PathOf(name);
    return path ? ReadWholeFile(*path) : std::nullopt;
}

namespace {

// Where a write of `path` goes before it replaces the file.
fs::path TemporaryOf(const fs::path& path) {
    fs::path temp = path;
    // Appended to the whole name ("settings.json.tmp"), so the file stays in the same folder and
    // the rename stays within one directory.
    temp += ".tmp";
    return temp;
}

bool WriteAll(int fd, std::string_view content) {
    // write may take only part of the content: if 4 of 10 bytes are taken, the next round offers
    // the remaining 6.
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool Storage::Write(std::string_view name, std::string_view content, std::string* error) const {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    auto path = PathOf(name);
    if (!path) {
        std::string why = "\"";
        why.append(name).append("\" is not a plain file name");
        return fail(why);
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return fail("cannot create " + folder_.string() + ": " + ec.message());

    fs::path temp = TemporaryOf(*path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write " + temp.string() + ": " + std::strerror(errno));
    // The data must be on disk before the rename, or a power loss could leave the final name
    // pointing at incomplete content.
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    // Saved here because close and remove may change errno.
    int savedErrno = errno;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        fs::remove(temp, ec);
        return fail("cannot write " + temp.string() + ": " + std::strerror(savedErrno));
    }
    // Until this step the old file is untouched; the rename replaces it in one step.
    fs::rename(temp, *path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return fail("cannot replace " + path->string() + ": " + ec.message());
    }
    CommitDataFolder();
    return true;
}

bool Storage::Exists(std::string_view name) const {
    auto path = PathOf(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool Storage::Remove(std::string_view name) const {
    auto path = PathOf(name);
    std::error_code ec;
    // fs::remove also returns false for a file that does not exist, so nothing is committed then.
    if (!path || !fs::remove(*path, ec)) return false;
    CommitDataFolder();
    return true;
}

bool Storage::Rename(std::string_view from, std::string_view to) const {
    auto a = PathOf(from), b = PathOf(to);
    if (!a || !b) return false;
    std::error_code ec;
    fs::rename(*a, *b, ec);
    if (ec) return false;
    CommitDataFolder();
    return true;
}

std::optional<std::string> Storage::MoveAside(std::string_view name, std::string_view base) const {
    auto from = PathOf(name);
    if (!from || !PathOf(base)) return std::nullopt;
    constexpr int MostKept = 1000;
    // The first try is `base` itself, then "base.2" up to "base.1000"; if all are taken, nothing
    // is moved.
    for (int n = 1; n <= MostKept; ++n) {
        std::string candidate(base);
        if (n > 1) candidate.append(".").append(std::to_string(n));
        fs::path to = folder_ / candidate;
        std::error_code ec;
        // Only a name that nothing has is taken (an error asking counts as taken).
        if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) continue;
        // rename would replace an existing file, hence the check above. A missing source fails
        // here and gives none.
        fs::rename(*from, to, ec);
        return ec ? std::nullopt : std::optional<std::string>(candidate);
    }
    return std::nullopt;
}

// Must not run during a Write of the same name, since it would remove the file being written.
void Storage::RemoveLeftoverTemporary(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return;
    fs::path temp = TemporaryOf(*path);
    std::error_code ec;
    // symlink_status does not follow links, so a link or folder with the temporary name is left
    // alone.
    if (fs::is_regular_file(fs::symlink_status(temp, ec))) fs::remove(temp, ec);
}

}  // namespace Platform
