/*
 * Checks lists, swipes and drags by moving them through simulated time and comparing short logs of
 * what they reported. The list fixture puts ten logging rows into a low view; each scroll clears
 * the log first, so the text it returns holds only what that move caused. The swipe and drag tests
 * load scenes of their own and send pointer input, while the last test feeds forces straight into
 * a relay.
 */
#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "shell/drag/kes_h_drag_animated.h"
#include "shell/drag/kes_swipe.h"
#include "shell/drag/magnitude_relays.h"
#include "shell/lists/kes_scroll_rect_inclusion_tester.h"
#include "shell/lists/scroll_rect_inclusion.h"
#include "shell/lists/scrollable_list.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

class Row : public ItemInScrollableList {
 public:
  explicit Row(QStringList* log) : log_(log) {}

 private:
  // Text and picture are logged under the row's place among its siblings, which shows both the
  // order of loading and which rows were passed over.
  void ApplyImmediateData() override { *log_ << Format("text{0}", SiblingIndex(object())); }
  void ApplyDelayedData() override { *log_ << Format("picture{0}", SiblingIndex(object())); }

  QStringList* log_;
};

/// Ten rows of 100 in a view of 250.
struct Scrolling : testing::Test, Ui {
  Scrolling() {
    for (int index = 0; index < 10; ++index) {
      SceneObject* row = CreateObject(QString::number(index), scroll->content());
      row->setSize({500, 100});
      AddComponent<Row>(row, &log);
    }
    // Lets the list lay out the new rows and fill those in view before a test begins.
    Step(2);
  }

  QString ScrollTo(double offset, double seconds) {
    log.clear();
    scroll->SetOffset({0, offset});
    Advance(seconds);
    return log.join(' ');
  }

  // This member and the log below are ready before the constructor's body runs, which adds rows to
  // the content and hands them the log's address.
  ScrollRect* scroll = GetComponent<ScrollRect>(Load(R"(ScrollColumn { id: view
    width: 1080; height: 250; spacing: 0
    ScrollableList { scrollRect: view.scroll; itemSize: 100 }
  })"));
  QStringList log;
};

TEST_F(Scrolling, LoadsPicturesOnlyForRowsThatStay) {
  // A view of 250 over rows of 100 touches rows 0 to 2, the last of them by half.
  EXPECT_EQ(log.join(' '), "text0 text1 text2 picture0 picture1 picture2");
  // At 100 the view reaches down to 350 and row 3 comes in. It gets its text at once, but 0.15
  // seconds are too short for its picture, and going back to 0 calls the picture off. On its
  // return the text is still there, so only the picture is loaded. The jump to 700 passes over
  // rows 4 to 6 without loading them.
  EXPECT_EQ(ScrollTo(100, 0.15), "text3");
  EXPECT_EQ(ScrollTo(0, 1), "");
  EXPECT_EQ(ScrollTo(100, 1), "picture3");
  EXPECT_EQ(ScrollTo(700, 0.1), "text7 text8 text9");
}

TEST_F(Scrolling, ReportsHowMuchOfARowShows) {
  auto* inclusion = AddComponent<ScrollRectInclusion>(Find("3"));
  inclusion->setProperty("scroller", QVariant::fromValue(scroll));
  auto* tester = AddComponent<KesScrollRectInclusionTester>(Find("3"));
  QStringList reports;
  QObject::connect(inclusion, &ScrollRectInclusion::partialVisible,
                   [&](auto side) { reports << ToText(side); });
  QObject::connect(inclusion, &ScrollRectInclusion::percentVisible,
                   [&](double part) { reports << ToText(part); });
  tester->OnGoTotallyInsidePanel.Add(tester, [&] { reports << "in"; });
  tester->OnGoTotallyOutsidePanel.Add(tester, [&] { reports << "out"; });

  // Row 3 lies between 300 and 400. At 110 the view ends at 360 and shows its upper 60, at 200 it
  // holds the whole row, at 340 it shows the lower 60, and at 500 it has left the row behind.
  for (const double offset : {110, 200, 340, 500}) ScrollTo(offset, kFrame);
  EXPECT_EQ(reports.join(' '), "DOWN 0.6 in 1 UP 0.6 out 0");
}

