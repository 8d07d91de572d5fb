/*
 * Exercises the HUD pieces inside a started game: level progress, kill banner, spin counter,
 * bullet row and timing bar. Tests build a piece from JSON, where the "id" on one node or
 * component is what a "ref" in a field points to, then show it, make the rider, the movement or
 * the gun change, and read back the text, fill, scale or sprites. The first four pieces listen
 * between Show and Hide, so a change counts only after Show, and tests end by checking that Hide
 * cuts the link. The timing bar is driven through its screen and answers with an event.
 */
#include <string>
#include <vector>

#include "combat/gun_base.h"
#include "core/events/events_manager.h"
#include "core/events/i_event_handler.h"
#include "hud_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "ui/game/bullet_ui_element.h"
#include "ui/game/kills_ui_element.h"
#include "ui/game/level_progress_ui_element.h"
#include "ui/game/spin_ui_element.h"
#include "ui/game/successful_action_ui_controller.h"
#include "ui/game/targeting_ui_controller.h"

namespace hud_test {
namespace {

TEST_F(HudTest, LevelProgressShowsTheLevelNumberAndFollowsTheRiderWhileShown) {
  // Two completed levels make the third the current one, which gives the "3" expected below.
  StatisticsManager::Instance().SetCompletedLevelsCount(2);
  platform::GameObject* hud = SpawnUnderCanvas(
      {{{"name", "Progress"},
        {"components",
         {FullRect(),
          {{"type", "LevelProgressUiElement"},
           {"fields", {{"_progressBar", {{"ref", 1}}}, {"_currentLevelText", {{"ref", 2}}}}}}}},
        {"children",
         {{{"name", "Bar"},
           {"id", 1},
           {"components", {FullRect(), {{"type", "Image"}, {"fields", {{"fillAmount", 0}}}}}}},
          {{"name", "Number"}, {"id", 2}, {"components", {RectAt(0, 0), {{"type", "Text"}}}}}}}}});
  auto* progress = Find<LevelProgressUiElement>(hud, "Progress");
  auto* bar = Find<platform::Image>(hud, "Progress/Bar");
  progress->Show();
  progress->Show();  // a second show keeps one subscription
  EXPECT_EQ(Find<platform::Text>(hud, "Progress/Number")->GetText(), "3");
  // The subscriber count is read directly because a doubled handler would write the same fill
  // twice and leave nothing to see on the bar.
  EXPECT_EQ(Rider().OnProgressChanged.Count(), 1u);
  Rider().SetCurrentProgress(0.4f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
  progress->Hide();
  Rider().SetCurrentProgress(0.8f);
  // Staying at 0.4 instead of moving to 0.8 shows that Hide ended the subscription.
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
}

// A banner with entries for bursts of one, two and three kills. It is shown and hidden by the
// scale of its root: up to 1.5 within 0.2 s of a burst, back down from 1 s, and at zero by 1.2 s.
// The Run lengths in the tests are picked around those points, so changing a duration here means
// working them out again.
class KillsBannerTest : public HudTest {
 protected:
  void SetUp() override {
    // The game has to be running first, because showing the banner hooks it to the rider of the
    // current level.
    HudTest::SetUp();
    nlohmann::json infos = nlohmann::json::array();
    // Only these counts get an entry; the test with a burst of five relies on there being none for
    // it.
    for (int count : {1, 2, 3}) {
      infos.push_back({{"Count", count},
                       {"Text", "KILLS " + std::to_string(count)},
                       {"AudioName", "Kill" + std::to_string(count)}});
    }
    platform::GameObject* hud =
        SpawnUnderCanvas({{{"name", "Kills"},
                           {"components",
                            {FullRect(),
                             {{"type", "KillsUiElement"},
                              {"fields",
                               {{"_rootObject", {{"ref", 1}}},
                                {"_fillText", {{"ref", 2}}},
                                {"_killInfos", infos},
                                {"_hideDelay", 1.0},
                                {"_maxScale", 1.5},
                                {"_showDuration", 0.2},
                                {"_hideDuration", 0.2}}}}}},
                           {"children",
                            {{{"name", "Banner"},
                              {"id", 1},
                              {"components", {RectAt(0, 0)}},
                              {"children",
                               {{{"name", "Label"},
                                 {"id", 2},
                                 {"components", {RectAt(0, 0), {{"type", "Text"}}}}}}}}}}}});
    banner = Find<KillsUiElement>(hud, "Kills");
    root = hud->transform()->Find("Kills/Banner");
    label = Find<platform::Text>(hud, "Kills/Banner/Label");
    banner->Show();
  }
  float Scale() const { return root->LocalScale().x; }

  KillsUiElement* banner = nullptr;
  platform::Transform* root = nullptr;
  platform::Text* label = nullptr;
};

TEST_F(KillsBannerTest, ABurstShowsItsEntryPlaysItsSoundOnceAndHidesAfterTheDelay) {
  EXPECT_FLOAT_EQ(Scale(), 0.0f);  // hidden at once on show
  platform::LogCapture log;
  Rider().SetKillsCount(1);
  Rider().SetKillsCount(2);  // both within the batching delay: one burst of two
  Run(0.8f);                 // the burst comes after 0.5 s and shows over 0.2 s
  EXPECT_EQ(label->GetText(), "KILLS 2");
  EXPECT_EQ(Plays(log, "Kill2"), 1);
  EXPECT_EQ(Plays(log, "Kill1"), 0);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  // Timed from the kills, this reaches 1.3 s, or 0.8 s after the burst at 0.5 s, so the banner is
  // still full size. The next half second reaches 1.3 s after the burst, past the end of the hide
  // at 1.2 s.
  Run(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);  // hidden from 1 s after the burst, over 0.2 s
}

TEST_F(KillsBannerTest, ABurstWithoutAnEntryShowsAnEmptyBannerAndPlaysNothing) {
  platform::LogCapture log;
  // Raising the event directly skips the batching that SetKillsCount goes through, so the burst
  // starts now and 0.3 s is enough for the 0.2 s show.
  Rider().OnKillEnemies.Invoke(5);
  Run(0.3f);
  // The label is blank but the banner still scales up: a missing entry costs the text and the
  // sound, not the show, and is reported as a warning.
  EXPECT_EQ(label->GetText(), "");
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);  // no sound asked for
  EXPECT_TRUE(log.ContainsWarning("has no banner for 5 kills"));
}

TEST_F(KillsBannerTest, AnEarlierBurstsHideIsNotCancelledByALaterBurst) {
  Rider().OnKillEnemies.Invoke(1);
  Run(0.6f);
  Rider().OnKillEnemies.Invoke(2);
  Run(0.6f);  // the first burst's hide is due at 1 s
  // This is 1.2 s after the first burst, exactly when its hide ends. The second burst came at 0.6
  // s, so its own hide would start at 1.6 s; the zero comes from the first one.
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  banner->Hide();
  Rider().OnKillEnemies.Invoke(3);
  // The scale is already zero here, so the label is what tells whether the burst was taken up.
  EXPECT_NE(label->GetText(), "KILLS 3");
}

// A counter whose root object is switched on by a spin and off again 1 s later, while the text
// inside it pulses towards scale 2 for 0.2 s. Visibility is therefore read from the root's active
// flag and the pulse from the text's own scale.
class SpinCounterTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    platform::GameObject* hud =
        SpawnUnderCanvas({{{"name", "Spins"},
                           {"components",
                            {FullRect(),
                             {{"type", "SpinUiElement"},
                              {"fields",
                               {{"_text", {{"ref", 2}}},
                                {"_root", {{"ref", 1}}},
                                {"_delayDisableTime", 1.0},
                                {"_targetInteractScale", 2.0},
                                {"_targetInteractDuration", 0.2},
                                {"_refreshSound", "Spin"}}}}}},
                           {"children",
                            {{{"name", "Root"},
                              {"id", 1},
                              {"components", {RectAt(0, 0)}},
                              {"children",
                               {{{"name", "Count"},
                                 {"id", 2},
                                 {"components", {RectAt(0, 0), {{"type", "Text"}}}}}}}}}}}});
    counter = Find<SpinUiElement>(hud, "Spins");
    // The object switched on and off is a child, so the element's own object stays active while
    // the count is hidden.
    root = hud->transform()->Find("Spins/Root")->gameObject();
    text = Find<platform::Text>(hud, "Spins/Root/Count");
    counter->Show();
  }

