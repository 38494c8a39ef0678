// Fuzzes the number parser: any text either gives a finite number or the
// exact "not a valid floating point value" error, and never crashes.

#include "numbers/numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0) {
    esintar::SetDecimalSeparator(',');
  } else {
    esintar::SetDecimalSeparator((data[0] & 1) ? ',' : '.');
    ++data;
    --size;
  }
  const std::string text(reinterpret_cast<const char *>(data), size);
  try {
    const esintar::Extended value = esintar::ParseNumber(text);
    if (!std::isfinite(value.Value()))
      std::abort();
    (void)esintar::NumberText(value);
    (void)esintar::FormatGeneral(value, 3, 3);
  } catch (const esintar::Error &e) {
    // what() ends at a NUL inside the text, so compare as C strings.
    const std::string expected = "'" + text + "' is not a valid floating point value";
    if (std::string(e.what()) != expected.c_str())
      std::abort();
  }
  return 0;
}
