// Edits of a profile store's file made through SQLite itself, beside the store's own API
// (which writes only ints, floats and strings): a key set to an integer of any 64-bit value, a
// real, text, a blob or NULL, or deleted.
//
// The key edits' fuzz target reads its input as edits, one after another until the bytes run
// out (a cut edit is dropped):
//   op     1 byte, taken % 6: int, real, text, blob, null, delete
//   key    1 byte k: 255 is a name of its own (1 byte length, then the name); any other k names
//          the (k % count)-th of the given key names
//   value  int: 8 bytes, little-endian; real: the 8 bytes of a double; text, blob: 1 byte
//          length, then the bytes; null, delete: none
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct StoreEdit {
  enum class Op : uint8_t { Int, Real, Text, Blob, Null, Delete };
  Op op = Op::Delete;
  std::string key;
  int64_t integer = 0;
  double real = 0;
  std::string bytes;  // text or blob
};

// At most this many edits are read.
inline constexpr std::size_t kMaxStoreEdits = 64;

std::vector<StoreEdit> DecodeStoreEdits(std::string_view data,
                                        const std::vector<std::string>& keyNames);
// The bytes that decode to the edits (a key among keyNames by its place).
std::string EncodeStoreEdits(const std::vector<StoreEdit>& edits,
                             const std::vector<std::string>& keyNames);
// One line per edit ("int playingdata_dayCnt 5"), for reading a reproducer.
std::string DescribeStoreEdits(const std::vector<StoreEdit>& edits);

// Applies the edits to the store's table in one transaction. False with SQLite's message when
// the file cannot be opened or written.
bool ApplyStoreEdits(const std::filesystem::path& file, const std::vector<StoreEdit>& edits,
                     std::string& error);
