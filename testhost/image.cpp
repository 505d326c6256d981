/*
 * Converts single colours and whole images between modes, always by way of RGB: ToRgb decodes the
 * source and FromRgb encodes the target. Every channel is a byte. CMYK is stored inverted, with
 * 255 for no ink, and Lab has its lightness stretched to 0 to 255 and its two colour axes centred
 * on 128.
 */
#include "testhost/image.h"

#include <algorithm>
#include <cmath>

namespace testhost {
namespace {

using Vector = std::array<double, 3>;

// Conversions can overshoot the range, and without the clamp the cast would wrap such values
// around.
uint8_t ToByte(double value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))); }

Vector Multiply(const std::array<Vector, 3>& matrix, const Vector& v) {
  Vector product{};
  for (size_t i = 0; i < 3; ++i) product[i] = matrix[i][0] * v[0] + matrix[i][1] * v[1] + matrix[i][2] * v[2];
  return product;
}

// Between linear sRGB and XYZ relative to its white.
constexpr std::array<Vector, 3> kToXyz{{{.43395, .37621, .18984}, {.21267, .71515, .07218}, {.01776, .10948, .87276}}};
constexpr std::array<Vector, 3> kFromXyz{
    {{3.07996, -1.53714, -.54282}, {-.92126, 1.87601, .04525}, {.05289, -.20403, 1.15114}}};

// Each row of `kToXyz` sums to 1, so white becomes (1, 1, 1) and needs no division by a white
// point. It ends as (116 - 16) * 2.55 = 255 with both axes at 128.
Channels RgbToLab(Channels rgb) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  const auto [x, y, z] = Multiply(kToXyz, {linear(rgb[0] / 255.0), linear(rgb[1] / 255.0), linear(rgb[2] / 255.0)});
  return {ToByte((116 * f(y) - 16) * 2.55), ToByte(500 * (f(x) - f(y)) + 128), ToByte(200 * (f(y) - f(z)) + 128)};
}

Channels LabToRgb(Channels lab) {
  // Colours outside sRGB can give negative values here; they take the linear branch, so `pow`
  // never sees one.
  const auto encoded = [](double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055; };
  const auto g = [](double f) { return f > 0.206893 ? f * f * f : (f - 16.0 / 116) / 7.787; };
  const double fy = (lab[0] / 2.55 + 16) / 116;
  const Vector rgb = Multiply(kFromXyz, {g(fy + (lab[1] - 128) / 500.0), g(fy), g(fy - (lab[2] - 128) / 200.0)});
  return {ToByte(255 * encoded(rgb[0])), ToByte(255 * encoded(rgb[1])), ToByte(255 * encoded(rgb[2]))};
}

Channels ToRgb(Channels c, ImageMode from) {
  if (from == ImageMode::Grayscale) return {c[0], c[0], c[0]};
  if (from == ImageMode::Lab) return LabToRgb(c);
  if (from != ImageMode::Cmyk) return c;
  // As inks are inverted, multiplying by the key darkens: 200 with key 128 gives 100.
  return {ToByte(c[0] * c[3] / 255.0), ToByte(c[1] * c[3] / 255.0), ToByte(c[2] * c[3] / 255.0)};
}

Channels FromRgb(Channels c, ImageMode to) {
  // Only the first channel is set and the rest are zero. The weights sum to 1, so white stays 255.
  if (to == ImageMode::Grayscale) return {ToByte(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])};
  if (to == ImageMode::Lab) return RgbToLab(c);
  if (to != ImageMode::Cmyk) return c;
  // The brightest channel becomes the key and the others are scaled to it: (200, 100, 50) gives
  // (255, 128, 64) with key 200, which ToRgb turns back into the same colour. Black would divide
  // by zero and is answered separately.
  const uint8_t key = std::max({c[0], c[1], c[2]});
  if (key == 0) return {255, 255, 255, 0};
  return {ToByte(255.0 * c[0] / key), ToByte(255.0 * c[1] / key), ToByte(255.0 * c[2] / key), key};
}

}  // namespace

int ChannelCount(ImageMode mode) { return mode == ImageMode::Grayscale ? 1 : mode == ImageMode::Cmyk ? 4 : 3; }

// `planes` is computed from `mode`, and `bytes` from the size and `planes`, so the members must be
// declared in that order. Pixels start at zero.
Image::Image(int columns, int rows, ImageMode imageMode, bool transparency)
    : width(columns),
      height(rows),
      mode(imageMode),
      planes(ChannelCount(mode) + (transparency ? 1 : 0)),
      bytes(static_cast<size_t>(width) * height * planes) {}

Channels ConvertChannels(Channels color, ImageMode from, ImageMode to) {
  // Equal modes skip the trip through RGB, which would lose precision to rounding.
  return from == to ? color : FromRgb(ToRgb(color, from), to);
}

Image ConvertImage(const Image& image, ImageMode mode) {
  Image converted(image.width, image.height, mode, image.HasTransparency());
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      Channels color{};
      std::copy_n(image.At(x, y), ChannelCount(image.mode), color.begin());
      std::copy_n(ConvertChannels(color, image.mode, mode).begin(), ChannelCount(mode), converted.At(x, y));
      // Transparency is the last plane in either mode and is carried over unconverted.
      if (image.HasTransparency()) converted.At(x, y)[converted.planes - 1] = image.At(x, y)[image.planes - 1];
    }
  }
  return converted;
}

}  // namespace testhost
