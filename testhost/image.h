#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace testhost {

using qor::ImageMode;
using qor::Point;
using qor::Rect;

int ChannelCount(ImageMode mode);

// Interleaved planes: the mode's channels, then perhaps transparency. In CMYK, 255 is no ink.
struct Image {
  Image() = default;
  Image(int columns, int rows, ImageMode imageMode = ImageMode::Rgb, bool transparency = false);

  Rect Bounds() const { return {0, 0, height, width}; }
  bool HasTransparency() const { return planes > ChannelCount(mode); }
  uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * planes]; }
  const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * planes]; }

  bool operator==(const Image&) const = default;

  int width = 0;
  int height = 0;
  ImageMode mode = ImageMode::Rgb;
  int planes = 3;
  std::vector<uint8_t> bytes;
};

// The host's colour science: sRGB, CIE Lab, and inks that mix like filters.
using Channels = std::array<uint8_t, 4>;
Channels ConvertChannels(Channels color, ImageMode from, ImageMode to);
Image ConvertImage(const Image& image, ImageMode mode);

// PNG and JPEG. Both throw `std::runtime_error`; a failed write leaves no file.
Image ReadImage(const std::string& path);
void WriteImage(const std::string& path, const Image& image);

}  // namespace testhost
