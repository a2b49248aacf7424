/*
 * Turns fuzz bytes into store edits, edits back into bytes or readable lines, and writes them to
 * the kv table. Decoding pulls fields through one Reader, which moves forward over the input, and
 * stops at the first edit it cannot complete. Encoding mirrors that layout field by field, so a
 * change to one side needs the same change to the other. Applying uses two prepared statements, an
 * upsert and a delete, inside a single transaction.
 */
#include "fuzz/StoreEdits.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {
// As a key byte, says that a counted name follows instead of a place in the name list.
constexpr uint8_t kOwnName = 255;
constexpr int kOpCount = 6;
// Indexed by the Op value, so the order must match the enum, and kOpCount its length.
constexpr const char* kOpNames[kOpCount] = {"int", "real", "text", "blob", "null", "del"};

// Reads the input front to back; every read fails once the bytes run out.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}
  bool Byte(uint8_t& out) {
    if (data_.empty()) return false;
    out = static_cast<uint8_t>(data_.front());
    data_.remove_prefix(1);
    return true;
  }
  bool Bytes(std::size_t n, std::string& out) {
    // A short read consumes nothing here, but Counted has already taken its length byte by then.
    if (data_.size() < n) return false;
    out.assign(data_.substr(0, n));
    data_.remove_prefix(n);
    return true;
  }
  bool Counted(std::string& out) {
    uint8_t n = 0;
    return Byte(n) && Bytes(n, out);
  }
  bool Word(uint64_t& out) {
    std::string bytes;
    if (!Bytes(8, bytes)) return false;
    out = 0;
    // Starts at the last byte, as the first is the lowest: 05 01 and six zeros give 0x105. The
    // cast to uint8_t stops a byte of 0x80 or more from being sign-extended over the higher bits.
    for (int i = 7; i >= 0; --i) out = out << 8 | static_cast<uint8_t>(bytes[i]);
    return true;
  }

 private:
  std::string_view data_;
};

// Reads one edit in the order op, key, value. On false the edit may be partly filled, and the
// caller must drop it.
bool ReadEdit(Reader& in, const std::vector<std::string>& names, StoreEdit& edit) {
  uint8_t op = 0, key = 0;
  if (!in.Byte(op) || !in.Byte(key)) return false;
  // The remainder keeps the cast within the enum: byte 8 gives 2, Text.
  edit.op = static_cast<StoreEdit::Op>(op % kOpCount);
  // With no names given, each key byte is followed by a name, which also avoids a remainder by
  // zero below.
  if (key == kOwnName || names.empty()) {
    if (!in.Counted(edit.key)) return false;
  } else {
    // With 3 names, key byte 7 picks names[1].
    edit.key = names[key % names.size()];
  }
  uint64_t word = 0;
  switch (edit.op) {
    case StoreEdit::Op::Int:
      if (!in.Word(word)) return false;
      edit.integer = static_cast<int64_t>(word);
      return true;
    case StoreEdit::Op::Real:
      if (!in.Word(word)) return false;
      // Copies the bits unchanged, so infinities and NaNs can come out of the input too.
      std::memcpy(&edit.real, &word, sizeof word);
      return true;
    case StoreEdit::Op::Text:
    case StoreEdit::Op::Blob: return in.Counted(edit.bytes);
    case StoreEdit::Op::Null:
    case StoreEdit::Op::Delete: return true;
  }
  return false;
}

// Lowest byte first, as Reader::Word expects.
void PutWord(std::string& out, uint64_t word) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(word >> (8 * i) & 0xff));
}

void PutCounted(std::string& out, std::string_view bytes) {
  // The length has to fit in one byte, so a longer string is cut to its first 255 bytes.
  const std::size_t n = std::min<std::size_t>(bytes.size(), 255);
  out.push_back(static_cast<char>(n));
  out.append(bytes.substr(0, n));
}

// Binds the edit's value as ?2 of the upsert.
void BindValue(sqlite3_stmt* stmt, const StoreEdit& edit) {
  switch (edit.op) {
    case StoreEdit::Op::Int: sqlite3_bind_int64(stmt, 2, edit.integer); break;
    // SQLite stores a NaN as NULL.
    case StoreEdit::Op::Real: sqlite3_bind_double(stmt, 2, edit.real); break;
    case StoreEdit::Op::Text:
      sqlite3_bind_text64(stmt, 2, edit.bytes.data(), edit.bytes.size(), SQLITE_STATIC,
                          SQLITE_UTF8);
      break;
    case StoreEdit::Op::Blob:
      // An empty string's data() is not null, so this binds an empty blob and not NULL.
      sqlite3_bind_blob64(stmt, 2, edit.bytes.data(), edit.bytes.size(), SQLITE_STATIC);
      break;
    case StoreEdit::Op::Null:
    case StoreEdit::Op::Delete: sqlite3_bind_null(stmt, 2); break;
  }
}
}  // namespace