  SpinUiElement* counter = nullptr;
  platform::GameObject* root = nullptr;
  platform::Text* text = nullptr;
};

TEST_F(SpinCounterTest, ASpinFlashesTheCountWithASoundAndAnOlderHideIsNotCancelled) {
  // Showing the counter only gets it ready; the root stays off until the first spin.
  EXPECT_FALSE(root->ActiveSelf());
  platform::LogCapture log;
  Movement().SetComboSpinsCount(1);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(text->GetText(), "1");
  EXPECT_EQ(Plays(log, "Spin"), 1);
  Run(0.5f);
  Movement().SetComboSpinsCount(2);
  EXPECT_EQ(text->GetText(), "2");
  Run(0.6f);  // the first spin's hide came at 1 s
  // At 1.1 s the root is off although the second spin, at 0.5 s, would keep it on until 1.5 s.
  // Each spin schedules its own hide and the earliest one wins.
  EXPECT_FALSE(root->ActiveSelf());
  counter->Hide();
  Movement().SetComboSpinsCount(3);
  EXPECT_EQ(text->GetText(), "2");
}

// Each new spin arrives while the previous pulse is still running. A pulse that took the current,
// enlarged scale as its resting one would leave the text bigger after every spin.
TEST_F(SpinCounterTest, QuickSpinsLeaveTheCountAtItsRestScale) {
  for (int spin = 1; spin <= 4; ++spin) {
    Movement().SetComboSpinsCount(spin);
    engine().StepFrames(3);  // well inside the 0.2 s pulse
  }
  // Half a second outlasts the 0.2 s pulse of the last spin, so what remains is the resting scale.
  Run(0.5f);
  EXPECT_FLOAT_EQ(text->transform()->LocalScale().x, 1.0f);
}

