#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "server_client/config/remote_properties.h"

namespace tavlin {

/// The base of a class whose members are `RemoteSetting`s. It reads them in the order of
/// declaration.
class SettingTable {
 public:
  SettingTable() = default;
  Q_DISABLE_COPY_MOVE(SettingTable)

 protected:
  void ReadSettings(const RemoteProperties& properties) {
    for (const auto& read : readers_) read(properties);
  }

 private:
  template <typename T>
  friend class RemoteSetting;

  std::vector<std::function<void(const RemoteProperties&)>> readers_;
};

/// One remote setting: its key, its default and its value in one declaration. Calling it gives the
/// value. The constructors differ in what a reply without a readable entry does to it.
template <typename T>
class RemoteSetting {
 public:
  /// A value that a reply can lower but never raise.
  struct Ceiling {
    T initial;
  };

  /// Drops to zero, false or the empty text.
  RemoteSetting(SettingTable* table, const char* key) {
    Bind(table, key, [](const std::optional<T>& read) { return read.value_or(T{}); });
  }

  /// Keeps its last value, which is `initial` at first.
  RemoteSetting(SettingTable* table, const char* key, T initial) : value_(initial) {
    Bind(table, key, [this](const std::optional<T>& read) { return read.value_or(value_); });
  }

  /// Follows a setting that is declared before it.
  RemoteSetting(SettingTable* table, const char* key, const RemoteSetting& leader)
      : value_(leader()) {
    Bind(table, key, [&leader](const std::optional<T>& read) { return read.value_or(leader()); });
  }

  RemoteSetting(SettingTable* table, const char* key, Ceiling ceiling) : value_(ceiling.initial) {
    Bind(table, key,
         [this](const std::optional<T>& read) { return std::min(value_, read.value_or(value_)); });
  }

  Q_DISABLE_COPY_MOVE(RemoteSetting)

  T operator()() const { return value_; }

 private:
  void Bind(SettingTable* table, const char* key, std::function<T(const std::optional<T>&)> next) {
    table->readers_.push_back([this, key, next = std::move(next)](const RemoteProperties& reply) {
      value_ = next(reply.TryGetProperty<T>(key));
    });
  }

  T value_{};
};

}  // namespace tavlin