std::vector<StoreEdit> DecodeStoreEdits(std::string_view data,
                                        const std::vector<std::string>& keyNames) {
  std::vector<StoreEdit> edits;
  Reader in(data);
  // Bytes left after the last permitted edit are ignored.
  while (edits.size() < kMaxStoreEdits) {
    StoreEdit edit;
    if (!ReadEdit(in, keyNames, edit)) break;
    edits.push_back(std::move(edit));
  }
  return edits;
}

// Decoding the result with the same keyNames gives the edits back, as long as there are at most
// kMaxStoreEdits of them and no string is over 255 bytes.
std::string EncodeStoreEdits(const std::vector<StoreEdit>& edits,
                             const std::vector<std::string>& keyNames) {
  std::string out;
  for (const StoreEdit& edit : edits) {
    out.push_back(static_cast<char>(edit.op));
    const auto known = std::find(keyNames.begin(), keyNames.end(), edit.key);
    const std::size_t place = static_cast<std::size_t>(known - keyNames.begin());
    // Place 254 is the last that fits: 255 would read as kOwnName, so a key there or later is
    // written out by name.
    if (known != keyNames.end() && place < kOwnName) {
      out.push_back(static_cast<char>(place));
    } else {
      out.push_back(static_cast<char>(kOwnName));
      PutCounted(out, edit.key);
    }
    switch (edit.op) {
      case StoreEdit::Op::Int: PutWord(out, static_cast<uint64_t>(edit.integer)); break;
      case StoreEdit::Op::Real: {
        uint64_t word = 0;
        std::memcpy(&word, &edit.real, sizeof word);
        PutWord(out, word);
        break;
      }
      case StoreEdit::Op::Text:
      case StoreEdit::Op::Blob: PutCounted(out, edit.bytes); break;
      case StoreEdit::Op::Null:
      case StoreEdit::Op::Delete: break;
    }
  }
  return out;
}

std::string DescribeStoreEdits(const std::vector<StoreEdit>& edits) {
  std::string text;
  for (const StoreEdit& edit : edits) {
    text += kOpNames[static_cast<int>(edit.op)];
    text += " " + edit.key;
    switch (edit.op) {
      case StoreEdit::Op::Int: text += " " + std::to_string(edit.integer); break;
      // std::to_string prints six decimals, so 1e-9 shows as 0.000000.
      case StoreEdit::Op::Real: text += " " + std::to_string(edit.real); break;
      case StoreEdit::Op::Text: text += " \"" + edit.bytes + "\""; break;
      case StoreEdit::Op::Blob: text += " (" + std::to_string(edit.bytes.size()) + " bytes)"; break;
      case StoreEdit::Op::Null:
      case StoreEdit::Op::Delete: break;
    }
    text += "\n";
  }
  return text;
}

bool ApplyStoreEdits(const std::filesystem::path& file, const std::vector<StoreEdit>& edits,
                     std::string& error) {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  // The chain stops at the first failure and leaves the later pointers null, which
  // sqlite3_finalize accepts. Without SQLITE_OPEN_CREATE a missing file is an error, not a new
  // store.
  bool ok =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db,
                         "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         -1, &upsert, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "DELETE FROM kv WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (std::size_t i = 0; ok && i < edits.size(); ++i) {
    const StoreEdit& edit = edits[i];
    sqlite3_stmt* stmt = edit.op == StoreEdit::Op::Delete ? remove : upsert;
    // SQLITE_STATIC makes no copy; the edits outlive each step, so the pointers stay valid.
    sqlite3_bind_text64(stmt, 1, edit.key.data(), edit.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (stmt == upsert) BindValue(stmt, edit);
    // Deleting a key that is not there also ends in SQLITE_DONE.
    ok = sqlite3_step(stmt) == SQLITE_DONE;
    // A statement must be reset before it can be bound again for a later edit.
    sqlite3_reset(stmt);
  }
  // After a failure there is no COMMIT, and closing the connection rolls the open transaction
  // back.
  ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  // The message belongs to the connection, so it is copied before the cleanup below.
  if (!ok) error = db ? sqlite3_errmsg(db) : "out of memory";
  sqlite3_finalize(upsert);
  sqlite3_finalize(remove);
  sqlite3_close(db);
  return ok;
}
