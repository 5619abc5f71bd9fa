/*
 * Runs layered state machines whose states play key-frame clips. In each frame Playback calls
 * Evaluate on the active animators: it advances the clips, lets every layer choose a transition,
 * uses up triggers and then enters the chosen states. Setting a parameter only stores it and
 * counts the change in `changes_`, so its effect waits for the next Evaluate. Build has to fill
 * `layers_` before they are used. Cues, signals, behaviours and property writes run foreign code
 * in the middle of this, hence the IsAlive checks and the comparisons with the state held before.
 */
#include "engine/animation/animator.h"

#include <QPointer>
#include <QQmlComponent>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace tavlin {
namespace {

// Slack for times that are summed from frame steps: a clip that adds up to 0.9999999999 counts as
// ended.
constexpr double kTimeTolerance = 1e-9;

template <typename T>
void ForEach(const QList<QObject*>& parts, auto action) {
  for (QObject* part : parts) {
    if (T* match = qobject_cast<T*>(part)) action(*match);
  }
}

AnimState* Find(const QList<AnimState*>& states, const QString& name) {
  const auto found = std::ranges::find(states, name, &AnimState::name);
  if (found != states.end()) return *found;
  qWarning("The animator has no state %s", qUtf8Printable(name));
  return nullptr;
}

// The first request creates the machine and parents it to its component, where findChild meets it
// when the same component is loaded again.
const AnimLayer& SharedMachine(const QString& path) {
  QQmlComponent* source = LoadTemplate(path);
  if (!source) throw Error("No template at " + path);
  auto* machine = source->findChild<AnimLayer*>(QString(), Qt::FindDirectChildrenOnly);
  if (!machine) {
    machine = qobject_cast<AnimLayer*>(source->create());
    if (!machine) throw Error("Not a state machine: " + path + source->errorString());
    machine->setParent(source);
  }
  return *machine;
}

/// Evaluates all animators in their phase of the frame.
class Playback : public QObject {
 public:
  Playback() {
    FrameLoop::Instance().EveryFrame(Phase::kAnimators, this, [this] {
      std::erase_if(animators, [](const auto& animator) { return !animator; });
      // An animator that awakes during this loop is appended to the vector, which would invalidate
      // iterators. With an index it is simply reached later in the same pass.
      for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i];
        if (animator && animator->IsActiveAndEnabled()) {
          animator->Evaluate(Time::DeltaTime());
          if (animator && animator->Moving()) FrameLoop::Instance().Wake();
        }
      }
    });
  }

  std::vector<WeakRef<Animator>> animators;
};

}  // namespace

TAVLIN_QML_TYPE(Animator)

int Animator::LayerCount() {
  Build();
  return static_cast<int>(layers_.size());
}

AnimatorStateInfo Animator::CurrentState(int layer) {
  if (layer >= LayerCount() || !layers_[layer].state) return {};
  const Layer& at = layers_[layer];
  return {at.state->name, at.state->tag, at.time, at.state->duration, layer};
}

void Animator::Play(const QString& state, int layer, double normalized_time) {
  if (layer >= LayerCount()) return;
  FrameLoop::Instance().Wake();
  Layer& played = layers_[layer];
  if (played.state->name == state) {
    // The layer is already in this state, so only its time moves, without exit or entry callbacks.
    // `cued_until` moves along to keep the skipped cues silent, and kNever makes the next Evaluate
    // search the transitions again.
    played.time = played.cued_until = normalized_time;
    played.quiet_at = kNever;
    Show(played);
  } else if (AnimState* target = Find(played.states, state)) {
    Enter(played, target, normalized_time);
  }
}

