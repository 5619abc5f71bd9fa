#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace tavlin {

/// Marks a type under which something can be registered in the `ServiceRepository`.
class Service {
 public:
  virtual ~Service() = default;
};

/// The plain services that the start-up creates, by type. They live until the process is reset.
class ServiceRepository {
 public:
  /// Throws when that type already has a service.
  template <std::derived_from<Service> T>
  static void RegisterService(std::shared_ptr<T> service) {
    Register(typeid(T), std::move(service));
  }

  /// Throws when nothing was registered for that type; null when null was.
  template <std::derived_from<Service> T>
  static T* GetService() {
    return static_cast<T*>(GetService(typeid(T), /*throwException=*/true));
  }

  /// Null when nothing, or null, was registered for that type.
  template <std::derived_from<Service> T>
  static T* TryGetService() {
    return static_cast<T*>(GetService(typeid(T), /*throwException=*/false));
  }

  /// Whether the start-up has run its last step.
  static bool Initialized();
  static void SetInitialized(bool initialized);

 private:
  static void Register(const std::type_info& type, std::shared_ptr<Service> service);
  static Service* GetService(const std::type_info& type, bool throwException);
};

}  // namespace tavlin
