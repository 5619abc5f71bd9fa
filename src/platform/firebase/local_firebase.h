#pragma once

#include "platform/firebase/firebase.h"
#include "platform/storage/journal.h"

namespace tavlin {

/// Depends on nothing, and notes events in "firebase_analytics.jsonl" in the data folder. Nothing
/// leaves the machine.
class LocalFirebase final : public IFirebase {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> on_checked) override {
    on_checked(DependencyStatus::Available);
  }
  FirebaseApp DefaultApp() const override { return {"local"}; }
  void LogEvent(const QString& name, const Parameters& parameters) override;

 private:
  Journal journal_{"firebase_analytics.jsonl"};
};

}  // namespace tavlin
