/*
 * Maps records to SQLite rows, with each record's Columns as the single source of column names and
 * order. The constructor builds the SQL from it and brings the table up to date; ToRow packs
 * fields in that order and Where unpacks them in the same order after the id. Pack and Unpack are
 * therefore pairs that must change together, and stored rows depend on their format.
 */
#include "local_server/store/table.h"

#include <set>
#include <sstream>

#include "local_server/store/game_records.h"
#include "local_server/store/records.h"

namespace tavlin::server {
namespace {

Value Pack(const auto& field) { return field; }
Value Pack(const Tiles& tiles) { return QString::fromStdString(FormatTiles(tiles)); }

// Active seat 1, scores 12 and 7, stars 0 and 2 and no passes end the text with "1 12 7 0 2 0".
// Unpack splits at spaces, so the board's text must contain none.
Value Pack(const Position& p) {
  std::ostringstream text;
  text << p.board.Text() << ' ' << p.rack;
  for (const int n : {p.active, p.scores[0], p.scores[1], p.stars[0], p.stars[1], p.passes}) {
    text << ' ' << n;
  }
  return QString::fromStdString(text.str());
}

template <class T>
void Unpack(const Value& value, T& field) {
  // Integers, bools and enums are all stored as int64_t and cast back; other types are read as
  // themselves. A cell of another kind throws std::bad_variant_access.
  field = static_cast<T>(std::get<std::conditional_t<StoredAsInteger<T>, int64_t, T>>(value.data));
}

void Unpack(const Value& value, Tiles& tiles) {
  // Throws if the stored text does not parse.
  tiles = ParseTiles(std::get<QString>(value.data).toStdString()).value();
}

void Unpack(const Value& value, Position& p) {
  std::istringstream text(std::get<QString>(value.data).toStdString());
  std::string board;
  text >> board >> p.rack >> p.active >> p.scores[0] >> p.scores[1] >> p.stars[0] >> p.stars[1] >>
      p.passes;
  p.board = Board(board);
}

/// A value as SQL, for the default of a column.
std::string Literal(const Value& value) {
  // A default in ALTER TABLE cannot be a bound parameter, so values are spelled out: it's becomes
  // 'it''s', and the bytes 0A FF become X'0aff'.
  if (const auto* number = std::get_if<int64_t>(&value.data)) return std::to_string(*number);
  if (const auto* text = std::get_if<QString>(&value.data)) {
    return "'" + QString(*text).replace('\'', "''").toStdString() + "'";
  }
  return "X'" + std::get<QByteArray>(value.data).toHex().toStdString() + "'";
}

// Takes a copy because Columns is not const. The id is left out, so Save adds it itself.
Row ToRow(auto record) {
  Row row;
  record.Columns([&](std::string_view, const auto& field) { row.push_back(Pack(field)); });
  return row;
}

}  // namespace

template <class Record>
Table<Record>::Table(Database& database) : database_(database) {
  std::string columns;
  std::string marks;
  // For Relation this gives "player, other, blocked" and "?, ?, ?".
  Record().Columns([&](std::string_view name, const auto&) {
    columns.append(columns.empty() ? "" : ", ").append(name);
    marks.append(marks.empty() ? "?" : ", ?");
  });
  const std::string table = Record::kTable;
  select_ = "SELECT id, " + columns + " FROM " + table + " WHERE ";
  insert_ = "INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ") RETURNING id";
  // The mark for the id comes last, where Save appends it.
  update_ = "UPDATE " + table + " SET (" + columns + ") = (" + marks + ") WHERE id = ?";

