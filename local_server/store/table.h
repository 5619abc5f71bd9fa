#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "local_server/store/database.h"

namespace tavlin::server {

/// What follows WHERE. Only a literal will do, so that no input can become SQL.
struct Clause {
  consteval Clause(const char* literal) : text(literal) {}

  const char* text;
};

/// The records of one kind. A record has an `id`, names its table in `kTable` and its indexed
/// columns in `kIndexes`, and hands each other field with its column name to `Columns`.
template <class Record>
class Table {
 public:
  /// Creates the table if it is missing.
  explicit Table(Database& database);

  std::vector<Record> Where(Clause clause, const Row& parameters = {}) const;
  std::optional<Record> First(Clause clause, const Row& parameters = {}) const;
  int Count(Clause clause, const Row& parameters = {}) const;

  /// For an id that another record holds; throws when there is none.
  Record Get(int64_t id) const;

  /// Returns the record with its id. Ids rise and are never used again.
  Record Add(Record record);
  void Save(const Record& record);

  /// Changes the record as it is stored now, whatever older copies the caller holds.
  Record Update(int64_t id, const std::function<void(Record&)>& change);

  void Remove(Clause clause, const Row& parameters);

 private:
  Database& database_;
  std::string select_;
  std::string insert_;
  std::string update_;
};

}  // namespace tavlin::server
