#pragma once

// What the data objects are made of. They are plain aggregates, and whatever the wire can leave
// out has a null state that is distinct from empty:
//
//   text               QString       absent: isNull(), as in QString(); "" is present and empty
//   object             Ref<T>        a std::shared_ptr that can also be made from a value
//   one of a few       OneOf<A, B>   Is<A>(), As<A>(); null too for a class this client lacks
//   list               List<T>       a std::vector of Ref<T> (or of the OneOf) with IsNull()
//   enumeration        enum class    ToString(value), Parse<E>(name)
//
//   DeltaGameState delta{.newLetters = {CharacterDto{"A"}}, .events = {GainDto{.gain = 50}}};
//   for (const auto& letter : delta.newLetters.NonNull()) Draw(letter->value);
//   if (const auto gain = delta.events.Find<GainDto>()) Credit(gain->gain);
//
// A reply can hold null in any object field and any list entry: test it, or go through OrEmpty()
// and NonNull(). Copies are shallow, so a copy shares its nested objects with the original.

#include <QString>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "protocol/dto/dto_fwd.h"
#include "protocol/pruvel/schema.h"

namespace tavlin::dto {

using pruvel::Schema;

template <class T>
class Ref : public std::shared_ptr<T> {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(std::shared_ptr<T> object) : std::shared_ptr<T>(std::move(object)) {}
  template <std::same_as<T> Value>
  Ref(Value value) : std::shared_ptr<T>(std::make_shared<T>(std::move(value))) {}

  /// The object, or one with every field at its default.
  const T& OrEmpty() const {
    static const T kEmpty{};
    return *this ? **this : kEmpty;
  }
};

template <class T, class... Types>
concept AnyOf = (std::same_as<T, Types> || ...);

/// The order of the types is part of the wire format.
template <class... Types>
class OneOf {
 public:
  OneOf() = default;
  OneOf(std::nullptr_t) {}
  template <AnyOf<Types...> T>
  OneOf(std::shared_ptr<T> object)
      : type_(object ? &T::kSchema : nullptr), object_(std::move(object)) {}
  template <AnyOf<Types...> T>
  OneOf(T value) : OneOf(std::make_shared<T>(std::move(value))) {}

  explicit operator bool() const { return type_ != nullptr; }
  bool operator==(const OneOf&) const = default;

  /// Whether it holds any of these classes.
  template <AnyOf<Types...>... T>
  bool Is() const {
    return ((type_ == &T::kSchema) || ...);
  }

  /// Null unless it holds a `T`.
  template <AnyOf<Types...> T>
  Ref<T> As() const {
    return Is<T>() ? std::static_pointer_cast<T>(object_) : nullptr;
  }

  /// The name of the class held; null without one.
  QString TypeName() const { return type_ ? QString::fromLatin1(type_->name) : QString(); }

 private:
  const Schema* type_ = nullptr;
  std::shared_ptr<void> object_;
};

template <class T>
struct ListEntry {
  using Type = Ref<T>;
};
template <class... Types>
struct ListEntry<OneOf<Types...>> {
  using Type = OneOf<Types...>;
};

/// Null by default (also as `{}`), when it reads as empty; present once it has entries.
template <class T>
class List : public std::vector<typename ListEntry<T>::Type> {
 public:
  using Entry = typename ListEntry<T>::Type;

  List() = default;
  List(std::vector<Entry> entries) : std::vector<Entry>(std::move(entries)), present_(true) {}
  List(std::initializer_list<Entry> entries) : std::vector<Entry>(entries), present_(true) {}

  /// Present, without entries.
  static List Empty() { return List(std::vector<Entry>()); }

  bool IsNull() const { return !present_ && this->empty(); }

  /// The entries that hold an object.
  std::vector<Entry> NonNull() const {
    std::vector<Entry> entries(*this);
    std::erase(entries, nullptr);
    return entries;
  }

  /// In a list of several classes, the first `U`, or null.
  template <class U>
  Ref<U> Find() const {
    for (const Entry& entry : *this) {
      if (entry.template Is<U>()) return entry.template As<U>();
    }
    return nullptr;
  }

 private:
  bool present_ = false;
};

/// An enumeration's member names, indexed by value.
using Names = std::span<const char* const>;

template <class E>
concept Enumeration = requires(E value) {
  { NamesOf(value) } -> std::same_as<Names>;
};

/// The member's name, or the number of a value that is no member.
template <Enumeration E>
QString ToString(E value) {
  const Names names = NamesOf(value);
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? QString::fromLatin1(names[index]) : QString::number(index);
}

/// The member with exactly this name.
template <Enumeration E>
std::optional<E> Parse(const QString& name) {
  const Names names = NamesOf(E{});
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (name == QLatin1StringView(names[index])) return static_cast<E>(index);
  }
  return std::nullopt;
}

}  // namespace tavlin::dto
