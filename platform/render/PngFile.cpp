/*
 * Saves and loads PNG files through the stb libraries, as tightly packed RGBA rows of four bytes a
 * pixel. Both directions report failure by returning false with a reason in error, which stays
 * untouched on success.
 */
#include "platform/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

namespace rr {

bool PngFile::Write(const std::string& path, const std::vector<uint8_t>& rgba, int width,
                    int height, std::string& error) {
    // The sign checks come first because a negative size would turn huge as size_t. Widening
    // before multiplying avoids int overflow; a 2x2 image needs 16 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = fmt::format("screenshot {}: {} bytes do not make a {}x{} image", path, rgba.size(),
                            width, height);
        return false;
    }
    // Write beside the target and rename, so a failed write never leaves half a file.
    const std::string temp = path + ".part";
    // Cleared so that a nonzero value after the write does not come from an earlier call.
    errno = 0;
    if (!stbi_write_png(temp.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = fmt::format("cannot write screenshot {}: {}", path,
                            errno ? std::strerror(errno) : "write failed");
        // The error_code overload keeps a failed cleanup from throwing; its result is ignored.
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is taken before remove() overwrites ec.
        error = fmt::format("cannot write screenshot {}: {}", path, ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool PngFile::Read(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height,
                   std::string& error) {
    int channels = 0;
    // Asking for 4 converts any file to RGBA; channels receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = fmt::format("cannot read {}: {}", path, stbi_failure_reason());
        return false;
    }
    rgba.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace rr
