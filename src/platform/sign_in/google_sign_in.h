#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tavlin {

/// The Google sign-in of the system. Its tokens and ids must never reach a log.
class IGoogleSignIn {
 public:
  struct Configuration {
    bool RequestIdToken = false;
    bool RequestProfile = false;
    QString WebClientId;
  };

  struct User {
    QString UserId;
    QString DisplayName{};
    QString IdToken{};
    QString AuthCode{};
    QString ImageUrl{};
  };

  /// With neither of the two, nobody signed in.
  struct Outcome {
    std::optional<User> user{};
    std::optional<QString> error{};
    /// With an error: the key of a text that tells the player why, when there is more to say than
    /// that the sign-in failed.
    QString reason{};
    /// With a reason: the file or folder that its text names, if it names one.
    QString reason_path{};
  };

  /// Called once, on any thread.
  using Done = std::function<void(const Outcome&)>;

  virtual ~IGoogleSignIn() = default;

  virtual void Configure(const Configuration& configuration) = 0;
  virtual void EnableDebugLogging(bool enabled) = 0;
  /// Answers with the account that is signed in, without asking the player.
  virtual void SignInSilently(Done done) = 0;
  virtual void SignIn(Done done) = 0;
  virtual void SignOut() = 0;
};

}  // namespace tavlin
