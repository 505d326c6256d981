// The blur written plainly, cursor by cursor: the twin that the fast one must equal.
#pragma once

#include "tests/support/images.h"

namespace qor {

// `image` with `area` (in its own pixels) blurred as a region of that rate would be.
Image PlainBlur(Image image, const Rect& area, double radius, int32_t rate = 1);

// All of `image` blurred. Up to a radius of 33 this is also what its tiles come to.
inline Image PlainBlur(const Image& image, double radius) { return PlainBlur(image, image.Bounds(), radius); }

}  // namespace qor
