/*
 * Switches screens one at a time. `LoadView` creates the new screen out of view and disables the
 * current one; the new screen's state then leads to `Present`, which swaps the two, or to
 * `Abandon`, which restores the old one. Both finish in `EndLoad`, which lets the queued requests
 * run. Requests made during a load are stored as closures and start over later, so they judge the
 * level and history as they are by then.
 */
#include "shell/levels/view_loader_manager.h"

#include <QQmlComponent>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/templates.h"
#include "foundation/services/type_name.h"
#include "server_client/network/svc_network.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/levels/tavlin_view_manager.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

constexpr double kOutOfView = 5000;
constexpr double kHandOverDelay = 0.1;

TavlinViewManager* ScreenOf(SceneObject* view) {
  return view ? GetComponentInChildren<TavlinViewManager>(view, Search::kIncludeInactive) : nullptr;
}

/// A screen may well wait for the server, or for the player to answer.
bool WaitsForSomeone() {
  return SvcPopup::Instance().IsPopupOpened() || !SvcNetwork::Instance().PendingRequests().empty();
}

}  // namespace

ViewLoaderManager* ViewLoaderManager::Instance() {
  const TavlinAppRoot* root = TavlinAppRoot::Root();
  return root ? root->ViewLoaderManager() : nullptr;
}

void ViewLoaderManager::SwitchToLevel(const QString& viewName, LoadFailedHandler loadFailedHandler,
                                      const std::optional<LevelParams>& initParams,
                                      const ViewConstants::LoadOptions& opts) {
  // Once queued, the request runs outside the caller's reach, so an unusable level is reported
  // here, while the caller can still catch it.
  if (IsLoading() && !viewName.isEmpty()) CheckLevel(viewName);
  // The second click of a double click thus finds itself on the level that the first one opened.
  if (Waits([=, this] { SwitchToLevel(viewName, loadFailedHandler, initParams, opts); })) return;
  Log::Info("SwitchToLevel: {0}", viewName);
  const bool forced = GetOpt<ViewConstants::ForceReloadOption>(opts).Value;
  const bool same_level = viewName == CurrentLevelName();
  // Clearing the history names a current level even while there is no screen at all.
  const bool already_there = same_level && (currentView_ || IsLoading());
  if (viewName.isEmpty() || (already_there && !forced)) return;

  // Reloading the same level adds no history entry. The flag is remembered so that a failed load
  // takes back only what this switch pushed.
  const bool pushed = currentLevel_ && !same_level;
  if (pushed) levelHistoryManager_.Push(currentLevel_);
  LoadView({.name = viewName,
            .initParams = initParams,
            .dontPush = GetOpt<ViewConstants::DontPushToHistoryOption>(opts).Value,
            .forced = forced,
            .onFailed = [this, pushed, then = std::move(loadFailedHandler)](const QString& name) {
              // Undone before the caller's handler runs, which thus finds the history as it was
              // before the switch. Going from Home to a level that fails pushes Home and removes
              // it here.
              if (pushed) levelHistoryManager_.Pop();
              if (then) then(name);
            }});
}

void ViewLoaderManager::GoBack() {
  if (Waits([this] { GoBack(); })) return;
  // The level being left is not pushed, and an empty history leads to the default level.
  const auto level = levelHistoryManager_.Pop();
  LoadView({level->Name, level->InitParams});
}

void ViewLoaderManager::GoBackTo(const QString& levelName) {
  if (Waits([=, this] { GoBackTo(levelName); })) return;
  // Popping from the top leaves the match found last, the earliest visit. With Home, Shop, Album,
  // Shop and a request for Shop, the first Shop is opened with its own parameters and the history
  // ends up empty. Without a match the pointer stays null, `Push` ignores it and `GoBack` opens
  // the default level.
  LevelHistoryManager::Level deepest;
  while (levelHistoryManager_.Count() > 0) {
    if (auto level = levelHistoryManager_.Pop(); level->Name == levelName) deepest = level;
  }
  levelHistoryManager_.Push(deepest);
  GoBack();
}

void ViewLoaderManager::ClearLevelHistory() {
  const auto clear = [this] {
    levelHistoryManager_.Clear();
    currentLevel_ = LevelHistoryManager::DefaultLevel();
  };
  // Else the screen that comes meanwhile would be pushed on the cleared history by the next switch.
  if (waitingSwitches_.empty()) return clear();
  waitingSwitches_.push_back({.run = clear, .loads = false});
}

QString ViewLoaderManager::GetPreviousLevelName() const {
  const auto previous = levelHistoryManager_.GetLastLevelInfo();
  return previous ? previous->Name : QString();
}

ITavlinAppDelegate* ViewLoaderManager::AppDelegate() const {
  return dynamic_cast<ITavlinAppDelegate*>(appDelegate_.get());
}

void ViewLoaderManager::SetAppDelegate(ITavlinAppDelegate* delegate) {
  // Held as a QObject and cast back on reading; a delegate that is no QObject counts as none.
  appDelegate_ = dynamic_cast<QObject*>(delegate);
}

bool ViewLoaderManager::Waits(std::function<void()> request) {
  if (!IsLoading()) return false;
  waitingSwitches_.push_back({.run = std::move(request)});
  return true;
}

void ViewLoaderManager::RunWaitingSwitches() {
  // An entry that loads nothing may run during a load. Clearing the history thus takes place right
  // after the switches queued ahead of it have started, and before any queued behind it.
  while (!waitingSwitches_.empty() && (!IsLoading() || !waitingSwitches_.front().loads)) {
    // Taken out of the queue before it runs, since the request may add to the queue or work
    // through it itself.
    const std::function<void()> next = std::move(waitingSwitches_.front().run);
    waitingSwitches_.pop_front();
    Log::Guarded(next);
  }
}

