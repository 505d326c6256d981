/*
 * Opens the modules' dialogs as real windows, works them with mouse and keys, and judges them by
 * screenshots, window positions and results. Opened supplies a loaded module with its host and a
 * photograph, and a LiveDialog made from these stands for one opening of the dialog. After OK,
 * several cases call CheckFilteredWith, which compares the recorded values and the document with a
 * run that was given those values directly.
 */
#include <windows.h>

#include <filesystem>

#include "dialog/control.h"
#include "module_table.h"
#include "tests/win32/live_dialog.h"

namespace qor {
namespace {

using testhost::NumberedParameters;

// RectAt takes left, top, width and height, unlike Rect itself, which starts with the top.
constexpr Rect kWholeDialog = RectAt(0, 0, 500, 420);
constexpr Rect kRows = RectAt(0, 90, 225, 220);
constexpr Rect kPane = RectAt(232, 71, 252, 218);
// The y of a slider's row, as TrackOf and FieldOf take it. Contrast is the module's second value,
// brightness its first.
constexpr int32_t kContrast = 245;
constexpr int32_t kBrightness = 275;

struct Opened {
  explicit Opened(std::string_view module = "PurePunch") : name(module), host(LoadModule(module)) {}

  void CheckFilteredWith(const Values& values) {
    CHECK(host.recorded == NumberedParameters(values));
    CHECK(IsTidy(host));
    CHECK(Difference(document.image, Filtered(name, Photograph(), values)) == "");
  }

