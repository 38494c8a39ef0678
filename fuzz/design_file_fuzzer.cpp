// Fuzzes the design file reader: any bytes either give a document that
// writes back and reads again as the same text, or the reader's error naming
// the file, and never crash.

#include "document/design_document.h"
#include "numbers/error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  esintar::DesignDocument document;
  try {
    document = esintar::ParseDesignDocument(text, "f.esintar");
  } catch (const esintar::Error &e) {
    if (e.Text().rfind("Tasarım dosyası \"f.esintar\" açılamadı: ", 0) != 0)
      std::abort();
    return 0;
  }
  // Whatever was read is written in full and reads back to the same text.
  const std::string written = esintar::DesignDocumentText(document);
  const std::string again =
      esintar::DesignDocumentText(esintar::ParseDesignDocument(written, "f.esintar"));
  if (again != written)
    std::abort();
  esintar::RewriteSeparator(document, document.Separator == ',' ? '.' : ',');
  return 0;
}
