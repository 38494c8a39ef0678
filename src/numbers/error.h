#pragma once
// The program's one error type: a failed command throws it with the exact
// text that the error box shows.

#include <stdexcept>
#include <string>

namespace esintar {

/// An error with the exact text shown to the user. The text is kept whole:
/// what() is a C string and ends at a NUL character that a pasted field may
/// hold, so the shell shows Text().
class Error : public std::runtime_error {
public:
  explicit Error(const std::string &text) : std::runtime_error(text), m_text(text) {}
  explicit Error(const char *text) : std::runtime_error(text), m_text(text) {}

  /// The whole text, NUL characters included.
  const std::string &Text() const noexcept { return m_text; }

private:
  std::string m_text;
};

} // namespace esintar
