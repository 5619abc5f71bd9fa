#pragma once

#include <QString>

#include <optional>

namespace tavlin {

/// Secret texts by name, kept by the system and never written in the clear. Where the system has
/// no such service they last only as long as the process. Main thread only.
class ICredentialStore {
 public:
  virtual ~ICredentialStore() = default;

  virtual std::optional<QString> Read(const QString& name) = 0;
  virtual void Write(const QString& name, const QString& secret) = 0;
  virtual void Remove(const QString& name) = 0;
};

}  // namespace tavlin
