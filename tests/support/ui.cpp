/*
 * Drives the window with synthetic Qt events, running a frame after each gesture step so that the
 * program can respond. A press first waits until its target can be hit, sends a move there, then
 * the button; moves and the release continue from `pointer_`, which holds the last mouse position
 * in world coordinates. So Press must come before MoveTo and Release in a gesture. Objects are
 * looked up by path under the stage's canvas, and a wait that runs out throws an error, which the
 * tests see as the failure.
 */
#include "support/ui.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTextLayout>
#include <private/qquicktext_p_p.h>

#include "engine/input/pointer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"

namespace tavlin::test {
namespace {

QQuickWindow* Window() { return Stage::Instance().window(); }
SceneObject* Canvas() { return Stage::Instance().canvas(); }
QPointF InWindow(QPointF world_point) { return FromWorld(Window()->contentItem(), world_point); }

// Compares from the end of the path: the last name must be the object's own, the others may skip
// ancestors. "a/c" matches a "c" inside a "b" inside an "a", but not an "a" inside a "c". `names`
// is a copy because matching uses it up.
bool Matches(const SceneObject* object, QStringList names) {
  if (object->objectName() != names.takeLast()) return false;
  while (!names.isEmpty() && (object = object->parentItem())) {
    if (object->objectName() == names.last()) names.removeLast();
  }
  return names.isEmpty();
}

QString Describe(const SceneObject* object) {
  QStringList names;
  for (; object; object = object->parentItem()) {
    if (!object->objectName().isEmpty()) names.prepend(object->objectName());
  }
  return names.isEmpty() ? "nothing" : names.join('/');
}

}  // namespace

QStringList LinesOf(const Label& label) {
  // Relies on the label's first child being its QQuickText; Qt exposes the laid-out lines only
  // through the private class.
  const QTextLayout& layout =
      QQuickTextPrivate::get(qobject_cast<QQuickText*>(label.childItems().front()))->layout;
  QStringList lines;
  for (int i = 0; i < layout.lineCount(); ++i) {
    lines << layout.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
  }
  return lines;
}

// Swallows the window's update requests while `open_` is false. The flag is a reference to the one
// in Ui, so SetDrawing takes effect without installing the filter again.
class Ui::DrawingGate : public QObject {
 public:
  DrawingGate(QQuickWindow* window, const bool& open) : QObject(window), open_(open) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest && !open_;
  }

 private:
  const bool& open_;
};

Ui::Ui(QSize window_size) : window_size_(window_size) { OpenWindow(); }

void Ui::OpenWindow() {
  // The gate goes in before the window is shown, so that the requests made by showing it are held
  // back too.
  new DrawingGate(Window(), drawing_);
  Stage::Instance().Show(window_size_);
  Window()->requestActivate();
  QCoreApplication::processEvents();
}

SceneObject* Ui::Load(const QString& qml) {
  QQmlEngine* engine = Stage::Instance().qml();
  // The engine is the component's parent and frees it, so it outlives this call.
  auto* source = new QQmlComponent(engine, engine);
  source->setData(("import QtQuick; import Tavlin; " + qml).toUtf8(), QUrl("qrc:/test.qml"));
  SceneObject* root = Instantiate(source);
  // Gives the new objects their places at once, so a test can measure them before any frame has
  // run.
  Stage::Instance().UpdateLayout();
  return root;
}

SceneObject* Ui::Find(const QString& path) const {
  const QStringList names = path.split('/');
  const QList<SceneObject*> objects = Subtree(Canvas());
  // Searches backwards, so of several matches the last in Subtree's order wins.
  const auto found = std::find_if(objects.rbegin(), objects.rend(), [&](const SceneObject* object) {
    return Matches(object, names);
  });
  return found == objects.rend() ? nullptr : *found;
}

SceneObject* Ui::WaitFor(const QString& path, double timeout) {
  if (!AdvanceUntil([&] { return Shows(path); }, timeout)) {
    throw Error(Format("\"{0}\" did not appear. The screen says:\n{1}", path, Text()));
  }
  return Find(path);
}

void Ui::WaitUntilGone(const QString& path, double timeout) {
  if (!AdvanceUntil([&] { return !Shows(path); }, timeout)) {
    throw Error(Format("\"{0}\" did not go away", path));
  }
}

QString Ui::Text(const QString& path) const {
  QStringList texts;
  for (const Label* label :
       GetComponentsInChildren<Label>(path.isEmpty() ? Canvas() : Find(path))) {
    if (!label->text().isEmpty()) texts << label->text();
  }
  return texts.join('\n');
}

QStringList Ui::CutOffTexts() const {
  QStringList texts;
  for (const Label* label : GetComponentsInChildren<Label>(Canvas())) {
    if (label->IsCutOff()) texts << label->text();
  }
  return texts;
}

