// The acts that change something on the server: their tries, and their settling once the answer
// of one is awaited.

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "protocol/dto/error.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/svc_network.h"

namespace tavlin {
namespace {

/// How early a timer may fire.
constexpr double kEarly = 0.01;

}  // namespace

Request::Routes SvcNetwork::KeyedRoutes(const QString& act_name, const ActPtr& act,
                                        KeyedAct::Asker asker, const OnSuccess<void>& on_success,
                                        const OnServiceError& on_error, int number) {
  using enum KeyedAct::Asker;
  const QString service = act->Service();
  // Without a teller of its news, the answer is the outcome of whoever asks for the act again.
  const bool to_caller = asker == kCaller || (asker == kPlayerAgain && !tellers_.contains(service));
  const auto ended = [act](Request&) { act->TryEnded(Time::RealTime()); };
  const auto sent = [this, asker](Request& request) {
    if (asker != kNobody && !IsPending(request)) {
      pending_requests_.push_back(request.shared_from_this());
    }
  };
  // Taken back by its caller, or ended by a forced logout: nobody hears of it any more.
  const auto withdrawn = [this, act_name, act, ended](Request& request) {
    ended(request);
    Unlist(request);
    if (act->State() == KeyedAct::Fate::kTrying) Forget(act_name, act);
  };
  // An answer of the server's: the outcome for whoever waits for it, or else news.
  const auto answered = [=, this](Request& request, const std::shared_ptr<void>& result,
                                  const ErrorPtr& error) {
    ended(request);
    Unlist(request);
    if (to_caller) {
      Settle(act_name, act, std::nullopt);
      error ? on_error(error) : on_success(result);
    } else {
      ActNews news = News(*act, result, error);
      news.asked_again = asker == kPlayerAgain;
      Settle(act_name, act, news);
    }
    SettleDueActs();
  };
  const auto success = [answered](Request& request, const std::shared_ptr<void>& result) {
    answered(request, result, nullptr);
  };
  const auto service_error = [=, this](Request& request, const ErrorPtr& error) {
    LogWarning(Stamped("service error, url: {0}, hash: {1}, code: {2}, message: '{3}'", service,
                       number, error->code, error->message));
    answered(request, nullptr, error);
  };
  const auto network_error = [=, this](Request& request, int status, const QString& message) {
    LogError(Stamped("network error, url: {0}, hash: {1}, code: {2}, message: '{3}'", service,
                     number, status, message));
    // Nobody waits for a quiet try: no popup is shown for it, and it is tried again later.
    const bool parks = status == ErrorCodes::NO_ANSWER_STATUS_CODE ||
                       status == ErrorCodes::MAINTENANCE_STATUS_CODE;
    if (!(asker == kNobody && parks) && NetworkError(request, status)) {
      if (status == ErrorCodes::CONNECTION_ABORTED) withdrawn(request);
      return ended(request);
    }
    ended(request);
    Unlist(request);
    switch (KeyedAct::Judge(status, asker)) {
      case KeyedAct::Verdict::kAnswered:
        Settle(act_name, act, std::nullopt);
        return on_error(dto::Ref<dto::ErrorResponseDto>(
            dto::ErrorResponseDto{.message = message, .code = QString::number(status)}));
      case KeyedAct::Verdict::kNotMade:
        Forget(act_name, act);
        return on_error(dto::Ref<dto::ErrorResponseDto>(
            dto::ErrorResponseDto{.message = message, .code = QString::number(status)}));
      case KeyedAct::Verdict::kUnknown:
        ActUnanswered(act_name, act);
        if (asker == kNobody) return;
        // The screen is released: the answer is awaited, and will be told as news.
        return on_error(dto::Ref<dto::ErrorResponseDto>(
            dto::ErrorResponseDto{.message = ErrorCodes::AWAITED_PREFIX + service,
                                  .code = QString::number(ErrorCodes::REQUEST_TIMEOUT_CODE)}));
    }
  };
  return {.sent = Weak(this, sent),
          .withdrawn = Weak(this, withdrawn),
          .success = Weak(this, success),
          .service_error = Weak(this, service_error),
          .network_error = Weak(this, network_error)};
}

ActNews SvcNetwork::News(const KeyedAct& act, const std::shared_ptr<void>& result,
                         const ErrorPtr& refusal) {
  return {.service = act.Service(),
          .parameters = act.Parameters(),
          .reply_type = act.ReplyType(),
          .result = result,
          .refusal = refusal,
          .given_up = !result && !refusal};
}

Request::Routes SvcNetwork::Unheard() {
  return {.sent = [](Request&) {},
          .withdrawn = [](Request&) {},
          .success = [](Request&, const std::shared_ptr<void>&) {},
          .service_error = [](Request&, const ErrorPtr&) {},
          .network_error = [](Request&, int, const QString&) {}};
}

void SvcNetwork::Forget(const QString& act_name, const ActPtr& act) {
  if (const auto found = acts_.find(act_name); found != acts_.end() && found->second == act) {
    acts_.erase(found);
  }
}

void SvcNetwork::ActUnanswered(const QString& act_name, const ActPtr& act) {
  act->Unanswered(Time::RealTime());
  SettleLater(act_name, act);
}

void SvcNetwork::Settle(const QString& act_name, const ActPtr& act,
                        const std::optional<ActNews>& news) {
  const auto found = acts_.find(act_name);
  if (found == acts_.end() || found->second != act) return;
  acts_.erase(found);
  if (news) {
    if (const auto teller = tellers_.find(act->Service()); teller != tellers_.end()) {
      teller->second(*news);
    } else if (other_acts_teller_) {
      other_acts_teller_(*news);
    }
  }
  // A later answer on the same thing may have changed what an awaited act would do now: it is not
  // sent again, and only what the server shows now tells what became of it.
  if (news && news->given_up) return;
  std::vector<QString> overtaken;
  for (const auto& [name, other] : acts_) {
    if (other->Target() == act->Target() && !other->Distinct() && !other->InFlight() &&
        other->State() == KeyedAct::Fate::kAwaited) {
      overtaken.push_back(name);
    }
  }
  for (const QString& name : overtaken) {
    const ActPtr other = acts_.at(name);
    Settle(name, other, News(*other, nullptr, nullptr));
  }
}

void SvcNetwork::SettleLater(const QString& act_name, const ActPtr& act) {
  const KeyedAct::Pace pace = Pace();
  if (act->Expired(Time::RealTime(), pace)) {
    return Settle(act_name, act, News(*act, nullptr, nullptr));
  }
  CallAfter(this, std::max(act->DueAt(pace) - Time::RealTime(), 0.0),
            [this, act_name, waiting = std::weak_ptr(act)] {
              const auto act = waiting.lock();
              if (act && acts_.contains(act_name) && acts_.at(act_name) == act) {
                TrySettling(act_name);
              }
            });
}

void SvcNetwork::SettleDueActs() {
  const double now = Time::RealTime();
  std::vector<QString> due;
  for (const auto& [name, act] : acts_) {
    if (act->State() == KeyedAct::Fate::kAwaited && !act->InFlight() && act->DueAt(Pace()) <= now) {
      due.push_back(name);
    }
  }
  for (const QString& name : due) TrySettling(name);
}

void SvcNetwork::TrySettling(const QString& act_name) {
  const auto found = acts_.find(act_name);
  if (found == acts_.end() || found->second->InFlight()) return;
  const ActPtr act = found->second;
  // Each try that got no answer asks for a later one; an earlier call finds it not yet due.
  if (act->DueAt(Pace()) > Time::RealTime() + kEarly) return;
  act->Try(KeyedAct::Asker::kNobody,
           KeyedRoutes(act_name, act, KeyedAct::Asker::kNobody, {}, {}, ++requests_created_),
           kNoSpinner, Time::RealTime());
}

KeyedAct::Pace SvcNetwork::Pace() {
  const SvcConfigManager& config = SvcConfigManager::Instance();
  return {.first_pause = config.KeyedResendPause(),
          .between_tries = config.KeyedSettlePace(),
          .keep_time = config.KeyedKeepTime()};
}

}  // namespace tavlin
