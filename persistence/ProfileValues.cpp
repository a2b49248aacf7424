/*
 * Reads a stored value as a 64-bit integer and says how it was obtained. ReadInteger reads the key
 * once, lets Describe word what was found for the logs, then decides by storage type. Integers
 * pass as they are, while reals and text go through a strict conversion that refuses whatever is
 * not exactly a whole number.
 */
#include "persistence/ProfileValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ProfileValues {
namespace {
constexpr std::size_t kShownTextLimit = 24;

bool ParseDecimal(std::string_view text, int64_t& out) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus, so " +12" would fail without this.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Both tests are needed: "12x" parses as 12 but stops before the x, and a number beyond 64 bits
  // sets the error.
  return error == std::errc() && end == text.data() + text.size();
}

// A whole real within the 64-bit range, as that integer.
bool WholeReal(double real, int64_t& out) {
  if (!std::isfinite(real) || std::trunc(real) != real) return false;
  // Just inside the int64_t limits of about 9.22e18, as casting a double outside them is
  // undefined.
  if (real < -9.2e18 || real > 9.2e18) return false;
  out = static_cast<int64_t>(real);
  return true;
}
}  // namespace

std::string Describe(const KeyValueStore::Stored& value) {
  using Type = KeyValueStore::Stored::Type;
  switch (value.type) {
    case Type::Missing: return "nothing";
    case Type::Integer: return std::to_string(value.integer);
    case Type::Real: {
      char text[32];
      // %g keeps six significant digits, so 1234567.0 shows as "real 1.23457e+06".
      std::snprintf(text, sizeof text, "real %g", value.real);
      return text;
    }
    case Type::Text: {
      std::string shown = value.text.substr(0, kShownTextLimit);
      if (value.text.size() > kShownTextLimit) shown += "...";
      return "text '" + shown + "'";
    }
    case Type::Other: return "a blob or NULL";
  }
  return {};
}

Reading ReadInteger(KeyValueStore& store, std::string_view key) {
  using Type = KeyValueStore::Stored::Type;
  const KeyValueStore::Stored stored = store.Read(key);
  Reading r;
  r.found = Describe(stored);
  switch (stored.type) {
    case Type::Missing: r.kind = Reading::Kind::Missing; break;
    case Type::Integer:
      r.kind = Reading::Kind::Plain;
      r.value = stored.integer;
      break;
    case Type::Real:
      r.kind =
          WholeReal(stored.real, r.value) ? Reading::Kind::Converted : Reading::Kind::Unreadable;
      break;
    case Type::Text:
      // Refused text can still leave a number in value, as "12x" leaves 12, so check usable()
      // before taking it.
      r.kind =
          ParseDecimal(stored.text, r.value) ? Reading::Kind::Converted : Reading::Kind::Unreadable;
      break;
    case Type::Other: r.kind = Reading::Kind::Unreadable; break;
  }
  return r;
}
}  // namespace ProfileValues
