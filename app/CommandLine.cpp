/*
 * Turns the command line into a map from option name to text, checked against the option table
 * given at construction, and formats help from that same table. Parse fills the map and the
 * lookups only read it, so a lookup made before Parse finds nothing.
 */
#include "app/CommandLine.h"

#include <charconv>

bool CommandLine::Parse(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      error_ = "unexpected argument \"" + arg + "\"";
      return false;
    }
    arg = arg.substr(2);
    std::string value;
    bool inlineValue = false;
    // Only the first equals sign splits: --a=b=c gives the name a and the value b=c.
    if (auto eq = arg.find('='); eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    const Option* option = nullptr;
    for (const Option& o : options_)
      if (o.name == arg) option = &o;
    if (!option) {
      error_ = "unknown option --" + arg;
      return false;
    }
    // An empty inline value, as in --name=, counts as given, so the next argument is not consumed.
    if (!option->valueName.empty() && !inlineValue) {
      if (i + 1 >= argc) {
        error_ = "--" + arg + " needs a value (" + option->valueName + ")";
        return false;
      }
      value = argv[++i];
    }
    // A repeated option keeps its last value.
    values_[arg] = value;
  }
  return true;
}

std::string CommandLine::Help(const std::string& program, const std::string& summary) const {
  std::string text = "usage: " + program + " [options]\n" + summary + "\n\noptions:\n";
  for (const Option& o : options_) {
    std::string left = "  --" + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
    if (left.size() < 24) left.resize(24, ' ');
    text += left + " " + o.help + "\n";
  }
  return text;
}

std::optional<std::string> CommandLine::Get(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool CommandLine::GetInt(const std::string& name, long long fallback, long long& out) const {
  auto value = Get(name);
  if (!value) {
    out = fallback;
    return true;
  }
  const char* end = value->data() + value->size();
  auto [ptr, ec] = std::from_chars(value->data(), end, out);
  // The whole text must be a number: 12x leaves 12 in out but returns false.
  return ec == std::errc() && ptr == end && !value->empty();
}
