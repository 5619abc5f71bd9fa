#include "foundation/services/service_repository.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "foundation/services/type_name.h"

namespace tavlin {
namespace {

struct Repository {
  std::unordered_map<std::type_index, std::shared_ptr<Service>> services;
  bool initialized = false;
};

}  // namespace

bool ServiceRepository::Initialized() { return Global<Repository>().initialized; }

void ServiceRepository::SetInitialized(bool initialized) {
  Global<Repository>().initialized = initialized;
}

void ServiceRepository::Register(const std::type_info& type, std::shared_ptr<Service> service) {
  auto& entry = Global<Repository>().services[type];
  if (entry) throw Error("A service is already registered for type " + FullTypeName(type));
  entry = std::move(service);
  // Newest first, so that a destructor still finds the services that its object was built on.
  AtReset([&entry] { entry.reset(); });
  Log::Info("[ServiceRepository] Registered service {0}", FullTypeName(type));
}

Service* ServiceRepository::GetService(const std::type_info& type, bool throwException) {
  const auto& services = Global<Repository>().services;
  const auto entry = services.find(type);
  if (entry != services.end()) return entry->second.get();
  if (throwException)
    throw Error("No service of type " + FullTypeName(type) + " has been registered");
  return nullptr;
}

}  // namespace tavlin
