#pragma once

#include "engine/core/global.h"
#include "engine/core/weak.h"
#include "foundation/services/svc_base.h"
#include "foundation/services/svc_services.h"
#include "foundation/services/type_name.h"

namespace tavlin {

/// A singleton service: `class SvcSound : public Svc<SvcSound>`, with a public default constructor.
/// It is made, registered and started by the first `Instance`, and owns its own routines.
template <typename T>
class Svc : public SvcBase {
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
  Svc() : SvcBase(SimpleTypeName(typeid(T))) {}

 private:
  struct Slot {
    WeakRef<T> instance;
  };
};

}  // namespace tavlin