void Animator::Evaluate(double seconds) {
  Build();
  for (Layer& layer : layers_) Advance(layer, seconds * speed_);

  // Every layer chooses before any trigger is used up, so that one trigger can move several.
  QVarLengthArray<std::pair<Layer*, const Transition*>, 4> chosen;
  for (Layer& layer : layers_) {
    // The last search found nothing, no parameter has changed since and the next exit time is
    // still ahead, so another search would find nothing either.
    if (layer.quiet_at == changes_ && layer.time < layer.wake - kTimeTolerance) continue;
    if (const Transition* transition = NextTransition(layer)) {
      chosen.append({&layer, transition});
    } else {
      layer.quiet_at = changes_;
      layer.wake = WakeTime(layer);
    }
  }
  for (const auto& [layer, transition] : chosen) {
    for (const Term& term : transition->terms) {
      if (Parameter* used = FindParameter(term.name)) used->trigger = false;
    }
  }
  // A used trigger can change which conditions hold, so layers that went quiet above must search
  // again.
  if (!chosen.empty()) ++changes_;
  // Entering comes last because its callbacks may set triggers. Those are then not cleared by the
  // loop above and wait for the next evaluation.
  for (const auto& [layer, transition] : chosen) Enter(*layer, transition->to, 0);
}

void Animator::Restart() {
  Build();
  FrameLoop::Instance().Wake();
  // Cleared before the states are entered, so that parameters set by the entry callbacks survive.
  parameters_.clear();
  ++changes_;
  for (Layer& layer : layers_) Enter(layer, layer.states.first(), 0);
}

void Animator::Awake() {
  Global<Playback>().animators.emplace_back(this);
  Build();
}

