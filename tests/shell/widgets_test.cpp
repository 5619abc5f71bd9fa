/*
 * Tests separate interface components, each in a small scene that is loaded, changed and stepped
 * before its state is read. Stepping matters because many of them react during a frame, not inside
 * the call that changes them. Pictures come from a loader that holds its answers back, so that a
 * test can choose their order. Positions in world space count upwards from the bottom of the
 * screen.
 */
#include <gmock/gmock.h>

#include "engine/core/wiring.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "engine/ui/picture.h"
#include "foundation/utils/picture_utils.h"
#include "protocol/dto/game_list.h"
#include "shell/behaviours/co_disabler.h"
#include "shell/behaviours/cull_tester_behavior.h"
#include "shell/behaviours/improved_slider.h"
#include "shell/images/player_image_controller.h"
#include "shell/layout/screen_adapters.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

/// Answers when the test says so.
struct HeldPictures : IPictureLoader {
  void LoadTexture(const QString& url, std::function<void(const QImage&)> on_success,
                   std::function<void(const QString&)>) override {
    // A second request for the same URL replaces the first, and the failure callback is dropped,
    // so these pictures can only succeed or stay open.
    waiting[url] = std::move(on_success);
  }
  void Answer(const QString& url, int width) {
    // Taking the callback out means that a URL can be answered once, and only while it is waiting.
    // The width serves as a mark to tell the pictures apart.
    waiting.take(url)(QImage(width, 1, QImage::Format_RGB32));
  }

  QHash<QString, std::function<void(const QImage&)>> waiting;
};

TEST(PlayerAvatar, ShowsOnlyTheLatestRequest) {
  Ui ui;
  const auto pictures = std::make_shared<HeldPictures>();
  Wiring::Provide<IPictureLoader>(pictures);
  auto* picture = GetComponent<Picture>(ui.Load("PlayerAvatar {}"));
  auto* avatar = GetComponent<PlayerImageController>(picture);

  QStringList done;
  for (const char* url : {"a", "b"}) avatar->LoadImageFromURL(url, [&, url](bool) { done << url; });
  // The answers come in reverse order. The late one for "a" must change neither the picture nor
  // the list, as its request was overtaken by "b".
  pictures->Answer("b", 2);
  pictures->Answer("a", 1);
  EXPECT_EQ(avatar->GetAvatarTexture().width(), 2);
  EXPECT_THAT(done, ElementsAre("b"));

  avatar->LoadImageFromURL("c");
  // An empty URL shows the placeholder and also overtakes the request for "c", whose answer then
  // has no effect.
  avatar->LoadImageFromURL({});
  pictures->Answer("c", 3);
  EXPECT_EQ(picture->source(), "avatars/unknown");

  // The levels lie on both sides of the steps between pictures: 4 still has the first, 5 to 7
  // share the second and 8 starts the third.
  for (const auto& [level, source] : {std::pair{4, "avatars/computer_1"},
                                      {5, "avatars/computer_2"},
                                      {7, "avatars/computer_2"},
                                      {8, "avatars/computer_3"}}) {
    avatar->SetWithDto(
        dto::ListGameItemDto{.type = dto::GameTypeDto::REMOTE_AI, .opponentLevel = level});
    EXPECT_EQ(picture->source(), source);
  }
}

TEST(UvRect, KeepsTheTextureUndistorted) {
  const std::tuple<const char*, QSizeF, QRectF> kCases[] = {
      {"UVRectMaintainRatio", {100, 100}, {0.25, 0, 0.5, 1}},
      {"UVRectExpendHeight", {100, 250}, {0, 0.5, 1, 2.5}},
  };
  Ui ui;
  for (const auto& [fitter, size, expected] : kCases) {
    auto* picture = GetComponent<Picture>(ui.Load(Format("Picture {{ {0} {{}} }}", fitter)));
    picture->SetTexture(QImage(200, 100, QImage::Format_RGB32));
    // The size is set last, so a fitter has to follow the resize. In the square case a texture of
    // 200 by 100 shows the middle half of its width: from 0.25, 0.5 wide.
    picture->setSize(size);
    EXPECT_EQ(picture->uvRect(), expected) << fitter;
  }
}

TEST(ImprovedSlider, FlipsOnATapAndSnapsAfterADrag) {
  Ui ui;
  auto* slider = GetComponent<Slider>(ui.Load(R"(Slidable { id: slider; width: 1000; height: 100
    property string log
    ImprovedSlider { onMinValueMessage: slider.log += "off "; onMaxValueMessage: slider.log += "on " }
  })"));
  ui.Click(slider);
  ui.Advance(0.3);
  EXPECT_EQ(slider->value(), 1);
  // The slider is 100 high at the top of a screen of 1920, so 1870 is its middle. Letting go at
  // 400 of 1000 is below half and snaps to 0.
  ui.Drag(slider, QPointF(400, 1870));
  ui.Advance(0.3);
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(slider->property("log"), "on off ");
}

