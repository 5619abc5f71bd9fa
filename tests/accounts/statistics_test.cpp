/*
 * Loads single account widgets from QML snippets into a running app, hands their controllers some
 * numbers and compares the text, pictures and sizes that come out. Load replaces the page before
 * it, so a widget pointer is meant for use up to the next Load. Many checks let app time pass
 * first, since a value may reach the screen later than the call that set it. The picture test at
 * the end needs no app, just a sandbox folder.
 */
#include <gmock/gmock.h>

#include "accounts/badges/badge_images.h"
#include "accounts/profile/picture_file.h"
#include "accounts/statistics/elo_controller.h"
#include "accounts/statistics/graph/stat_bar_behaviour.h"
#include "accounts/statistics/graph/stat_graph_controller.h"
#include "accounts/statistics/profile_camembert_controller.h"
#include "accounts/statistics/profile_stats_controller.h"
#include "accounts/statistics/stat_fields.h"
#include "accounts/statistics/stats_charts.h"
#include "accounts/statistics/trophy_slots.h"
#include "foundation/localization/localization.h"
#include "shell/debug/debug_service.h"
#include "support/app.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

struct Widgets : testing::Test {
  Widgets() { app.WaitForLevel("Login"); }

  template <typename T>
  T* Load(const QString& qml) {
    // The old page has to go first, because both carry the name that Shown looks up by default. On
    // the first call page is still empty.
    Destroy(page);
    page = app.Load("Page { objectName: 'page'\n" + qml + "\n}");
    return GetComponentInChildren<T>(page, Search::kIncludeInactive);
  }
  QString Shown(const QString& path = "page") { return app.Text(path).replace('\n', '|'); }

  App app;
  WeakRef<SceneObject> page;
};

TEST_F(Widgets, BadgesClampTheirLevel) {
  auto* level = Load<ApplyLevelImage>("LevelBadge {}");
  // 0 is raised to 1 and 99 lowered to 9, while 4 passes unchanged. The league range below starts
  // at 0 instead, so -3 gives 0 there.
  for (const auto& [given, path] : {std::pair{0, "elo_1_30"}, {4, "elo_4_30"}, {99, "elo_9_30"}}) {
    level->Init(given);
    EXPECT_EQ(level->GetComponent<Picture>()->source(), QString("textures/levels/") + path);
  }
  auto* league = Load<ApplyLeagueLevelImage>("LeagueBlazon {}");
  for (const auto& [given, path] : {std::pair{-3, "champ_0"}, {12, "champ_9"}}) {
    league->Init(given);
    EXPECT_EQ(league->GetComponent<Picture>()->source(),
              QString("textures/league/blazons/") + path);
  }
  auto* medal = Load<ApplyMedalImage>("Medal {}");
  medal->SetMedalType(dto::MedalTypeDto::BEST_PLAYER);
  app.Advance(0.5);
  EXPECT_EQ(medal->GetComponent<Picture>()->source(), "textures/medals/best_player");
  medal->SetMedalType(dto::MedalTypeDto::UNKNOWN);
  EXPECT_FALSE(IsActive(medal->object()));
}

// Each language by its own plural rule: French takes the singular for none, English and German the
// plural.
TEST_F(Widgets, TheRingTruncatesAndCountsInWords) {
  auto* ring = Load<ProfileCamembertController>("WinLossRing {}");
  // Two wins in three games are 66.7 percent, cut to 66, and the losses get the rest, 34, so that
  // both add up to 100. Without games both stay at 0. When the fourth value is false, the counts
  // and the total are left out, but the words still follow the counts.
  const std::tuple<const char*, int, int, bool, QString> kCases[] = {
      {"en_US", 2, 1, true, "66|%|2 wins|3|games|34|%|1 loss"},
      {"en_US", 0, 0, true, "0|%|0 wins|0|games|0|%|0 losses"},
      {"en_US", 1, 3, false, "25|%|win|75|%|losses"},
      {"de_DE", 0, 1, true, "0|%|0 Siege|1|Spiel|100|%|1 Niederlage"},
      {"de_DE", 1200, 0, true, "100|%|1.200 Siege|1.200|Spiele|0|%|0 Niederlagen"},
      {"fr_FR", 0, 0, true, "0|%|0 victoire|0|partie|0|%|0 défaite"},
      {"fr_FR", 2, 1, true, "66|%|2 victoires|3|parties|34|%|1 défaite"}};
  for (const auto& [locale, won, lost, mine, text] : kCases) {
    Localization::instance().SetCurrentLanguage(locale);
    ring->UpdateStats(won, lost, mine);
    EXPECT_EQ(Shown().replace(QChar::Nbsp, ' '), text) << locale;
  }
}

TEST_F(Widgets, TheShelfShowsTheCupsWon) {
  auto* block = Load<ProfileStatsController>("OwnProfilePanel {}");
  // A cup holds its level, then its count: level 1 shows the 4, level 2 with none shows just its
  // name, and level 12 is logged. The medal with -2 adds nothing to the total, which stays 3.
  block->UpdateStats({.leagueCups = {dto::LeagueCupDto{1, 4}, dto::LeagueCupDto{2, 0},
                                     dto::LeagueCupDto{8, 12}, dto::LeagueCupDto{12, 1}},
                      .medals = {dto::MedalDto{.amount = 3}, dto::MedalDto{.amount = -2}}});
  app.Wheel("page", 6);
  app.Advance(1);
  app.Screenshot("profile_cups");
  EXPECT_EQ(Shown("cup1"), "Silver|4");
  EXPECT_EQ(Shown("cup2"), "Gold");
  EXPECT_TRUE(app.Logged("we don't have cup displayer for level 12"));
  EXPECT_EQ(block->MedalTotal(), 3);
}