  // The columns have no declared type, so SQLite converts nothing and a cell keeps the type it was
  // bound with, on which Unpack relies.
  database.Run("CREATE TABLE IF NOT EXISTS " + table + " (id INTEGER PRIMARY KEY AUTOINCREMENT, " +
               columns + ")");
  // A column that a later version added reaches the rows of an earlier one with the field's value
  // in a new record.
  std::set<QString> present;
  for (const Row& row : database.Run("SELECT name FROM pragma_table_info('" + table + "')")) {
    present.insert(std::get<QString>(row.front().data));
  }
  // A table just created has every column already, so this adds nothing to it.
  Record().Columns([&](std::string_view name, const auto& field) {
    if (present.contains(QString::fromUtf8(name.data(), std::ssize(name)))) return;
    database.Run("ALTER TABLE " + table + " ADD COLUMN " + std::string(name) + " DEFAULT " +
                 Literal(Pack(field)));
  });
  // Comes after the added columns, since an index may name one of them. For Answer, "player" gives
  // answers_by_player on answers (player).
  std::istringstream indexes(Record::kIndexes);
  for (std::string column; indexes >> column;) {
    const QString index = "CREATE INDEX IF NOT EXISTS %1_by_%2 ON %1 (%2)";
    database.Run(index.arg(Record::kTable, column.c_str()).toStdString());
  }
}

template <class Record>
std::vector<Record> Table<Record>::Where(Clause clause, const Row& parameters) const {
  std::vector<Record> records;
  // The clause follows WHERE directly, so it may also carry ORDER BY and LIMIT.
  for (const Row& row : database_.Run(select_ + clause.text, parameters)) {
    Record& record = records.emplace_back();
    auto cell = row.begin();
    Unpack(*cell++, record.id);
    record.Columns([&](std::string_view, auto& field) { Unpack(*cell++, field); });
  }
  return records;
}

template <class Record>
std::optional<Record> Table<Record>::First(Clause clause, const Row& parameters) const {
  // Reads every match before taking one, so a clause with LIMIT 1 saves work; without ORDER BY,
  // which one comes first is up to SQLite.
  std::vector<Record> records = Where(clause, parameters);
  if (records.empty()) return std::nullopt;
  return std::move(records.front());
}

template <class Record>
int Table<Record>::Count(Clause clause, const Row& parameters) const {
  const std::string sql = std::string("SELECT count(*) FROM ") + Record::kTable + " WHERE ";
  int count = 0;
  // count(*) yields a row even when nothing matches, so the cell exists and holds 0.
  Unpack(database_.Run(sql + clause.text, parameters)[0][0], count);
  return count;
}

template <class Record>
Record Table<Record>::Get(int64_t id) const {
  return First("id = ?", {id}).value();
}

template <class Record>
Record Table<Record>::Add(Record record) {
  // Any id already in the record is ignored and replaced by the one that RETURNING gives.
  Unpack(database_.Run(insert_, ToRow(record))[0][0], record.id);
  return record;
}

template <class Record>
void Table<Record>::Save(const Record& record) {
  // Writes every column, so a stale copy would undo newer changes; Update reads afresh for that
  // reason. An id without a row changes nothing and raises no error.
  Row row = ToRow(record);
  row.emplace_back(record.id);
  database_.Run(update_, row);
}

template <class Record>
Record Table<Record>::Update(int64_t id, const std::function<void(Record&)>& change) {
  Record record = Get(id);
  // If the change throws, nothing is saved. Reading and saving are two statements, which only a
  // surrounding Transact joins into one.
  change(record);
  Save(record);
  return record;
}

template <class Record>
void Table<Record>::Remove(Clause clause, const Row& parameters) {
  database_.Run(std::string("DELETE FROM ") + Record::kTable + " WHERE " + clause.text, parameters);
}

// The member definitions are in this source file, so other sources can link only against the kinds
// instantiated here. A new record type needs its own line.
template class Table<AdView>;
template class Table<Answer>;
template class Table<Batch>;
template class Table<ChatMessage>;
template class Table<Entry>;
template class Table<Game>;
template class Table<Player>;
template class Table<PushMessage>;
template class Table<Relation>;
template class Table<Reward>;
template class Table<Tournament>;
template class Table<Turn>;
template class Table<Upload>;
template class Table<WrongWord>;

}  // namespace tavlin::server