TEST(CoDisabler, SwitchesAllButItselfAndTheBlackList) {
  Ui ui;
  SceneObject* root = ui.Load(R"(Item {
    CoDisabler { filterMode: CoDisabler.BLACK_LIST; blackListTypeNames: ["Disabler", "Nothing"] }
    Item { Disabler {} InvertSetActive {} }
  })");
  const auto states = [root] {
    QString text;
    for (const auto* component : GetComponentsInChildren<Component>(root))
      text += component->enabled() ? '1' : '0';
    return text;
  };
  // The digits stand for the CoDisabler, the Disabler and the InvertSetActive, in that order.
  // Switching off spares the first as the component itself and the second through the black list.
  // The listed name "Nothing" fits no component and does no harm.
  for (const auto& [value, expected] : {std::pair{false, "110"}, {true, "111"}}) {
    GetComponent<CoDisabler>(root)->isHierarchyEnabled = value;
    ui.Step();
    EXPECT_EQ(states(), expected);
  }
}

TEST(CullTester, ReportsUntilItHasSeenEnough) {
  struct Watcher : CullTesterBehavior {
    SceneObject* GetCullTester() override { return object(); }
    bool OnCullChanged(bool culled) override {
      reports.push_back(culled);
      // The answer decides whether reports go on: true while the row is culled, false once it has
      // been seen. So the step to 2500 brings no report because nothing changed, and the last move
      // out of view brings none because the watcher has finished.
      return culled;
    }
    std::vector<bool> reports;
  };
  Ui ui;
  SceneObject* row = ui.Load("Item { y: 3000; width: 100; height: 100 }");
  const auto* watcher = AddComponent<Watcher>(row);
  for (const int y : {3000, 2500, 100, 3000}) {
    row->setY(y);
    ui.Step();
  }
  EXPECT_THAT(watcher->reports, ElementsAre(true, false));
}

TEST(ScreenAdapters, FollowInsetsAndTallScreens) {
  Ui ui({540, 1200});
  Stage::Instance().SetSafeMargins({0, 40, 0, 31});
  const SceneObject* footer = ui.Load("Item { height: 100; FooterResizer {} }");
  const SceneObject* header = ui.Load("Item { implicitHeight: 100; HeaderPanelResizer {} }");
  ui.Step();
  // The window is 540 wide for a layout of 1080, so a margin counts double: 100 + 2 * 31 for the
  // footer and 100 + 2 * 40 for the header.
  EXPECT_EQ(footer->height(), 162);
  EXPECT_EQ(header->height(), 180);
  EXPECT_EQ(HighRatioScreenCorrector::ReferenceResolution({1440, 2560}), QSize(1080, 1920));
  EXPECT_DOUBLE_EQ(HighRatioScreenCorrector::FieldOfViewFactor({1080, 2400}), 1.125);
}

TEST(RectBehaviours, KeepRectanglesInStep) {
  Ui ui;
  SceneObject* root = ui.Load(R"(Item { width: 400; height: 200
    RectTransformBorderFiller { center: centre; left: l; right: r; top: t; bottom: b }
    Item { id: centre; anchors { fill: parent; margins: 30 } }
    Item { id: l } Item { id: r; objectName: "right" } Item { id: t } Item { id: b }
    Item { objectName: "copy"; CopyRectTransform { copyFrom: centre } }
    Item { objectName: "fitted"; SizeFitterByChildrens { minPercHeight: 0 } Item { y: 500; height: 20; visible: false } }
  })");
  ui.Step();
  // Widened after the first layout, so the helpers have to follow a change and not just set
  // themselves up once.
  root->setWidth(600);
  ui.Step();
  // The centre leaves 30 on every side of 600 by 200, so the right border starts at 570 and has
  // the full height. The copy takes over the centre's 540 by 140.
  EXPECT_EQ(WorldRect(ui.Find("right")), QRectF(570, 1720, 30, 200));
  EXPECT_EQ(WorldRect(ui.Find("copy")), QRectF(30, 1750, 540, 140));
  // The hidden child counts as well: it starts at 500 and is 20 high.
  EXPECT_EQ(ui.Find("fitted")->height(), 520);
}

}  // namespace
}  // namespace tavlin::test