TEST_F(HudTest, TheBulletRowGrowsForTheMagazineNeverShrinksAndMarksSpentBullets) {
  auto loaded = std::make_unique<platform::Sprite>();
  auto spent = std::make_unique<platform::Sprite>();
  // The plain pointers are taken before the moves below empty the unique_ptrs, and serve as
  // identities when the images' sprites are compared.
  const platform::Sprite* loadedSprite = loaded.get();
  const platform::Sprite* spentSprite = spent.get();
  platform::Resources::AddAsset("Sprites/Loaded", std::move(loaded));
  platform::Resources::AddAsset("Sprites/Spent", std::move(spent));
  // Id 1 is the image within this template, while the HUD below uses 1 for its row; references are
  // resolved inside their own tree, so the two do not clash.
  AddTemplate("Prefabs/Hud/Bullet", {{"name", "Bullet"},
                                     {"components",
                                      {RectAt(0, 0),
                                       {{"type", "Image"}, {"id", 1}},
                                       {{"type", "BulletUiElement"},
                                        {"fields",
                                         {{"_bulletImage", {{"ref", 1}}},
                                          {"_activeSprite", {{"asset", "Sprites/Loaded"}}},
                                          {"_disabledSprite", {{"asset", "Sprites/Spent"}}}}}}}}});
  platform::GameObject* hud = SpawnUnderCanvas(
      {{{"name", "Targeting"},
        {"components",
         {FullRect(),
          {{"type", "TargetingUiController"},
           {"fields",
            {{"_bulletElementTemplate", {{"template", "Prefabs/Hud/Bullet"}}},
             {"_bulletsRoot", {{"ref", 1}}}}}}}},
        {"children", {{{"name", "Row"}, {"id", 1}, {"components", {FullRect()}}}}}}});
  auto* row = Find<TargetingUiController>(hud, "Targeting");
  platform::Transform* rowRoot = hud->transform()->Find("Targeting/Row");
  // Reads the active flag of every pooled element in row order, hidden ones included, so the
  // length of the result is the size of the pool.
  auto shown = [&] {
    std::vector<bool> active;
    for (const auto& element : row->BulletElements())
      active.push_back(element->gameObject()->ActiveSelf());
    return active;
  };

  row->SpawnBullets(5);
  row->SpawnBullets(3);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
  // Six bullets reuse the five existing elements and add one. The child count checked below is
  // therefore 6, not the 14 that spawning anew each time (5 + 3 + 6) would give.
  row->SpawnBullets(6);
  EXPECT_EQ(shown(), std::vector<bool>(6, true));
  EXPECT_EQ(rowRoot->ChildCount(), 6);

  // With two bullets left, the elements at 0 and 1 keep the loaded sprite and those at 2 to 5 get
  // the spent one.
  row->RefreshBullets(2);
  std::vector<const platform::Sprite*> sprites;
  for (const auto& element : row->BulletElements()) {
    sprites.push_back(element->gameObject()->GetComponent<platform::Image>()->Sprite());
  }
  EXPECT_EQ(sprites, (std::vector<const platform::Sprite*>{loadedSprite, loadedSprite, spentSprite,
                                                           spentSprite, spentSprite, spentSprite}));

  // Shown, the row follows the rider's gun: a refill announces the magazine, then the count.
  GunBase& gun = *Rider().Gun();
  // Up to here the row was called directly; from Show on, it is the gun's own changes that reach
  // it.
  row->Show();
  gun.FillBulletsCount(3);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false, false}));
  // One bullet left puts the boundary between elements 0 and 1, the two checked next.
  gun.SetBulletsCount(1);
  EXPECT_EQ(row->BulletElements()[0]->gameObject()->GetComponent<platform::Image>()->Sprite(),
            loadedSprite);
  EXPECT_EQ(row->BulletElements()[1]->gameObject()->GetComponent<platform::Image>()->Sprite(),
            spentSprite);
  row->Hide();
  // Eight is more than the pool of six, so a row still listening would have grown.
  gun.FillBulletsCount(8);
  EXPECT_EQ(row->BulletElements().size(), 6u);
}

