/*
 * Checks two glow filters against plain integer versions of their steps. For the full one, a pixel
 * is graded by a prefilter, lit by a blurred copy of the graded image, shifted in red and green,
 * and finally spread around its mean in the highlights; the quick one boosts greens, then lights
 * and shifts. The glow has to be blurred from graded pixels, so PlainGlow repeats the first step
 * over a whole view before blurring. Worked colours pin single steps, the formula checks cover
 * their combinations, and one test drives the host by hand to control what the destination holds.
 */
#include "tests/support/pixel_formula.h"
#include "tests/support/plain_blur.h"
#include "tests/support/worked_colors.h"

namespace qor {
namespace {

using Triple = std::array<int64_t, 3>;

// Takes the mean and each channel's distance from it. The contrast leaves 128 in place and
// steepens the rest by 3 * 36 / 100 = 1.08. A grey of 128 has no distances: red becomes 138 * 103
// / 100 = 142 and then 143, green stays 128, and blue ends at 124.
Triple PlainHaze(int64_t m, int64_t a, int64_t b, int64_t c) {
  const auto contrast = [](int64_t x) { return (3 * x - 384) * 36 / 100 + 128; };
  return {contrast((a * 125 / 100 + 10 + m) * 103 / 100), contrast(((b * 120 / 100 + m) * 101 - 101) / 100),
          contrast(c * 150 / 100 - 4 + m)};
}

Triple PlainPrefilter(const Sample& s) {
  const int64_t r = s.r, g = s.g, b = s.b, m = (r + g + b) / 3;
  // The position is in thousandths of the full image height, so it doesn't depend on how the image
  // is cut into tiles. From it, v runs from -20 in the first row to 29 at 999, and t falls from
  // 600 to zero at 600 and stays there.
  const int64_t p = s.at.y * 1000 / s.imageHeight;
  const int64_t v = (p - 400) / 20, t = std::max<int64_t>(600 - p, 0), d = (r - m) / 2, e = 2 * (m - b);
  switch (s.parameters[0]) {
    case 0:
      return {2 * r - m + v, g + r - m + v, b + r - m + v};
    case 1:
      return {r + d - 12 * t / 100, g + d - 11 * t / 100, b + d - 7 * t / 100};
    case 2:
      return {2 * r - m, g + r - m, b + r - m};
    case 3:
      return {r + g - m, 2 * g - m, b + g - m};
    case 4:
      return {r + e, g + e, 2 * m - b};
    case 5:
      return PlainHaze(m, r - m, g - m, b - m);
    case 6:
      return PlainHaze(m, 2 * r - 2 * m, g + r - 2 * m, b + r - 2 * m);
    case 7:
      return PlainHaze(m, r + d - t / 15 - m, g + d - t / 30 - m, b + d + t / 100 - m);
    default:
      return {r, g, b};
  }
}

Triple PlainPrefiltered(const Sample& s) {
  const Triple filtered = PlainPrefilter(s);
  Triple mixed{s.r, s.g, s.b};
  // An amount of 80 replaces the pixel by the filtered one. More overshoots and a negative amount
  // moves away from it, hence the outer clamp; the inner one limits the filtered value before it
  // is mixed.
  for (size_t c = 0; c < 3; ++c) mixed[c] = Clamp(mixed[c] + (Clamp(filtered[c]) - mixed[c]) * s.parameters[1] / 80);
  return mixed;
}

int64_t PlainLight(int64_t algorithm, int64_t strength, int64_t base, int64_t glow) {
  if (algorithm == 1) return Clamp(base + ((strength >> 2) * glow >> 7));
  if (algorithm == 2) return Clamp(255 - ((255 - (glow * strength >> 7)) * (255 - base) >> 8));
  // The divisor is kept at 1 or more, because a strong glow would bring it to zero or below. With
  // strength 75, base 100 and glow 200 it is 256 - 58 = 198, and the result is 25600 / 198 = 129.
  if (algorithm == 3) return Clamp(base * 256 / std::max<int64_t>(256 - (glow * strength >> 8), 1));
  return base;
}

Triple PlainCcr(Triple in, int64_t effect) {
  // Green gets three quarters of red's change and blue none. An effect of 100 turns a grey of 200
  // into 239, 229 and 200.
  return {Clamp(in[0] * (512 + effect) >> 9), Clamp(in[1] * (512 + effect - (effect >> 2)) >> 9), in[2]};
}

int64_t PlainWarmGlow(const Sample& s) {
  Triple out = PlainPrefiltered(s);
  for (size_t c = 0; c < 3; ++c) out[c] = PlainLight(s.parameters[4], s.parameters[3], out[c], s.blurred[c]);
  out = PlainCcr(out, s.parameters[5]);
  const int64_t mean = (out[0] + out[1] + out[2]) / 3;
  // The factor is at least 128, which the shift makes 1, so darker pixels keep their colour. For
  // {250, 200, 150} and a last setting of 200 it is 3 * 144 = 432: blue falls to 200 - 169 = 31,
  // and red passes 255.
  return mean + ((out[s.channel] - mean) * std::max<int64_t>(3 * (mean + s.parameters[6] - 256), 128) >> 7);
}

// The blur of the view, after `prefilter` has had every pixel of it.
Image PlainGlow(const View& view, double radius, const std::function<Triple(Point)>& prefilter) {
  const Image base = PaintImage(view.pixels.width, view.pixels.height, [&](Point p) {
    const auto [r, g, b] = prefilter(p);
    // Parentheses are needed, since braces would refuse to narrow the 64-bit channels.
    return Rgb(r, g, b);
  });
  return PlainBlur(base, view.core, radius, view.rate);
}

TEST_CASE("Warm Glow's steps on flat colours") {
  REQUIRE(PlainLight(1, 75, 100, 200) == 128);
  REQUIRE(PlainLight(2, 75, 100, 200) == 172);
  REQUIRE(PlainLight(3, 75, 100, 200) == 129);
  CheckWorkedColors("WarmGlow", {
                                    {{5, 80, 0, 0, 4, 0}, 128, {143, 128, 124}},
                                    {{0, 0, 0, 0, 2, 0}, {0, 128, 254}, {1, 129, 255}},
                                    {{0, 0, 0, 0, 4, 100}, 200, {239, 229, 200}},
                                    {{0, 0, 0, 0, 4, 0, 200}, {250, 200, 150}, {255, 200, 31}},
                                    // An unknown algorithm leaves the destination as the host gave it: the image.
                                    {{5, 80, 0, 75, 0}, 200, {211, 208, 200}},
                                });
}

TEST_CASE("Warm Glow without a known light leaves the host's destination to the cold-colour step") {
  Host host(LoadModule("WarmGlow"));
  Document document{FlatImage(6, 4, {90, 60, 30})};
  host.Open(document, testhost::NumberedParameters({5, 80, 0, 75, 0}));
  REQUIRE(host.Call(Selector::Prepare) == kSuccess);
  REQUIRE(host.Call(Selector::Start) == kSuccess);
  REQUIRE(host.AdvanceState() == kSuccess);

  // A host need not hand over the image itself as the destination.
  const Rect area = ToRect(host.record.outRect);
  // The rectangle reads top, left, bottom, right: four rows of six pixels.
  REQUIRE(area == Rect{0, 0, 4, 6});
  const auto row = [&](int32_t y) { return static_cast<uint8_t*>(host.record.outData) + y * host.record.outRowBytes; };
  // The destination gets a grey that differs from the image's {90, 60, 30}, so the expected {211,
  // 208, 200} can come only from the destination. Rows are addressed by outRowBytes because they
  // may be longer than their pixels.
  for (int32_t y = 0; y < area.Height(); ++y) std::fill_n(row(y), 3 * area.Width(), 200);
  REQUIRE(host.Call(Selector::Continue) == kSuccess);

  for (int32_t y = 0; y < area.Height(); ++y) {
    for (int32_t x = 0; x < area.Width(); ++x) {
      INFO(x, ", ", y);
      const uint8_t* pixel = row(y) + 3 * x;
      CHECK(Rgb{pixel[0], pixel[1], pixel[2]} == Rgb{211, 208, 200});
    }
  }
  CHECK_FALSE(host.WantsTile());
  CHECK(host.Call(Selector::Finish) == kSuccess);
}

TEST_CASE("Warm Glow grades every row by its own position, the last one too") {
  // One column of 1000 rows makes the row number equal the position in thousandths.
  const auto graded = [](int prefilter, int y) {
    return PixelOf(Filtered("WarmGlow", FlatImage(1, 1000, 128), {prefilter, 80, 0, 0, 4, 0}), 0, y);
  };
  CHECK(graded(0, 0) == Rgb{128 - 20});
  CHECK(graded(0, 999) == Rgb{128 + 29});
  CHECK(graded(1, 500) == Rgb{116, 117, 121});
  CHECK(graded(7, 500) == Rgb{134, 125, 125});
}

TEST_CASE("Warm Glow follows its formula in every prefilter and light") {
  // The settings go through prefilters 0 to 7 and the unknown 8, and through lights 1 to 3 and the
  // unknown 4, with several amounts outside the usual range.
  CheckPixelFormula("WarmGlow", PlainWarmGlow,
                    {
                        {7, 50, 12, 75, 1, 30, 40},
                        {0, 200, 29, 300, 2, 100, 200},
                        {1, 80, 2, 300, 3, 0, 44},
                        {2, -55, 0, -90, 1, -70, 120},
                        {3, 33, 5, -500, 3, 900, 0},
                        {4, 70, 3, -120, 2, 7, 3000},
                        {5, 120, 0, 0, 4, 30, 90},
                        {6, 80, 40, 111, 3, 0, 0},
                        {8, 80, 1, 1000, 2, 0, 0},
                    },
                    [](const View& view) {
                      return PlainGlow(view, view.shared.parameters[2],
                                       [&](Point p) { return PlainPrefiltered(view.SampleAt(p)); });
                    });
}

Triple PlainGreenBoost(const Sample& s) {
  // Half of green's lead over the mean of green and blue goes to all three channels. {100, 200,
  // 100} has a lead of 50 and gains 25; where blue is stronger the boost is negative and darkens.
  const int64_t boost = (s.g - (s.g + s.b) / 2) * 64 >> 7;
  return {Clamp(s.r + boost), Clamp(s.g + boost), Clamp(s.b + boost)};
}

int64_t PlainWarmGlowQuick(const Sample& s) {
  Triple out = PlainGreenBoost(s);
  for (size_t c = 0; c < 3; ++c) out[c] = PlainLight(1, s.parameters[0], out[c], s.blurred[c]);
  return PlainCcr(out, s.parameters[1])[s.channel];
}

TEST_CASE("Warm Glow (quick) glows with the boosted greens all around") {
  // A strength of 3 still gives no glow, since the light drops the lowest two bits of the
  // strength. The second colour therefore shows only the negative boost of 25.
  CheckWorkedColors("WarmGlowQuick",
                    {{{0, 0}, {100, 200, 100}, {125, 225, 125}}, {{3, 0}, {100, 50, 150}, {75, 25, 125}}});
  CheckPixelFormula("WarmGlowQuick", PlainWarmGlowQuick, {{60, 50}, {300, -40}}, [](const View& view) {
    return PlainGlow(view, 15, [&](Point p) { return PlainGreenBoost(view.SampleAt(p)); });
  });
}

}  // namespace
}  // namespace qor
