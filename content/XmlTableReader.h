// Shared reading rules of the XML tables: documents, rows of named elements, integers, flags,
// and error messages that name the file, the row and the element.
#pragma once

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace XmlTableReader {

// Parses a table's text; throws ContentError naming the file and the line on malformed XML.
std::unique_ptr<pugi::xml_document> Parse(const std::string& fileLabel, const std::string& text);
// Loads the text resource "XML/" + fileName and parses it.
std::unique_ptr<pugi::xml_document> LoadResource(const std::string& fileName);

// Where a row stands, for messages: "XML/Situation/test.xml: Situation #12 (id 40)".
struct RowContext {
  std::string_view file;
  std::string_view rowElement;
  int index = 0;  // 0-based position among the table's rows
  bool hasId = false;
  int id = 0;
  std::string Describe() const;
};

[[noreturn]] void Fail(const RowContext& row, std::string_view element, const std::string& what);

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

// Editable tables: the first row under rowPath whose <id> reads as id (index: its position).
pugi::xml_node FindRowById(const pugi::xml_document& doc, const char* rowPath, int id,
                           int* index = nullptr);
// The row with that id, or a new row appended under rootName with every element, empty.
template <std::size_t N>
pugi::xml_node FindOrAppendRow(pugi::xml_document& doc, const char* rowPath, const char* rootName,
                               const char* rowName, const std::array<std::string_view, N>& names,
                               int id) {
  pugi::xml_node row = FindRowById(doc, rowPath, id);
  if (row) return row;
  pugi::xml_node table = doc.child(rootName);
  if (!table) table = doc.append_child(rootName);
  row = table.append_child(rowName);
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
