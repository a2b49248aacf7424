#pragma once

#include <stdexcept>
#include <string>

// A table that cannot be loaded, or a lookup of something a table does not hold. The message
// names the file, the row and the element, so an author can fix the table from it.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};
