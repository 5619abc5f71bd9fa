/*
 * Runs SQL on one SQLite connection and turns cells into Values and back. Run keeps each prepared
 * statement under its SQL text and resets it after use, while Transact wraps several such calls
 * into one unit.
 */
#include "local_server/store/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>

namespace tavlin::server {
namespace {

constexpr int kBusyTimeoutMs = 2000;

std::string PrepareFile(const QString& folder) {
  if (folder.isEmpty()) return ":memory:";
  // Player ids are credentials. SQLite gives its journals the permissions of this file.
  QFile file(QDir(folder).filePath("server.sqlite"));
  // The connection opens without the create flag, so the file must exist first. Append creates it,
  // with owner-only permissions, or leaves existing content alone.
  if (!QDir().mkpath(folder) || !file.open(QFile::Append, QFile::ReadOwner | QFile::WriteOwner)) {
    throw std::runtime_error("cannot write to " + folder.toStdString());
  }
  return file.fileName().toStdString();
}

void Bind(SQLite::Statement& statement, int index, const Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value.data)) {
    statement.bind(index, *number);
  } else if (const auto* text = std::get_if<QString>(&value.data)) {
    statement.bind(index, text->toStdString());
  } else {
    const auto& bytes = std::get<QByteArray>(value.data);
    statement.bind(index, bytes.constData(), static_cast<int>(bytes.size()));
  }
}

Value Read(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt64();
  if (column.isText()) return QString::fromStdString(column.getString());
  return QByteArray::fromStdString(column.getString());
}

}  // namespace

Database::Database(const QString& folder)
    : connection_(std::make_unique<SQLite::Database>(PrepareFile(folder), SQLite::OPEN_READWRITE,
                                                     kBusyTimeoutMs)) {
  // In WAL mode, NORMAL skips the sync at each commit: a crash of the process loses nothing, a
  // power cut may lose the latest commits.
  connection_->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
}

Database::~Database() = default;

std::vector<Row> Database::Run(const std::string& sql, const Row& parameters) {
  // A new text gets a null slot, which stays null if preparing throws, so the next call tries
  // again.
  auto& statement = statements_[sql];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*connection_, sql);
  // Runs on exceptions too, since a half-stepped statement would hold its lock. A reset keeps old
  // bindings, so the parameters must cover every mark.
  const auto reset = qScopeGuard([&] { statement->tryReset(); });

  int index = 0;
  for (const Value& parameter : parameters) Bind(*statement, ++index, parameter);
  std::vector<Row> rows;
  while (statement->executeStep()) {
    Row& row = rows.emplace_back();
    row.reserve(statement->getColumnCount());
    for (int i = 0; i < statement->getColumnCount(); ++i) {
      row.push_back(Read(statement->getColumn(i)));
    }
  }
  return rows;
}

void Database::Transact(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock before the work reads anything. If the work throws, the
  // destructor rolls back. Calls cannot nest.
  SQLite::Transaction transaction(*connection_, SQLite::TransactionBehavior::IMMEDIATE);
  work();
  transaction.commit();
}

}  // namespace tavlin::server
