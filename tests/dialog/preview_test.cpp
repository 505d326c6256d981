/*
 * Checks the preview in two layers: first the Viewport's arithmetic alone, then the pixels,
 * positions and masks that a running dialog hands to its host. Coordinates count reduced pixels,
 * that is, image pixels divided by the zoom. The viewport fetches a window larger than the pane,
 * scrolls its view within that, and moves the window when the scroll is committed. Later tests
 * make host calls fail or disappear and expect an empty pane, but a working OK button.
 */
#include "dialog/viewport.h"
#include "tests/dialog/user.h"

namespace qor {
namespace {

constexpr Rect kPane = RectAt(232, 71, 252, 218);
const Values kVisiblePunch{130, 70};

// The pixels that a host delivers for `area` of the image reduced by `zoom`, without transparency.
Image Sampled(const Image& image, const Rect& area, int32_t zoom) {
  Image sampled(area.Width(), area.Height(), image.mode);
  for (int y = 0; y < sampled.height; ++y) {
    for (int x = 0; x < sampled.width; ++x) {
      // Picks one pixel per step and averages nothing. With left 33 and zoom 3, column 0 comes
      // from image column 99. The area times the zoom must lie within the image.
      std::copy_n(image.At((area.left + x) * zoom, (area.top + y) * zoom), sampled.planes, sampled.At(x, y));
    }
  }
  return sampled;
}

// ViewRect counts from the corner of the fetched window, so that corner is added: 1122 + 252 =
// 1374 for the large image below.
Rect ViewInImage(const Viewport& viewport) {
  return ShiftRect(viewport.ViewRect(), viewport.FetchRect().left, viewport.FetchRect().top);
}

bool PaneIsEmpty(User user, const Host& host) {
  const int shown = host.previewsShown;
  // Has to be read before the repaint, which wipes the marks. The repaint then shows whether a
  // preview is still being drawn.
  const bool cleared = user.MarkAt(kPaneCorner).ink == kWhiteInk;
  user.Repaint();
  return cleared && host.previewsShown == shown;
}

TEST_CASE("the fitted zoom rounds half up") {
  for (const auto& [size, zoom] : {std::pair{Point{1000, 800}, 4},
                                   {{629, 200}, 2},
                                   {{630, 200}, 3},
                                   {{10, 327}, 2},
                                   {{100, 50}, 1},
                                   {{0, 0}, 1},
                                   {{2, 32767}, 150}}) {
    CHECK(FitZoom(RectAt(7, 9, size.x, size.y), kPane) == zoom);
  }
}

// 1000 x 800 at zoom 4 is 250 x 200, which leaves margins of 1 and 9 in the pane. The large
// image's window starts at (3000 - 756) / 2 = 1122 and (2000 - 654) / 2 = 673, and its middle
// third is the view.
TEST_CASE("a small image is centred in the pane; of a large one, three panes round the middle are fetched") {
  const Viewport small(RectAt(0, 0, 1000, 800), kPane, 4);
  CHECK(small.PaintRect() == RectAt(233, 80, 250, 200));
  CHECK_FALSE(small.Scrollable());

  const Viewport large(RectAt(0, 0, 3000, 2000), kPane, 1);
  CHECK(large.FetchRect() == RectAt(1122, 673, 756, 654));
  CHECK(large.ViewRect() == RectAt(252, 218, 252, 218));
  CHECK(large.PaintRect() == kPane);
}

// The view moves against the drag. It starts at (674, 941), so {30, -40} leads to (644, 981). In
// the third step the window would start at 192 - 252 = -60 and is held at the image's edge, 100.
// The last view ends at 1248 + 252 = 1500, the image's right edge.
TEST_CASE("a drag stops at the fetched window's edge, and the window follows as far as the image goes") {
  Viewport viewport(RectAt(100, 50, 1400, 2000), kPane, 1);
  struct Step {
    Point offset, view, window;
  };
  for (const Step& step : {
           Step{{30, -40}, {644, 981}, {392, 763}},
           Step{{900, 900}, {392, 763}, {140, 545}},
           Step{{200, 0}, {192, 763}, {100, 545}},
           Step{{200, 0}, {100, 763}, {100, 545}},
           Step{{-900, 0}, {604, 763}, {604, 545}},
           Step{{-900, 0}, {1108, 763}, {744, 545}},
           Step{{-900, 0}, {1248, 763}, {744, 545}},
       }) {
    viewport.Drag(step.offset);
    CHECK(ViewInImage(viewport) == RectAt(step.view.x, step.view.y, 252, 218));
    // Committing may move the fetched window, but not what the view shows, hence the same check
    // before and after.
    viewport.CommitScroll();
    CHECK(ViewInImage(viewport) == RectAt(step.view.x, step.view.y, 252, 218));
    CHECK(viewport.FetchRect() == RectAt(step.window.x, step.window.y, 756, 654));
  }
}

// The drag puts the view's centre at (2900, 2300) for zoom 4, which is (11600, 9200) in the image.
// Both divide evenly by the four zooms, so no rounding piles up on the way back to 4.
TEST_CASE("zooming keeps the view's centre, also in a selection away from the origin") {
  Viewport viewport(RectAt(8000, 6000, 8000, 6000), kPane, 4);
  viewport.Drag({100, -50});
  viewport.CommitScroll();
  for (const int32_t zoom : {5, 1, 10, 4}) {
    viewport.Rezoom(zoom);
    CHECK(ViewInImage(viewport) == RectAt(11600 / zoom - 126, 9200 / zoom - 109, 252, 218));
  }
  // The selection shrinks to 276 x 207, lower than the pane, so the view takes its full height.
  // Its left would be 400 - 126 = 274 and is held at the edge, 275.
  viewport.Rezoom(29);
  CHECK(viewport.FetchRect() == Rect{206, 275, 413, 551});
  CHECK(ViewInImage(viewport) == Rect{206, 275, 413, 527});
}

TEST_CASE("the preview shows what OK would make of the sampled pixels, with the selection's mask") {
  const Rect selection = RectAt(101, 53, 502, 203);  // No edge is a multiple of 2 and of 3.
  struct View {
    Point button;
    int32_t zoom;
    Rect area;
    Point at;
  };
  for (const ImageMode mode : {ImageMode::Rgb, ImageMode::Grayscale, ImageMode::Lab}) {
    Document document{NoiseImage(610, 260, mode, true), selection,
                      NoiseImage(610, 260, ImageMode::Grayscale, false, 2)};
    // The ramp depends on where a pixel lies in the selection.
    const Image filtered = Filtered("Fadeband32h", Document{document.image, selection});
    Host host(InProcess(FindModule("Fadeband32h")));
    RunDialog(host, document, {}, [&](User user) {
      // Clicking the bare spot keeps the fitted zoom of 2. Zoom 3 gives columns 33 to 201, centred
      // by (252 - 168) / 2 = 42 at 274. The last view keeps that centre: (33 + 84) * 3 - 126 =
      // 225.
      for (const View& view : {View{kBareSpot, 2, RectAt(50, 26, 251, 102), {232, 129}},
                               View{kZoomPlus, 3, RectAt(33, 17, 168, 68), {274, 146}},
                               View{kZoomReset, 1, RectAt(225, 53, 252, 203), {232, 78}}}) {
        CAPTURE(view.zoom);
        user.Click(view.button);
        CHECK(user.Sees(kZoomLabel) == "1:" + std::to_string(view.zoom));
        CHECK(host.preview->at == view.at);
        CHECK(host.preview->mask == Sampled(*document.mask, view.area, view.zoom));
        // The first row and column may have been sampled just outside the selection.
        const Rect inside{1, 1, view.area.Height(), view.area.Width()};
        // Zoom 1 makes Sampled a plain crop. The right side is filtered at full size and then
        // sampled, so the preview must compute the ramp from positions in the full image.
        CHECK(Difference(Sampled(host.preview->image, inside, 1),
                         Sampled(filtered, ShiftRect(inside, view.area.left, view.area.top), view.zoom)) == "");
      }
    });
  }
}

TEST_CASE("the sharpeners preview the reduced pixels as an image of their own") {
  Document document{Photograph()};
  const Image view = Sampled(Photograph(), RectAt(24, 0, 252, 200), 2);
  const Image expected = Previewed("EdgewardOffset", document, view, 2);
  // Without a visible effect, the comparison below would also pass for an unfiltered preview.
  REQUIRE(expected != view);
  Host host(InProcess(FindModule("EdgewardOffset")));
  RunDialog(host, document, {}, [&](User) { CHECK(Difference(host.preview->image, expected) == ""); });
}

TEST_CASE("a dragged preview is unfiltered until the release, which fetches anew") {
  Document document{NoiseImage(1200, 218)};
  const Image filtered = Filtered("PurePunch", document, kVisiblePunch);
  Host host(InProcess(FindModule("PurePunch")));
  RunDialog(host, document, kVisiblePunch, [&](User user) {
    user.Click(kZoomReset);
    user.Press(kPaneMiddle);
    user.Move({kPaneMiddle.x + 70, 0});
    CHECK(Difference(host.preview->image, Sampled(document.image, RectAt(404, 0, 252, 218), 1)) == "");
    // During the drag the fetched window stays where it was. The release moves it by the same 70
    // columns, from 222 to 152.
    CHECK(ToRect(host.record.inRect) == RectAt(222, 0, 756, 218));
    user.Release({kPaneMiddle.x + 70, 0});
    CHECK(Difference(host.preview->image, Sampled(filtered, RectAt(404, 0, 252, 218), 1)) == "");
    CHECK(ToRect(host.record.inRect) == RectAt(152, 0, 756, 218));
  });
}

TEST_CASE("the zoom buttons stop at 1 and 10, and lead down from a greater fitted zoom") {
  Document document{Image(3024, 24)};
  Host host(InProcess(FindModule("PurePunch")));
  RunDialog(host, document, {}, [&](User user) {
    const auto after = [&](Point button, int clicks) {
      while (clicks--) user.Click(button);
      return user.Sees(kZoomLabel);
    };
    // 3024 / 252 gives a fitted zoom of 12, above the limit of 10, so plus has no effect. Minus
    // still goes down one step at a time.
    CHECK(after(kZoomPlus, 1) == "1:12");
    CHECK(after(kZoomMinus, 1) == "1:11");
    CHECK(after(kZoomMinus, 12) == "1:1");
    CHECK(user.Sees(kPaneCorner) == "");
    CHECK(after(kZoomPlus, 12) == "1:10");
    CHECK(user.MarkAt(kPaneCorner).ink == kWhiteInk);  // The picture has shrunk.
    CHECK(host.record.inputRate == 10 * kFixedOne);
  });
}

// The fitted zoom is 4, and 2 / 4 leaves no row to show. At zoom 1 both rows are back.
TEST_CASE("an image thinner than a zoomed pixel leaves the pane empty") {
  Document document{NoiseImage(1000, 2)};
  Host host(InProcess(FindModule("PurePunch")));
  RunDialog(host, document, {}, [&](User user) {
    user.Drag(kPaneMiddle, kBareSpot);
    CHECK(PaneIsEmpty(user, host));
    CHECK(user.Sees(InfoLine(3)) == "Bildmodus = RGB.");
    user.Click(kZoomReset);
    CHECK(host.preview->image.height == 2);
  });
}

TEST_CASE("whichever host call fails, the pane is empty until the next zoom and OK still works") {
  const Document original{NoiseImage(30, 20, ImageMode::Lab), std::nullopt, NoiseImage(30, 20, ImageMode::Grayscale)};
  const Image expected = Filtered("HazeguardFilter", original);
  Host host(InProcess(FindModule("HazeguardFilter")));
  for (testhost::Fault* fault :
       {&host.advanceStateFault, &host.heap.allocationFault, &host.heap.lockFault, &host.colorServicesFault}) {
    Document document = original;
    CHECK(RunDialog(host, document, {}, [&](User user) {
            const Image whole = host.preview->image;
            int failures = 0;
            // Each round fails one host call later than the last, until the click makes fewer
            // calls than that and nothing is struck. The 20 only keeps the loop from running on.
            for (bool struck = true; struck && failures < 20; failures += struck) {
              *fault = {.failAt = failures + 1};
              user.Click(kZoomPlus);
              // Disarms the fault before the repaint in PaneIsEmpty, which must not be struck
              // itself.
              struck = std::exchange(*fault, {}).HasStruck();
              CHECK(PaneIsEmpty(user, host) == struck);
              user.Drag(kPaneMiddle, kBareSpot);
              host.preview.reset();
              user.Click(kZoomReset);
              CHECK(host.preview.value().image == whole);
            }
            // Guards against a fault that no call ever reaches, which would leave the loop without
            // a test.
            CHECK(failures > 0);
            user.Click(kOkButton);
          }) == kSuccess);
    CHECK(Difference(document.image, expected) == "");
  }
}

TEST_CASE("the dialog works in a host that cannot preview") {
  // One round lacks the call that fetches pixels, the other the one that displays them.
  for (const bool canFetch : {false, true}) {
    Document document{NoiseImage(30, 20)};
    Host host(InProcess(FindModule("PurePunch")));
    host.record.platformData = nullptr;
    if (canFetch) host.record.displayPixels = nullptr;
    if (!canFetch) host.record.advanceState = nullptr;
    CHECK(RunDialog(host, document, {}, [](User user) { user.Click(kOkButton); }) == kSuccess);
    CHECK(host.previewsShown == 0);
  }
}

}  // namespace
}  // namespace qor
