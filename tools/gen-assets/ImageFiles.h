#pragma once
// Writing the drawn pictures as files (PNG through Qt's encoder, JPEG through
// libjpeg, since Qt's writer cannot be told to keep the colour at full
// resolution), and reading a written file back through Qt's decoders to
// check what it really holds. Every writer reports failure by returning false.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "Raster.h"

class QImage;

namespace kelvora::assets {

inline constexpr int kJpegQuality = 92;

// 24-bit colour, JFIF, baseline (not progressive), 4:4:4, quality kJpegQuality.
bool writeJpeg(const Raster& picture, const std::filesystem::path& file);

// 8-bit RGBA; fully transparent pixels are stored as transparent black.
bool writePng(const Raster& picture, const std::filesystem::path& file);

// `from` read through Qt's decoder and written again in `format` ("ppm",
// "png"), which Qt reads without an image plugin: the same pixels.
bool writeDecodedCopy(const std::filesystem::path& from, const std::filesystem::path& to, const char* format);

bool writeBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file);
bool writeText(std::string_view text, const std::filesystem::path& file);

// An opaque picture read back from a file (an empty Raster if it can't be read).
Raster readOpaque(const std::filesystem::path& file);

}  // namespace kelvora::assets
