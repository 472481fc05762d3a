// Sample pages as the player sees them, compared with committed pictures: the
// built module in the stand-in engine, driven like `lattix-host` drives it.
// Set UPDATE_REFERENCE_PICTURES=1 to write the pictures again after a
// deliberate change, then look at them. A failing case leaves its frame and a
// difference picture in FAILURE_DIR.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/host_run.h"
#include "host/module_library.h"
#include "host/raster/png_file.h"
#include "host/raster/rasteriser.h"

namespace host {
namespace {

HostStep Exec(const char* line) {
  return {HostStep::Kind::kExec, line};
}
HostStep Keys(const char* keys) {
  return {HostStep::Kind::kKeys, keys};
}
HostStep Mouse(const char* move) {
  return {HostStep::Kind::kMouse, move};
}
HostStep Frames(const char* count) {
  return {HostStep::Kind::kFrames, count};
}

struct PageCase {
  const char* name;  // the test's name and the picture's file stem
  // After the player's config. The mouse starts in the middle of the screen
  // and the clock at 0; each frame moves it on by the same step.
  std::vector<HostStep> steps;
  // A line of text the last frame must draw, so a case that lands on another page
  // fails instead of being written as a reference.
  const char* shows;
  // A picture drawn under the frame, standing in for the game's world.
  const char* world = nullptr;
  FontMode mode = FontMode::kFixed;
  int tolerance = 0;  // per channel
  int allowed = 0;    // pixels beyond it
  int width = 640;    // the engine's screen
  int height = 480;
};

void PrintTo(const PageCase& page, std::ostream* out) {
  *out << page.name;
}

std::vector<PageCase> Pages() {
  return {
      {"main", {Exec("menu main"), Mouse("0,-40"), Frames("4")}, "Start a new game (N)"},
      // The tip beside its button, over none of the others.
      {"options",
       {Exec("menu main"), Exec("menu options"), Mouse("0,-140"), Frames("4")},
       "Keys, the mouse and"},
      // The dialog is filled: the main menu does not show through it.
      {"confirm",
       {Exec("menu main"), Exec("menu confirm"), Mouse("200,200"), Frames("4")},
       "(Y) / (N)"},
      // Long enough over a control for its tip to show, and for the ticker to
      // have run in.
      {"video",
       {Exec("menu main"), Exec("menu video"), Mouse("-100,-148"), Frames("80")},
       "Changes to the resolution and the display take effect after a restart."},
      // A click on "Fire" leaves its binder waiting for a key.
      {"controls_waiting",
       {Exec("menu main"), Exec("menu controls"), Mouse("0,-84"), Frames("1"), Keys("mouse1"),
        Frames("4")},
       "..."},
      // A click on the second saved game selects it.
      {"load",
       {Exec("menu main"), Exec("menu load"), Mouse("40,-47"), Frames("1"), Keys("mouse1"),
        Frames("4")},
       "The Docks"},
      // A folder opened in the right box, the credits scrolled down with the
      // wheel over them.
      {"demos",
       {Exec("menu main"), Exec("menu demos"), Mouse("30,-125"), Frames("1"), Keys("mouse1"),
        Frames("1"), Mouse("0,200"), Frames("1"), Keys("mwheeldown mwheeldown"), Frames("4")},
       "first_try"},
      {"hud", {Exec("hud main"), Frames("4")}, "Health", "gfx/world/harbour"},
      // The background model behind the panel; N selects the name field from
      // the console, which takes the focus and the cursor.
      {"player_selected",
       {Exec("menu main"), Exec("menu player"), Frames("1"), Keys("n"), Frames("4")},
       "PLAYER"},
      {"player_selected_1920x1080",
       {Exec("menu main"), Exec("menu player"), Frames("1"), Keys("n"), Frames("4")},
       "PLAYER",
       nullptr,
       FontMode::kFixed,
       0,
       0,
       1920,
       1080},
      // Proportional text: glyph edges may vary a little with the compiler.
      {"main_truetype",
       {Exec("menu main"), Mouse("0,-40"), Frames("4")},
       "Start a new game (N)",
       nullptr,
       FontMode::kTrueType,
       8,
       40},
      // Other screens: the same pages, every part scaled with the screen; the
      // mouse moves are the ones above in these screens' pixels.
      {"main_1024x768",
       {Exec("menu main"), Mouse("0,-64"), Frames("4")},
       "Start a new game (N)",
       nullptr,
       FontMode::kFixed,
       0,
       0,
       1024,
       768},
      {"video_1024x768",
       {Exec("menu main"), Exec("menu video"), Mouse("-160,-237"), Frames("80")},
       "Changes to the resolution and the display take effect after a restart.",
       nullptr,
       FontMode::kFixed,
       0,
       0,
       1024,
       768},
      {"hud_1024x768",
       {Exec("hud main"), Frames("4")},
       "Health",
       "gfx/world/harbour",
       FontMode::kFixed,
       0,
       0,
       1024,
       768},
      {"main_1920x1080",
       {Exec("menu main"), Mouse("0,-90"), Frames("4")},
       "Start a new game (N)",
       nullptr,
       FontMode::kFixed,
       0,
       0,
       1920,
       1080},
      {"video_1920x1080",
       {Exec("menu main"), Exec("menu video"), Mouse("-300,-333"), Frames("80")},
       "Changes to the resolution and the display take effect after a restart.",
       nullptr,
       FontMode::kFixed,
       0,
       0,
       1920,
       1080},
      {"hud_1920x1080",
       {Exec("hud main"), Frames("4")},
       "Health",
       "gfx/world/harbour",
       FontMode::kFixed,
       0,
       0,
       1920,
       1080},
      // The wide screen with the menus kept 4:3 and the HUD at the edges.
      {"main_1920x1080_keepaspect",
       {Exec("set ui_keepaspect 1"), Exec("menu main"), Mouse("0,-90"), Frames("4")},
       "Start a new game (N)",
       "gfx/world/harbour",
       FontMode::kFixed,
       0,
       0,
       1920,
       1080},
      {"hud_1920x1080_keepaspect",
       {Exec("set ui_keepaspect 1"), Exec("hud main"), Frames("4")},
       "Health",
       "gfx/world/harbour",
       FontMode::kFixed,
       0,
       0,
       1920,
       1080},
  };
}

struct Difference {
  int pixels = 0;   // pixels differing by more than the tolerance
  int largest = 0;  // largest channel difference
  Image picture;    // the reference dimmed, differing pixels in red
};

Difference Compare(const Image& frame, const Image& expected, int tolerance) {
  Difference d;
  d.picture = Image(frame.width, frame.height);
  for (std::size_t i = 0; i < frame.rgba.size(); i += 4) {
    int worst = 0;
    int sum = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      worst = std::max(worst, std::abs(int{frame.rgba[i + k]} - int{expected.rgba[i + k]}));
      sum += k < 3 ? expected.rgba[i + k] : 0;
    }
    d.largest = std::max(d.largest, worst);
    const auto grey = static_cast<std::uint8_t>(sum / 12);
    std::uint8_t* out = &d.picture.rgba[i];
    if (worst > tolerance) {
      ++d.pixels;
      out[0] = 255;
      out[1] = out[2] = 0;
    } else if (worst > 0) {
      out[0] = out[1] = 255;  // within the tolerance: yellow
      out[2] = 0;
    } else {
      out[0] = out[1] = out[2] = grey;
    }
    out[3] = 255;
  }
  return d;
}

// The last frame of the steps, rendered; the engine and module live only as
// long as the run, so each case starts from nothing.
struct PageRun {
  Image frame;
  std::vector<std::string> texts;
  std::vector<std::string> missingPictures;
};

void RunPage(const PageCase& page, PageRun& run) {
  Engine engine(SAMPLE_DIR);
  engine.screenWidth = page.width;
  engine.screenHeight = page.height;
  engine.fontStore = FontStore(page.mode);
  ASSERT_TRUE(engine.fontStore.LoadFaces(
      [&engine](std::string_view path) { return engine.files.Read(path); }));
  ModuleLibrary library(MODULE_PATH);
  ASSERT_TRUE(library.Loaded()) << library.Error();
  engine::ModuleExports* exports = library.GetUIAPI()(engine::kMenuApiVersion, &engine.Imports());
  ASSERT_NE(exports, nullptr);
  exports->Init();
  std::vector<HostStep> steps{Exec("exec autoexec.cfg")};
  steps.insert(steps.end(), page.steps.begin(), page.steps.end());
  for (const HostStep& step : steps) {
    std::string error;
    ASSERT_TRUE(RunStep(engine, *exports, step, error)) << error;
  }
  exports->Shutdown();
  const DisplayList& last = engine.frames.Last();
  run.texts = last.Texts();
  const DisplayList picture = LastFrameOver(engine, page.world != nullptr ? page.world : "");
  for (int shader = 1; !engine.pictures.Name(shader).empty(); ++shader) {
    if (engine.pictures.Find(shader) == nullptr) {
      run.missingPictures.push_back(engine.pictures.Name(shader));
    }
  }
  run.frame =
      Render(picture, engine.pictures, engine.fontStore, engine.screenWidth, engine.screenHeight);
}

std::string FailurePath(const PageCase& page, const char* suffix) {
  std::filesystem::create_directories(FAILURE_DIR);
  return std::string(FAILURE_DIR) + "/" + page.name + suffix + ".png";
}

// Pictures an earlier failure left would pass for this run's.
void RemoveFailurePictures(const PageCase& page) {
  for (const char* suffix : {"", "_difference"}) {
    std::error_code ignored;
    std::filesystem::remove(std::string(FAILURE_DIR) + "/" + page.name + suffix + ".png", ignored);
  }
}

class SamplePageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(SamplePageTest, LooksAsCommitted) {
  const PageCase& page = GetParam();
  RemoveFailurePictures(page);
  PageRun run;
  ASSERT_NO_FATAL_FAILURE(RunPage(page, run));
  ASSERT_FALSE(run.frame.Empty());
  EXPECT_EQ(run.missingPictures, std::vector<std::string>{}) << "art the page asks for is missing";
  ASSERT_NE(std::ranges::find(run.texts, page.shows), run.texts.end())
      << "the last frame does not show \"" << page.shows << "\"";

