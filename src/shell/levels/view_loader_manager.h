#pragma once

#include <QHash>

#include <deque>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "shell/levels/level_history_manager.h"

class QQmlComponent;

namespace tavlin {

class ITavlinAppDelegate;
class Routine;
class TavlinViewManager;

/// Loads screens by the name of their level. A new screen prepares itself out of view while the old
/// one stands still and takes no input, and replaces it only once it is ready. Switches go through
/// the app root, one at a time: one that is asked for meanwhile waits until the new screen has
/// come or failed, and so does a clearing of the history asked for after it. A screen that goes
/// without a word, or says nothing for too long, has failed.
class ViewLoaderManager : public QObject {
 public:
  /// How long a new screen may prepare itself without a request under way or a popup open, in
  /// seconds of game time. It has failed then, and the old screen takes input again.
  static constexpr double kGivesUpAfter = 10;

  /// The app root's; null before there is one.
  static ViewLoaderManager* Instance();

  explicit ViewLoaderManager(SceneObject* viewCanvasRootObject)
      : viewCanvasRootObject_(viewCanvasRootObject) {}

  /// The three that load throw an `Error` for a level without a screen, also when the switch has
  /// to wait.
  void SwitchToLevel(const QString& viewName, LoadFailedHandler loadFailedHandler,
                     const std::optional<LevelParams>& initParams,
                     const ViewConstants::LoadOptions& opts);
  void GoBack();
  /// Empties the history and loads its deepest entry of that name, or else the default level.
  void GoBackTo(const QString& levelName);
  /// Also makes the default level the current one, whatever screen is shown.
  void ClearLevelHistory();

  /// Null before the first switch, and so are the names.
  LevelHistoryManager::LevelInfo* CurrentLevel() const { return currentLevel_.get(); }
  QString CurrentLevelName() const { return currentLevel_ ? currentLevel_->Name : QString(); }
  QString GetPreviousLevelName() const;
  SceneObject* CurrentView() const { return currentView_; }
  /// Whether a switch is under way: a screen prepares itself out of view, or is coming or failing.
  bool IsLoading() const { return loading_ != nullptr; }

  ITavlinAppDelegate* AppDelegate() const;
  void SetAppDelegate(ITavlinAppDelegate* delegate);

  /// Builds a level from `source` rather than from its resource path.
  void UseTemplate(const QString& viewName, QQmlComponent* source) {
    loadedViews_[viewName] = source;
  }

  /// The first option of that kind, or its default.
  template <typename Option>
  static Option GetOpt(const ViewConstants::LoadOptions& opts) {
    for (const auto& option : opts) {
      if (const auto* found = std::get_if<Option>(&option)) return *found;
    }
    return {};
  }

  /// The screen concerned (null for one that was destroyed before it reported), the other one of
  /// the switch (null for none), and whether it was forced.
  using ViewEvent = Event<TavlinViewManager*, TavlinViewManager*, bool>;
  ViewEvent OnViewInitialized;
  ViewEvent OnViewFailed;
  ViewEvent OnViewRemoved;

 private:
  struct Switch {
    QString name;
    std::optional<LevelParams> initParams;
    bool dontPush = false;
    bool forced = false;
    LoadFailedHandler onFailed{};
  };

  /// A screen that prepares itself out of view.
  struct Load {
    WeakRef<SceneObject> view;
    Switch request;
  };
  struct Waiting {
    std::function<void()> run;
    /// False for a clearing of the history, which runs as soon as the switches before it have
    /// started.
    bool loads = true;
  };

  /// Keeps `request` for later while a switch is under way, and says whether it did.
  bool Waits(std::function<void()> request);
  void RunWaitingSwitches();
  void LoadView(const Switch& request);
  /// Fails a screen that keeps silent for too long, and ends the load of one that is gone.
  Routine Watch(std::shared_ptr<Load> load);
  /// The level's template, or null when it has none or that builds no screen.
  QQmlComponent* TemplateOf(const QString& viewName);
  /// Throws for a level without a template, or with one that was seen to build no screen.
  void CheckLevel(const QString& viewName);
  SceneObject* InstantiateView(const QString& viewName);
  void Present(std::shared_ptr<Load> load);
  void Abandon(std::shared_ptr<Load> load);
  /// Lets the switches that were asked for meanwhile run, in their order.
  void EndLoad();

  LevelHistoryManager levelHistoryManager_;
  QHash<QString, QQmlComponent*> loadedViews_;
  WeakRef<SceneObject> viewCanvasRootObject_;
  WeakRef<SceneObject> currentView_;
  /// Kept while the screen comes or fails, so that a switch asked for by then waits its turn too.
  std::shared_ptr<Load> loading_;
  std::deque<Waiting> waitingSwitches_;
  LevelHistoryManager::Level currentLevel_;
  WeakRef<QObject> appDelegate_;
};

}  // namespace tavlin
