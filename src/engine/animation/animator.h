#pragma once

#include <QHash>
#include <QSet>

#include <vector>

#include "engine/animation/anim_state.h"
#include "engine/scene/component.h"

namespace tavlin {

/// A state machine of key-frame clips, declared in QML and steered from code by triggers, booleans
/// and integers. The states inside it are layer 0, which starts in the first of them; each
/// `AnimLayer` adds a layer. A layer takes at most one transition in an evaluation: explicit ones
/// in their order, then a state's `when`, then `next`. A trigger waits until a transition uses it.
/// The animator stands still while its object is inactive, and keeps its state.
///
///     Animator {
///         AnimState { name: "Idle"; tag: "FinishState" }
///         AnimState {
///             name: "Pop"; when: "Launch"; duration: 0.3; next: "Idle"
///             Track { property: "scale"; keys: [[0.5, 1.3, Easing.OutQuad], [1, 1]] }
///             Cue { at: 0.5; onReached: score.UpdateScore() }
///         }
///         AnimTransition { from: "Pop"; to: "Idle"; when: "Counter == 0"; exitTime: 0.5 }
///     }
class Animator : public Component {
  Q_OBJECT
  Q_PROPERTY(double speed READ speed WRITE SetSpeed)
  /// The path of a template whose root, an `AnimLayer`, holds the states. It is built once for the
  /// animators of many objects, which are then quick to make; its tracks drive each one's object.
  Q_PROPERTY(QString machine MEMBER machine_)
  Q_PROPERTY(QQmlListProperty<QObject> parts READ PartList)
  Q_CLASSINFO("DefaultProperty", "parts")

 public:
  Q_INVOKABLE void SetTrigger(const QString& name);
  Q_INVOKABLE void ResetTrigger(const QString& name);
  Q_INVOKABLE void SetBool(const QString& name, bool value) { SetInteger(name, value); }
  Q_INVOKABLE void SetInteger(const QString& name, int value);
  bool GetBool(const QString& name) const { return GetInteger(name) != 0; }
  int GetInteger(const QString& name) const;

  /// 0 pauses the clips; transitions are still taken.
  double speed() const { return speed_; }
  void SetSpeed(double speed) { speed_ = speed; }

  int LayerCount();
  AnimatorStateInfo CurrentState(int layer = 0);

  /// Jumps to a point of a state's clip and shows it, without cues.
  Q_INVOKABLE void Play(const QString& state, int layer = 0, double normalized_time = 0);
  /// Advances by `seconds` now. With 0 it only lets the parameters take effect.
  void Evaluate(double seconds);
  /// Whether a later frame can change what it shows or the state that it stands in.
  bool Moving() const;
  /// Forgets the parameters and returns every layer to its first state.
  Q_INVOKABLE void Restart();

  QQmlListProperty<QObject> PartList() { return {this, &parts_}; }

 protected:
  void Awake() override;

 private:
  /// A trigger, a boolean or an integer. A machine has a handful, which are found by comparing
  /// names: quicker than hashing them, as every transition of every layer asks in each search.
  struct Parameter {
    QString name;
    int value = 0;
    bool trigger = false;
  };
  struct Term {
    enum class Test { kIsSet, kEqual, kNotEqual, kAbove, kBelow };
    QString name;
    Test test;
    int value;
  };
  struct Transition {
    /// Null: from any state.
    const AnimState* from;
    AnimState* to;
    std::vector<Term> terms;
    double exit_time;
    bool may_restart;
  };
  struct Layer {
    int index;
    QList<AnimState*> states;
    std::vector<Transition> transitions;
    AnimState* state = nullptr;
    double time = 0;
    /// The cues up to here have fired.
    double cued_until = 0;
    std::vector<Track::Run> runs;
    /// No transition could be taken at these parameters, in this state, before `wake` is reached.
    /// Most animators stand in such a state, and are not asked again in every frame.
    quint64 quiet_at = kNever;
    double wake = 0;
  };
  static constexpr quint64 kNever = ~quint64{0};

  const Parameter* FindParameter(const QString& name) const;
  Parameter* FindParameter(const QString& name) {
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(name));
  }
  Parameter& FindOrAdd(const QString& name);
  bool IsTrigger(const QString& name) const;
  static std::vector<Term> Parse(const QString& condition);
  void Build();
  void AddLayers();
  void AddLayer(const QList<QObject*>& parts);
  bool Holds(const Term& term) const;
  const Transition* NextTransition(const Layer& layer) const;
  /// The first exit time ahead in the layer's state, at which a transition may become open.
  double WakeTime(const Layer& layer) const;
  void Advance(Layer& layer, double seconds);
  void Enter(Layer& layer, AnimState* state, double time);
  void Show(const Layer& layer);
  void Notify(const Layer& layer,
              void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&));

  QString machine_;
  QList<QObject*> parts_;
  std::vector<Layer> layers_;
  bool built_ = false;
  std::vector<Parameter> parameters_;
  /// Counts the changes of the parameters.
  quint64 changes_ = 0;
  double speed_ = 1;
};

}  // namespace tavlin
