// One parsed table file as its messages need it: the file's label, the document, its text (pugixml
// gives nodes as byte offsets; the lines are counted when a message first asks for one) and its
// rows in file order.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The root element of a table and the element of each of its rows.
struct TableShape {
  const char* root;
  const char* row;
};

class TableSource {
 public:
  TableSource() = default;
  // Parses the text; throws ContentError naming the file and the line on malformed XML.
  TableSource(std::string file, std::string text);
  // The text resource "XML/" + name, labelled "XML/" + name + ".xml".
  static TableSource Load(const std::string& name);

  bool loaded() const { return doc_ != nullptr; }
  const std::string& file() const { return file_; }
  pugi::xml_document& doc() { return *doc_; }
  const pugi::xml_document& doc() const { return *doc_; }

  // Finds the rows <root><row> (kept for rows()); throws ContentError naming the file and the
  // root element expected when there is none, as when the root element is misspelt.
  void SelectRows(const TableShape& shape);
  const std::vector<pugi::xml_node>& rows() const { return rows_; }

  // 1-based line of a byte offset, or of a node read from the text; 0 for a node that is not
  // (null, or added after the parse).
  int LineAt(std::ptrdiff_t offset) const;
  int LineOf(pugi::xml_node node) const;
  // The line of row `index` of rows(), or of its named element when the row has one.
  int RowLine(std::size_t index, std::string_view element = {}) const;
  // "file:line: label <element>" for row `index` of rows().
  std::string Where(std::size_t index, std::string_view label, std::string_view element = {}) const;
  // The same for a line (0: the file without a line) and a label of the caller's.
  std::string WhereLine(int line, std::string_view label, std::string_view element = {}) const;
  // "file:line: <Root>", for what concerns the table as a whole.
  std::string WhereTable() const;

 private:
  std::string file_;
  std::unique_ptr<pugi::xml_document> doc_;
  std::string text_;
  // Offset of the first byte of every line, built on the first line asked for (the tables are
  // read on one thread).
  mutable std::vector<std::size_t> lineStarts_;
  std::vector<pugi::xml_node> rows_;
  pugi::xml_node root_;
};