TEST_F(Widgets, TheLevelSliderStopsOnAWholeStep) {
  auto* progress = Load<EloController>("LevelProgress {}");
  // In the range from 100 to 200 a score of 147 lies at 47, and the slider stays at 30 although 60
  // is nearer: it rounds down to the step reached.
  for (const auto& [score, value] : {std::pair{130, 30}, {147, 30}, {160, 60}}) {
    dto::UserStatsResponseDto stats;
    stats.level = 3;
    stats.score = score;
    stats.scoreMinRange = 100;
    stats.scoreMaxRange = 200;
    progress->Init(stats);
    app.Advance(1);
    EXPECT_EQ(GetComponentInChildren<Slider>(page)->value(), value);
  }
  EXPECT_EQ(Shown(), "SPELLER|SCRIBE");
}

TEST_F(Widgets, TheGraphOrdersScalesAndSelects) {
  auto* graph = Load<StatGraphController>("FriendsGraph { notice.visible: false }");
  const std::pair<int, int> kScores[] = {{1, 3}, {0, 0}, {3, 1}, {1, 7}, {2, 2}, {40, 0}, {0, 2}};
  for (const auto& [won, lost] : kScores)
    graph->AddScore(won, lost, Format("{0}-{1}", won, lost), "code", {}, 2, false);
  app.Advance(2);

  const auto bars = GetComponentsInChildren<StatBarBehaviour>(page);
  QStringList order;
  for (const auto* bar : bars) order << bar->PlayerName();
  // The bar with the most games comes first, and among equals the one with more wins: 3-1, 2-2 and
  // 1-3 all have four games. The pair 0-0 gets no bar.
  ASSERT_THAT(order, ElementsAre("40-0", "1-7", "3-1", "2-2", "1-3", "0-2"));
  const auto height = [&](int bar, const char* part) {
    return FindChild(bars[bar]->object(), part)->height();
  };
  // The front part stands for the games lost: nothing at 40-0, the full bar at 0-2. The back part
  // grows with the games played, so 8 against 40 gives a fifth.
  EXPECT_EQ(height(0, "front"), 0);
  EXPECT_DOUBLE_EQ(height(1, "back"), height(0, "back") / 5);
  EXPECT_DOUBLE_EQ(height(1, "back") - height(1, "front"), 14);
  EXPECT_EQ(height(2, "front"), 14);
  EXPECT_EQ(height(5, "front"), height(5, "back"));

  app.Click(bars[0]->object());
  app.Click(bars[1]->object());
  app.Advance(0.5);
  // The second click has replaced the first selection. One win in eight is 12.5 percent, cut to
  // 12, and the losses take the remaining 88.
  EXPECT_EQ(Shown("selection"), "1-7|Profile|1|wins|12%|8|games|7|losses|88%");
  graph->Clear();
  app.Advance(0.5);
  EXPECT_FALSE(app.Shows("selection"));
}

TEST_F(Widgets, TheDebugServiceFillsTheGraphOfTheProfile) {
  auto* graph = Load<StatGraphController>("FriendsGraph { notice.visible: false }");
  app.http().Script("/friend/stats", HttpReply(R"({"items": [
      {"playerScore": 3, "opponentScore": 1, "opponentName": "Bo", "publicId": "B1"}]})"));
  // The service is reached by property name at run time, so the compiler does not notice a renamed
  // property. Nothing here calls the service: it asks for the scores by itself, which is why the
  // reply is scripted beforehand.
  AddComponent<DebugService>(graph->object())
      ->setProperty("ctrler", QVariant::fromValue<QObject*>(graph));
  app.Advance(2.5);
  const auto bars = GetComponentsInChildren<StatBarBehaviour>(page);
  ASSERT_EQ(bars.size(), 1);
  EXPECT_EQ(bars[0]->PlayerName(), "Bo");
}

TEST_F(Widgets, TheSmallOnesShowWhatTheyAreGiven) {
  auto* charts = Load<CtrlerStatsCharts>("StatsCharts { visible: false }");
  // The numbers arrive while the charts are hidden and have to appear once they are activated.
  charts->SetStats(3, 0);
  SetActive(charts->object(), true);
  app.Advance(1.2);
  EXPECT_EQ(Shown(), "3|100%|3");

  Load<LastXErrorsController>("LastWrongWords {}")
      ->Initialise({dto::WordStatDto{"TINKO"}, nullptr});
  EXPECT_TRUE(Shown().startsWith("1.|TINKO|2.|–|3.|–")) << Shown();

  Load<ProfileMedalController>("MedalSlot { medalType: 1 }")->Init(2);
  app.Step();
  EXPECT_EQ(Shown(), "Best player|2");
}

TEST(PictureFile, RefusesWhatIsNoSanePicture) {
  Sandbox sandbox;
  // The file is named .png whatever the format, so the JPEG that is accepted and the BMP that is
  // refused are told apart by their content.
  const auto read = [&](QSize size, const char* format) {
    const QString path = sandbox.folder() + "/picture.png";
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.save(path, format);
    return ReadProfilePicture(path);
  };
  // The result is a square on the shorter side, 20 of 30 by 20, and at most 512 wide, as the 900
  // by 700 picture shows. Transparent pixels turn white.
  EXPECT_EQ(read({30, 20}, "PNG").size(), QSize(20, 20));
  EXPECT_EQ(read({30, 20}, "PNG").pixelColor(0, 0), Qt::white);
  EXPECT_EQ(read({900, 700}, "JPEG").size(), QSize(512, 512));
  EXPECT_TRUE(read({9000, 2}, "PNG").isNull());
  EXPECT_TRUE(read({20, 20}, "BMP").isNull());
  EXPECT_TRUE(ReadProfilePicture(sandbox.folder()).isNull());
}

}  // namespace

}  // namespace tavlin::test
