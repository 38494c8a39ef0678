// The classroom examples shipped under share/esintar/examples: each opens,
// its table and label are those of its record, and each but the stalled
// lesson is a working rotor designed with the Gamma that the rotor window's
// "Gamma alanına yaz" gives for it.

#include "document/design_document.h"
#include "numbers/numbers.h"
#include "study/rotor_study.h"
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
    /// Designed with the default Gamma, to show a stalled rotor.
    bool stalledLesson;
  } cases[] = {
      {"e387-alti-kanat.esintar", kE387, 6, 1.0, "382", false},
      {"sd2030-uc-kanat.esintar", kSD2030, 3, 1.5, "312", false},
      {"fx63-137-su-pompasi.esintar", kFX63137, 12, 1.2, "79,6", false},
      {"duz-plaka-sac-kanat.esintar", kFlatPlate, 8, 0.8, "179", false},
      {"e387-alti-kanat-stall-dersi.esintar", kE387, 6, 1.0, "382", true},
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
    EXPECT_EQ(document.DesignRotorSpeed, c.label36);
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

    // The rotor window as it opens on the design: its Gamma button writes
    // the Gamma the blade was designed with, and the rotor works at its
    // design λ; the lesson keeps the default and stalls there.
    const test::SeparatorScope comma(',');
    RotorStudyInputs inputs;
    inputs.Design = document.Design;
    inputs.DesignedModel = document.DesignedModel;
    inputs.ChosenModel = document.Model;
    inputs.TipSpeedRatioTo = 2 * document.Design.TipSpeedRatio;
    inputs.HubRadiusM = 0.1 * document.Design.Radius;
    const RotorStudyResult study = StudyRotor(inputs, document.Design.TipSpeedRatio);
    ASSERT_TRUE(study.MeanAxialFactorAtDesign.has_value());
    const std::string button = FormatGeneral(*study.MeanAxialFactorAtDesign, 1, 3);
    if (c.stalledLesson) {
      EXPECT_EQ(document.Fields.Gamma, "0,25");
      EXPECT_LT(study.Picked.PowerCoefficient, 0.0);
    } else {
      EXPECT_EQ(document.Fields.Gamma, button);
      EXPECT_GT(study.Picked.PowerCoefficient, 0.2);
    }
  }
}

} // namespace
} // namespace esintar
