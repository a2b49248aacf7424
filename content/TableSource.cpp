/*
 * Parses one table's text, picks out its rows and turns nodes into "file:line" places for
 * messages. The constructor parses, then SelectRows() must run before the row and table queries
 * have anything to answer with. RowLine() and LineOf() lead to LineAt(), which converts byte
 * offsets to lines using a list built on first use.
 */
#include "content/TableSource.h"

#include <algorithm>
#include <cstring>

#include "content/ContentError.h"
#include "content/Resources.h"

// load_buffer parses its own copy, so text_ keeps the original bytes that the offsets refer to.
// The document lives on the heap, so nodes in rows_ stay valid when the TableSource is moved.
TableSource::TableSource(std::string file, std::string text)
    : file_(std::move(file)), doc_(std::make_unique<pugi::xml_document>()), text_(std::move(text)) {
  const pugi::xml_parse_result result = doc_->load_buffer(text_.data(), text_.size());
  if (!result)
    throw ContentError(file_ + ":" + std::to_string(LineAt(result.offset)) +
                       ": malformed XML: " + result.description());
}

TableSource TableSource::Load(const std::string& name) {
  const std::string resource = "XML/" + name;
  return TableSource(resource + ".xml", Resources::LoadText(resource));
}

void TableSource::SelectRows(const TableShape& shape) {
  rows_.clear();
  root_ = doc_->child(shape.root);
  for (pugi::xml_node row : root_.children(shape.row)) rows_.push_back(row);
  if (!rows_.empty()) return;
  std::string message =
      file_ + ": no <" + shape.row + "> rows under the root element <" + shape.root + ">";
  // The hint appears only when the root has another name; with the right root and no rows it would
  // mislead. string_view makes this compare characters, not pointers.
  if (const pugi::xml_node root = doc_->document_element();
      root && root.name() != std::string_view(shape.root))
    message += " (the root element is <" + std::string(root.name()) + "> at line " +
               std::to_string(LineOf(root)) + ")";
  throw ContentError(message);
}

int TableSource::LineAt(std::ptrdiff_t offset) const {
  // pugixml gives a negative offset for a node that has no position in the text.
  if (offset < 0 || !doc_) return 0;
  // Once built the list holds at least the 0 of the first line, so empty means not built yet.
  if (lineStarts_.empty()) {
    lineStarts_.push_back(0);
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    for (const char* at = begin; const void* nl = std::memchr(at, '\n', end - at);) {
      at = static_cast<const char*>(nl) + 1;
      lineStarts_.push_back(static_cast<std::size_t>(at - begin));
    }
  }
  const auto after =
      std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
  return static_cast<int>(after - lineStarts_.begin());
}

int TableSource::LineOf(pugi::xml_node node) const {
  return node ? LineAt(node.offset_debug()) : 0;
}

int TableSource::RowLine(std::size_t index, std::string_view element) const {
  if (index >= rows_.size()) return 0;
  const pugi::xml_node row = rows_[index];
  // pugixml needs a terminated string, which a string_view does not promise. A row lacking the
  // element falls back to its own line.
  if (!element.empty())
    if (const pugi::xml_node child = row.child(std::string(element).c_str())) return LineOf(child);
  return LineOf(row);
}

std::string TableSource::Where(std::size_t index, std::string_view label,
                               std::string_view element) const {
  return WhereLine(RowLine(index, element), label, element);
}

std::string TableSource::WhereLine(int line, std::string_view label,
                                   std::string_view element) const {
  std::string s = file_;
  if (line > 0) s += ":" + std::to_string(line);
  s += ": ";
  s += label;
  if (!element.empty()) {
    s += " <";
    s += element;
    s += ">";
  }
  return s;
}

// root_ is set by SelectRows(); before that the result has no line and an empty name.
std::string TableSource::WhereTable() const {
  return WhereLine(LineOf(root_), "<" + std::string(root_.name()) + ">");
}
