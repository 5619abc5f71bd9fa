/*
 * Checks how scene objects live and how they are laid out and drawn. Probe, a component that notes
 * its hooks in a global list, shows the order in which objects awake, start, update and are
 * destroyed. The other tests compare rectangles by arithmetic or look at single pixels of a
 * rendered picture. Positions in QML count down from the top, while RectTransform and world
 * positions count up from the bottom, so several expected values are taken from the canvas height
 * of 1920.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>
#include <QQuickWindow>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "engine/scene/offscreen_stage.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/picture.h"
#include "support/ui.h"

namespace tavlin::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// Records its hooks.
class Probe : public Component {
  Q_OBJECT
  Q_PROPERTY(QList<QQuickItem*> items MEMBER items)

 public:
  // Empties the list as it returns it, so each check sees just the hooks noted since the last one.
  static QStringList Take() { return std::exchange(Global<QStringList>(), {}); }

  QList<QQuickItem*> items;
  // Lets a test act from inside Update, while the component's own code is on the stack.
  std::function<void()> on_update;

 protected:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    Note("update");
    if (on_update) on_update();
  }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  // All probes share one list, which is what makes the order between objects visible.
  void Note(const QString& hook) { Global<QStringList>() << object()->objectName() + ' ' + hook; }
};

TAVLIN_QML_TYPE(Probe)

namespace {

TEST(Component, RunsItsHooksInOrder) {
  Ui ui;
  SceneObject* root = ui.Load(R"(Item {
    objectName: "parent"; Probe { items: [a, b] }
    Item { id: a; objectName: "child"; Probe {} }
    Item { id: b; objectName: "hidden"; visible: false; Scene.tag: "Late"; Probe {} }
  })");
  // Children come before their parent. The hidden one is left out until it is first shown.
  EXPECT_THAT(Probe::Take(),
              ElementsAre("child awake", "child enable", "parent awake", "parent enable"));
  EXPECT_EQ(GetComponent<Probe>(root)->items, Children(root));
  // An inactive object is not found by its tag.
  EXPECT_EQ(FindWithTag("Late"), nullptr);

  ui.Step();
  // The hooks go phase by phase over all objects: every start, then every update, then every late
  // update.
  EXPECT_THAT(Probe::Take(), ElementsAre("child start", "parent start", "child update",
                                         "parent update", "child late", "parent late"));

  SetActive(root, false);
  // Being active itself is not enough: under an inactive parent this object still gets no hook.
  SetActive(FindChild(root, "hidden"), true);
  ui.Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("child disable", "parent disable"));

  SetActive(root, true);
  // The hidden object awakes only now, at its first real activation, while the other two are
  // merely enabled again.
  EXPECT_THAT(Probe::Take(),
              ElementsAre("child enable", "hidden awake", "hidden enable", "parent enable"));
  EXPECT_EQ(FindWithTag("Late"), FindChild(root, "hidden"));
}

// One that is shown after the frame's last starts has its start in the very next frame.
TEST(Component, ShownAtTheEndOfAFrameStartsInTheNext) {
  Ui ui;
  SceneObject* root = ui.Load(R"(Item { Item { objectName: "late"; visible: false; Probe {} } })");
  ASSERT_GT(ui.RestAfter(0.2), Sandbox::kFrame);
  Probe::Take();
  SceneObject* late = FindChild(root, "late");
  FrameLoop::Instance().EveryFrame(Phase::kEndOfFrame, root, [late, once = true]() mutable {
    if (std::exchange(once, false)) SetActive(late, true);
  });
  ui.Step();
  // Showing the object must cut the rest to one frame, or its start would wait for the next timer
  // or second.
  EXPECT_NEAR(FrameLoop::Instance().TimeToNextFrame(), Sandbox::kFrame, 1e-9);
  ui.Step();
  EXPECT_THAT(Probe::Take(),
              ElementsAre("late awake", "late enable", "late start", "late update", "late late"));
}

TEST(Component, CanDestroyItsSceneFromAHook) {
  Ui ui;
  SceneObject* root = ui.Load(R"(Item {
    width: parent.width
    Item { objectName: "first"; width: parent.width; Probe {} }
    Item { objectName: "second"; Probe {} }
  })");
  // The two references differ: a WeakRef reads null as soon as its target is destroyed in the
  // scene's sense, a QPointer only when the memory is freed.
  const WeakRef<Probe> first = GetComponentInChildren<Probe>(root);
  const QPointer<SceneObject> memory = root;
  ui.Step();
  Probe::Take();
  first->on_update = [&] {
    // The scene loses the objects at once, but their memory has to last until this hook has
    // returned, as it runs inside one of them.
    Destroy(root);
    EXPECT_EQ(first, nullptr);
    EXPECT_THAT(Children(Stage::Instance().scene()), IsEmpty());
    EXPECT_FALSE(memory.isNull());
  };

  ui.Step();
  // The second probe is destroyed before its turn, so it gets no update, but still its disable and
  // destroy.
  EXPECT_THAT(Probe::Take(), ElementsAre("first update", "first disable", "first destroy",
                                         "second disable", "second destroy"));
  EXPECT_TRUE(memory.isNull());
}

TEST(RectTransform, FollowsItsAnchorsWithYUp) {
  Ui ui;
  SceneObject* root = ui.Load(R"(Item {
    width: 400; height: 200
    Item { objectName: "filling"; RectTransform { anchorMin: "0,0"; anchorMax: "1,1" } }
    Item { objectName: "slot"; x: 500; y: 100; width: 100; height: 100 }
  })");
  SceneObject* item = ui.Find("filling");
  RectTransform& rect = RectTransform::Of(item);
  rect.SetOffsets({10, 20}, {-30, -40});
  root->setSize({800, 400});
  // The offsets count from the bottom left and top right corners: the width is 800 - 10 - 30 =
  // 760, the height 400 - 20 - 40 = 340, and the QML y is the 40 left free at the top. The centre
  // is then (390, 210), with its y turned over in the next line.
  EXPECT_EQ(QRectF(item->position(), item->size()), QRectF(10, 40, 760, 340));
  EXPECT_EQ(rect.position(), QPointF(390, 1920 - 210));

  const QRectF before = WorldRect(item);
  SetParent(item, ui.Find("slot"), Keep::kWorldPlacement);
  EXPECT_EQ(WorldRect(item), before);
  rect.Fill();
  // The slot's lower edge is at QML y 200, so its world y is 1920 - 200 = 1720.
  EXPECT_EQ(WorldRect(item), QRectF(500, 1720, 100, 100));
}

TEST(Stage, FitsTheCanvasToTheWindow) {
  Ui ui({1000, 800});
  const SceneObject* canvas = Stage::Instance().canvas();
  EXPECT_EQ(canvas->size(), QSizeF(1080, 1920));
  // The height decides the scale here: 800 / 1920 makes the 1080 wide canvas 450 pixels, and (1000
  // - 450) / 2 = 275 centres it.
  EXPECT_EQ(canvas->x(), 275);

  Stage::Instance().window()->resize(360, 800);
  ui.Step();
  // In a narrow window the width decides: 360 / 1080 is a third, so the canvas grows to 800 * 3 =
  // 2400 instead of leaving bars.
  EXPECT_EQ(canvas->size(), QSizeF(1080, 2400));
  EXPECT_EQ(ui.Screenshot("tall").size(), QSize(360, 800));
}

TEST(Stage, DrawsNothingOfABoxThatItsClipHides) {
  Ui ui;
  ui.Load(R"(Page { color: "white"; Item { width: 100; height: 100; clip: true
    Box { y: 200; width: 1080; height: 1720; color: "red" }
  } })");
  // The box starts at y 200, wholly outside the clip of 100, so the page's white has to show where
  // it would have been.
  EXPECT_EQ(ui.Screenshot("clipped_box").pixelColor(225, 400), Qt::white);
}

TEST(Stage, RedrawsNothingWhileIdle) {
  Ui ui;
  ui.SetDrawing(true);
  ui.Load(R"(Page { Button { text: "Play"; Animator { AnimState {
    duration: 0.1; Track { property: "x"; keys: [[1, 100]] }
  } } } })");
  int frames_drawn = 0;
  QObject::connect(Stage::Instance().window(), &QQuickWindow::afterRendering,
                   [&] { ++frames_drawn; });
  const auto run = [&] {
    frames_drawn = 0;
    // Twenty frames outlast the 0.1 s animation, so the first run contains all of it and the
    // second has nothing left to draw.
    for (int frame = 0; frame < 20; ++frame) {
      ui.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(6));
    }
    return frames_drawn;
  };
  EXPECT_GT(run(), 0);
  EXPECT_EQ(run(), 0);
}

TEST(OffscreenStage, DrawsWithoutShowing) {
  Ui ui;
  OffscreenStage stage({64, 32});
  SetParent(ui.Load(R"(Box { width: 32; height: 32; color: "red" })"), stage.root());
  const QImage picture = stage.Render();
  EXPECT_EQ(picture.size(), QSize(64, 32));
  EXPECT_EQ(picture.pixelColor(16, 16), QColor("red"));
}

TEST(Templates, AllCompile) {
  Ui ui;
  for (const QString& path : TemplatePaths()) {
    EXPECT_TRUE(LoadTemplate(path)->isReady()) << LoadTemplate(path)->errorString();
  }
  EXPECT_THROW(Instantiate("prefabs/Nowhere"), Error);
}

TEST(Picture, CoversItsAreaWithAThinStrip) {
  Ui ui;
  auto* picture =
      GetComponent<Picture>(ui.Load("Picture { anchors.fill: parent; fit: Picture.Cover }"));
  // One row stretched over a height of 1920 is scaled 1920 times, which would make the whole strip
  // 15,360,000 wide. Only the visible part can sensibly be drawn.
  QImage strip(8000, 1, QImage::Format_RGB32);
  strip.fill(Qt::red);
  picture->SetTexture(strip);
  EXPECT_EQ(ui.Screenshot("strip").pixelColor(200, 400), QColor(Qt::red));
}

}  // namespace
}  // namespace tavlin::test

#include "scene_test.moc"
