#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace tavlin::server {

template <class T>
concept StoredAsInteger = std::is_integral_v<T> || std::is_enum_v<T>;

/// One cell of a row, or one parameter of a statement.
struct Value {
  Value(StoredAsInteger auto number) : data(static_cast<int64_t>(number)) {}
  Value(QString text) : data(std::move(text)) {}
  Value(QByteArray bytes) : data(std::move(bytes)) {}

  std::variant<int64_t, QString, QByteArray> data;
};

using Row = std::vector<Value>;

/// The SQLite file behind the server. What a transaction has written survives the death of the
/// process at any later moment.
class Database {
 public:
  /// An empty folder keeps the data in memory.
  explicit Database(const QString& folder);
  ~Database();

  /// Statements are prepared once and kept, so values go into the parameters, never the text.
  std::vector<Row> Run(const std::string& sql, const Row& parameters = {});

  /// Keeps all that the work changes, or nothing if it throws.
  void Transact(const std::function<void()>& work);

 private:
  std::unique_ptr<SQLite::Database> connection_;
  std::map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
};

}  // namespace tavlin::server
