/*
 * Works the dialogs of several filter modules on the headless desktop and compares their marks,
 * messages and resulting images with fixed expectations. A test gives RunDialog a callback, which
 * gets a freshly painted window and sends it input through User. After the run, RunDialog checks
 * that no window or drawing object is left and clears the desktop's callbacks. The desktop is
 * shared by all tests, so chooseFile has to be installed again before each run that needs it.
 */
#include <filesystem>

#include "shell/records.h"
#include "tests/dialog/user.h"

namespace qor {
namespace {

using headless::TheDesktop;
using Messages = std::vector<headless::Message>;

constexpr int32_t kContrast = 245;

struct Opened {
  explicit Opened(std::string_view name = "PurePunch") : host(InProcess(FindModule(name))) {}

  HostResult Run(const std::function<void(User)>& work, const Values& values = {}) {
    return RunDialog(host, document, values, work);
  }

  Host host;
  // Must stay above `document`: members are initialised in declaration order, and the document is
  // built from this image.
  const Image original = NoiseImage(40, 30);
  Document document{original};
};

TEST_CASE_FIXTURE(Opened, "only a left click that ends on OK filters the image") {
  const auto change = [](User user) { user.Click(TrackOf(kContrast, 37)); };
  CHECK(Run([&](User user) {
          change(user);
          user.Press(kOkButton);
          CHECK(user.Sees(kOkButton) == "PRESSED_OK_BUTTON");
          // Column 486 already misses the button, while the second run's release at {485, 346}
          // still counts as a hit.
          user.Release({486, 330});
          CHECK(user.Sees(kOkButton) == "OK_BUTTON");
          user.Press(kOkButton, MouseButton::Right);
          user.Release(kOkButton, MouseButton::Right);
          // A left release after a right press must not finish the dialog, because no left press
          // came before it.
          user.Release(kOkButton);
          CHECK_FALSE(user.window->result);
          user.Click(kCancelButton);
          CHECK(user.window->result == 1);
        }) == kCancelled);
  CHECK(document.image == original);

  CHECK(Run([&](User user) {
          change(user);
          user.Drag(kOkButton, {485, 346});
        }) == kSuccess);
  CHECK(Difference(document.image, Filtered("PurePunch", original, {100, 40})) == "");
}

TEST_CASE("a dialog that cannot be made is reported and counts as cancelled") {
  for (const int result : {0, -1}) {
    Opened opened;
    TheDesktop().resultWithoutUser = result;
    // Runs the host directly, since RunDialog would install a user, and this dialog never gets
    // one.
    CHECK(opened.host.Run(opened.document, {}, true) == kCancelled);
    CHECK(headless::TakeMessages() == Messages{{"dialog failure", "qor Edgeward 1.0"}});
  }
}

TEST_CASE("an exception ends the dialog and the invocation, with everything released") {
  // Static, so that the lambda below can read it without a capture.
  static bool failing;
  Filter filter = FindModule("PurePunch").filter;
  filter.infoLines = [](PluginGlobals&, ParameterBlock&) { return failing ? throw std::bad_alloc() : InfoLines{}; };
  Host host(InProcess({"Failing", "Failing", 2, 2, kEffectLines, filter}));
  Document document{Image(8, 8)};
  // The first round throws as soon as the info lines are asked for. The second lets the dialog
  // open and throws while the help window is open too, so both windows have to go.
  for (const bool atOnce : {true, false}) {
    failing = atOnce;
    CHECK(RunDialog(host, document, {}, [](User user) {
            user.Click(kHelpButton);
            failing = true;
            user.Click(kZoomPlus);
          }) == kOutOfMemory);
    CHECK_FALSE(HandleLock(host.record.handleProcs, host.record.parameters).As<ParameterBlock>()->dialogOpen);
  }
}

TEST_CASE_FIXTURE(Opened, "the dialog is centred, and dragged by its bare background only") {
  Run([](User user) {
    user.Drag(InfoLine(0), kBareSpot);
    user.Drag(kPaneMiddle, kBareSpot);
    CHECK(user.window->onScreen == RectAt(262, 174, 500, 420));
    // The press and the two moves shift the window by 11 to the right and 25 up, from (262, 174)
    // to (273, 149). The first move lies above the window, and the one after the release must
    // change nothing.
    user.Press(kBareSpot);
    user.Move({310, -5});
    user.Move({301, 20});
    user.Release(kBareSpot);
    user.Move({0, 0});
    CHECK(user.window->onScreen == RectAt(273, 149, 500, 420));
  });
}

TEST_CASE_FIXTURE(Opened, "an update repaints by the corner rule") {
  Run([&](User user) {
    const int previews = host.previewsShown;
    user.Repaint(RectAt(450, 330, 35, 16));
    CHECK(user.window->marks.size() == 2);
    CHECK(user.Sees({450, 330}) == "FILTER_MAIN_BITMAP");
    CHECK(user.Sees(kOkButton) == "OK_BUTTON");

    // This small update away from the corner brings back the label, but leaves the preview alone.
    user.Repaint(RectAt(60, kContrast + 14, 20, 10));  // The system has wiped a piece of the track.
    CHECK(user.Sees({17, kContrast}) == "Kontrast");
    CHECK(host.previewsShown == previews);

    // One column wider than the first update, 36 instead of 35, and the whole window is painted,
    // preview included.
    user.Repaint(RectAt(450, 330, 36, 16));
    CHECK(user.Sees({0, 0}) == "FILTER_MAIN_BITMAP");
    CHECK(user.Sees({17, kContrast}) == "Kontrast");
    CHECK(host.previewsShown == previews + 1);
  });
}

TEST_CASE("every dialog opens with its line's acceleration, and the toggle shows in the info lines") {
  for (const bool sharpens : {false, true}) {
    Opened opened(sharpens ? "EdgewardOffset" : "PurePunch");
    const auto shows = [](User user, bool on) {
      return user.Sees(kAccelerationButton) == (on ? "FAST_ENTE_BUTTON" : "ENTE_BUTTON") &&
             user.Sees(InfoLine(2)).find(on ? "Beschleunigung: An" : "Beschleunigung: Aus") != std::string::npos;
    };
    // The second opening must start from the line's own setting again, although the first one
    // ended with it toggled.
    for (int opening = 0; opening < 2; ++opening) {
      opened.Run([&](User user) {
        CHECK(user.window->handler.HearsRightButton() == !sharpens);
        CHECK(shows(user, sharpens));
        user.Click(kAccelerationButton);
        CHECK(shows(user, !sharpens));
      });
    }
  }
}

TEST_CASE("the info lines give the image's size, print size, blocks and mode") {
  const struct {
    ImageMode mode;
    double dpi;
    std::string size;
    std::string modeName;
  } cases[] = {
      {ImageMode::Rgb, 300, "Bild hat 3000 x 2000 Pixel bei 300 dpi. Druckgröße = 254.0 x 169.3mm.", "RGB"},
      {ImageMode::Grayscale, 299.9, "Bild hat 3000 x 2000 Pixel bei 299 dpi. Druckgröße = 254.1 x 169.4mm.",
       "Monochrome"},
      {ImageMode::Cmyk, 72, "Bild hat 3000 x 2000 Pixel bei 72 dpi. Druckgröße = 1058.3 x 705.6mm.", "CMYK"},
      {ImageMode::Lab, 150, "Bild hat 3000 x 2000 Pixel bei 150 dpi. Druckgröße = 508.0 x 338.7mm.", "External"},
  };
  for (const auto& c : cases) {
    Document document{.image = Image(3000, 2000, c.mode), .dpi = c.dpi};
    Host host(InProcess(FindModule("DimCore")));
    RunDialog(host, document, {}, [&](User user) {
      CHECK(user.Sees(InfoLine(0)) == c.size);
      CHECK(user.Sees(InfoLine(1)) == "Virtueller Speicher: Bild wird in 176 Blöcke segmentiert.");
      CHECK(user.Sees(InfoLine(3)) == "Bildmodus = " + c.modeName + ".");
    });
  }
}

TEST_CASE("Save proposes the filter's title, except in the sharpeners") {
  for (const auto& [name, expected] : std::map<std::string, std::string>{
           {"TwintoneFilterGreenBrown", "Twintone Filter_ Green_Brown.qor"}, {"EdgewardOffset", ""}}) {
    // A start value other than "" proves that the sharpener really asked for a file and proposed
    // an empty name.
    std::string proposed = "nothing";
    TheDesktop().chooseFile = [&](const std::string& proposal) {
      proposed = proposal;
      return std::nullopt;
    };
    Opened(name).Run([](User user) { user.Click(kSaveButton); });
    CHECK(proposed == expected);
  }
}

TEST_CASE_FIXTURE(Opened, "Load shows the saved values and the file's name, cut to the label's limit") {
  std::string folder = std::filesystem::temp_directory_path() / "qor-XXXXXX";
  REQUIRE(mkdtemp(folder.data()));
  // On POSIX a backslash is an ordinary character, so "folder\mine.qor" is one file name. The
  // label still shows just the part after the backslash.
  std::string path = folder + "/folder\\mine.qor";
  // Captures `path` by reference, so changing it later redirects the next Load.
  const auto chooseFile = [&](const std::string&) { return path; };

  TheDesktop().chooseFile = chooseFile;
  Run(
      [&](User user) {
        const Image saved = host.preview->image;
        user.Click(kSaveButton);
        user.Click(TrackOf(kContrast, 185));
        // Cleared so that the check below sees the invalidation made by Load, not one left by the
        // click on the track.
        user.window->invalid = false;
        user.Click(kLoadButton);
        CHECK(user.Sees(ValueOf(kContrast)) == "60 %");
        CHECK(user.Sees(kFileLabel) == "File: mine.qor");
        CHECK(host.preview->image == saved);
        CHECK(user.window->invalid);

        // 250 characters fit the usual limit of 255 for a file name. Of the 249 after the
        // backslash, the label keeps 248.
        path = folder + "/\\" + std::string(249, 'x');
        std::filesystem::rename(folder + "/folder\\mine.qor", path);
        user.Click(kLoadButton);
        CHECK(user.Sees(kFileLabel) == "File: " + std::string(248, 'x'));
      },
      {100, 60});

  // The run above has cleared the callback. The file was saved by another filter, so this one
  // reports an error and its label stays empty.
  TheDesktop().chooseFile = chooseFile;
  Opened("HazeguardFilter").Run([](User user) {
    user.Click(kLoadButton);
    CHECK(user.Sees(kFileLabel) == "");
  });
  CHECK(headless::TakeMessages() == Messages{{"This file was created by the\n Pure Punch filter!", "Error"}});
  std::filesystem::remove_all(folder);
}

TEST_CASE_FIXTURE(Opened, "the help window pages, moves, closes itself and opens again at its first page") {
  Run([](User user) {
    const auto& windows = TheDesktop().windows;
    const int withoutHelp = TheDesktop().drawingObjects;
    const auto open = [&] {
      user.Click(kHelpButton);
      REQUIRE(windows.size() == 2);
      return User{&TheDesktop().windows.back()};
    };
    // Paints only if the window was invalidated, so a click that forgets to do so would show the
    // old page. The page number is the last character of the bitmap's name, which must already
    // have been drawn at {0, 0}.
    const auto page = [](User help) {
      if (std::exchange(help.window->invalid, false)) help.Repaint();
      return help.Sees({0, 0}).back();
    };

    User help = open();
    std::string pages{page(help)};
    // From page 1, back stays at 1, three steps forward give 2, 3 and 3, and back gives 2.
    for (const Point arrow : {kHelpPrevious, kHelpNext, kHelpNext, kHelpNext, kHelpPrevious}) {
      help.Click(arrow);
      pages += page(help);
    }
    CHECK(pages == "112332");
    // Help is still open here: a second click on the button must neither add a window nor turn
    // back the page.
    CHECK(page(open()) == '2');
    help.Drag({100, 100}, {90, 120});
    CHECK(help.window->onScreen == RectAt(352, 149, 460, 350));

    help.Click(kHelpClose);
    CHECK(windows.size() == 1);
    CHECK(TheDesktop().drawingObjects == withoutHelp);
    // The old User points at a window that no longer exists, so it has to be replaced.
    help = open();
    CHECK(page(help) == '1');
    CHECK(help.window->onScreen == RectAt(362, 129, 460, 350));
  });
}

}  // namespace
}  // namespace qor
