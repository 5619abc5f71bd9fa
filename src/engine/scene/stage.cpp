#include "engine/scene/stage.h"

#include <QAnimationDriver>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <private/qquickwindow_p.h>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/component_host.h"
#include "engine/scene/qml_type.h"

namespace tavlin {
namespace {

constexpr QSize kMinimumWindowSize{360, 640};

/// A stall (a debugger, a suspended laptop) must not fast-forward the game.
constexpr double kLongestFrame = 1.0 / 3;

/// Makes QML's own animations follow game time.
class GameTimeDriver : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return qRound64((loop_.game_time() - started_at_) * 1000); }

 protected:
  void start() override {
    started_at_ = loop_.game_time();
    QAnimationDriver::start();
  }

 private:
  const FrameLoop& loop_ = FrameLoop::Instance();
  double started_at_ = 0;
};

}  // namespace

Stage::Stage() : animation_driver_(std::make_unique<GameTimeDriver>()) {
  // One renderer everywhere: it is fast enough, and what the tests see is what players see.
  if (QQuickWindow::sceneGraphBackend() != "software") {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  detail::RegisterQmlTypes();
  // Made first so that it outlives the objects that this stage takes down.
  ComponentHost::Instance();
  animation_driver_->install();

  qml_ = std::make_unique<QQmlEngine>();
  window_ = std::make_unique<QQuickWindow>();
  window_->setMinimumSize(kMinimumWindowSize);
  canvas_ = CreateObject("Canvas", window_->contentItem());
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  canvas_->setClip(true);
  scene_ = CreateObject("Scene", canvas_);
  overlay_ = CreateObject("Overlay", canvas_);
  input_ = std::make_unique<InputDispatcher>(window_.get(), canvas_);

  window_->installEventFilter(this);
  connect(window_.get(), &QWindow::widthChanged, this, &Stage::FitCanvas);
  connect(window_.get(), &QWindow::heightChanged, this, &Stage::FitCanvas);
  window_->resize(kMinimumWindowSize);
  FitCanvas();

  FrameLoop& loop = FrameLoop::Instance();
  connect(window_.get(), &QWindow::windowStateChanged, this,
          [&loop](Qt::WindowState state) { loop.SetPaused(state == Qt::WindowMinimized); });
  connect(window_.get(), &QWindow::activeChanged, this,
          [this, &loop] { loop.SetFocused(window_->isActive()); });
  loop.EveryFrame(Phase::kAnimators, this, [this, &loop] {
    if (animation_driver_->isRunning()) {
      animation_driver_->advance();
      loop.Wake();
    }
    UpdateLayout();
  });
  // Whatever moves on screen is drawn again, so a drawing asks for the frames that follow it.
  connect(
      window_.get(), &QQuickWindow::afterRendering, this, [&loop] { loop.Wake(); },
      Qt::DirectConnection);
  loop.EveryFrame(Phase::kEndOfFrame, this, [this] { UpdateLayout(); });
  loop.OnShutdown.Add(this, &Stage::ClearScene);
}

Stage::~Stage() {
  window_->disconnect(this);
  ClearScene();
}

Stage& Stage::Instance() { return Global<Stage>(); }

void Stage::Show(QSize window_size) {
  window_->resize(window_size);
  window_->show();
  FitCanvas();
}

void Stage::Run() {
  FrameLoop& loop = FrameLoop::Instance();
  QEventLoop events;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  double planned = 0;
  connect(&timer, &QTimer::timeout, this, [&, last = Time::RealTime()]() mutable {
    const double now = Time::RealTime();
    // A rest is meant, and game time must follow it; only a longer stall is cut short.
    loop.Tick(std::min(now - std::exchange(last, now), planned + kLongestFrame));
    if (loop.quit_requested()) return events.quit();
    planned = loop.TimeToNextFrame();
    const int frame = 1000 / loop.target_frame_rate();
    if (const int interval = std::max(frame, qRound(planned * 1000));
        interval != timer.interval()) {
      timer.start(interval);
    }
  });
  // The timer is the context, so that a wish that arrives after the end is dropped with it.
  loop.SetWaker([&timer] { QMetaObject::invokeMethod(&timer, [&timer] { timer.start(0); }); });
  timer.start(0);
  events.exec();
  loop.SetWaker({});
  Log::Guarded([&] { loop.OnQuit(); });
}

double Stage::PixelsPerUnit() const { return canvas_->scale() * window_->devicePixelRatio(); }

QSize Stage::ScreenSize() const { return window_->size() * window_->devicePixelRatio(); }

QRect Stage::SafeArea() const {
  const QMargins& m = safe_margins_;
  return QRect({}, ScreenSize()) - QMargins(m.left(), m.bottom(), m.right(), m.top());
}

void Stage::UpdateLayout() { QQuickWindowPrivate::get(window_.get())->polishItems(); }

QImage Stage::Capture() {
  const double ratio = window_->devicePixelRatio();
  const QRectF area(canvas_->position() * ratio, canvas_->size() * PixelsPerUnit());
  return window_->grabWindow().copy(area.toRect());
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::Close) return false;
  FrameLoop::Instance().Quit();
  event->ignore();
  return true;
}

void Stage::FitCanvas() {
  const QSizeF window = window_->size();
  const double scale =
      std::min(window.width() / kReferenceSize.width(), window.height() / kReferenceSize.height());
  if (scale <= 0) return;
  const QSizeF size(kReferenceSize.width(), window.height() / scale);
  canvas_->setScale(scale);
  canvas_->setX(std::round((window.width() - size.width() * scale) / 2));
  for (SceneObject* layer : {canvas_, scene_, overlay_}) layer->setSize(size);
  OnScaleChanged();
}

void Stage::ClearScene() {
  DestroyChildren(overlay_);
  DestroyChildren(scene_);
  FreeDeadObjects();
}

}  // namespace tavlin
