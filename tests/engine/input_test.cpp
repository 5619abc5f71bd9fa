/*
 * Drives buttons, drags, scroll views, toggles and text fields with simulated fingers, wheel and
 * keys. Each test loads a small QML scene into a Ui, finds its objects by objectName and sends
 * input at their positions, then reads the components' state or what their events recorded. Time
 * matters for some: a released scroll view goes on moving and a resting loop has to be woken, so
 * the Ui is also advanced by hand.
 */
#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

TEST(Input, ClicksOnlyWhatIsOnTopAndUsable) {
  // Later siblings lie on top, so a Page after the button takes the click even at opacity 0,
  // unless it lets raycasts through or the button is raised by its z. The clipping Item has no
  // size and so hides the whole button.
  const std::pair<const char*, bool> kCases[] = {
      {"Button { objectName: 'b' }", true},
      {"Button { objectName: 'b'; interactable: false }", false},
      {"Item { enabled: false; Button { objectName: 'b' } }", false},
      {"Item { clip: true; Button { objectName: 'b' } }", false},
      {"Button { objectName: 'b' } Page { opacity: 0 }", false},
      {"Button { objectName: 'b' } Page { Scene.blocksRaycasts: false }", true},
      {"Button { objectName: 'b'; z: 1 } Page {}", true},
  };
  Ui ui;
  for (const auto& [qml, expected] : kCases) {
    SceneObject* root = ui.Load(QString("Page { %1 }").arg(qml));
    bool clicked = false;
    GetComponent<Button>(ui.Find("b"))->OnClick.Add(root, [&] { clicked = true; });
    ui.Click(WorldRect(ui.Find("b")).center());
    EXPECT_EQ(clicked, expected) << qml;
    // The next case looks up "b" again and must not find the button of this one.
    Destroy(root);
  }
}

TEST(Input, WakesTheLoopAndKeepsItAwakeWhileAFingerIsDown) {
  Ui ui;
  ui.Load("Page { Button { objectName: 'b' } }");
  FrameLoop& loop = FrameLoop::Instance();
  int wakes = 0;
  loop.SetWaker([&] { ++wakes; });
  ASSERT_GT(ui.RestAfter(0.2), Sandbox::kFrame);
  ui.Press("b");
  EXPECT_EQ(wakes, 1);
  // Nothing moves for half a second, yet the loop keeps its full pace, as the finger is still
  // down.
  EXPECT_EQ(ui.RestAfter(0.5), Sandbox::kFrame);
  ui.Release();
  EXPECT_GT(ui.RestAfter(0.5), Sandbox::kFrame);
  ui.Key(Qt::Key_A);
  // Only 2: the release came while the loop was awake and needed no waker, while the key met it at
  // rest.
  EXPECT_EQ(wakes, 2);
  loop.SetWaker({});
}

// A finger that slides off a pressed control takes the pressed look along, and brings it back.
TEST(Input, APressedControlLooksPressedOnlyWhileThePointerIsOverIt) {
  Ui ui;
  ui.Load("Page { Button { objectName: 'b'; width: 300; height: 200 } }");
  const auto* button = GetComponent<Button>(ui.Find("b"));
  int clicks = 0;
  GetComponent<Button>(ui.Find("b"))->OnClick.Add(ui.Find("b"), [&] { ++clicks; });
  const QPointF centre = WorldRect(ui.Find("b")).center();

  ui.Press(centre);
  EXPECT_TRUE(button->pressed());
  // The button is 200 high, so its edge is 100 from the centre and 400 lies well outside.
  ui.MoveTo(centre + QPointF(0, 400), 4);
  EXPECT_FALSE(button->pressed());
  ui.MoveTo(centre, 4);
  EXPECT_TRUE(button->pressed());
  ui.Release();
  EXPECT_FALSE(button->pressed());
  // Leaving and coming back before the release still makes one click.
  EXPECT_EQ(clicks, 1);

  ui.Press(centre);
  ui.MoveTo(centre + QPointF(0, 400), 4);
  ui.Release();
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(clicks, 1) << "released elsewhere";
}

/// Takes horizontal drags and hands the others up.
class Swiper : public Component, public IDragHandler {
 public:
  // The direction is judged once, when the drag begins. After handing it up this component gets no
  // more OnDrag calls for it; a drag equally long both ways stays here.
  void OnBeginDrag(PointerEvent& event) override {
    if (std::abs(event.delta.y()) > std::abs(event.delta.x())) ForwardBeginDrag(object(), event);
  }
  void OnDrag(PointerEvent& event) override { swiped += event.delta.x(); }

