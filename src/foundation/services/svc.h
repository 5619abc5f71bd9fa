#pragma once

#include <concepts>

#include "engine/core/global.h"
#include "engine/core/weak.h"
#include "foundation/services/svc_base.h"
#include "foundation/services/svc_services.h"
#include "foundation/services/type_name.h"

namespace tavlin {

/// A singleton service: `class SvcSound : public Svc<SvcSound>`, with a public default constructor.
/// It is made, registered and started by the first `Instance`, and owns its own routines.
/// `Base` lets a family of services share code that is compiled once.
template <typename T, std::derived_from<SvcBase> Base = SvcBase>
class Svc : public Base {
 public:
  static T& Instance() {
    WeakRef<T>& instance = Global<Slot>().instance;
    if (T* existing = instance) return *existing;

    auto created = std::make_unique<T>();
    T& service = *created;
    instance = &service;
    SvcServices::Instance().Register(std::move(created));
    static_cast<SvcBase&>(service).OnStart();
    return service;
  }

  QString GetTypeName() const override { return SimpleTypeName(typeid(T)); }

 protected:
  Svc() : Base(SimpleTypeName(typeid(T))) {}

 private:
  struct Slot {
    WeakRef<T> instance;
  };
};

}  // namespace tavlin
