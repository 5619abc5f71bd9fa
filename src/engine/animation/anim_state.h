#pragma once

#include <QEasingCurve>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QVariantList>

#include <vector>

// What an `Animator` is declared from in QML. See animator.h for an example.

namespace tavlin {

class Animator;

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
  QString name;
  QString tag;
  /// The runs of the clip so far; it goes on past 1.
  double normalizedTime = 0;
  /// In seconds.
  double length = 0;
  int layer = 0;
};

/// Code that is attached to a state by declaring it inside it.
class StateBehaviour : public QObject {
  Q_OBJECT

 public:
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

/// The key frames of one property. `keys` holds `[time, value]` or `[time, value, easing]`, with
/// times from 0 to 1 and the easing (Easing.OutCubic, say) of the way to that key. A first key
/// after time 0 starts from the value that the property has when the state is entered.
class Track : public QObject {
  Q_OBJECT
  /// The animator's object unless set.
  Q_PROPERTY(QObject* target MEMBER target_)
  Q_PROPERTY(QString property MEMBER property_)
  Q_PROPERTY(QVariantList keys MEMBER keys_ WRITE SetKeys)

 public:
  /// One playing of the track, which several animators may share.
  struct Run {
    Track* track;
    QPointer<QObject> driven;
    QMetaProperty property;
    QVariant value_at_entry;
  };

  void SetKeys(const QVariantList& keys);
  Run Begin(QObject* default_target);
  void Apply(const Run& run, double time);

 private:
  struct Key {
    double time;
    QVariant value;
    QEasingCurve ease;
  };

  QObject* target_ = nullptr;
  QString property_;
  QVariantList keys_;
  /// Read from `keys_` on first use: most states of most objects never play.
  std::vector<Key> parsed_;
};

/// A callback at a point of a clip, from 0 to 1.
class Cue : public QObject {
  Q_OBJECT
  Q_PROPERTY(double at MEMBER at)

 public:
  double at = 1;

 signals:
  void reached();
};

/// A state and its clip: the tracks, cues and behaviours declared inside it. A clip that does not
/// loop stops writing when it has ended.
class AnimState : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString tag MEMBER tag)
  /// In seconds.
  Q_PROPERTY(double duration MEMBER duration)
  Q_PROPERTY(bool loop MEMBER loop)
  /// Short for a transition to this state from any state, itself included, on that condition.
  Q_PROPERTY(QString when MEMBER when)
  /// Short for a transition to that state when the clip has ended.
  Q_PROPERTY(QString next MEMBER next)
  Q_PROPERTY(QQmlListProperty<QObject> parts READ PartList)
  Q_CLASSINFO("DefaultProperty", "parts")

 public:
  QQmlListProperty<QObject> PartList() { return {this, &parts}; }

  QString name;
  QString tag;
  double duration = 0;
  bool loop = false;
  QString when;
  QString next;
  QList<QObject*> parts;

 signals:
  void entered();
  void exited();
};

/// A way from one state, or from any other when `from` is empty, to another; it is taken at once,
/// without blending. `when` joins terms with "&&": "Launch" (a trigger, which is used up, or a true
/// boolean), "!Open", "Counter > 0", "Counter < 2", "Counter == 0", "Counter != 1".
class AnimTransition : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString from MEMBER from)
  Q_PROPERTY(QString to MEMBER to)
  Q_PROPERTY(QString when MEMBER when)
  /// The normalised time before which it is not taken.
  Q_PROPERTY(double exitTime MEMBER exitTime)

 public:
  QString from;
  QString to;
  QString when;
  double exitTime = 0;
};

/// A state machine that runs beside the animator's own. It starts in its first state.
/// As an animator's `machine` it stands for all that would be declared inside the animator.
class AnimLayer : public QObject {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<QObject> parts READ PartList)
  Q_CLASSINFO("DefaultProperty", "parts")

 public:
  QQmlListProperty<QObject> PartList() { return {this, &parts}; }

  QList<QObject*> parts;
};

}  // namespace tavlin
