#include <windows.h>

#include <filesystem>

#include "dialog/control.h"
#include "module_table.h"
#include "tests/win32/session.h"

namespace qor {
namespace {

using testhost::NumberedParameters;

constexpr Rect kWholeDialog = RectAt(0, 0, 500, 420);
constexpr Rect kRows = RectAt(0, 90, 225, 220);
constexpr Rect kPane = RectAt(232, 71, 252, 218);
constexpr int32_t kContrast = 245;
constexpr int32_t kBrightness = 275;

struct Opened {
  explicit Opened(std::string_view module = "PurePunch") : name(module), host(LoadModule(module)) {}

  void CheckFilteredWith(const Values& values) {
    CHECK(host.recorded == NumberedParameters(values));
    CHECK(IsTidy(host));
    CHECK(Difference(document.image, Filtered(name, Photograph(), values)) == "");
  }

  std::string_view name;
  Host host;
  Document document{Photograph()};
};

// Whatever the controls have drawn bit by bit must be what they draw on a fresh background.
void CheckNothingLeftBehind(Session& session) {
  const Image drawn = session.Screenshot(kWholeDialog);
  InvalidateRect(session.dialog, nullptr, TRUE);
  CHECK(Difference(drawn, session.Screenshot(kWholeDialog)) == "");
}

// '#' for black, 'o' for the thumb's yellow, '.' for white.
std::string Sketch(const Image& image) {
  std::string sketch;
  for (int y = 0; y < image.height; ++y) {
    sketch += '\n';
    for (int x = 0; x < image.width; ++x) {
      const Rgb pixel = PixelOf(image, x, y);
      sketch += pixel == Rgb{0, 0, 0} ? '#' : pixel == Rgb{230, 230, 0} ? 'o' : pixel == Rgb{255, 255, 255} ? '.' : '?';
    }
  }
  return sketch;
}

// Answers the name that the file dialog proposed.
std::string ChooseFile(Session& session, Point button, const std::filesystem::path& path) {
  session.Click(button);
  HWND chooser = session.WindowOver(session.dialog);
  const int nameBox = GetDlgItem(chooser, cmb13) ? cmb13 : edt1;
  char proposed[MAX_PATH] = {};
  GetDlgItemTextA(chooser, nameBox, proposed, sizeof proposed);
  SetDlgItemTextA(chooser, nameBox, path.string().c_str());
  session.Confirm(chooser);
  return proposed;
}

void ChooseItem(Session& session, int32_t row, int32_t id) {
  session.Mouse(session.dialog, WM_LBUTTONDOWN, FieldOf(row));
  HWND popup = session.WindowOver(session.dialog);
  session.Mouse(popup, WM_MOUSEMOVE, Item(id));
  session.Mouse(popup, WM_LBUTTONUP, Item(id));
}

// Wine keeps no count, but answers for a handle's bare index.
int CountDrawingObjects() {
  int count = 0;
  for (uintptr_t index = 0; index <= 0xFFFF; ++index) {
    const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(index));
    count += type != 0 && type != OBJ_DC && type != OBJ_REGION;  // The system caches these two for its windows.
  }
  return count;
}

TEST_CASE_FIXTURE(Opened, "the dialog is a bare centred window run by the exported procedure") {
  Session session(host, document, {100, 8});
  CHECK(RectOf(session.dialog) == RectAt(262, 174, 500, 420));
  CHECK(Sketch(session.Screenshot(RectAt(16, kContrast + 12, 18, 13))) == R"(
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
  CHECK(GetWindowLongPtrA(session.dialog, DWLP_DLGPROC) == reinterpret_cast<LONG_PTR>(procedure));

  session.Mouse(session.dialog, WM_LBUTTONDBLCLK, kOkButton);
  session.Mouse(session.dialog, WM_LBUTTONUP, kOkButton);
  session.Drag(kBareSpot, {{330, -10}});
  CHECK(RectOf(session.dialog) == RectAt(292, 144, 500, 420));
  session.Click(kCancelButton);
  CHECK(session.Result() == kCancelled);
}

TEST_CASE_FIXTURE(Opened, "sliders and keys: Escape twice and Cancel change nothing, OK filters") {
  const auto edit = [](Session& session) {
    session.Drag(TrackOf(kContrast, 92), {TrackOf(kContrast, 300), {-40, -40}, TrackOf(kContrast, 37)});
    session.Keys({VK_RETURN, VK_RETURN, '1', VK_SHIFT, VK_NUMPAD3, '9', VK_BACK, '5'});
  };
  {
    Session session(host, document);
    edit(session);
    CheckNothingLeftBehind(session);
    session.Keys({VK_ESCAPE});
    CheckNothingLeftBehind(session);
    session.Keys({VK_ESCAPE});
    CHECK(session.Result() == kCancelled);
  }
  for (const Point button : {kCancelButton, kOkButton}) {
    CHECK(document.image == Photograph());
    Session session(host, document);
    edit(session);
    session.Click(button);
    CHECK(session.Result() == (button == kOkButton ? kSuccess : kCancelled));
  }
  CheckFilteredWith({135, 40});
}

TEST_CASE_FIXTURE(Opened, "the preview shows the filter, zooms and is dragged") {
  const Image filtered = Filtered(name, Photograph(), {130, 70});
  const auto part = [&](Point corner) {
    return PaintImage(252, 218, [&](Point at) { return PixelOf(filtered, corner.x + at.x, corner.y + at.y); });
  };
  Session session(host, document, {130, 70});
  session.Click(kZoomMinus);
  CHECK(Difference(session.Screenshot(kPane), part({174, 91})) == "");
  session.Drag(kPaneMiddle, {{kPaneMiddle.x - 30, kPaneMiddle.y + 200}});
  CHECK(Difference(session.Screenshot(kPane), part({204, 0})) == "");

  for (const Point button : {kZoomPlus, kZoomPlus, kAccelerationButton}) session.Click(button);
  CHECK(host.preview->image.width == 200);
  CheckNothingLeftBehind(session);
  session.Click(kCancelButton);
}

TEST_CASE_FIXTURE(Opened, "Save and Load go through the system's file dialogs") {
  const auto file = std::filesystem::temp_directory_path() / ("settings" + std::to_string(GetCurrentProcessId()));
  const std::filesystem::path saved = file.string() + ".qor";
  {
    Session session(host, document, {120, 60});
    const Image rows = session.Screenshot(kRows);
    CHECK(ChooseFile(session, kSaveButton, file) == "Pure Punch.qor");
    CHECK(std::filesystem::exists(saved));
    session.Click(TrackOf(kBrightness, 10));
    CHECK(ChooseFile(session, kLoadButton, saved) == "");
    CHECK(Difference(session.Screenshot(kRows), rows) == "");
    session.Click(kOkButton);
  }
  CheckFilteredWith({120, 60});

  Opened other("HazeguardFilter");
  {
    Session session(other.host, other.document, {33});
    ChooseFile(session, kLoadButton, saved);
    HWND box = session.WindowOver(session.dialog);
    char text[100] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    CHECK(std::string(text) == "This file was created by the\n Pure Punch filter!");
    session.Confirm(box);
    session.Click(kOkButton);
  }
  other.CheckFilteredWith({33});
  std::filesystem::remove(saved);
}

TEST_CASE("help pages back and forth, closes, and goes with the dialog") {
  Opened opened("Quill");
  Session session(opened.host, opened.document);
  session.Click(kHelpButton);
  HWND help = session.WindowOver(session.dialog);
  CHECK(RectOf(help) == RectAt(362, 129, 460, 350));
  const auto pageAfter = [&](Point at) {
    session.Click(help, at);
    return session.Screenshot(help, RectAt(0, 0, 458, 348));
  };
  const Image first = pageAfter(kHelpPrevious);
  const Image second = pageAfter(kHelpNext);
  CHECK(second != first);
  CHECK(pageAfter(kHelpNext) == second);
  session.Click(help, kHelpClose);
  CHECK_FALSE(IsWindow(help));

  session.Click(kHelpButton);
  help = session.WindowOver(session.dialog);
  CHECK(pageAfter(kBareSpot) == first);
  session.Click(kCancelButton);
  session.Result();
  CHECK_FALSE(IsWindow(help));
}

TEST_CASE("a popup opens at its picture, holds the mouse and stores the chosen item") {
  Opened opened("Quill");
  {
    Session session(opened.host, opened.document);
    session.Mouse(session.dialog, WM_LBUTTONDOWN, FieldOf(245));
    HWND popup = session.WindowOver(session.dialog);
    CHECK(RectOf(popup) == RectAt(262 + 123 + 5, 174 + 246 + 5, 81, 76));
    CHECK(session.Capture() == popup);
    const Image fourth = session.Screenshot(popup, RectAt(0, 46, 81, 14));
    session.Mouse(popup, WM_MOUSEMOVE, Item(4));
    session.Post(popup, WM_KEYDOWN, VK_ESCAPE);
    CHECK(session.Screenshot(popup, RectAt(0, 46, 81, 14)) != fourth);
    session.Mouse(popup, WM_LBUTTONUP, Item(4));
    CHECK(Difference(session.Screenshot(RectAt(123, 247, 81, 14)), fourth) == "");
    CheckNothingLeftBehind(session);
    session.Click(kOkButton);
  }
  opened.CheckFilteredWith({50, 4});
}

TEST_CASE("a swatch shows and stores the picked colour") {
  Opened opened("PaletteShaper");
  opened.host.pickColor = [](auto) { return testhost::Channels{20, 140, 250}; };
  {
    Session session(opened.host, opened.document, {1, 2, 3, 4, 5});
    session.Click(FieldOf(215));
    CHECK(session.Screenshot(RectAt(143, 220, 59, 10)) == FlatImage(59, 10, {20, 140, 250}));
    session.Click(kOkButton);
  }
  opened.CheckFilteredWith({1, 2, 250, 140, 20});
}

TEST_CASE("a sharpener links the print's sides, widens them for a poster, and is deaf to the right button") {
  Opened opened("EdgewardOffset");
  Session session(opened.host, opened.document);
  const auto thumbAt = [&](int32_t row) {
    const std::string line = Sketch(session.Screenshot(RectAt(17, row + 20, 186, 1)));
    return static_cast<int>(line.find('o')) - 1;
  };
  session.Click(TrackOf(93, 185));
  CHECK(thumbAt(93) == 185);
  CHECK(thumbAt(119) == 266 * 185 / 400);
  session.Mouse(session.dialog, WM_RBUTTONDOWN, TrackOf(93, 185));
  session.Mouse(session.dialog, WM_MOUSEMOVE, TrackOf(93, 50));
  session.Mouse(session.dialog, WM_RBUTTONUP, TrackOf(93, 50));

  ChooseItem(session, 249, 5);
  CHECK(thumbAt(93) == 400 * 185 / 4000);
  session.Click(FieldOf(119));
  session.Keys({'2', '0', '0', '0'});
  CHECK(thumbAt(93) == 3000 * 185 / 4000);
  ChooseItem(session, 249, 1);
  CHECK(thumbAt(119) == 185);
  CheckNothingLeftBehind(session);
  session.Click(kCancelButton);
}

TEST_CASE("every module opens its dialog and help, filters on OK, and unloads with its drawing objects deleted") {
  const auto run = [](const Module& module) {
    Document document{NoiseImage(24, 16)};
    Host host(LoadModule(module.name));
    Session session(host, document);
    CHECK(session.Screenshot(RectAt(346, 172, 24, 16)) == host.preview.value().image);
    session.Click(kHelpButton);
    session.WindowOver(session.dialog);
    const int whileOpen = CountDrawingObjects();
    session.Click(kOkButton);
    CHECK(session.Result() == kSuccess);
    CHECK(IsTidy(host));
    return whileOpen;
  };
  const int whileOpen = run(kModules[0]);
  const int before = CountDrawingObjects();
  REQUIRE(whileOpen > before);
  for (const Module& module : kModules) {
    INFO(module.name);
    run(module);
    CHECK(CountDrawingObjects() == before);
  }
}

}  // namespace
}  // namespace qor
