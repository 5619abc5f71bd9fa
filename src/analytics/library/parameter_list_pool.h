#pragma once

#include "analytics/library/name_value.h"

namespace tavlin::analytics {

/// Lends parameter lists that keep their memory from one event to the next. Main thread only.
class IParameterListPool {
 public:
  virtual ~IParameterListPool() = default;

  virtual ParameterList GetItem() = 0;
  virtual void FreeItem(ParameterList list) = 0;

  /// A list that holds the values in order.
  ParameterList Get(std::same_as<NameValue> auto... values) {
    ParameterList list = GetItem();
    (list.push_back(std::move(values)), ...);
    return list;
  }
};

class ParameterListPool final : public IParameterListPool {
 public:
  ParameterList GetItem() override;
  void FreeItem(ParameterList list) override;

 private:
  std::vector<ParameterList> instances_;
};

}  // namespace tavlin::analytics