void Ui::Click(const Target& target) {
  Press(target);
  Release();
}

void Ui::Drag(const Target& from, const Target& to, int frames) {
  Press(from);
  MoveTo(to, frames);
  Release();
}

void Ui::Press(const Target& target) {
  const QPointF point = WaitUntilReachable(target);
  SendMouse(QEvent::MouseMove, point);
  // Set before the press is sent, because Qt counts the pressed button among those held in that
  // event.
  button_down_ = true;
  SendMouse(QEvent::MouseButtonPress, point);
  Step();
}

void Ui::MoveTo(const Target& target, int frames) {
  // Copied because SendMouse changes `pointer_`. From x = 0 to 80 in 8 frames the moves land on
  // 10, 20 and so on to exactly 80. The destination is worked out once and not followed if it
  // moves.
  const QPointF from = pointer_;
  const QPointF to = PointOf(target);
  for (int frame = 1; frame <= frames; ++frame) {
    SendMouse(QEvent::MouseMove, from + (to - from) * frame / frames);
    Step();
  }
}

void Ui::Release() {
  // Cleared first: a release event no longer lists its own button as held.
  button_down_ = false;
  SendMouse(QEvent::MouseButtonRelease, pointer_);
  Step();
}

void Ui::Wheel(const Target& target, int notches) {
  const QPointF at = InWindow(PointOf(target));
  // Qt counts 120 units a notch and takes positive values as scrolling up, hence the minus: 2
  // notches send -240. Unlike Press, this neither waits for the target nor moves `pointer_`.
  QWheelEvent event(at, at, {}, {0, -120 * notches}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(Window(), &event);
  Step();
}

void Ui::Type(const QString& text) {
  // The characters travel as event text under an unknown key, all within one frame.
  for (const QChar character : text) SendKey(Qt::Key_unknown, character);
  Step();
}

void Ui::Key(Qt::Key key) {
  SendKey(key, {});
  Step();
}

QImage Ui::Screenshot(const QString& name) {
  QImage picture = Stage::Instance().Capture();
  if (const QString folder = qEnvironmentVariable("TAVLIN_SHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    picture.save(folder + '/' + name + ".png");
  }
  return picture;
}

void Ui::AfterFrame() {
  QCoreApplication::processEvents();
  // processEvents leaves objects given to deleteLater alone, so their deletion is requested here
  // for all receivers.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

SceneObject* Ui::Resolve(const Target& target) const {
  // A name is looked up anew on each call, so a wait follows an object that is replaced by another
  // of that name.
  return target.name.isEmpty() ? target.object.get() : Find(target.name);
}

QPointF Ui::PointOf(const Target& target) const {
  if (target.point) return *target.point;
  const SceneObject* object = Resolve(target);
  if (!object) throw Error(Format("There is no \"{0}\" to point at", target.name));
  return WorldRect(object).center();
}

QPointF Ui::WaitUntilReachable(const Target& target) {
  // A bare point has no object to wait for or to be covered.
  if (target.point) return *target.point;
  if (!target.name.isEmpty()) WaitFor(target.name);

  std::optional<QPointF> last;
  SceneObject* hit = nullptr;
  const bool reached = AdvanceUntil([&] {
    SceneObject* object = Resolve(target);
    if (!object) return false;
    const QPointF point = PointOf(object);
    hit = Raycast(Canvas(), point);
    if (hit == object || object->isAncestorOf(hit)) {
      // Needs the same centre as at the previous hit, so the first hit never suffices. Centres of
      // 100, 104 and 104 succeed on the third check. A disabled object keeps the wait going.
      return std::exchange(last, point) == point && hit->isEnabled();
    }
    // Something else was hit, or nothing: each scroll area around the object is asked to show it,
    // and the next check tests the result.
    for (SceneObject* above = object->parentItem(); above; above = above->parentItem()) {
      if (auto* scroll = GetComponent<ScrollRect>(above)) scroll->Reveal(object);
    }
    return false;
  });
  if (!reached) {
    throw Error(Format("{0} cannot be reached; the pointer is on {1}. The screen says:\n{2}",
                       Describe(Resolve(target)), Describe(hit), Text()));
  }
  return *last;
}

void Ui::SendMouse(QEvent::Type type, QPointF world_point) {
  pointer_ = world_point;
  const QPointF at = InWindow(world_point);
  // A move is caused by no button, but still reports the held one, which is what makes it a drag.
  QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    button_down_ ? Qt::LeftButton : Qt::NoButton, {});
  QCoreApplication::sendEvent(Window(), &event);
}

void Ui::SendKey(int key, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, {}, text);
    QCoreApplication::sendEvent(Window(), &event);
  }
}

}  // namespace tavlin::test
