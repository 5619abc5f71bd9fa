#pragma once

#include <QImage>
#include <QPointF>

#include "engine/scene/scene_object.h"
#include "support/sandbox.h"

namespace tavlin {
class Label;
}

namespace tavlin::test {

/// The text of each line of a label, as Qt laid it out.
QStringList LinesOf(const Label& label);

/// A sandbox with the window open off screen, driven by real pointer and key events. It draws only
/// when it is asked for a picture.
class Ui : public Sandbox {
 public:
  /// What to point at: an object, a world point, or the name of an object, in which "a/b" means a
  /// "b" inside an "a". Of several with one name it is the one on top. A missing one throws.
  struct Target {
    Target(const char* name) : name(name) {}
    Target(const QString& name) : name(name) {}
    Target(SceneObject* object) : object(object) {}
    Target(QPointF point) : point(point) {}

    QString name;
    WeakRef<SceneObject> object;
    std::optional<QPointF> point;
  };

  explicit Ui(QSize window_size = {450, 800});

  /// Opens the window again after `ResetGlobals`.
  void OpenWindow();

  /// Builds QML text, which needs no imports, at the top of the scene.
  SceneObject* Load(const QString& qml);

  /// The active object of that name, or null.
  SceneObject* Find(const QString& path) const;
  bool Shows(const QString& path) const { return Find(path) != nullptr; }
  /// Runs frames until the object is active; throws when it does not come.
  SceneObject* WaitFor(const QString& path, double timeout = 20);
  void WaitUntilGone(const QString& path, double timeout = 20);
  /// The texts of the active labels in an object, or on the whole canvas, joined by line breaks.
  QString Text(const QString& path = {}) const;
  /// The texts on the canvas that do not fit their labels.
  QStringList CutOffTexts() const;

  /// Scrolls to the target and waits until it stands still and nothing covers it, then clicks.
  void Click(const Target& target);
  void Drag(const Target& from, const Target& to, int frames = 8);
  void Press(const Target& target);
  void MoveTo(const Target& target, int frames = 1);
  void Release();
  /// Positive notches scroll down.
  void Wheel(const Target& target, int notches);
  void Type(const QString& text);
  void Key(Qt::Key key);
  void Back() { Key(Qt::Key_Escape); }

  /// Draws the canvas. With TAVLIN_SHOTS set to a folder it is also saved there as `name`.png.
  QImage Screenshot(const QString& name);

  /// Lets the window draw by itself as it does for a player, for measuring that.
  void SetDrawing(bool drawing) { drawing_ = drawing; }

 protected:
  void AfterFrame() override;

 private:
  class DrawingGate;

  SceneObject* Resolve(const Target& target) const;
  QPointF PointOf(const Target& target) const;
  QPointF WaitUntilReachable(const Target& target);
  void SendMouse(QEvent::Type type, QPointF world_point);
  void SendKey(int key, const QString& text);

  QSize window_size_;
  QPointF pointer_;
  bool button_down_ = false;
  bool drawing_ = false;
};

}  // namespace tavlin::test
