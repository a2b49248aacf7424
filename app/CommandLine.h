// A small command-line reader: "--name value" options and "--flag" switches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class CommandLine {
 public:
  struct Option {
    std::string name;       // without the dashes
    std::string valueName;  // empty for a switch
    std::string help;
  };

  explicit CommandLine(std::vector<Option> options) : options_(std::move(options)) {}

  // False (with error() set) on an unknown option or a missing value.
  bool Parse(int argc, char** argv);
  const std::string& error() const { return error_; }
  std::string Help(const std::string& program, const std::string& summary) const;

  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  std::optional<std::string> Get(const std::string& name) const;
  // The option as an integer; fallback when absent. False when present but not an integer.
  bool GetInt(const std::string& name, long long fallback, long long& out) const;

 private:
  std::vector<Option> options_;
  std::map<std::string, std::string> values_;
  std::string error_;
};
