// The shipped game drawn in an X window (a virtual one under Xvfb when there is no display):
// the binary's --screenshot mode pictures the menu, a moment of riding, the slowed attack and
// the win screen into <build>/screenshots/, and a few pixels of each are checked, so a blank,
// black or wrong frame fails. Shots that need a replay of content not yet shipped are skipped,
// naming the missing file.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game_in_window.h"
#include "platform/input/pointer_replay.h"
#include "platform/storage/date_time.h"
#include "platform/storage/save_library.h"
#include "platform/ui/ui_system.h"
#include "screen_template_layout.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = platform::UISystem::kDefaultScreenWidth;  // the screenshot's screen
constexpr int kHeight = platform::UISystem::kDefaultScreenHeight;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A PNG's pixels, read back with y counted from the bottom as the game's screen counts.
class Picture {
 public:
  explicit Picture(const fs::path& png) {
    unsigned char* data = stbi_load(png.string().c_str(), &width_, &height_, nullptr, 3);
    if (data) pixels_.assign(data, data + size_t(width_) * size_t(height_) * 3);
    stbi_image_free(data);
  }
  bool Loaded() const { return !pixels_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const {
    const size_t i = (size_t(height_ - 1 - y) * size_t(width_) + size_t(x)) * 3;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  // A copy `factor` times smaller on each side (for the README and quick looks).
  bool WriteReduced(const fs::path& png, int factor) const {
    const int w = width_ / factor, h = height_ / factor;
    std::vector<unsigned char> out(size_t(w) * size_t(h) * 3);
    if (!stbir_resize_uint8(pixels_.data(), width_, height_, 0, out.data(), w, h, 0, 3)) {
      return false;
    }
    return stbi_write_png(png.string().c_str(), w, h, 3, out.data(), w * 3) != 0;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> pixels_;
};

bool Near(Rgb seen, platform::Color expected, int tolerance = 14) {
  return std::abs(seen.r - int(std::lround(expected.r * 255))) <= tolerance &&
         std::abs(seen.g - int(std::lround(expected.g * 255))) <= tolerance &&
         std::abs(seen.b - int(std::lround(expected.b * 255))) <= tolerance;
}

// Points inside an element as fractions of its rectangle, chosen clear of its label and icon.
struct Fraction {
  float x, y;
};

// A screen shape the game is drawn at.
struct Shape {
  const char* name;
  int width;
  int height;
};
constexpr Shape kPhone{"phone", kWidth, kHeight};

TemplateElement Locate(const std::string& templatePath, const std::string& name,
                       Shape shape = kPhone) {
  std::optional<TemplateElement> element =
      LocateTemplateElement(templatePath, name, float(shape.width), float(shape.height));
  EXPECT_TRUE(element) << name << " in " << templatePath;
  return element.value_or(TemplateElement{});
}

platform::Color ImageColor(const std::string& templatePath, const std::string& name) {
  const TemplateElement element = Locate(templatePath, name);  // the colour is the same anywhere
  EXPECT_TRUE(element.color) << name << " of " << templatePath << " has an Image";
  return element.color.value_or(platform::Color::clear());
}

// True when every listed point of the element shows the element's own colour.
::testing::AssertionResult ShowsElement(const Picture& picture, const std::string& templatePath,
                                        const std::string& name, std::span<const Fraction> points,
                                        Shape shape = kPhone) {
  const platform::Rect rect = Locate(templatePath, name, shape).rect;
  const platform::Color color = ImageColor(templatePath, name);
  for (Fraction f : points) {
    const int x = int(rect.x + f.x * rect.width);
    const int y = int(rect.y + f.y * rect.height);
    const Rgb seen = picture.At(x, y);
    if (!Near(seen, color)) {
      return ::testing::AssertionFailure()
             << name << " of " << templatePath << " at (" << x << ", " << y << ") shows " << seen
             << ", not its colour " << color << " (element at " << rect << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// True when some pixel along the middle of `rect` has the colour.
::testing::AssertionResult ShowsColourAcross(const Picture& picture, platform::Rect rect,
                                             platform::Color color) {
  const int y = int(rect.y + rect.height / 2);
  for (int x = std::max(0, int(rect.x)); x < std::min(picture.Width(), int(rect.xMax())); ++x) {
    if (Near(picture.At(x, y), color)) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "no pixel of " << color << " along the middle of " << rect;
}

// A picture of a scene has many colours over the whole screen; a blank, black or single-colour
// frame has one or two.
::testing::AssertionResult ShowsAScene(const Picture& picture) {
  std::set<int> colours;
  int dark = 0, samples = 0;
  for (int gy = 0; gy < 32; ++gy) {
    for (int gx = 0; gx < 18; ++gx) {
      const Rgb c =
          picture.At((gx * 2 + 1) * picture.Width() / 36, (gy * 2 + 1) * picture.Height() / 64);
      colours.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
      dark += c.r + c.g + c.b < 30;
      ++samples;
    }
  }
  if (colours.size() < 8 || dark * 2 > samples) {
    return ::testing::AssertionFailure() << colours.size() << " distinct colours, " << dark
                                         << " of " << samples << " samples near black";
  }
  return ::testing::AssertionSuccess();
}

class GameScreenshots : public ::testing::Test {
 protected:
  GameScreenshots() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::path(SKATE_BINARY_DIR) / "window_tests" / info->name();
    fs::remove_all(work_);
    fs::create_directories(work_);
    fs::create_directories(ShotsFolder() / "small");
  }
  ~GameScreenshots() override { fs::remove_all(work_); }

  static fs::path ShotsFolder() { return fs::path(SKATE_BINARY_DIR) / "screenshots"; }
  static fs::path Replay(const std::string& name) {
    return fs::path(SKATE_SOURCE_DIR) / "tests" / "replays" / name;
  }
  // Seconds from the start to the replay's last pointer event.
  static double LastTouch(const fs::path& replay) {
    std::vector<std::string> problems;
    platform::PointerReplay parsed = platform::PointerReplay::Load(replay.string(), problems);
    EXPECT_TRUE(problems.empty()) << replay << ": " << problems.front();
    return parsed.events.empty() ? 0.0 : parsed.events.back().time;
  }

  // Draws `frames` frames of a fresh game (nothing saved yet) on a screen of `shape`, playing
  // `replay` when given, and keeps the last one as screenshots/<name>.png (and a half-size
  // copy in small/).
  Picture Shoot(const std::string& name, int frames, const fs::path& replay = {},
                Shape shape = kPhone, const std::vector<std::string>& extra = {}) {
    const fs::path png = ShotsFolder() / (name + ".png");
    fs::remove(png);
    fs::remove_all(work_ / "save");
    std::vector<std::string> arguments = {
        "--screenshot", png.string(),
        "--frames",     std::to_string(frames),
        "--size",       std::to_string(shape.width) + "x" + std::to_string(shape.height),
        "--save-dir",   (work_ / "save").string()};
    if (!replay.empty()) {
      arguments.push_back("--input");
      arguments.push_back(replay.string());
    }
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const GameRun run = RunGameInWindow(arguments, work_);
    RecordProperty("display", run.display);
    EXPECT_EQ(run.exitCode, 0) << "drawn with " << run.display << ":\n" << run.err;
    Picture picture(png);
    EXPECT_TRUE(picture.Loaded()) << png;
    if (picture.Loaded()) {
      EXPECT_EQ(picture.Width(), shape.width);
      EXPECT_EQ(picture.Height(), shape.height);
      EXPECT_TRUE(picture.WriteReduced(ShotsFolder() / "small" / (name + ".png"), 2));
    }
    return picture;
  }

  // A save of a player with `coins` whose income card is at level 1 since 10:00, or never
  // bought; the run starts at 13:00 with the arguments returned.
  // The run's own --save-dir (given after Shoot's fresh one) names the folder of that save.
  std::vector<std::string> SavedPlayer(int coins, bool incomeCard) {
    const fs::path folder = work_ / "player";
    fs::remove_all(folder);
    platform::SaveLibrary library(folder / "saves");
    EXPECT_TRUE(library.Save("CURRENCY_MAIN", coins, "\u0421urrenciesData.es3"));
    if (incomeCard) {
      EXPECT_TRUE(library.Save("idle_level_Moneys", 1, "IdleData.es3"));
      EXPECT_TRUE(library.Save("last_receive_income_time",
                               *platform::DateTime::FromParts(2027, 1, 5, 10), "IdleData.es3"));
    }
    return {"--save-dir", folder.string(), "--now", "2027-01-05T13:00:00"};
  }
  fs::path Taps(const std::string& name, const std::string& lines) {
    const fs::path file = work_ / name;
    std::ofstream(file) << lines;
    return file;
  }

  fs::path work_;
};

constexpr const char* kMenu = "Prefabs/Screens/MenuScreen";
constexpr const char* kWinScreen = "Prefabs/Screens/ResultWinScreen";
// Points clear of the buttons' labels and icons (and of the ad button's rounded corners).
constexpr Fraction kMenuButtonPoints[] = {
    {0.08f, 0.12f}, {0.92f, 0.12f}, {0.5f, 0.1f}, {0.06f, 0.88f}};
constexpr Fraction kAdButtonPoints[] = {{0.3f, 0.12f}, {0.7f, 0.12f}, {0.7f, 0.88f}};
constexpr Fraction kCentre[] = {{0.5f, 0.5f}};

#define SKIP_WITHOUT(replay) \
  if (!fs::exists(replay)) GTEST_SKIP() << "waiting for the replay " << (replay)

}  // namespace

TEST_F(GameScreenshots, MenuShowsItsStartButton) {
  const Picture menu = Shoot("menu", 60);  // the screen's fade-in is over by then
  ASSERT_TRUE(menu.Loaded());
  EXPECT_TRUE(ShowsElement(menu, kMenu, "StartButton", kMenuButtonPoints));
}

TEST_F(GameScreenshots, RidingTheFirstLevel) {
  const fs::path replay = Replay("first-level-ride.txt");
  SKIP_WITHOUT(replay);
  // 7.5 s in: past the jump over the barrier, grinding the rail over the gap.
  const Picture ride = Shoot("ride", 450, replay);
  ASSERT_TRUE(ride.Loaded());
  EXPECT_TRUE(ShowsAScene(ride));
  EXPECT_FALSE(ShowsElement(ride, kMenu, "StartButton", kMenuButtonPoints))
      << "the replay's first tap left the menu";
}

TEST_F(GameScreenshots, SlowedAttack) {
  const fs::path replay = Replay("attack-win.txt");
  SKIP_WITHOUT(replay);
  // The frame of the last touch, the release of the third shot: the attack's slow motion is on
  // and the three bullets are still on their way.
  const Picture attack = Shoot("attack", int(LastTouch(replay) * 60.0), replay);
  ASSERT_TRUE(attack.Loaded());
  EXPECT_TRUE(ShowsAScene(attack));
  // While targeting, the HUD's row of bullets shows the gun's rounds as coloured dots.
  EXPECT_TRUE(ShowsColourAcross(attack, Locate("Prefabs/Hud/BulletRow", "BulletRow").rect,
                                ImageColor("Prefabs/Hud/BulletElement", "BulletElement")));
}

TEST_F(GameScreenshots, WinScreenOfTheFirstLevel) {
  const fs::path replay = Replay("first-level-win.txt");
  SKIP_WITHOUT(replay);
  // The run ends at about 22.6 s and the win screen follows a second later; at 26 s it has
  // faded in and its next-level button (touched at 26.5 s) is still to come.
  const Picture win = Shoot("win", 1560, replay);
  ASSERT_TRUE(win.Loaded());
  EXPECT_TRUE(ShowsElement(win, kWinScreen, "AdButton", kAdButtonPoints));
}

TEST_F(GameScreenshots, RegularLevelsEachShowTheirOwnLook) {
  // The autoplay bot 9 s into four regular levels: each level's sky fills the top of the screen.
  for (int level : {5, 6, 8, 10}) {
    const std::string name = "level" + std::to_string(level);
    const Picture shot = Shoot(name, 540, {}, kPhone, {"--autoplay", "--level", std::to_string(level - 1)});
    ASSERT_TRUE(shot.Loaded()) << name;
    EXPECT_TRUE(ShowsAScene(shot)) << name;
    std::ifstream course(fs::path(SKATE_SOURCE_DIR) / "assets" / "Courses" /
                         ("Level" + std::to_string(level) + ".course"));
    const std::string sky = nlohmann::json::parse(course)["look"]["sky"];
    ASSERT_EQ(sky.size(), 7u) << sky;  // "#RRGGBB"
    const auto rgb = uint32_t(std::stoul(sky.substr(1), nullptr, 16));
    const platform::Color expected = platform::Color::FromHex(rgb << 8 | 0xFF);
    EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight - 20), expected))
        << name << ": " << shot.At(kWidth / 2, kHeight - 20) << " is not the sky " << sky;
  }
}

// The menu, the riding hint, the win and the lose screen at a tall phone's and a desktop's
// shape: each drawn where its laid-out rectangle says (the layout itself is checked by the app
// tests' screen layout suite). The win screens are the README's pictures.
class GameScreenshotsAtShape : public GameScreenshots,
                               public ::testing::WithParamInterface<Shape> {};

TEST_P(GameScreenshotsAtShape, ScreensDrawnWhereTheyAreLaidOut) {
  const Shape shape = GetParam();
  const std::string suffix = std::string("-") + shape.name;
  const Picture menu = Shoot("menu" + suffix, 60, {}, shape);
  ASSERT_TRUE(menu.Loaded());
  EXPECT_TRUE(ShowsElement(menu, kMenu, "StartButton", kMenuButtonPoints, shape));

  // 4 s in, the barrier's hint holds time until the replay's jump.
  const Picture hint = Shoot("hint" + suffix, 240, Replay("first-level-win.txt"), shape);
  ASSERT_TRUE(hint.Loaded());
  EXPECT_TRUE(ShowsElement(hint, "Prefabs/Hud/TutorialOverlay", "Finger", kCentre, shape));

  const Picture win = Shoot("win" + suffix, 1560, Replay("first-level-win.txt"), shape);
  ASSERT_TRUE(win.Loaded());
  EXPECT_TRUE(ShowsElement(win, kWinScreen, "AdButton", kAdButtonPoints, shape));

  const Picture lose = Shoot("lose" + suffix, 400, Replay("first-level-barrier-death.txt"), shape);
  ASSERT_TRUE(lose.Loaded());
  EXPECT_TRUE(
      ShowsElement(lose, "Prefabs/Screens/ResultLoseScreen", "NextButton", kAdButtonPoints, shape));
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameScreenshotsAtShape,
                         ::testing::Values(Shape{"tall", 1080, 2520},
                                           Shape{"landscape", 1280, 720}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::string(info.param.name);
                         });

// The rewards hub and its screens, each opened with --screen (the wheel and the chest room
// played a little by their replays).
TEST_F(GameScreenshots, RewardsHubAndItsScreens) {
  constexpr const char* kHub = "Prefabs/Screens/MonetizationUiScreen";
  const Picture hub = Shoot("rewards-hub", 60, {}, kPhone, {"--screen", "MonetizationUiScreen"});
  ASSERT_TRUE(hub.Loaded());
  EXPECT_TRUE(ShowsElement(hub, kHub, "BackButton", kAdButtonPoints));

  constexpr const char* kDaily = "Prefabs/Screens/BaseDailyRewardScreen";
  const Picture daily = Shoot("daily-rewards", 60, {}, kPhone,
                              {"--screen", "BaseDailyRewardScreen", "--now", "2027-01-05T10:00:00"});
  ASSERT_TRUE(daily.Loaded());
  EXPECT_TRUE(ShowsElement(daily, kDaily, "ClaimButton", kAdButtonPoints)) << "faded in";
  constexpr Fraction kBelowTheCross[] = {{0.5f, 0.12f}};
  EXPECT_TRUE(ShowsElement(daily, kDaily, "CloseButton", kBelowTheCross));

  constexpr const char* kWheel = "Prefabs/Screens/ExampleWheelScreen";
  const Picture wheel = Shoot("wheel", 150, Replay("rewards-wheel-spin.txt"), kPhone,
                              {"--screen", "ExampleWheelScreen"});
  ASSERT_TRUE(wheel.Loaded());
  EXPECT_TRUE(ShowsElement(wheel, kWheel, "Pointer", kCentre));
  EXPECT_TRUE(ShowsElement(wheel, kWheel, "CloseButton", kAdButtonPoints));
  EXPECT_TRUE(ShowsAScene(wheel)) << "the coloured slices";

  constexpr const char* kChests = "Prefabs/Screens/ExampleChestRoomScreen";
  const Picture chests = Shoot("chest-room", 110, Replay("rewards-chest-room.txt"), kPhone,
                               {"--screen", "ExampleChestRoomScreen"});
  ASSERT_TRUE(chests.Loaded());
  // The middle row of chests is still closed: their faces show the closed chest colour.
  platform::Rect row = Locate(kChests, "Chests").rect;
  row = {row.x, row.y + row.height / 2 - 150 + 16 - 10, row.width, 20};
  EXPECT_TRUE(ShowsColourAcross(chests, row, platform::Color(0.86f, 0.55f, 0.22f, 1)));
  constexpr Fraction kCorner[] = {{0.03f, 0.03f}, {0.97f, 0.3f}};
  EXPECT_TRUE(ShowsElement(chests, kChests, "Background", kCorner)) << "opaque over the hub";
}

// The progress, the reward popups, the choice and the skin shop, each opened with --screen and
// played a little.
TEST_F(GameScreenshots, RewardProgressPopupsChoiceAndSkins) {
  constexpr const char* kProgress = "Prefabs/Screens/ExampleProgressScreen";
  const Picture progress = Shoot("rewards-progress", 200, Replay("rewards-progress-steps.txt"), kPhone,
                                 {"--screen", "ExampleProgressScreen"});
  ASSERT_TRUE(progress.Loaded());
  // Two steps of five: the bar is filled to 0.4.
  constexpr Fraction kFilled[] = {{0.05f, 0.5f}, {0.35f, 0.5f}};
  constexpr Fraction kEmpty[] = {{0.9f, 0.5f}};
  EXPECT_TRUE(ShowsElement(progress, kProgress, "Fill", kFilled));
  EXPECT_TRUE(ShowsElement(progress, kProgress, "Bar", kEmpty));
  EXPECT_TRUE(ShowsElement(progress, kProgress, "IncreaseButton", kAdButtonPoints));
  EXPECT_TRUE(ShowsElement(progress, kProgress, "CloseButton", kAdButtonPoints));

  constexpr const char* kOne = "Prefabs/Screens/RewardPopupBase";
  const Picture one = Shoot("reward-popup", 150, Taps("one.txt", "1.00 down 540 1220\n1.10 up 540 1220\n"),
                            kPhone, {"--screen", "ExampleRewardUi"});
  ASSERT_TRUE(one.Loaded());
  EXPECT_TRUE(ShowsElement(one, kOne, "ClaimButton", kAdButtonPoints)) << "faded in";

  constexpr const char* kChoose = "Prefabs/Screens/RewardPopupChooseReward";
  const Picture choose = Shoot("reward-popup-choose", 200, Taps("choose.txt", "1.00 down 540 780\n1.10 up 540 780\n"),
                               kPhone, {"--screen", "ExampleRewardUi"});
  ASSERT_TRUE(choose.Loaded());
  EXPECT_TRUE(ShowsElement(choose, kChoose, "SpecialClaim", kAdButtonPoints)) << "faded in";
  EXPECT_TRUE(ShowsElement(choose, kChoose, "DefaultClaim", kAdButtonPoints)) << "faded in";
  EXPECT_TRUE(ShowsElement(choose, kChoose, "NoThanksButton", kAdButtonPoints));

  constexpr const char* kChoice = "Prefabs/Screens/ExampleChooseRewardScreen";
  const Picture choice = Shoot("choose-reward", 200, {}, kPhone, {"--screen", "ExampleChooseRewardScreen"});
  ASSERT_TRUE(choice.Loaded());
  EXPECT_TRUE(ShowsElement(choice, kChoice, "SpecialClaim", kAdButtonPoints));
  EXPECT_TRUE(ShowsElement(choice, kChoice, "DefaultClaim", kAdButtonPoints));

  // 350 coins, FOREST bought for 300: its cell shows the worn colour, CLASSIC the owned one, and
  // the rider between the columns wears green.
  constexpr const char* kShop = "Prefabs/Screens/SkinShopScreen";
  std::vector<std::string> arguments = SavedPlayer(350, false);
  arguments.insert(arguments.begin(), {"--screen", "SkinShopScreen"});
  const Picture shop = Shoot("skin-shop", 120, Replay("rewards-skin-buy.txt"), kPhone, arguments);
  ASSERT_TRUE(shop.Loaded());
  EXPECT_TRUE(ShowsElement(shop, kShop, "CloseButton", kAdButtonPoints));
  const platform::Rect cells = Locate(kShop, "Cells").rect;
  const float unit = cells.width / 1000.0f;  // the template's cells root is 1000 wide
  const int cx = int(cells.x + cells.width / 2), cy = int(cells.y + cells.height / 2);
  auto cellCorner = [&](int row) {  // row 0 the top one, in the left column
    return shop.At(cx - int(470 * unit), cy - int((row - 1) * 330 * unit) + int(130 * unit));
  };
  EXPECT_TRUE(Near(cellCorner(1), platform::Color(0.98f, 0.7f, 0.18f, 1))) << cellCorner(1);
  EXPECT_TRUE(Near(cellCorner(0), platform::Color(0.36f, 0.4f, 0.58f, 1))) << cellCorner(0);
  bool green = false;
  for (int y = 880; y < 960 && !green; y += 4) {
    for (int x = 510; x < 570 && !green; x += 4) {
      const Rgb c = shop.At(x, y);
      green = c.g > c.r + 30 && c.g > c.b + 15;
    }
  }
  EXPECT_TRUE(green) << "the rider's torso in the forest skin's green";
}

// The daily missions, the rate prompt and the privacy consent, each opened with --screen.
TEST_F(GameScreenshots, MissionsRateAndPrivacyScreens) {
  constexpr const char* kMissions = "Prefabs/Screens/ExampleDailyMissionsScreen";
  const Picture missions =
      Shoot("daily-missions", 60, {}, kPhone,
            {"--screen", "ExampleDailyMissionsScreen", "--now", "2027-01-05T10:00:00"});
  ASSERT_TRUE(missions.Loaded());
  EXPECT_TRUE(ShowsElement(missions, kMissions, "CloseButton", kAdButtonPoints));
  // The day's three missions, one row each below the title: the row's panel at its left edge
  // and its skip button (not complete yet) at its right.
  const platform::Rect list = Locate(kMissions, "Missions").rect;
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const float middle = list.yMax() - 130 - 300 * float(row);
    EXPECT_TRUE(ShowsColourAcross(missions, {list.x + 66, middle - 10, 24, 20},
                                  platform::Color(0.22f, 0.3f, 0.55f, 1)));
    EXPECT_TRUE(ShowsColourAcross(missions, {list.x + 740, middle - 70, 40, 20},
                                  platform::Color(0.48f, 0.25f, 0.77f, 1)));
  }

  constexpr const char* kRate = "Prefabs/Screens/RateExampleControllerUi";
  const Picture rate = Shoot("rate", 60, {}, kPhone, {"--screen", "RateExampleControllerUi"});
  ASSERT_TRUE(rate.Loaded());
  EXPECT_TRUE(ShowsElement(rate, kRate, "RateButton", kAdButtonPoints));
  EXPECT_TRUE(ShowsElement(rate, kRate, "CloseButton", kAdButtonPoints));
  EXPECT_TRUE(ShowsElement(rate, kRate, "Star3", kCentre));

  constexpr const char* kPrivacy = "Prefabs/Screens/ExamplePrivacyPolicyUI";
  const Picture privacy = Shoot("privacy", 60, {}, kPhone, {"--screen", "ExamplePrivacyPolicyUI"});
  ASSERT_TRUE(privacy.Loaded());
  EXPECT_TRUE(ShowsElement(privacy, kPrivacy, "CheckButton", kAdButtonPoints));
  EXPECT_TRUE(ShowsElement(privacy, kPrivacy, "RemoveDataButton", kAdButtonPoints));

  // The consent popup over the hub: its opaque panel, the toggle's box (off) and the close
  // button at full colour; the accept button dimmed until the toggle is on.
  constexpr const char* kPopup = "Prefabs/Screens/PrivacyPolicyPopup";
  const Picture popup =
      Shoot("privacy-consent", 60, {}, kPhone, {"--screen", "PrivacyPolicyPopup"});
  ASSERT_TRUE(popup.Loaded());
  constexpr Fraction kPanelEdge[] = {{0.03f, 0.5f}, {0.97f, 0.5f}, {0.5f, 0.97f}};
  EXPECT_TRUE(ShowsElement(popup, kPopup, "Panel", kPanelEdge));
  EXPECT_TRUE(ShowsElement(popup, kPopup, "AgreeToggle", kCentre));
  EXPECT_TRUE(ShowsElement(popup, kPopup, "CloseButton", kAdButtonPoints));
  EXPECT_FALSE(ShowsElement(popup, kPopup, "AcceptButton", kAdButtonPoints)) << "dimmed";
}

TEST_F(GameScreenshots, IdleCardsOnTheMenu) {
  // 60 coins: every card's first level (50, 40, 30) can be bought, so each shows in full colour.
  const std::vector<std::string> save = SavedPlayer(60, false);
  const Picture menu = Shoot("idle_cards", 60, {}, kPhone, save);
  ASSERT_TRUE(menu.Loaded());
  constexpr Fraction kCardEdge[] = {{0.04f, 0.5f}, {0.96f, 0.5f}, {0.5f, 0.02f}};
  for (const char* card : {"Card0", "Card1", "Card2"}) {
    EXPECT_TRUE(ShowsElement(menu, kMenu, card, kCardEdge));
  }
}

TEST_F(GameScreenshots, IdleIncomePopupAfterTimeAway) {
  const std::vector<std::string> save = SavedPlayer(0, true);
  // 3.5 s in: the popup is up and its plain collect has faded in.
  const Picture popup = Shoot("idle_popup", 210, {}, kPhone, save);
  ASSERT_TRUE(popup.Loaded());
  EXPECT_TRUE(
      ShowsElement(popup, "Prefabs/Screens/IdlePopUp", "CollectIncreaseButton", kAdButtonPoints));
}

TEST_F(GameScreenshots, RewardedAdOnScreen) {
  const std::vector<std::string> save = SavedPlayer(0, true);
  // The popup's rewarded collect once the network has loaded an ad; 2 s later the ad covers
  // the screen with its countdown, its close button still to come.
  const fs::path taps = Taps("rewarded.txt", "5.00 down 540 820\n5.10 up 540 820\n");
  const Picture ad = Shoot("rewarded_ad", 420, taps, kPhone, save);
  ASSERT_TRUE(ad.Loaded());
  const platform::Color panel{0.06f, 0.06f, 0.09f, 1.0f};
  for (auto [x, y] : {std::pair{60, 60}, std::pair{1020, 200}, std::pair{540, 1000}}) {
    EXPECT_TRUE(Near(ad.At(x, y), panel)) << x << ", " << y << ": " << ad.At(x, y);
  }
  EXPECT_FALSE(
      ShowsElement(ad, "Prefabs/Screens/IdlePopUp", "CollectIncreaseButton", kAdButtonPoints));
}
