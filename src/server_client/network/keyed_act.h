#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "protocol/dto/dto_fwd.h"
#include "server_client/network/request.h"
#include "server_client/network/request_parameters.h"

namespace tavlin {

/// What became of an act whose fate was unknown when the player last heard of it.
struct ActNews {
  QString service;
  const RequestParameters& parameters;
  /// Of `result`.
  const pruvel::Schema& reply_type;
  /// The server's answer, of the act's reply type; null when it refused the act.
  std::shared_ptr<void> result;
  std::shared_ptr<dto::ErrorResponseDto> refusal;
  /// No answer came within the keep time: only what the server shows now can tell.
  bool given_up = false;
  /// The answer came to the player's asking for the same act again, who waits for it.
  bool asked_again = false;
};
using NewsTeller = std::function<void(const ActNews&)>;

/// An act that changes something on the server (a request with a key), from the tap until its
/// fate is known. Every try carries the same key, so the server acts at most once and answers a
/// repeat as it first did. A try that gets no answer leaves the fate unknown: the player hears so
/// after one time-out, and the act is then settled in the background, by trying it again quietly
/// at a modest pace, until an answer tells what became of it or the keep time is over. Only then
/// is its key let go: the same act after that is a new one.
class KeyedAct {
 public:
  enum class Fate {
    /// The player waits for its first answer.
    kTrying,
    /// The player was told that its answer is awaited.
    kAwaited,
  };
  /// Who waits for a try's answer.
  enum class Asker {
    /// The caller of the act, who hears its outcome.
    kCaller,
    /// The player asking for the same act again, while it is awaited: the answer is news of the
    /// earlier act, never the outcome of the new tap.
    kPlayerAgain,
    /// Nobody: the answer is news.
    kNobody,
  };
  /// What the failure of one try means for the act.
  enum class Verdict {
    /// The server may have acted, or may act on a later try.
    kUnknown,
    /// Nothing reached the server, or it refused the act outright: it was not made.
    kNotMade,
    /// An answer of the server's, even if not a decoded one.
    kAnswered,
  };

  struct Pace {
    /// Before the first quiet try.
    double first_pause = 3;
    /// Between the starts of two tries.
    double between_tries = 60;
    /// From the first try that got no answer until the act is given up.
    double keep_time = 300;
  };

  /// The parameters hold the act's key.
  KeyedAct(QString service, RequestParameters parameters, std::optional<HttpForm> form,
           const pruvel::Schema& reply_type, QString target);

  static Verdict Judge(int status, Asker asker);

  const QString& Service() const { return service_; }
  const RequestParameters& Parameters() const { return parameters_; }
  QString Key() const;
  /// What the act works on, such as a game or a pack: a later act on it that is answered may have
  /// changed what this one would do now.
  const QString& Target() const { return target_; }
  /// One of a kind, such as a line written: no other act can have changed what it does.
  bool Distinct() const { return parameters_.IsDistinct(); }
  Fate State() const { return fate_; }
  bool InFlight() const { return in_flight_; }

  /// Sends a try that reports to the routes; one that nobody waits for shows no spinner.
  std::shared_ptr<Request> Try(Asker asker, Request::Routes routes, SpinnerOptions spinner,
                               double now);
  void TryEnded(double now) { in_flight_ = false, last_end_ = now; }
  /// A try got no answer: the act is awaited from now on, if it was not already.
  void Unanswered(double now);
  /// When the next quiet try may go, in real time.
  double DueAt(const Pace& pace) const;
  bool Expired(double now, const Pace& pace) const;

 private:
  QString service_;
  RequestParameters parameters_;
  std::optional<HttpForm> form_;
  const pruvel::Schema& reply_type_;

 public:
  const pruvel::Schema& ReplyType() const { return reply_type_; }

 private:
  QString target_;
  Fate fate_ = Fate::kTrying;
  bool in_flight_ = false;
  std::optional<double> awaited_since_;
  double last_start_ = 0;
  double last_end_ = 0;
};

}  // namespace tavlin
