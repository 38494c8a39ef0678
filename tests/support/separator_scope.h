#pragma once
// The decimal separator a test runs under.

#include "numbers/numbers.h"

namespace esintar::test {

/// Sets the decimal separator while it lives and restores the one before it.
class SeparatorScope {
public:
  explicit SeparatorScope(char separator) : m_saved(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorScope() { SetDecimalSeparator(m_saved); }
  SeparatorScope(const SeparatorScope &) = delete;
  SeparatorScope &operator=(const SeparatorScope &) = delete;

private:
  char m_saved;
};

} // namespace esintar::test
