// Images to test with, and ways to compare them.
#pragma once

#include <doctest/doctest.h>

#include <functional>
#include <string>

#include "shell/image/region.h"
#include "shell/image/rgb.h"
#include "testhost/host.h"

namespace qor {

using testhost::Document;
using testhost::Host;
using testhost::Image;

Rgb PixelOf(const Image& image, int x, int y);

// An RGB image of what `paint` gives for each point, clamped.
Image PaintImage(int width, int height, const std::function<Rgb(Point)>& paint);
Image FlatImage(int width, int height, Rgb color);

// Every byte at random, the same for the same seed.
Image NoiseImage(int width, int height, ImageMode mode = ImageMode::Rgb, bool transparency = false, unsigned seed = 1);

// 600 × 400 RGB: six tiles.
const Image& Photograph();

// `image` as a region with its top left at `origin`.
ImageRegion RegionOver(Image& image, int32_t rate = 1, Point origin = {});

// Where two images first differ, or "" when they are equal: `CHECK(Difference(actual, expected) == "")`.
std::string Difference(const Image& actual, const Image& expected);

doctest::String toString(const Rgb& pixel);
doctest::String toString(const Rect& rect);

}  // namespace qor
