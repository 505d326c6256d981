/*
 * Decodes PNG and JPEG files into interleaved 8-bit images with stb and encodes them back. The two
 * implementation macros make the headers emit their function bodies here, so they must precede the
 * includes and stand in one source file alone. Reading takes mode and transparency from the file's
 * channel count; writing encodes into memory first and touches the file last.
 */
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_THREAD_LOCALS
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "testhost/image.h"

namespace testhost {

Image ReadImage(const std::string& path) {
  int width = 0;
  int height = 0;
  int planes = 0;
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &planes, 0),
                                                         stbi_image_free);
  if (!pixels) throw std::runtime_error("cannot read " + path + " as a PNG or JPEG image");
  if (std::max(width, height) > INT16_MAX) throw std::runtime_error(path + " has more than 32767 pixels on a side");

  // The decoder gives 1 plane for gray, 2 for gray with alpha, 3 for RGB and 4 for RGB with alpha,
  // so an even count means transparency.
  Image image(width, height, planes <= 2 ? ImageMode::Grayscale : ImageMode::Rgb, planes % 2 == 0);
  std::copy_n(pixels.get(), image.bytes.size(), image.bytes.begin());
  return image;
}

void WriteImage(const std::string& path, const Image& image) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  // CMYK must not pass as it is: the encoders would take its four channels for RGB with alpha.
  const Image plain = image.mode == ImageMode::Grayscale ? image : ConvertImage(image, ImageMode::Rgb);

  std::string encoded;
  const auto append = [](void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
  };
  if (extension == ".png") {
    stbi_write_png_to_func(append, &encoded, plain.width, plain.height, plain.planes, plain.bytes.data(), 0);
  } else if (extension == ".jpg" || extension == ".jpeg") {
    stbi_write_jpg_to_func(append, &encoded, plain.width, plain.height, plain.planes, plain.bytes.data(), 95);
  } else {
    throw std::runtime_error("cannot write " + path + ": the name must end in .png or .jpg");
  }

  // Opened after the encoding, so that a wrong extension leaves an existing file as it was.
  std::ofstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot write " + path);
  file << encoded;
  file.close();
  // Buffered bytes may fail to reach the disk as late as the close, hence the test after it.
  if (!file) {
    std::remove(path.c_str());
    throw std::runtime_error("cannot write all of " + path);
  }
}

}  // namespace testhost