  const std::string reference = std::string(REFERENCE_DIR) + "/" + page.name + ".png";
  if (std::getenv("UPDATE_REFERENCE_PICTURES") != nullptr) {
    ASSERT_TRUE(SavePng(run.frame, reference));
    GTEST_SKIP() << "wrote " << reference;
  }
  const std::optional<Image> expected = LoadImageFile(reference);
  if (!expected || expected->width != run.frame.width || expected->height != run.frame.height) {
    const std::string actual = FailurePath(page, "");
    ASSERT_TRUE(SavePng(run.frame, actual));
    FAIL() << (expected ? "a reference of another size: " : "no reference picture ") << reference
           << "; this frame is " << actual;
  }
  const Difference d = Compare(run.frame, *expected, page.tolerance);
  if (d.pixels > page.allowed) {
    const std::string actual = FailurePath(page, "");
    const std::string difference = FailurePath(page, "_difference");
    ASSERT_TRUE(SavePng(run.frame, actual));
    ASSERT_TRUE(SavePng(d.picture, difference));
    ADD_FAILURE() << d.pixels << " pixels differ by more than " << page.tolerance
                  << " (largest difference " << d.largest << ", " << page.allowed
                  << " allowed) from " << reference << "\n  this frame: " << actual
                  << "\n  difference (red beyond the tolerance): " << difference;
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, SamplePageTest, ::testing::ValuesIn(Pages()),
                         [](const ::testing::TestParamInfo<PageCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace host