TEST_F(Scrolling, ShadesTheEndsBeyondWhichThereIsMore) {
  SceneObject* const ends[] = {Find("topShade"), Find("bottomShade")};
  const auto shades = [&] {
    QStringList scales;
    for (SceneObject* shade : ends) {
      // A hidden shade is written as "-", to tell it from a visible one scaled down to 0.
      scales << (shade->isVisible() ? ToText(RectTransform::Of(shade).localScale().y()) : "-");
    }
    return scales.join(' ');
  };
  EXPECT_EQ(shades(), "0 1");
  // 395 is half of 790, the offset at which the end is reached, so both shades stand at half size.
  ScrollTo(395, kFrame);
  EXPECT_EQ(shades(), "0.5 0.5");
  ScrollTo(790, kFrame);
  EXPECT_EQ(shades(), "1 0");

  // The view is now taller than its content, so there is nothing to scroll to and both shades are
  // hidden.
  scroll->object()->setHeight(1100);
  Step(2);
  EXPECT_EQ(shades(), "- -");
}

TEST(KesSwipe, SnapsByDirectionAndDistance) {
  Ui ui;
  SceneObject* row = ui.Load(R"(Rectangle { width: 1080; height: 200
    Item { id: limits; x: 100; width: 400 }
    Item { id: content; x: 100 }
    KesSwipe { rtDraggableContent: content; rtLimitLeft: limits; rtLimitRight: limits }
  })");
  QString reached;
  GetComponent<KesSwipe>(row)->OnLeftIsReached.Add(row, [&] { reached += 'L'; });
  GetComponent<KesSwipe>(row)->OnRightIsReached.Add(row, [&] { reached += 'R'; });
  // The limits are 400 wide. A drag of 160 stays below half of that and falls back to the side it
  // came from, while 240 goes past half and reaches the other side. Each drag starts where the
  // last one ended: left, right, right, left. The second of waiting lets the snap finish.
  for (const double distance : {160, 240, -160, -240}) {
    ui.Drag(row, WorldRect(row).center() + QPointF(distance, 0), 4);
    ui.Advance(1);
  }
  EXPECT_EQ(reached, "LRRL");
}

TEST(KesHDragAnimated, ScrubsAndThenFinishesOrTurnsBack) {
  Ui ui;
  SceneObject* row = ui.Load(R"(Rectangle { id: row; width: 400; height: 200
    property real opened
    KesHDragAnimated { panelSpeedRef: row; animator: slide; toGoRight.name: "Open" }
    Animator { id: slide
      AnimState { name: "Close"; when: "!Open"; duration: 1; Track { property: "opened"; keys: [[0, 1], [1, 0]] } }
      AnimState { name: "Open"; when: "Open"; duration: 1; Track { property: "opened"; keys: [[0, 0], [1, 1]] } }
    }
  })");
  int opens = 0;
  GetComponent<KesHDragAnimated>(row)->openLeft.Add(row, [&] { ++opens; });
  const auto opened = [row] { return row->property("opened").toDouble(); };
  const QPointF start = WorldRect(row).center();

  ui.Press(start);
  ui.MoveTo(start + QPointF(180, 0), 4);
  // The pointer goes out to 180 and back to 140, which over half the row's width of 400 gives 0.7.
  // The last movement was to the left, so the panel closes again although it was more than half
  // open. The later drag of 100 ends moving right and opens it fully.
  ui.MoveTo(start + QPointF(140, 0), 2);
  ui.Release();
  EXPECT_NEAR(opened(), 0.7, 0.03);
  ui.Advance(1);
  EXPECT_EQ(opened(), 0);

  ui.Drag(start, start + QPointF(100, 0), 4);
  ui.Advance(1);
  EXPECT_EQ(opened(), 1);
  EXPECT_EQ(opens, 1);
}

TEST(ForceToMagnitude, IsPositiveDownwardsAndSideways) {
  ForceToMagnitudeController relay;
  std::vector<double> magnitudes;
  QObject::connect(&relay, &ForceToMagnitudeController::applyMagnitude,
                   [&](double value) { magnitudes.push_back(value); });
  // The vertical part changes its sign and is limited, so 2 becomes -1. A sideways force counts by
  // its size, whichever way it points.
  for (const QPointF force : {QPointF(0, -0.5), {0, 2}, {1, 0}, {-1, 0}}) relay.SetForce(force);
  EXPECT_THAT(magnitudes, testing::ElementsAre(0.5, -1, 1, 1));
}

}  // namespace
}  // namespace tavlin::test