void ViewLoaderManager::LoadView(const Switch& request) {
  // Throws for an unusable template, and so comes first: no load has been recorded and the current
  // screen is still enabled.
  SceneObject* view = InstantiateView(request.name);
  TavlinViewManager* screen = ScreenOf(view);
  view->setObjectName(request.name);
  SetAsFirstSibling(view);
  view->setX(kOutOfView);
  const auto load = std::make_shared<Load>(Load{view, request});
  // The pointer identifies this load; `Watch` stops as soon as another, or none, takes its place.
  loading_ = load;

  if (request.initParams) {
    Log::Info("Set init params for {0}", SimpleTypeName(typeid(*screen)));
    screen->SetInitParameters(*request.initParams);
  }
  if (auto* current = ScreenOf(currentView_)) current->SetEnabled(false);
  if (currentView_) currentView_->setEnabled(false);

  // INITIALIZED only schedules the handover, and a RUNNING that follows at once is ignored.
  screen->OnViewStateChanged.Add(this, [=, this](TavlinViewManager*, ViewManagerState state) {
    if (state == ViewManagerState::INITIALIZED) {
      CallAfter(view, kHandOverDelay, Weak(this, [=, this] { Present(load); }));
    } else if (state == ViewManagerState::INIT_FAILED) {
      Abandon(load);
    }
  });
  StartRoutine(this, Watch(load));
}

Routine ViewLoaderManager::Watch(std::shared_ptr<Load> load) {
  // Counts seconds without a sign of life. An open popup or a pending request sets it back to
  // zero, so the full time is granted again afterwards.
  for (double idle = 0; load == loading_; idle += Time::DeltaTime()) {
    TavlinViewManager* screen = ScreenOf(load->view);
    // The view may be destroyed from elsewhere; without this the load would never end and the
    // queued requests would wait for good.
    if (!screen) {
      Abandon(load);
    } else if (WaitsForSomeone() || screen->State() != ViewManagerState::NOT_INITIALIZED) {
      idle = 0;
    } else if (idle > kGivesUpAfter) {
      Log::Warning("No word from view {0} in {1} s", load->request.name, kGivesUpAfter);
      // Sets off the listener from `LoadView`, so running out of time ends like a failure that the
      // screen reports itself.
      screen->SetInitialized(false);
    }
    co_await NextFrame();
  }
}

QQmlComponent* ViewLoaderManager::TemplateOf(const QString& viewName) {
  if (!loadedViews_.contains(viewName))
    UseTemplate(viewName, LoadTemplate("prefabs/views/" + viewName));
  return loadedViews_[viewName];
}

void ViewLoaderManager::CheckLevel(const QString& viewName) {
  QQmlComponent* source = TemplateOf(viewName);
  if (!source) throw Error("Invalid view object prefab: " + viewName);
  if (!source->isReady()) throw Error(source->errorString());
}

SceneObject* ViewLoaderManager::InstantiateView(const QString& viewName) {
  QQmlComponent* source = TemplateOf(viewName);
  SceneObject* view = source ? Instantiate(source, viewCanvasRootObject_) : nullptr;
  if (ScreenOf(view)) return view;
  Destroy(view);
  // A switch that has to wait then hears of it at once.
  if (view) UseTemplate(viewName, nullptr);
  throw Error("Invalid view object prefab: " + viewName);
}

void ViewLoaderManager::Present(std::shared_ptr<Load> load) {
  SceneObject* view = load->view;
  const Switch& request = load->request;
  view->setX(0);
  TavlinViewManager* screen = ScreenOf(view);
  SetAppDelegate(screen);
  // Replaced before the screen runs and the events go out, so that handlers find the new view as
  // the current one.
  SceneObject* previous_view = std::exchange(currentView_, view);
  TavlinViewManager* previous = ScreenOf(previous_view);

  screen->SetRunning();
  OnViewInitialized(screen, previous, request.forced);
  if (previous) OnViewRemoved(previous, screen, request.forced);
  // Only after both events, whose handlers are given the previous screen.
  Destroy(previous_view);
  UnloadUnusedResources();

  // Without this step the level before stays the current one: after Home, X with
  // `DontPushToHistory` and then Y, the last switch pushes Home and not X.
  if (!request.dontPush) {
    currentLevel_ = std::make_shared<LevelHistoryManager::LevelInfo>(
        LevelHistoryManager::LevelInfo{request.name, request.initParams.value_or(LevelParams())});
  }
  // Comes after `currentLevel_` is set, because the queued switches compare with it and push it.
  EndLoad();
}

void ViewLoaderManager::Abandon(std::shared_ptr<Load> load) {
  const Switch& request = load->request;
  Log::Info("Initialization failed for view: {0}", request.name);
  TavlinViewManager* failed = ScreenOf(load->view);
  Destroy(load->view);
  // The load still counts as running here, so a switch made by the handler is queued and starts
  // from `EndLoad`, after the old screen has been enabled again.
  if (request.onFailed) request.onFailed(request.name);
  TavlinViewManager* current = ScreenOf(currentView_);
  if (current) current->SetEnabled(true);
  if (currentView_) currentView_->setEnabled(true);
  OnViewFailed(failed, current, request.forced);
  EndLoad();
}

void ViewLoaderManager::EndLoad() {
  // Has to precede the queue, whose switches would otherwise still find a load in progress.
  loading_.reset();
  RunWaitingSwitches();
}

}  // namespace tavlin
