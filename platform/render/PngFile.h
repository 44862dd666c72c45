#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rr {

// PNG images on disk (screenshots).
class PngFile {
  public:
    // Writes RGBA rows, top row first. False with a reason when the size does
    // not match the pixels or the file cannot be written.
    static bool Write(const std::string& path, const std::vector<uint8_t>& rgba, int width,
                      int height, std::string& error);
    // Reads back as RGBA rows, top row first; false with a reason on failure.
    static bool Read(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height,
                     std::string& error);
};

}  // namespace rr
