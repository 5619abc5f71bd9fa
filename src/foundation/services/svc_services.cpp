#include "foundation/services/svc_services.h"

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "foundation/services/svc_base.h"

namespace tavlin {

SvcServices& SvcServices::Instance() { return Global<SvcServices>(); }

SvcServices::SvcServices() {
  setObjectName("_SvcServices");
  FrameLoop& loop = FrameLoop::Instance();
  loop.EveryFrame(Phase::kUpdate, this, [this] { Dispatch(&SvcBase::OnUpdate); });
  loop.EveryFrame(Phase::kFixedUpdate, this, [this] { Dispatch(&SvcBase::OnFixedUpdate); });
  loop.OnPause.Add(this, [this](bool paused) { Dispatch(&SvcBase::OnApplicationPause, paused); });
  loop.OnFocus.Add(this, [this](bool focus) { Dispatch(&SvcBase::OnApplicationFocus, focus); });
  loop.OnQuit.Add(this, [this] { services_.clear(); });
}

void SvcServices::Register(std::unique_ptr<SvcBase> service) {
  services_.emplace_back(service.get());
  // Each goes down in its turn among the globals, while all that was there before it still works.
  AtReset([kept = QPointer(service.get())] { delete kept; });
  service.release()->setParent(this);
}

void SvcServices::GetTypeNameList(QStringList& names) const {
  names.clear();
  for (const SvcBase* service : services_) {
    if (service) names << service->GetTypeName();
  }
}

template <typename... Args>
void SvcServices::Dispatch(void (SvcBase::*hook)(Args...), Args... args) {
  const size_t count = services_.size();
  for (size_t index = 0; index < std::min(count, services_.size()); ++index) {
    SvcBase* service = services_[index];
    if (!service) continue;
    try {
      (service->*hook)(args...);
    } catch (const std::exception&) {
      Report(*service);
    }
  }
}

// A service that fails every frame would otherwise fill the log sixty times a second.
void SvcServices::Report(const SvcBase& service) {
  constexpr double kSecondsBetweenReports = 1;
  const QString name = service.GetTypeName();
  const double now = Time::RealTime();
  if (const auto last = reported_at_.constFind(name);
      last != reported_at_.cend() && now - *last < kSecondsBetweenReports) {
    return;
  }
  reported_at_[name] = now;
  try {
    std::throw_with_nested(Error(name));
  } catch (const std::exception& tagged) {
    Log::Exception(tagged);
  }
}

}  // namespace tavlin
