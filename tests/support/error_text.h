#pragma once
// The exact text of the error a command throws, for comparing character by
// character (NUL characters included).

#include "numbers/error.h"

#include <functional>
#include <string>

namespace esintar::test {

/// The whole text of the Error that `command` throws, or "no error" when it
/// finishes. Any other exception is not caught: it fails the test.
inline std::string ErrorText(const std::function<void()> &command) {
  try {
    command();
  } catch (const Error &e) {
    return e.Text();
  }
  return "no error";
}

} // namespace esintar::test