  // A view of the caller's text, which must outlive this object; the cases pass literals.
  std::string_view name;
  Host host;
  Document document{Photograph()};
};

// Whatever the controls have drawn bit by bit must be what they draw on a fresh background.
void CheckNothingLeftBehind(LiveDialog& live) {
  const Image drawn = live.Screenshot(kWholeDialog);
  // TRUE has the background erased too, so a stale pixel in the first picture shows up as a
  // difference.
  InvalidateRect(live.dialog, nullptr, TRUE);
  CHECK(Difference(drawn, live.Screenshot(kWholeDialog)) == "");
}

// '#' for black, 'o' for the thumb's yellow, '.' for white.
std::string Sketch(const Image& image) {
  std::string sketch;
  for (int y = 0; y < image.height; ++y) {
    sketch += '\n';
    for (int x = 0; x < image.width; ++x) {
      const Rgb pixel = PixelOf(image, x, y);
      // The expected sketch has no '?', so a stray colour makes the comparison fail.
      sketch += pixel == Rgb{0, 0, 0} ? '#' : pixel == Rgb{230, 230, 0} ? 'o' : pixel == Rgb{255, 255, 255} ? '.' : '?';
    }
  }
  return sketch;
}

// Answers the name that the file dialog proposed.
std::string ChooseFile(LiveDialog& live, Point button, const std::filesystem::path& path) {
  live.Click(button);
  HWND chooser = live.WindowOver(live.dialog);
  // Some file dialogs have a combo box for the name, others a plain edit field.
  const int nameBox = GetDlgItem(chooser, cmb13) ? cmb13 : edt1;
  char proposed[MAX_PATH] = {};
  GetDlgItemTextA(chooser, nameBox, proposed, sizeof proposed);
  SetDlgItemTextA(chooser, nameBox, path.string().c_str());
  live.Confirm(chooser);
  return proposed;
}

void ChooseItem(LiveDialog& live, int32_t row, int32_t id) {
  // The press alone opens the popup, so the move and the release must go to the popup's window.
  live.Mouse(live.dialog, WM_LBUTTONDOWN, FieldOf(row));
  HWND popup = live.WindowOver(live.dialog);
  live.Mouse(popup, WM_MOUSEMOVE, Item(id));
  live.Mouse(popup, WM_LBUTTONUP, Item(id));
}

// Wine keeps no count, but answers for a handle's bare index.
int CountDrawingObjects() {
  int count = 0;
  // The low 16 bits of a handle are its index, so this range covers the whole table.
  for (uintptr_t index = 0; index <= 0xFFFF; ++index) {
    const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(index));
    count += type != 0 && type != OBJ_DC && type != OBJ_REGION;  // The system caches these two for its windows.
  }
  return count;
}

TEST_CASE_FIXTURE(Opened, "the dialog is a bare centred window run by the exported procedure") {
  LiveDialog live(host, document, {100, 8});
  // Centred on a screen of 1024 by 768: (1024 - 500) / 2 = 262 and (768 - 420) / 2 = 174.
  CHECK(RectOf(live.dialog) == RectAt(262, 174, 500, 420));
  // The contrast is 8 on a scale of 200 over 185 pixels, so the tip stands at 8 * 185 / 200 = 7,
  // which is x = 24 and the ninth column here.
  CHECK(Sketch(live.Screenshot(RectAt(16, kContrast + 12, 18, 13))) == R"(
..................
.#................
.#................
.#................
.#################
........#.........
.......###........
......##o##.......
.....###o###......
....####o####.....
...###########....
..#############...
..................)");

  const auto procedure = GetProcAddress(GetModuleHandleA("PurePunch.8bf"), "FilterProc");
  CHECK(GetWindowLongPtrA(live.dialog, DWLP_DLGPROC) == reinterpret_cast<LONG_PTR>(procedure));

  // Windows sends this message in place of the second press of a double click. Together with the
  // release it must not count as OK, because the dialog is still needed below.
  live.Mouse(live.dialog, WM_LBUTTONDBLCLK, kOkButton);
  live.Mouse(live.dialog, WM_LBUTTONUP, kOkButton);
  live.Drag(kBareSpot, {{330, -10}});
  // The drag went 30 to the right and 30 up.
  CHECK(RectOf(live.dialog) == RectAt(292, 144, 500, 420));
  live.Click(kCancelButton);
  CHECK(live.Result() == kCancelled);
}

TEST_CASE_FIXTURE(Opened, "a small piece that the system wipes comes back as it was") {
  LiveDialog live(host, document);
  const Image before = live.Screenshot(kWholeDialog);
  // Inside a slider, the preview's margin, the zoom label and an info line.
  for (const Rect& piece :
       {RectAt(30, kContrast + 4, 90, 20), RectAt(240, 73, 30, 20), RectAt(445, 58, 40, 10), RectAt(40, 363, 60, 8)}) {
    CAPTURE(piece);
    const RECT update{piece.left, piece.top, piece.right, piece.bottom};
    InvalidateRect(live.dialog, &update, TRUE);
    CHECK(Difference(live.Screenshot(kWholeDialog), before) == "");
  }
  live.Click(kCancelButton);
  CHECK(live.Result() == kCancelled);
}

TEST_CASE_FIXTURE(Opened, "sliders and keys: Escape twice and Cancel change nothing, OK filters") {
  const auto edit = [](LiveDialog& live) {
    // The last stop decides: 37 * 200 / 185 = 40. Those before it lie past the track's end and
    // outside the window.
    live.Drag(TrackOf(kContrast, 92), {TrackOf(kContrast, 300), {-40, -40}, TrackOf(kContrast, 37)});
    // The digits go to the brightness. Shift adds nothing and Backspace takes the 9 away, which
    // leaves 135.
    live.Keys({VK_RETURN, VK_RETURN, '1', VK_SHIFT, VK_NUMPAD3, '9', VK_BACK, '5'});
  };
  {
    LiveDialog live(host, document);
    edit(live);
    CheckNothingLeftBehind(live);
    // The first Escape leaves the dialog open, the second closes it.
    live.Keys({VK_ESCAPE});
    CheckNothingLeftBehind(live);
    live.Keys({VK_ESCAPE});
    CHECK(live.Result() == kCancelled);
  }
  for (const Point button : {kCancelButton, kOkButton}) {
    // Reached once after the two Escapes and once after Cancel. OK comes last because it changes
    // the document.
    CHECK(document.image == Photograph());
    LiveDialog live(host, document);
    edit(live);
    live.Click(button);
    CHECK(live.Result() == (button == kOkButton ? kSuccess : kCancelled));
  }
  CheckFilteredWith({135, 40});
}

TEST_CASE_FIXTURE(Opened, "the preview shows the filter, zooms and is dragged") {
  const Image filtered = Filtered(name, Photograph(), {130, 70});
  const auto part = [&](Point corner) {
    return PaintImage(252, 218, [&](Point at) { return PixelOf(filtered, corner.x + at.x, corner.y + at.y); });
  };
  LiveDialog live(host, document, {130, 70});
  live.Click(kZoomMinus);
  // A pane of 252 by 218 in the middle of 600 by 400 pixels has its corner at (174, 91).
  CHECK(Difference(live.Screenshot(kPane), part({174, 91})) == "");
  live.Drag(kPaneMiddle, {{kPaneMiddle.x - 30, kPaneMiddle.y + 200}});
  // Pulling the picture 30 to the left moves the corner from 174 to 204. Pulling it 200 down would
  // give 91 - 200, which stops at 0.
  CHECK(Difference(live.Screenshot(kPane), part({204, 0})) == "");

  for (const Point button : {kZoomPlus, kZoomPlus, kAccelerationButton}) live.Click(button);
  CHECK(host.preview->image.width == 200);
  CheckNothingLeftBehind(live);
  live.Click(kCancelButton);
}

TEST_CASE_FIXTURE(Opened, "Save and Load go through the system's file dialogs") {
  const auto file = std::filesystem::temp_directory_path() / ("settings" + std::to_string(GetCurrentProcessId()));
  const std::filesystem::path saved = file.string() + ".qor";
  {
    LiveDialog live(host, document, {120, 60});
    const Image rows = live.Screenshot(kRows);
    CHECK(ChooseFile(live, kSaveButton, file) == "Pure Punch.qor");
    CHECK(std::filesystem::exists(saved));
    // Moves a slider away from the saved value, so that loading has something to restore.
    live.Click(TrackOf(kBrightness, 10));
    CHECK(ChooseFile(live, kLoadButton, saved) == "");
    CHECK(Difference(live.Screenshot(kRows), rows) == "");
    live.Click(kOkButton);
  }
  CheckFilteredWith({120, 60});

  Opened other("HazeguardFilter");
  {
    LiveDialog live(other.host, other.document, {33});
    ChooseFile(live, kLoadButton, saved);
    HWND box = live.WindowOver(live.dialog);
    char text[100] = {};
    // A message box keeps its text in the control with the id 0xFFFF.
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    CHECK(std::string(text) == "This file was created by the\n Pure Punch filter!");
    live.Confirm(box);
    live.Click(kOkButton);
  }
  // The refused file has left the 33 alone.
  other.CheckFilteredWith({33});
  std::filesystem::remove(saved);
}

TEST_CASE("help pages back and forth, closes, and goes with the dialog") {
  Opened opened("Quill");
  LiveDialog live(opened.host, opened.document);
  live.Click(kHelpButton);
  HWND help = live.WindowOver(live.dialog);
  CHECK(RectOf(help) == RectAt(362, 129, 460, 350));
  const auto pageAfter = [&](Point at) {
    live.Click(help, at);
    return live.Screenshot(help, RectAt(0, 0, 458, 348));
  };
  const Image first = pageAfter(kHelpPrevious);
  const Image second = pageAfter(kHelpNext);
  CHECK(second != first);
  // The second page is the last, so Next stays on it.
  CHECK(pageAfter(kHelpNext) == second);
  live.Click(help, kHelpClose);
  CHECK_FALSE(IsWindow(help));

  live.Click(kHelpButton);
  help = live.WindowOver(live.dialog);
  // Help opens at its first page again, and a press on a bare spot does not turn it.
  CHECK(pageAfter(kBareSpot) == first);
  live.Click(kCancelButton);
  live.Result();
  CHECK_FALSE(IsWindow(help));
}

TEST_CASE("a popup opens at its picture, holds the mouse and stores the chosen item") {
  Opened opened("Quill");
  {
    LiveDialog live(opened.host, opened.document);
    live.Mouse(live.dialog, WM_LBUTTONDOWN, FieldOf(245));
    HWND popup = live.WindowOver(live.dialog);
    // The dialog's corner, plus the picture's place in it, plus 5 each way.
    CHECK(RectOf(popup) == RectAt(262 + 123 + 5, 174 + 246 + 5, 81, 76));
    CHECK(live.Capture() == popup);
    // Items are 15 high, so the fourth begins at 3 * 15 + 1 = 46. This is its look before the
    // mouse reaches it.
    const Image fourth = live.Screenshot(popup, RectAt(0, 46, 81, 14));
    live.Mouse(popup, WM_MOUSEMOVE, Item(4));
    live.Post(popup, WM_KEYDOWN, VK_ESCAPE);
    // The item under the mouse looks different, and Escape has not closed the popup.
    CHECK(live.Screenshot(popup, RectAt(0, 46, 81, 14)) != fourth);
    live.Mouse(popup, WM_LBUTTONUP, Item(4));
    CHECK(Difference(live.Screenshot(RectAt(123, 247, 81, 14)), fourth) == "");
    CheckNothingLeftBehind(live);
    live.Click(kOkButton);
  }
  opened.CheckFilteredWith({50, 4});
}

TEST_CASE("a swatch shows and stores the picked colour") {
  Opened opened("PaletteShaper");
  opened.host.pickColor = [](auto) { return testhost::Channels{20, 140, 250}; };
  {
    LiveDialog live(opened.host, opened.document, {1, 2, 3, 4, 5});
    live.Click(FieldOf(215));
    CHECK(live.Screenshot(RectAt(143, 220, 59, 10)) == FlatImage(59, 10, {20, 140, 250}));
    live.Click(kOkButton);
  }
  // The colour is stored blue first, in the last three parameters; the first two stay as they
  // were.
  opened.CheckFilteredWith({1, 2, 250, 140, 20});
}

TEST_CASE("a sharpener links the print's sides, widens them for a poster, and is deaf to the right button") {
  Opened opened("EdgewardOffset");
  LiveDialog live(opened.host, opened.document);
  const auto thumbAt = [&](int32_t row) {
    const std::string line = Sketch(live.Screenshot(RectAt(17, row + 20, 186, 1)));
    // This line crosses the thumb where its yellow is one pixel wide, right below the tip. The
    // sketch starts with a line break, hence the - 1.
    return static_cast<int>(line.find('o')) - 1;
  };
  live.Click(TrackOf(93, 185));
  CHECK(thumbAt(93) == 185);
  // The first side is now 400 and the linked one two thirds of that, 266, which puts its thumb at
  // 123.
  CHECK(thumbAt(119) == 266 * 185 / 400);
  live.Mouse(live.dialog, WM_RBUTTONDOWN, TrackOf(93, 185));
  live.Mouse(live.dialog, WM_MOUSEMOVE, TrackOf(93, 50));
  live.Mouse(live.dialog, WM_RBUTTONUP, TrackOf(93, 50));

  ChooseItem(live, 249, 5);
  // Still 400, but on a scale up to 4000, so the thumb is at 18. Had the right button dragged it
  // to 50 before, it would stand lower.
  CHECK(thumbAt(93) == 400 * 185 / 4000);
  live.Click(FieldOf(119));
  live.Keys({'2', '0', '0', '0'});
  // The link works backwards too: 2000 on the second side makes 3000 on the first.
  CHECK(thumbAt(93) == 3000 * 185 / 4000);
  ChooseItem(live, 249, 1);
  // On the short scale the second side stands at the end again.
  CHECK(thumbAt(119) == 185);
  CheckNothingLeftBehind(live);
  live.Click(kCancelButton);
}

TEST_CASE("every module opens its dialog and help, filters on OK, and unloads with its drawing objects deleted") {
  const auto run = [](const Module& module) {
    Document document{NoiseImage(24, 16)};
    Host host(LoadModule(module.name));
    LiveDialog live(host, document);
    // The small picture sits in the middle of the pane: 232 + (252 - 24) / 2 = 346 and 71 + (218 -
    // 16) / 2 = 172.
    CHECK(live.Screenshot(RectAt(346, 172, 24, 16)) == host.preview.value().image);
    live.Click(kHelpButton);
    live.WindowOver(live.dialog);
    const int whileOpen = CountDrawingObjects();
    live.Click(kOkButton);
    CHECK(live.Result() == kSuccess);
    CHECK(IsTidy(host));
    return whileOpen;
  };
  const int whileOpen = run(kModules[0]);
  // Counted after one complete run, so that objects which the system creates once and keeps are
  // part of the baseline.
  const int before = CountDrawingObjects();
  // Proves that the count notices a dialog's objects; otherwise the equal counts below would mean
  // nothing.
  REQUIRE(whileOpen > before);
  for (const Module& module : kModules) {
    INFO(module.name);
    run(module);
    CHECK(CountDrawingObjects() == before);
  }
}

}  // namespace
}  // namespace qor
