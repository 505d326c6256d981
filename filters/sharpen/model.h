// From what is known about the image and its output to a radius and an amount.
//
// Most figures are truncated right after a floating-point step, so the order of the operations shows in the pixels.
#pragma once

#include "filters/sharpen/choices.h"
#include "filters/sharpen/params.h"
#include "platform/host_interface.h"

namespace qor {

// What a model tells the kernel and the info lines.
struct Figures {
  int32_t width;  // Of the image in pixels, but at least 5.
  int32_t height;
  double mmPerPixel;
  double printDpi;

  double sharpenRadius;   // In image pixels.
  int32_t sharpenAmount;  // In percent.

  // For a print.
  int32_t recommendedDpi;
  int32_t printRating;  // Its width in percent of the largest that the image can fill well.

  // With Inputsense.
  int32_t realResolutionIndex;
  bool sharpEnough;
};

// The settings that a run starts from: the image at its own resolution, as far as it fits into a book.
SharpenParams DefaultParams(const Device& device, const FilterRecord& record);

// The user says where the image comes from and how good it is.
Figures DeviceModel(const Device& device, const SharpenParams& p, Point16 imageSize);

// The measured `detail`, at least 5, says it instead.
Figures InputsenseModel(const Device& device, const SharpenParams& p, Point16 imageSize, int32_t detail);

// For the screen the detail is all that counts.
Figures InternetModel(const SharpenParams& p, Point16 imageSize, int32_t detail);

}  // namespace qor
