#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace tavlin {

/// Whoever is handed one may use Firebase's services.
struct FirebaseApp {
  bool operator==(const FirebaseApp&) const = default;

  QString name;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

QString ToString(DependencyStatus status);

/// Firebase's start-up and its analytics. Main thread only.
class IFirebase {
 public:
  using Parameters = std::vector<std::pair<QString, std::variant<QString, double>>>;

  virtual ~IFirebase() = default;

  /// Answers once, on any thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> on_checked) = 0;
  virtual FirebaseApp DefaultApp() const = 0;

  /// Works whatever the check has said.
  virtual void LogEvent(const QString& name, const Parameters& parameters) = 0;
};

}  // namespace tavlin