// Results are kept by condition text and shared by all animators. "Counter > 0 && !Open" becomes
// Counter kAbove 0 and Open kEqual 0, as a missing number reads as 0. An empty condition gives no
// terms and therefore holds at any time.
std::vector<Animator::Term> Animator::Parse(const QString& condition) {
  using enum Term::Test;
  static const QRegularExpression kTerm(R"(^\s*(!?)(\w+)\s*(?:(==|!=|>|<)\s*(-?\d+))?\s*$)");
  static const QHash<QString, Term::Test> kTests{
      {"", kIsSet}, {"==", kEqual}, {"!=", kNotEqual}, {">", kAbove}, {"<", kBelow}};

  auto& parsed = Global<QHash<QString, std::vector<Term>>>();
  if (const auto known = parsed.constFind(condition); known != parsed.cend()) return *known;

  std::vector<Term> terms;
  for (const QString& text : condition.split("&&", Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch match = kTerm.match(text);
    if (!match.hasMatch()) qWarning("Malformed animator condition %s", qUtf8Printable(condition));
    const Term::Test test = match.capturedLength(1) > 0 ? kEqual : kTests[match.captured(3)];
    terms.push_back({match.captured(2), test, match.captured(4).toInt()});
  }
  return parsed[condition] = terms;
}

void Animator::Build() {
  // The flag is set before the work, so that a callback from Enter below that calls into the
  // animator does not build a second time. Parts appended after this point are not read.
  if (std::exchange(built_, true)) return;
  if (machine_.isEmpty()) {
    AddLayers();
  } else {
    // Every tile and cell of a board shares its machine, whose layers are worked out once.
    struct Built {
      QPointer<AnimLayer> machine;
      std::vector<Layer> layers;
    };
    auto& machine = const_cast<AnimLayer&>(SharedMachine(machine_));
    parts_ = machine.parts;
    Built& built = Global<QHash<const AnimLayer*, Built>>()[&machine];
    // The table is keyed by address. If a machine has been destroyed, its QPointer is null and the
    // entry is rebuilt, even when a new machine has the same address.
    if (built.machine != &machine) {
      AddLayers();
      // Stored before any state is entered, so the copies that other animators take carry no
      // current state, time or runs. They do share the AnimState objects.
      built = {&machine, layers_};
    } else {
      layers_ = built.layers;
    }
  }
  for (Layer& layer : layers_) Enter(layer, layer.states.first(), 0);
}

void Animator::AddLayers() {
  AddLayer(parts_);
  ForEach<AnimLayer>(parts_, [this](const AnimLayer& layer) { AddLayer(layer.parts); });
}

void Animator::AddLayer(const QList<QObject*>& parts) {
  Layer layer{.index = static_cast<int>(layers_.size())};
  ForEach<AnimState>(parts, [&](AnimState& state) { layer.states << &state; });
  // A group without states adds no layer and takes no index, so every layer has a first state to
  // enter.
  if (layer.states.isEmpty()) return;

  ForEach<AnimTransition>(parts, [&](const AnimTransition& way) {
    const AnimState* from = way.from.isEmpty() ? nullptr : Find(layer.states, way.from);
    layer.transitions.push_back(
        {from, Find(layer.states, way.to), Parse(way.when), way.exitTime, from != nullptr});
  });
  for (AnimState* state : layer.states) {
    if (state->when.isEmpty()) continue;
    // The last value lets a trigger restart the state from itself, which an explicit transition
    // without `from` may not do.
    layer.transitions.push_back({nullptr, state, Parse(state->when), 0, true});
  }
  for (const AnimState* state : layer.states) {
    if (state->next.isEmpty()) continue;
    // No terms and exit time 1: open as soon as the clip has played once.
    layer.transitions.push_back({state, Find(layer.states, state->next), {}, 1, true});
  }
  // Ways to an unknown state are dropped here, so NextTransition and Enter can rely on `to`.
  std::erase_if(layer.transitions, [](const Transition& way) { return !way.to; });
  layers_.push_back(std::move(layer));
}

void Animator::SetTrigger(const QString& name) {
  Parameter& parameter = FindOrAdd(name);
  // Only a real change counts. Setting a trigger that is still waiting does not make quiet layers
  // search again.
  changes_ += !parameter.trigger;
  parameter.trigger = true;
  FrameLoop::Instance().Wake();
}

void Animator::ResetTrigger(const QString& name) {
  Parameter* parameter = FindParameter(name);
  if (!parameter || !parameter->trigger) return;
  parameter->trigger = false;
  ++changes_;
}

void Animator::SetInteger(const QString& name, int value) {
  Parameter& parameter = FindOrAdd(name);
  changes_ += parameter.value != value;
  parameter.value = value;
  FrameLoop::Instance().Wake();
}

int Animator::GetInteger(const QString& name) const {
  const Parameter* parameter = FindParameter(name);
  return parameter ? parameter->value : 0;
}

const Animator::Parameter* Animator::FindParameter(const QString& name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  return found == parameters_.end() ? nullptr : &*found;
}

Animator::Parameter& Animator::FindOrAdd(const QString& name) {
  if (Parameter* found = FindParameter(name)) return *found;
  return parameters_.emplace_back(Parameter{name});
}

bool Animator::IsTrigger(const QString& name) const {
  const Parameter* parameter = FindParameter(name);
  return parameter && parameter->trigger;
}

bool Animator::Holds(const Term& term) const {
  const Parameter* parameter = FindParameter(term.name);
  // A parameter that was never set reads as 0, so "Counter == 0" and "!Open" hold from the start.
  const int value = parameter ? parameter->value : 0;
  switch (term.test) {
    case Term::Test::kIsSet:
      return value != 0 || (parameter && parameter->trigger);
    case Term::Test::kEqual:
      return value == term.value;
    case Term::Test::kNotEqual:
      return value != term.value;
    case Term::Test::kAbove:
      return value > term.value;
    case Term::Test::kBelow:
      return value < term.value;
  }
  return false;
}

const Animator::Transition* Animator::NextTransition(const Layer& layer) const {
  const auto is_trigger = [this](const Term& term) { return IsTrigger(term.name); };
  for (const Transition& way : layer.transitions) {
    if (way.from && way.from != layer.state) continue;
    if (layer.time < way.exit_time - kTimeTolerance) continue;
    if (!std::ranges::all_of(way.terms, [this](const Term& term) { return Holds(term); })) continue;
    // A condition that simply stays true must not restart its state in every frame.
    if (!way.from && way.to == layer.state &&
        !(way.may_restart && std::ranges::any_of(way.terms, is_trigger))) {
      // Standing in a state with `when: "Launch"`, a waiting trigger Launch gets past this check,
      // but a boolean Launch that stays true does not.
      continue;
    }
    return &way;
  }
  return nullptr;
}

bool Animator::Moving() const {
  return std::ranges::any_of(layers_, [this](const Layer& layer) {
    if (!layer.state) return false;
    // A transition is still to be looked at, or falls due as the clip plays.
    if (layer.quiet_at != changes_) return true;
    if (speed_ <= 0) return false;
    // An ended clip still counts as moving while an exit time lies ahead, say at time 1.2 with
    // `wake` at 2.
    return layer.state->loop || layer.time < 1 ||
           layer.wake < std::numeric_limits<double>::infinity();
  });
}

double Animator::WakeTime(const Layer& layer) const {
  double wake = std::numeric_limits<double>::infinity();
  for (const Transition& way : layer.transitions) {
    if (way.from && way.from != layer.state) continue;
    // Exit times already reached are left out: those ways were held back by their terms, and a
    // change of parameters starts a new search anyway.
    if (way.exit_time - kTimeTolerance > layer.time) wake = std::min(wake, way.exit_time);
  }
  return wake;
}

void Animator::Advance(Layer& layer, double seconds) {
  if (seconds <= 0) return;
  const AnimState* state = layer.state;
  // Taken before the step, so that the step which reaches the end still shows the last frame and
  // fires the last cues. Later steps only count time, which exit times beyond 1 need.
  const bool had_ended = !state->loop && layer.time >= 1;
  // With a duration of 0.3, a step of 0.015 seconds adds 0.05. Without a duration each step counts
  // as a whole run, so `next` falls due after the first one.
  layer.time += state->duration > 0 ? seconds / state->duration : 1;
  if (had_ended) return;

  Show(layer);
  const double now = layer.time + kTimeTolerance;
  const double before = std::exchange(layer.cued_until, now);
  ForEach<Cue>(state->parts, [&](Cue& cue) {
    // For a loop this is the cue's latest occurrence. With a cue at 0.25 and a step from 2.2 to
    // 2.3, floor(2.05) gives 2, so it is due at 2.25 and fires. The window includes its start but
    // not its end, so successive steps do not fire it twice. A step longer than a run fires it
    // once.
    const double due = cue.at + (state->loop ? std::max(0.0, std::floor(now - cue.at)) : 0);
    if (before <= due && due < now && IsAlive(this)) emit cue.reached();
  });
  // A cue or a written property may have moved the layer on, and then the old state gets no
  // update.
  if (layer.state == state) Notify(layer, &StateBehaviour::OnStateUpdate);
}

void Animator::Enter(Layer& layer, AnimState* state, double time) {
  if (layer.state) {
    Notify(layer, &StateBehaviour::OnStateExit);
    if (IsAlive(this)) emit layer.state->exited();
  }
  if (!IsAlive(this)) return;
  layer.state = state;
  layer.time = layer.cued_until = time;
  layer.quiet_at = kNever;
  layer.runs.clear();
  // All tracks record their entry values before Show writes the first frame, which would otherwise
  // overwrite them.
  ForEach<Track>(state->parts, [&](Track& track) { layer.runs.push_back(track.Begin(object())); });
  Show(layer);
  Notify(layer, &StateBehaviour::OnStateEnter);
  if (IsAlive(this)) emit state->entered();
}

void Animator::Show(const Layer& layer) {
  const AnimState& state = *layer.state;
  double time = state.loop ? layer.time - std::floor(layer.time) : std::clamp(layer.time, 0.0, 1.0);
  // A looping clip at 2.25 shows 0.25, and a state without a duration shows its last keys at once.
  if (state.duration <= 0 || time > 1 - kTimeTolerance) time = 1;
  // By index and by copy: whatever reacts to a written property may change the state.
  for (size_t i = 0; i < layer.runs.size(); ++i) {
    const Track::Run run = layer.runs[i];
    run.track->Apply(run, time);
  }
}

void Animator::Notify(const Layer& layer,
                      void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&)) {
  const AnimState& state = *layer.state;
  // Copied once, so every behaviour gets the same information even if one of them changes the
  // layer.
  const AnimatorStateInfo info{state.name, state.tag, layer.time, state.duration, layer.index};
  ForEach<StateBehaviour>(state.parts, [&](StateBehaviour& behaviour) {
    if (IsAlive(this)) Log::Guarded([&] { (behaviour.*hook)(*this, info); });
  });
}

}  // namespace tavlin

#include "moc_animator.cpp"
