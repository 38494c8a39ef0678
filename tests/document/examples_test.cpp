// The classroom examples shipped under share/esintar/examples: each opens,
// and its table and label are those of its record.

#include "document/design_document.h"
#include "support/separator_scope.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

namespace esintar {
namespace {

TEST(ExamplesTest, EachOpensAsItsDesign) {
  const struct Case {
    const char *file;
    AirfoilModel model;
    int blades;
    double radius;
    const char *label36;
  } cases[] = {
      {"e387-alti-kanat.esintar", kE387, 6, 1.0, "382"},
      {"sd2030-uc-kanat.esintar", kSD2030, 3, 1.5, "312"},
      {"fx63-137-su-pompasi.esintar", kFX63137, 12, 1.2, "79,6"},
      {"duz-plaka-sac-kanat.esintar", kFlatPlate, 8, 0.8, "179"},
  };
  const QDir folder(QStringLiteral(ESINTAR_EXAMPLES_DIR));
  EXPECT_EQ(folder.entryList({QStringLiteral("*.esintar")}, QDir::Files).size(),
            static_cast<qsizetype>(std::size(cases)));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    const DesignDocument document = OpenDesignDocument(folder.filePath(QString::fromUtf8(c.file)));
    EXPECT_EQ(document.Model, c.model);
    EXPECT_EQ(document.Design.BladeCount, c.blades);
    EXPECT_EQ(document.Design.Radius, c.radius);
    EXPECT_EQ(document.Label36, c.label36);
    EXPECT_EQ(document.Separator, ',');
    ResultsTable table;
    {
      const test::SeparatorScope comma(',');
      for (int k = 1; k <= kStations; ++k)
        WriteTableRow(table, document.Design, k);
      WriteTableHeadings(table);
    }
    for (int row = 0; row < ResultsTable::kRows; ++row)
      for (int column = 0; column < ResultsTable::kColumns; ++column)
        EXPECT_EQ(document.Table.Cell(column, row), table.Cell(column, row));
  }
}

} // namespace
} // namespace esintar