  double swiped = 0;
};

TEST(Input, ADragTakesThePressAndCanBeHandedUp) {
  Ui ui;
  // The items add up to 3800 in a view of 1000, which leaves ample room to scroll. The button
  // fills the row, so both drags below begin with a press on it.
  SceneObject* view = ui.Load(R"(ScrollColumn {
    width: 1080; height: 1000
    Item { width: 1; height: 600 }
    Item { objectName: "row"; width: 1000; height: 200; Button { anchors.fill: parent } }
    Item { width: 1; height: 3000 }
  })");
  const auto* swiper = AddComponent<Swiper>(ui.Find("row"));
  const auto* scroll = GetComponentInChildren<ScrollRect>(view);
  int clicks = 0;
  GetComponentInChildren<Button>(view)->OnClick.Add(view, [&] { ++clicks; });
  const QPointF start = WorldRect(ui.Find("row")).center();

  ui.Drag(start, start + QPointF(240, 0));
  EXPECT_NEAR(swiper->swiped, 240, 1);
  EXPECT_EQ(scroll->offset().y(), 0);

  ui.Press(start);
  ui.MoveTo(start + QPointF(0, 400), 8);
  const double released_at = scroll->offset().y();
  ui.Release();
  // The finger has gone 400 but the content only 350: the first 50 pass before the scroll view
  // follows.
  EXPECT_NEAR(released_at, 350, 1);
  ui.Advance(0.2);
  // The content keeps its speed after the release and glides on by more than 100 in 0.2 s.
  EXPECT_GT(scroll->offset().y(), released_at + 100);
  EXPECT_NEAR(swiper->swiped, 240, 1);
  // Neither drag counts as a click, although each began on the button.
  EXPECT_EQ(clicks, 0);
}

TEST(ScrollRect, SpringsBackAndFollowsTheWheel) {
  Ui ui;
  SceneObject* view =
      ui.Load("ScrollColumn { width: 1080; height: 1920; Item { width: 1; height: 2060 } }");
  const auto* scroll = GetComponentInChildren<ScrollRect>(view);

  ui.Press(view);
  ui.MoveTo(QPointF(540, 400), 8);
  // While held, the content can be pulled beyond its edge; the spring acts after the release and
  // brings it back to exactly 1, the start. The far end is 0.
  EXPECT_LT(RectTransform::Of(scroll->content()).anchoredPosition().y(), -100);
  ui.Release();
  ui.Advance(1.5);
  EXPECT_EQ(scroll->normalizedPosition().y(), 1);

  ui.Wheel(view, 5);
  EXPECT_EQ(scroll->offset().y(), 180);
  EXPECT_EQ(scroll->normalizedPosition().y(), 0);
}

TEST(Toggle, KeepsOneOfAGroupOn) {
  Ui ui;
  ui.Load(R"(Row { id: tabs
    Tab { objectName: "a"; group: tabs; isOn: true }
    Tab { objectName: "b"; group: tabs }
  })");
  ui.Click("b");
  // The second click hits a tab that is already on, and must not leave the group with none.
  ui.Click("b");
  EXPECT_FALSE(GetComponent<Toggle>(ui.Find("a"))->isOn());
  EXPECT_TRUE(GetComponent<Toggle>(ui.Find("b"))->isOn());
}

TEST(InputField, TakesTheKeyboardOnAClick) {
  Ui ui;
  auto* field = GetComponentInChildren<InputField>(
      ui.Load("Page { Field { objectName: 'name'; characterLimit: 5; text: 'A' } }"));
  QStringList ends;
  field->OnSubmit.Add(field, [&](const QString& text) { ends << "submit " + text; });
  field->OnEndEdit.Add(field, [&](const QString& text) { ends << "end " + text; });

  ui.Click("name");
  // The limit of 5 counts the text already there: "A" and "lexander" make "Alexa".
  ui.Type("lexander");
  ui.Key(Qt::Key_Return);
  field->SetText("Bo");
  // Return has ended the edit, but typing still reaches the field and makes "Bob". The click
  // elsewhere then ends that edit without a submit.
  ui.Type("b");
  ui.Click(QPointF(500, 500));
  EXPECT_THAT(ends, testing::ElementsAre("submit Alexa", "end Alexa", "end Bob"));

  // The emoji takes two UTF-16 units, six in all with "Anna". A cut at five would leave half a
  // surrogate pair, so the whole character goes.
  field->SetText("Anna😀");
  EXPECT_EQ(field->text(), "Anna");
}

}  // namespace
}  // namespace tavlin::test
