#include "content/XmlTableReader.h"

#include <charconv>

#include "common/Log.h"
#include "content/ContentError.h"
#include "content/Resources.h"

namespace XmlTableReader {

std::unique_ptr<pugi::xml_document> Parse(const std::string& fileLabel, const std::string& text) {
  auto doc = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size());
  if (!result) {
    const auto offset = static_cast<std::size_t>(result.offset);
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
      if (text[i] == '\n') ++line;
    throw ContentError(fileLabel + ":" + std::to_string(line) +
                       ": malformed XML: " + result.description());
  }
  return doc;
}

std::unique_ptr<pugi::xml_document> LoadResource(const std::string& fileName) {
  const std::string name = "XML/" + fileName;
  return Parse(name + ".xml", Resources::LoadText(name));
}

std::string RowContext::Describe() const {
  std::string s(file);
  s += ": ";
  s += rowElement;
  s += " #" + std::to_string(index);
  if (hasId) s += " (id " + std::to_string(id) + ")";
  return s;
}

void Fail(const RowContext& row, std::string_view element, const std::string& what) {
  std::string message = row.Describe();
  if (!element.empty()) {
    message += ": <";
    message += element;
    message += ">";
  }
  message += ": " + what;
  throw ContentError(message);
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
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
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

pugi::xml_node FindRowById(const pugi::xml_document& doc, const char* rowPath, int id, int* index) {
  int position = 0;
  for (const pugi::xpath_node& selected : doc.select_nodes(rowPath)) {
    int rowId = 0;
    if (TryParseInt(selected.node().child("id").text().get(), rowId) && rowId == id) {
      if (index) *index = position;
      return selected.node();
    }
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
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!doc.save_file(path.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
    Log::Error("cannot write " + path.string());
    return false;
  }
  return true;
}

}  // namespace XmlTableReader
