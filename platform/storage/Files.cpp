/*
 * Reads and replaces whole files and settles where saved data goes. WriteFileAtomically prepares
 * the new content in a temporary file beside the target and renames it into place, while
 * RemoveLeftoverTemporaries deletes such files when an interrupted save left them behind.
 * ReadWholeFile accepts only regular files within a size limit. The chosen data folder is shared
 * state behind a mutex, set by SetDataFolder and resolved anew at each DataFolder call. Failures
 * come back as return values, with the reason in an optional string or in the log.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/core/Log.h"

namespace rr {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Takes the error number as an argument, because clean-up calls made before the message is built
// may overwrite errno.
std::string Errno(std::string_view what, const std::filesystem::path& path, int err) {
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(err));
}

// write may take fewer bytes than asked: if 4 of 10 are accepted, the next round starts at the
// fifth with 6 left. On false, errno still holds the reason.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A local static is built on first use, so the mutex is ready even for a call made during static
// initialization.
std::mutex& FolderMutex() {
    static std::mutex m;
    return m;
}

std::filesystem::path& ChosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

// A variable that is set but empty counts as unset, since it would otherwise give a path relative
// to the working directory.
std::filesystem::path DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "range-rivals";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/range-rivals";
    // No home at all (a bare container): keep progress next to the game.
    return std::filesystem::current_path() / "range-rivals-data";
}

}  // namespace

// Anyone opening `path` sees the old content or the new, never a mixture, because rename swaps the
// name in one step. On failure before that step the old file is left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
    namespace fs = std::filesystem;
    if (path.empty() || !path.has_filename()) {
        SetError(error, "cannot write a file without a name");
        return false;
    }
    fs::path folder = path.parent_path();
    // A bare file name has no parent path; the current folder stands in for it.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        SetError(error, fmt::format("cannot create {}: {}", folder.string(), ec.message()));
        return false;
    }

    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    // For "save.db" the template is ".save.db.tmpXXXXXX", whose last six characters mkstemp
    // replaces in `tmpl`.
    std::string name = ".";
    name.append(path.filename().string()).append(".tmpXXXXXX");
    std::string tmpl = (folder / name).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        SetError(error, Errno("cannot create a temporary file for", path, errno));
        return false;
    }
    const fs::path tmp = tmpl;
    // For failures while `fd` is still open. The message argument is built before the call, so it
    // reads errno before close and unlink can change it.
    auto fail = [&](std::string text) {
        ::close(fd);
        ::unlink(tmp.c_str());
        SetError(error, std::move(text));
        return false;
    };
    // mkstemp makes the file private; saves are ordinary user files.
    ::fchmod(fd, 0644);
    if (!WriteAll(fd, bytes)) return fail(Errno("cannot write", tmp, errno));
    // The content must reach the disk before the rename; otherwise a power loss could leave the
    // final name on an empty or partial file.
    if (::fsync(fd) != 0) return fail(Errno("cannot flush", tmp, errno));
    // Not routed through `fail`, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        SetError(error, Errno("cannot close", tmp, err));
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        SetError(error, Errno("cannot replace", path, err));
        return false;
    }
    // The rename is only durable once the folder entry is on disk too.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // If the folder cannot be opened, the call still succeeds: the new file is already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// An empty file gives an empty string; nullopt is kept for failure.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error,
                                         size_t maxBytes) {
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        SetError(error, Errno("cannot open", path, errno));
        return std::nullopt;
    }
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the checks concern the very file
    // that is read even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        SetError(error, Errno("cannot look at", path, err));
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        SetError(error, fmt::format("{} is a folder, not a file", path.string()));
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        SetError(error,
                 fmt::format("{} is not a regular file; nothing read from it", path.string()));
        return std::nullopt;
    }
    auto tooLarge = [&](uint64_t size) {
        ::close(fd);
        SetError(error, fmt::format("{} holds {} bytes, more than the {} it may; not read",
                                    path.string(), size, maxBytes));
        return std::nullopt;
    };
    // Tested before memory is reserved for the content. A file of exactly `maxBytes` is accepted.
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return tooLarge(static_cast<uint64_t>(st.st_size));
    // Back to blocking reads for the regular file.
    if (int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            SetError(error, Errno("cannot read", path, err));
            return std::nullopt;
        }
        // The loop ends when read returns 0, the end of the file, and not at the size fstat gave,
        // so a file that shrinks or grows in between is read to its real end.
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (out.size() > maxBytes) return tooLarge(out.size());
    }
    ::close(fd);
    return out;
}

// Meant for a time when no save of `path` is running, since it would delete that save's temporary
// file as well. Returns how many files went; a folder that cannot be listed gives 0.
int RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    // The name mkstemp was given in WriteFileAtomically, six letters at the end.
    const std::string prefix = "." + path.filename().string() + ".tmp";
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The exact length matters as well as the prefix: for "save.db", ".save.db.tmpAb12Cd"
        // matches, while a name with more or fewer than six characters after ".tmp" is kept.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

// False for folders and also when the path cannot be examined.
bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::filesystem::path DataFolder() {
    std::filesystem::path folder;
    {
        std::lock_guard lock(FolderMutex());
        // Copied under the lock, so the folder can be created and returned without holding it.
        folder = ChosenFolder().empty() ? DefaultFolder() : ChosenFolder();
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The path is returned even when it could not be created; the error then shows up again when a
    // file there is opened or written.
    if (ec) Log::Errorf("cannot create the data folder {}: {}", folder.string(), ec.message());
    return folder;
}

// Affects later DataFolder calls only; paths already handed out stay as they are. An empty folder
// brings back the default.
void SetDataFolder(std::filesystem::path folder) {
    std::lock_guard lock(FolderMutex());
    ChosenFolder() = std::move(folder);
}

}  // namespace rr
