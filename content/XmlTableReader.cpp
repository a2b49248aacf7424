/*
 * Parses integers from table text, finds and edits rows in a pugixml document, and turns bad
 * content into a thrown ContentError. The reading functions trim and parse the text, and on
 * failure hand the row's context to Fail, which gets the location from Describe. The editing
 * helpers do not throw ContentError: a failed lookup gives an empty node and a failed save gives
 * false.
 */
#include "content/XmlTableReader.h"

#include <charconv>

#include "common/Log.h"
#include "content/ContentError.h"

namespace XmlTableReader {

std::string RowContext::Describe(std::string_view element) const {
  std::string label(rowElement);
  label += " #" + std::to_string(index);
  if (hasId) label += " (id " + std::to_string(id) + ")";
  // Without a source there is no file or line to name, so the label stands alone, for example "XML
  // table: Situation #12 (id 40)".
  if (!source) return "XML table: " + label;
  int line = 0;
  if (!element.empty()) line = source->LineOf(node.child(std::string(element).c_str()));
  // Zero means no line was found for the element, so the message falls back to the row's own line.
  if (line == 0) line = source->LineOf(node);
  return source->WhereLine(line, label);
}

void Fail(const RowContext& row, std::string_view element, const std::string& what) {
  std::string message = row.Describe(element);
  if (!element.empty()) {
    message += ": <";
    message += element;
    message += ">";
  }
  message += ": " + what;
  throw ContentError(message);
}

void FailDuplicateId(const RowContext& row, std::size_t firstIndex) {
  RowContext first = row;
  first.index = firstIndex;
  // With a source, firstIndex must be a valid position in its rows, as it is used without a bounds
  // check.
  first.node = row.source ? row.source->rows()[firstIndex] : pugi::xml_node();
  const int line = row.source ? row.source->LineOf(first.node.child("id")) : 0;
  Fail(row, "id",
       "duplicate id: " + std::string(row.rowElement) + " #" + std::to_string(firstIndex) +
           (line > 0 ? " at line " + std::to_string(line) : std::string()) + " has id " +
           std::to_string(row.id) + " too");
}

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool TryParseInt(std::string_view text, int& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars accepts a minus but no plus, so the plus is stripped by hand; without this check
    // "+-5" would read as -5.
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Both tests are needed: ec catches overflow and text without digits, ptr catches trailing
  // characters. For "12abc" the result is false although out already holds 12, so callers must not
  // use out after a failure.
  return ec == std::errc() && ptr == end;
}

int ReadInt(const RowContext& row, std::string_view element, std::string_view text) {
  int value = 0;
  if (!TryParseInt(text, value))
    Fail(row, element, "\"" + std::string(text) + "\" is not an integer");
  return value;
}

int ReadIntOr(const RowContext& row, std::string_view element, std::string_view text,
              int emptyValue) {
  if (Trim(text).empty()) return emptyValue;
  return ReadInt(row, element, text);
}

pugi::xml_node FindRowById(const pugi::xml_document& doc, const TableShape& shape, int id,
                           std::size_t* index) {
  std::size_t position = 0;
  for (pugi::xml_node row : doc.child(shape.root).children(shape.row)) {
    int rowId = 0;
    if (TryParseInt(row.child("id").text().get(), rowId) && rowId == id) {
      if (index) *index = position;
      return row;
    }
    // Rows whose id does not parse are counted too, so the position matches the row's place among
    // all rows of that name.
    ++position;
  }
  return {};
}

void SetChildText(pugi::xml_node node, std::string_view name, const std::string& value) {
  const std::string key(name);
  pugi::xml_node child = node.child(key.c_str());
  if (!child) child = node.append_child(key.c_str());
  child.text().set(value.c_str());
}

bool SaveDocument(const pugi::xml_document& doc, const std::filesystem::path& path) {
  std::error_code ec;
  // The error code keeps create_directories from throwing; a folder that could not be made shows
  // up as a failed save below.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!doc.save_file(path.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
    Log::Error("cannot write " + path.string());
    return false;
  }
  return true;
}

}  // namespace XmlTableReader