// Notes the grades the timing bar sends.
class GradeListener : public IEventHandler {
 public:
  std::vector<SuccessfulActionType> grades;
  void OnEvent(const std::string&, const EventParams& pars) override {
    // The grade must be the first parameter and of exactly this type, since any_cast throws on
    // another one.
    grades.push_back(std::any_cast<SuccessfulActionType>(pars.at(0)));
  }
};

// A timing bar on its own screen, with a three-grade table and a 2 s sweep. The arrow is anchored
// to the left edge of the 400 wide bar. The bar reports a stop under its stopEventKey, which must
// match the key the listener subscribes to.
class TimingBarTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    auto table = std::make_unique<SuccessfulActionSettings>();
    // The limits rise from entry to entry because the first one that holds the ratio wins; with
    // Bad in front, 0.1 would be graded Bad.
    table->actions = {{SuccessfulActionType::Perfect, 0.2f},
                      {SuccessfulActionType::Medium, 0.6f},
                      {SuccessfulActionType::Bad, 1.0f}};
    settings = table.get();
    platform::Resources::AddAsset("Settings/TestGrades", std::move(table));
    AddTemplate("Prefabs/Screens/TimingScreen",
                {{"name", "TimingScreen"},
                 {"id", 5},
                 {"components", {FullRect(), {{"type", "Canvas"}}, {{"type", "ScreenBase"}}}},
                 {"children",
                  {{{"name", "Bar"},
                    {"id", 1},
                    {"components",
                     {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {400, 40}}}}},
                      {{"type", "SuccessfulActionUiController"},
                       {"fields",
                        {{"rootScreen", {{"ref", 5}}},
                         {"arrowRootRect", {{"ref", 1}}},
                         {"arrowTransform", {{"ref", 2}}},
                         {"settings", {{"asset", "Settings/TestGrades"}}},
                         {"runDuration", 2.0},
                         {"stopEventKey", "TimingStopped"}}}}}},
                    {"children",
                     {{{"name", "Arrow"},
                       {"id", 2},
                       {"components",
                        {{{"type", "RectTransform"},
                          {"fields", {{"anchorMin", {0, 0.5}}, {"anchorMax", {0, 0.5}}}}}}}}}}}}}});
    EventsManager::Instance().Subscribe("TimingStopped", &listener, false);
  }
  // The events manager holds a pointer to the listener, a member of this fixture, so it is taken
  // out before the fixture is destroyed.
  void TearDown() override { EventsManager::Instance().Unsubscribe("TimingStopped", &listener); }

  GradeListener listener;
  SuccessfulActionSettings* settings = nullptr;
};

