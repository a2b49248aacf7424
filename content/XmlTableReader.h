// Shared reading rules of the XML tables: rows of named elements, integers, flags, and error
// messages that name the file, the line, the row and the element.
#pragma once

#include <pugixml.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/TableSource.h"

namespace XmlTableReader {

// Where a row stands, for messages: "XML/Situation/test.xml:388: Situation #12 (id 40)".
struct RowContext {
  const TableSource* source = nullptr;  // null: a node from no file (no file, no line)
  std::string_view rowElement;
  std::size_t index = 0;  // 0-based position among the table's rows
  bool hasId = false;
  int id = 0;
  pugi::xml_node node;  // the row, for the line of it or of one of its elements
  // With an element: the line is the element's when the row has it.
  std::string Describe(std::string_view element = {}) const;
};

[[noreturn]] void Fail(const RowContext& row, std::string_view element, const std::string& what);
// A second row with the id of an earlier one: names both rows and their lines.
[[noreturn]] void FailDuplicateId(const RowContext& row, std::size_t firstIndex);

std::string_view Trim(std::string_view text);
// Decimal integer, optional sign, surrounding white space tolerated. False when it is not one.
bool TryParseInt(std::string_view text, int& out);
int ReadInt(const RowContext& row, std::string_view element, std::string_view text);
// Empty (or blank) text reads as emptyValue, anything else as an integer.
int ReadIntOr(const RowContext& row, std::string_view element, std::string_view text,
              int emptyValue);
// A flag is true exactly when the text is "1".
inline bool ReadFlag(std::string_view text) {
  return text == "1";
}

// Editable tables: the first row whose <id> reads as id (index: its position).
pugi::xml_node FindRowById(const pugi::xml_document& doc, const TableShape& shape, int id,
                           std::size_t* index = nullptr);
// The row with that id, or a new row appended under the root with every element, empty.
template <std::size_t N>
pugi::xml_node FindOrAppendRow(pugi::xml_document& doc, const TableShape& shape,
                               const std::array<std::string_view, N>& names, int id) {
  pugi::xml_node row = FindRowById(doc, shape, id);
  if (row) return row;
  pugi::xml_node table = doc.child(shape.root);
  if (!table) table = doc.append_child(shape.root);
  row = table.append_child(shape.row);
  for (std::string_view name : names) row.append_child(std::string(name).c_str());
  return row;
}
// Sets the text of the named child, appending the child when it is missing.
void SetChildText(pugi::xml_node node, std::string_view name, const std::string& value);
// Writes the document (UTF-8, indented), creating the folder; false with a log line on failure.
bool SaveDocument(const pugi::xml_document& doc, const std::filesystem::path& path);

// Collects the texts of a row's child elements by name in one pass over the children.
// Element names are matched against `names`; the expected order is tried first.
template <std::size_t N>
class RowFields {
 public:
  RowFields(const std::array<std::string_view, N>& names, pugi::xml_node node) : names_(names) {
    std::size_t expected = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view name = child.name();
      std::size_t index = N;
      if (expected < N && names_[expected] == name) {
        index = expected;
      } else {
        for (std::size_t i = 0; i < N; ++i)
          if (names_[i] == name) {
            index = i;
            break;
          }
      }
      if (index == N) continue;  // other elements are ignored
      expected = index + 1;
      if (texts_[index]) continue;  // the first of two same-named elements counts
      texts_[index] = child.text().get();
    }
  }

  bool Has(std::size_t index) const { return texts_[index] != nullptr; }
  void RequireAll(const RowContext& row) const {
    for (std::size_t i = 0; i < N; ++i)
      if (!texts_[i]) Fail(row, names_[i], "missing element");
  }

  std::string_view operator[](std::size_t index) const { return texts_[index]; }

 private:
  const std::array<std::string_view, N>& names_;
  std::array<const char*, N> texts_{};
};

}  // namespace XmlTableReader
