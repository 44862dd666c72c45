/*
 * Writes text lines straight to a POSIX file descriptor that the object owns and closes on
 * destruction. A negative descriptor means closed, which makes Close harmless to repeat.
 */
#include "platform/services/JsonLinesFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rr {

JsonLinesFile::~JsonLinesFile() {
    Close();
}

bool JsonLinesFile::Open(const std::filesystem::path& path, Mode mode, std::string* error) {
    // The previous file is closed first, so a failed Open leaves nothing open.
    Close();
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    fd_ = ::open(path.c_str(), flags, 0644);
    if (fd_ < 0) {
        if (error) *error = fmt::format("cannot open {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    path_ = path;
    return true;
}

void JsonLinesFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool JsonLinesFile::WriteLine(std::string_view line, std::string* error) {
    if (fd_ < 0) {
        if (error) *error = "file is not open";
        return false;
    }
    // Joining the text and its newline in one buffer lets a single write call carry both.
    buffer_.assign(line);
    buffer_.push_back('\n');
    const char* p = buffer_.data();
    size_t left = buffer_.size();
    // A write may take only part of the buffer, so the loop sends the rest; a call interrupted by
    // a signal is repeated.
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error)
                *error = fmt::format("cannot write {}: {}", path_.string(), std::strerror(errno));
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace rr