TEST_F(TimingBarTest, GradesAreTheFirstEntryWhoseLimitHoldsTheRatio) {
  struct Case {
    float ratio;
    SuccessfulActionType grade;
  };
  // Limits are inclusive: 0.2 is still Perfect and 0.6 still Medium, and 0.61 falls through to
  // Bad. Past the last limit, as at 1.2, the grade is None. The literals equal those in the table,
  // so the comparison at a limit is exact.
  for (Case c :
       {Case{0.1f, SuccessfulActionType::Perfect}, Case{0.2f, SuccessfulActionType::Perfect},
        Case{0.6f, SuccessfulActionType::Medium}, Case{0.61f, SuccessfulActionType::Bad},
        Case{1.2f, SuccessfulActionType::None}}) {
    EXPECT_EQ(settings->TypeForRatio(c.ratio), c.grade) << c.ratio;
  }
}

TEST_F(TimingBarTest, TheArrowStartsAtThreeQuartersSweepsBothWaysAndAStopSendsItsGrade) {
  platform::GameObject* object =
      platform::Instantiate(*platform::Resources::LoadTemplate("Prefabs/Screens/TimingScreen"));
  auto* screen = object->GetComponent<ScreenBase>();
  auto* bar = Find<SuccessfulActionUiController>(object, "Bar");
  // The bar is not started by the test; showing the screen its rootScreen refers to sets the arrow
  // going.
  screen->Create();
  screen->Hide(nullptr);
  screen->Show();
  EXPECT_FLOAT_EQ(bar->CurrentRatio(), 0.75f);
  Run(0.5f);  // a quarter of the 2 s sweep
  EXPECT_NEAR(bar->CurrentRatio(), 1.0f, 1e-4f);
  Run(0.2f);
  EXPECT_LT(bar->CurrentRatio(), 1.0f);  // on its way back
  // The arrow covers 0.5 of the bar a second. It turned at 1.0 after 0.5 s and has now run back
  // for 1.7 s, so it stands near 1.0 - 0.85 = 0.15; the 0.3 below leaves room for frame steps.
  Run(1.5f);
  float before = bar->CurrentRatio();
  ASSERT_LT(before, 0.3f);
  bar->Stop();
  ASSERT_EQ(listener.grades.size(), 1u);
  // The expected grade is looked up from the ratio read just before the stop, so the test does not
  // depend on which side of 0.2 the arrow lands.
  EXPECT_EQ(listener.grades[0], settings->TypeForRatio(before));
  Run(0.3f);
  EXPECT_FLOAT_EQ(bar->CurrentRatio(), before);  // stopped where it was graded
}

}  // namespace
}  // namespace hud_test
