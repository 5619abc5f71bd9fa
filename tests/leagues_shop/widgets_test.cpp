/*
 * Loads widgets into a real scene and checks what a player would see: text, pixels, scroll
 * positions, files and the clipboard. Input goes through drags and clicks, and the scene is
 * stepped before its result is read. Scene units are twice as fine as screenshot pixels, so sizes
 * halve between the two.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include "app/text_translator.h"
#include "engine/core/format.h"
#include "engine/core/wiring.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "leagues_shop/badges/container_badges_controller.h"
#include "leagues_shop/screen/reward_entries.h"
#include "leagues_shop/sharing/screenshots.h"
#include "platform/share/desktop_share_sheet.h"
#include "shell/images/basic_image_loader.h"
#include "support/foundation.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

struct Widgets : testing::Test {
  Ui ui{{540, 960}};
  Foundation foundation{ui};
};

TEST_F(Widgets, BadgesLieSixToAPageAndSnapToPages) {
  auto* badges = GetComponent<ContainerBadgesController>(ui.Load("CupBadges {}"));
  dto::List<dto::CupBadgeDto> cups;
  // The cups are won 0, 1, 2, 0, 1, 2 and 0 times, so the first badge is a cup never won and the
  // second one won once.
  for (int i = 0; i < 7; ++i) cups.push_back(dto::CupBadgeDto{Format("city{0}", i), i % 3});
  badges->SetBadges(cups);
  // Setting the same badges again has to replace them and not add a second set.
  badges->SetBadges(cups);
  ui.Step(3);
  EXPECT_EQ(badges->GetNbBadgeCups(), 6);
  EXPECT_THAT(ui.Text().split('\n'), testing::IsSupersetOf({"CITY0", "CITY6", "2"}));
  // A cup never won shows no number at all.
  EXPECT_FALSE(ui.Text().split('\n').contains("0"));
  ui.Screenshot("cup_badges");
  // Grey means equal red, green and blue. Fully transparent pixels are skipped, as their colour is
  // not seen.
  const auto isGrey = [](const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        if (pixel.alpha() > 0 && (pixel.red() != pixel.green() || pixel.green() != pixel.blue()))
          return false;
      }
    }
    return true;
  };
  const auto pictures = GetComponentsInChildren<BasicImageLoader>(ui.Find("badgePages"));
  EXPECT_TRUE(isGrey(pictures.at(0)->GetTexture())) << "never won";
  EXPECT_FALSE(isGrey(pictures.at(1)->GetTexture()));

  const QPointF middle = WorldRect(ui.Find("badgePages")).center();
  // A short swipe springs back to 0 and a long one turns the page, to 1080. Repeating the long
  // swipe stays at 1080, because seven badges fill only two pages.
  for (const auto& [swipe, offset] : {std::pair(-100, 0), {-400, 1080}, {-400, 1080}, {400, 0}}) {
    ui.Drag(middle, middle + QPointF(swipe, 0));
    // Leaves time for the snapping to come to rest before the offset is read.
    ui.Advance(2.5);
    EXPECT_NEAR(GetComponent<ScrollRect>(ui.Find("badgePages"))->offset().x(), offset, 1) << swipe;
  }
}

TEST_F(Widgets, ARewardNamesItsBracketAndOnlyWhatItGives) {
  auto* entry = GetComponent<Leagues_RewardsEntry>(ui.Load("LeagueRewardsEntry {}"));
  entry->setRewardsEntry(0, 1, 1500, 5, false);
  EXPECT_EQ(ui.Text(), "1\n1,500\n+\n5");
  // The lower bound is exclusive, so 3 and 10 read "4 - 10", while 0 and 1 collapse to "1". An
  // amount of 0 disappears together with its plus sign.
  entry->setRewardsEntry(3, 10, 0, 2, true);
  EXPECT_EQ(ui.Text(), "4 - 10\n2");
}

TEST_F(Widgets, ScreenshotsAreCutOutScaledAndKeptByKey) {
  using namespace Screenshots;
  SceneObject* patch =
      ui.Load("Rectangle { x: 100; y: 200; width: 300; height: 100; color: 'red' }");
  // The capture runs as a routine, so a step has to pass before the picture can be read.
  const auto take = [&](Routine routine) {
    StartRoutine(patch, std::move(routine));
    ui.Step();
  };
  take(TakeScreenshotFromRect("patch", {}, patch));
  // The 300 by 100 patch becomes 150 by 50 pixels. The format matters too, since comparing two
  // QImages includes it.
  QImage red(150, 50, QImage::Format_RGB888);
  red.fill(Qt::red);
  EXPECT_EQ(GetScreenshot("patch"), red);
  // The key is already taken, so the full-screen capture does not replace the patch.
  take(TakeScreenshot("patch", {}));
  EXPECT_EQ(GetScreenshot("patch"), red);
  // Off the pixel grid the edges are blended with what lies behind; the cut-out leaves them out.
  SceneObject* offGrid = ui.Load("Box { x: 501; y: 601; width: 300; height: 100; color: 'blue' }");
  take(TakeScreenshotFromRect("offGrid", {}, offGrid));
  const QImage cut = GetScreenshot("offGrid");
  for (const QPoint edge : {QPoint(0, 0), QPoint(cut.width() - 1, cut.height() - 1)})
    EXPECT_EQ(cut.pixelColor(edge), Qt::blue) << edge.x() << "," << edge.y();
  take(TakeScreenshot("half", {}, 0.5));
  EXPECT_EQ(GetScreenshot("half").size(), QSize(270, 480));

  EXPECT_TRUE(PersistScreenshot("patch"));
  EXPECT_EQ(QImage(ui.folder() + "/patch.png").size(), red.size());
  EXPECT_TRUE(UnpersistScreenshot("patch"));
  EXPECT_FALSE(QFile::exists(ui.folder() + "/patch.png"));

  // The file was deleted above and the picture in memory goes here, so nothing is left to share
  // and the callback hears "fail".
  RemoveScreenshot("patch");
  QString outcome;
  ShareScreenshotFile("patch", "Look", [&](const QString& how) { outcome = how; });
  EXPECT_EQ(outcome, "fail");
}

TEST_F(Widgets, TheShareSheetCopiesAndSavesWithoutOverwriting) {
  const QString picture = ui.folder() + "/share.png";
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(picture));
  DesktopShareSheet sheet(ui.folder() + "/Pictures");
  sheet.Share("<b>Look</b>", picture);

  // Saving twice must leave two files, the second numbered "(2)".
  for (const char* button : {"savePicture", "savePicture", "copyPicture"}) ui.Click(button);
  EXPECT_EQ(QDir(ui.folder() + "/Pictures").entryList(QDir::Files),
            QStringList({"share (2).png", "share.png"}));
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), image.size());
  ui.Click("copyText");
  // The text is copied as given, with its markup as plain characters.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "<b>Look</b>");
  ui.Back();
  ui.WaitUntilGone("shareSheet");
}

// Where the picture went is told in full, and a long path is broken only after its separators,
// never at a space or a hyphen inside one of its names.
TEST_F(Widgets, TheShareSheetTellsWhereThePictureWentBrokenOnlyAfterSeparators) {
  // Without a translation qtTrId returns the bare id, so the translator has to live until the
  // message is compared.
  const TextTranslator translator;
  const QString picture = ui.folder() + "/share.png";
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(picture));
  // The spaces and hyphens offer tempting places to break a line in the wrong spot.
  const QString folder = ui.folder() + "/My Pictures/shared-by-the-game/Look at this one";
  DesktopShareSheet sheet(folder);
  sheet.Share("Look", picture);
  ui.Click("savePicture");

  QStringList lines = LinesOf(*GetComponent<Label>(ui.Find("shareSheet/outcome")));
  for (QString& line : lines) {
    // Takes out the invisible characters that steer the line breaks and turns hard spaces back
    // into plain ones, so that the joined lines can be compared with the message.
    line.remove(QChar(0x2060)).remove(QChar(0x200B)).remove(QChar::LineSeparator);
    line.replace(QChar::Nbsp, ' ');
  }
  EXPECT_EQ(lines.join(""), Format(qtTrId("Txt.Desktop.Share.Saved"), folder + "/share.png"));
  // With too few lines the loop below would have hardly any break to check.
  ASSERT_GT(lines.size(), 2) << lines.join(" | ").toStdString();
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].endsWith('/') || lines[i + 1].startsWith('/'))
        << lines.join(" | ").toStdString();
  }
}

}  // namespace
}  // namespace tavlin::test
