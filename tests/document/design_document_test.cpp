// The design file: a round trip that keeps every bit, a table of bad files
// with the exact error texts, the separator rewriting, and saving where the
// file system refuses (a read-only folder, a full disk) without losing the
// earlier file.

#include "document/design_document.h"
#include "numbers/error.h"
#include "support/error_text.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace esintar {
namespace {

// Comparing doubles with == would accept -0.0 for 0.0. The bit pattern tells them apart and also
// shows a difference in the last digit.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// A file that cannot be opened gives an empty array, the same as an empty file. The tests use this
// to compare a file's bytes before and after a save that must fail.
QByteArray Contents(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A document that uses every member, with numbers that a careless writer
/// would not bring back: signed zero, the smallest subnormal, the largest
/// double, thirds and tenths.
DesignDocument FullDocument() {
  DesignDocument document = DefaultDesignDocument(',');
  document.Fields.TipSpeedRatio = "5,5";
  document.Fields.AngleOfAttack = " 1e-3 ";
  // Quotes, a backslash, control characters and letters beyond ASCII each have to survive the
  // writer's escaping and the reader's decoding. The space after \x01 also ends the hexadecimal
  // escape.
  document.Fields.ChartMaximum = "yüz \"bin\" \\ \t\n\x01 ğüşıöç İ";
  // The explicit length of 10 keeps the zero byte and the six letters after it; built from the
  // pointer alone, the string would end at "nul".
  document.Fields.Gamma = std::string("nul\0inside", 10);
  // The selected model and the designed model differ, so a reader or writer that mixed up the two
  // members would be noticed.
  document.Model = kSD2030;
  document.DesignedModel = kFX63137;
  document.Switches.FollowScrollBars = true;
  document.Switches.ComputeChords = false;
  document.StationChart = StationChartChoice::ReynoldsNumber;
  BladeDesign &design = document.Design;
  design.Radius = 1.0 / 3.0;
  design.TipSpeedRatio = -0.0;
  // The lowest 32-bit value checks the lower edge of the range the reader accepts for the blade
  // count.
  design.BladeCount = std::numeric_limits<std::int32_t>::min();
  design.DesignAlpha = std::numeric_limits<double>::denorm_min();
  design.DesignLift = std::numeric_limits<double>::max();
  // Stations count from 1, and element 0 of the arrays is no station. The file's arrays hold only
  // the 100 stations, so station k is element k - 1 there.
  for (int k = 1; k <= kStations; ++k) {
    design.StationRadius[static_cast<std::size_t>(k)] = k * design.Radius / 100;
    // The tiny term moves some values off the short decimal. At k = 1 neighbouring doubles lie
    // about 1.4e-17 apart, so adding 1e-17 to 0.1 rounds to the next double, and a writer that
    // shortened it to 0.1 would lose a bit.
    design.Chord[static_cast<std::size_t>(k)] = 0.1 * k + 1e-17 * k;
    // Each angle is one step above a whole number, so it needs all its digits. At station 90 the
    // step starts from 0 and gives the smallest subnormal; beyond that the angles are negative.
    design.Twist[static_cast<std::size_t>(k)] = std::nextafter(90.0 - k, 1e300);
  }
  for (int row = 0; row < ResultsTable::kRows; ++row)
    for (int column = 0; column < ResultsTable::kColumns; ++column)
      document.Table.SetCell(column, row,
                             "r" + std::to_string(row) + "c" + std::to_string(column) + ",5");
  document.DesignRotorSpeed = "382";
  // The rotor settings are optional, and emplace makes them present with their defaults, from
  // which the lines below depart.
  RotorWindowSettings &rotor = document.RotorWindow.emplace();
  rotor.WindSpeedMps = "0,3";
  // An emptied field must come back as empty and not be replaced by the default that a missing
  // member would get.
  rotor.PitchDegrees = "";
  rotor.AirDensityKgPerM3 = "ağ\u00e7";
  rotor.TipLoss = false;
  rotor.HighInductionCorrection = true;
  rotor.Rayleigh = false;
  rotor.ConstantTipSpeedRatio = true;
  rotor.RatedPowerW = "1 kW";
  rotor.Turbine.Load = GeneratorLoad::Resistance;
  rotor.Turbine.VoltageConstantVoltsPerRpm = "0,05";
  rotor.Turbine.RatedPowerWatts = "";
  rotor.Turbine.Rayleigh = false;
  OwnAirfoil airfoil;
  airfoil.Name = "NACA 4412 (kendi)";
  airfoil.Coordinates = {{1.0, 0.0013}, {0.5, 0.0981}, {0.0, 0.0}, {0.5, -0.0141}, {1.0, -0.0013}};
  // The polars have three points and one point, so a reader that carried the first polar's length
  // over to the second would fail.
  airfoil.Polars = {{60000.0, {{-5.0, -0.2, 0.02}, {0.0, 0.4, 0.011}, {10.0, 1.3, 0.04}}},
                    {200000.0, {{0.0, 0.45, 0.009}}}};
  document.Airfoil = airfoil;
  return document;
}

void ExpectSameStations(const std::array<double, kStations + 1> &a,
                        const std::array<double, kStations + 1> &b) {
  // The loop starts at 1 because element 0 is not saved; comparing it would test a value the file
  // never held.
  for (std::size_t k = 1; k <= kStations; ++k)
    EXPECT_EQ(Bits(a[k]), Bits(b[k])) << "station " << k;
}

// Numbers are compared by their bits and texts and choices with ==. The size checks are assertions
// that leave this function, since the loops after them index both documents by the first one's
// sizes.
void ExpectSame(const DesignDocument &a, const DesignDocument &b) {
  EXPECT_EQ(a.Fields, b.Fields);
  EXPECT_EQ(a.Model, b.Model);
  EXPECT_EQ(a.DesignedModel, b.DesignedModel);
  EXPECT_EQ(a.Switches, b.Switches);
  EXPECT_EQ(a.StationChart, b.StationChart);
  EXPECT_EQ(a.Separator, b.Separator);
  EXPECT_EQ(Bits(a.Design.Radius), Bits(b.Design.Radius));
  EXPECT_EQ(Bits(a.Design.TipSpeedRatio), Bits(b.Design.TipSpeedRatio));
  EXPECT_EQ(a.Design.BladeCount, b.Design.BladeCount);
  EXPECT_EQ(Bits(a.Design.DesignAlpha), Bits(b.Design.DesignAlpha));
  EXPECT_EQ(Bits(a.Design.DesignLift), Bits(b.Design.DesignLift));
  ExpectSameStations(a.Design.StationRadius, b.Design.StationRadius);
  ExpectSameStations(a.Design.Chord, b.Design.Chord);
  ExpectSameStations(a.Design.Twist, b.Design.Twist);
  // The heading row is included: it is saved like the other rows.
  for (int row = 0; row < ResultsTable::kRows; ++row)
    for (int column = 0; column < ResultsTable::kColumns; ++column)
      EXPECT_EQ(a.Table.Cell(column, row), b.Table.Cell(column, row));
  EXPECT_EQ(a.DesignRotorSpeed, b.DesignRotorSpeed);
  EXPECT_EQ(a.RotorWindow, b.RotorWindow);
  // Both documents must agree on whether there is an airfoil before either is dereferenced. When
  // neither has one, there is nothing more to compare.
  ASSERT_EQ(a.Airfoil.has_value(), b.Airfoil.has_value());
  if (a.Airfoil) {
    EXPECT_EQ(a.Airfoil->Name, b.Airfoil->Name);
    ASSERT_EQ(a.Airfoil->Coordinates.size(), b.Airfoil->Coordinates.size());
    for (std::size_t i = 0; i < a.Airfoil->Coordinates.size(); ++i) {
      EXPECT_EQ(Bits(a.Airfoil->Coordinates[i].X), Bits(b.Airfoil->Coordinates[i].X));
      EXPECT_EQ(Bits(a.Airfoil->Coordinates[i].Y), Bits(b.Airfoil->Coordinates[i].Y));
    }
    ASSERT_EQ(a.Airfoil->Polars.size(), b.Airfoil->Polars.size());
    for (std::size_t p = 0; p < a.Airfoil->Polars.size(); ++p) {
      const ReynoldsPolar &pa = a.Airfoil->Polars[p];
      const ReynoldsPolar &pb = b.Airfoil->Polars[p];
      EXPECT_EQ(Bits(pa.Reynolds), Bits(pb.Reynolds));
      ASSERT_EQ(pa.Points.size(), pb.Points.size());
      for (std::size_t i = 0; i < pa.Points.size(); ++i) {
        EXPECT_EQ(Bits(pa.Points[i].Alpha), Bits(pb.Points[i].Alpha));
        EXPECT_EQ(Bits(pa.Points[i].Lift), Bits(pb.Points[i].Lift));
        EXPECT_EQ(Bits(pa.Points[i].Drag), Bits(pb.Points[i].Drag));
      }
    }
  }
}

TEST(DesignFileTest, RoundTripKeepsEveryBit) {
  const DesignDocument full = FullDocument();
  DesignDocument bareDocument = DefaultDesignDocument('.');
  // A signed zero inside a station array checks the array writer, which the zero in TipSpeedRatio
  // of the full document does not reach.
  bareDocument.Design.Twist[7] = -0.0;
  const DesignDocument &bare = bareDocument;
  for (const DesignDocument *document : {&full, &bare}) {
    const std::string text = DesignDocumentText(*document);
    // The name given to the parser serves only its error messages; the text comes from memory and
    // no file is opened.
    const DesignDocument back = ParseDesignDocument(text, "a.esintar");
    ExpectSame(*document, back);
    // Written again, the text is the same byte for byte.
    EXPECT_EQ(DesignDocumentText(back), text);
  }
}

// Unlike the round trip above, this one goes through the file system, with a file name that holds
// a letter beyond ASCII.
TEST(DesignFileTest, SavedFileOpensAsSaved) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("tasarım.esintar"));
  const DesignDocument document = FullDocument();
  SaveDesignDocument(document, path);
  ExpectSame(document, OpenDesignDocument(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The format name and the version come first, indented by two spaces, so the opening bytes alone
  // identify the file and its version.
  EXPECT_TRUE(file.readAll().startsWith("{\n  \"format\": \"esintar-design\",\n  \"version\": 3,"));
}

TEST(DesignFileTest, NonFiniteNumberIsNotWritten) {
  DesignDocument document = DefaultDesignDocument(',');
  // JSON has no notation for infinity, so writing has to fail. Station 3 appears in the message as
  // "design.chord[2]" because the file's arrays count from 0.
  document.Design.Chord[3] = std::numeric_limits<double>::infinity();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("x.esintar"));
  EXPECT_EQ(
      test::ErrorText([&] { SaveDesignDocument(document, path); }),
      "Tasarım dosyası \"" + path.toStdString() +
          "\" kaydedilemedi: Tasarım kaydedilemedi: \"design.chord[2]\" sonlu bir sayı değil");
  // The refusal comes before the target exists, so a failed first save leaves no empty or partial
  // file behind.
  EXPECT_FALSE(QFile::exists(path));
}

/// A file of the first format version as it was written, kept as a fixture.
std::string Version1Text(const char *name) {
  QFile file(QDir(QStringLiteral(ESINTAR_VERSION1_DIR)).filePath(QString::fromUtf8(name)));
  // A function that returns a value cannot use an assertion that returns early, so a fixture that
  // will not open is only reported here and the text comes back empty.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll().toStdString();
}

/// The valid text of the default document with one piece replaced: as the
/// first format version wrote it, or as the program writes it now.
std::string Edited(const std::string &from, const std::string &to, bool version1 = true) {
  // Only the first occurrence of the piece is replaced, so it has to be chosen to match the
  // intended place; an array's opening, for example, is named together with its member.
  std::string text =
      version1 ? Version1Text("default.esintar") : DesignDocumentText(DefaultDesignDocument(','));
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // Replacing at npos would throw std::out_of_range and hide the failure reported above, so the
  // text then goes back unedited.
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

TEST(DesignFileTest, BadFilesAreRefusedWithTheirProblem) {
  const std::string valid = Version1Text("default.esintar");
  // Spaces after the object are valid JSON, so this text has nothing wrong with it but its size,
  // one byte over the limit.
  const std::string tooLarge = valid + std::string(kMaxDesignFileSize + 1 - valid.size(), ' ');
  // The error stands at column 33, the 33rd opening bracket: 32 levels are accepted and the next
  // one is refused before the brackets start to close.
  std::string deep = std::string(40, '[') + std::string(40, ']');
  // Tokens of 400,000 characters are quoted cut short, at a character's start.
  const std::string longKey = "ğ" + std::string(400000, 'k');
  // A 1 with 400,000 zeros is well-formed JSON but far beyond the range of a double, so it passes
  // the syntax check and fails where a finite or a whole number is wanted.
  const std::string longNumber = "1" + std::string(400000, '0');
  // Messages quote at most 40 bytes of a long token: "ğ" takes two bytes and leaves room for 38
  // letters, and the long number shows 1 and 39 zeros. Columns count bytes too. A repeated member
  // is reported just after its second closing quote, which for {"K":1,"K":1} is column 2 · size +
  // 9. Two long keys together stay below 1 MiB, so they reach the parser rather than the size
  // check.
  const struct Case {
    const char *name;
    std::string text;
    std::string problem;
  } cases[] = {
      {"empty", "", "JSON değil (satır 1, sütun 1: beklenmeyen metin sonu)"},
      {"not JSON", "Esintar\n", "JSON değil (satır 1, sütun 1: beklenmeyen karakter)"},
      {"cut short", valid.substr(0, 60),
       "JSON değil (satır 4, sütun 13: metin kapanmadan dosya bitti)"},
      {"text after the object", valid + "{}",
       "JSON değil (satır 142, sütun 1: JSON değerinden sonra fazladan metin)"},
      {"not UTF-8", Edited("\"5\"", "\"\xC3\x28\""),
       "JSON değil (satır 6, sütun 15: UTF-8 olmayan bayt)"},
      {"duplicate member", Edited("\"version\": 1,", "\"version\": 1, \"version\": 1,"),
       "JSON değil (satır 3, sütun 26: \"version\" üyesi iki kez yazılmış)"},
      {"nested too deep", deep, "JSON değil (satır 1, sütun 33: çok derin iç içe yapı)"},
      {"an array", "[]", "Esintar tasarım dosyası değil (JSON nesnesi değil)"},
      {"other format", Edited("esintar-design", "qblade-project"),
       "Esintar tasarım dosyası değil (\"format\" \"esintar-design\" değil)"},
      {"no format", Edited("\"format\"", "\"biçim\""),
       "Esintar tasarım dosyası değil (\"format\" \"esintar-design\" değil)"},
      {"newer version", Edited("\"version\": 1", "\"version\": 4"),
       "sürüm 4 bu programın okuyabildiğinden yeni (en çok 3)"},
      {"version 0", Edited("\"version\": 1", "\"version\": 0"),
       "\"version\" 1 ile 9223372036854775807 arasında olmalı (0)"},
      {"version as text", Edited("\"version\": 1", "\"version\": \"1\""),
       "\"version\" bir sayı olmalı"},
      {"missing member", Edited("\"label36\": \"1\"", "\"label\": \"1\""),
       "\"label36\" üyesi eksik"},
      {"missing field", Edited("\"Edit13\"", "\"Edit14\""), "\"fields.Edit13\" üyesi eksik"},
      {"field as number", Edited("\"Edit1\": \"5\"", "\"Edit1\": 5"),
       "\"fields.Edit1\" bir metin olmalı"},
      {"check box as number", Edited("\"CheckBox5\": true", "\"CheckBox5\": 1"),
       "\"checkBoxes.CheckBox5\" true ya da false olmalı"},
      {"model out of range", Edited("\"model\": -1", "\"model\": 5"),
       "\"model\" -1 ile 4 arasında olmalı (5)"},
      {"model not whole", Edited("\"model\": -1", "\"model\": 1.5"),
       "\"model\" bir tam sayı olmalı (1.5)"},
      {"designed model missing", Edited("\"designedModel\"", "\"designed\""),
       "\"designedModel\" üyesi eksik"},
      {"bad separator", Edited("\"separator\": \",\"", "\"separator\": \";\""),
       "\"separator\" \",\" ya da \".\" olmalı"},
      {"infinite number", Edited("\"radius\": 0", "\"radius\": 1e999"),
       "\"design.radius\" sonlu bir sayı değil (1e999)"},
      {"radius as text", Edited("\"radius\": 0", "\"radius\": \"0\""),
       "\"design.radius\" bir sayı olmalı"},
      {"blade count beyond 32 bits", Edited("\"bladeCount\": 0", "\"bladeCount\": 2147483648"),
       "\"design.bladeCount\" -2147483648 ile 2147483647 arasında olmalı (2147483648)"},
      {"short array", Edited("\"chord\": [0, ", "\"chord\": ["),
       "\"design.chord\" 100 öğe içermeli, 99 öğe var"},
      {"station as null", Edited("\"twist\": [0,", "\"twist\": [null,"),
       "\"design.twist[0]\" bir sayı olmalı"},
      {"table row short", Edited("[\"\", \"\", \"\"]", "[\"\", \"\"]"),
       "\"table[0]\" 3 öğe içermeli, 2 öğe var"},
      {"rotor field as number", Edited("\"label36\"", "\"rotorFields\": {\"a\": 1}, \"label36\""),
       "\"rotorFields.a\" bir metin olmalı"},
      {"airfoil point short",
       Edited("\"label36\"",
              "\"ownAirfoil\": {\"name\": \"x\", \"coordinates\": [[1]], \"polars\": []}, "
              "\"label36\""),
       "\"ownAirfoil.coordinates[0]\" 2 öğe içermeli, 1 öğe var"},
      {"too large", tooLarge, "dosya 1 MiB'den büyük"},
      {"long member twice", "{\"" + longKey + "\":1,\"" + longKey + "\":1}",
       "JSON değil (satır 1, sütun " + std::to_string(2 * longKey.size() + 9) + ": \"ğ" +
           std::string(38, 'k') + "…\" üyesi iki kez yazılmış)"},
      {"long infinite number", Edited("\"radius\": 0", "\"radius\": " + longNumber),
       "\"design.radius\" sonlu bir sayı değil (1" + std::string(39, '0') + "…)"},
      {"long model number", Edited("\"model\": -1", "\"model\": " + longNumber),
       "\"model\" bir tam sayı olmalı (1" + std::string(39, '0') + "…)"},
      {"long rotor field name",
       Edited("\"label36\"", "\"rotorFields\": {\"" + longKey + "\": 1}, \"label36\""),
       "\"rotorFields.ğ" + std::string(38, 'k') + "…\" bir metin olmalı"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The whole message is compared, from the path it was given to the closing bracket. The path
    // need not exist, because the parser only repeats it.
    EXPECT_EQ(
        test::ErrorText([&] { (void)ParseDesignDocument(c.text, "/ev/öğrenci/kötü.esintar"); }),
        "Tasarım dosyası \"/ev/öğrenci/kötü.esintar\" açılamadı: " + c.problem);
  }
  // A file of exactly 1 MiB is read.
  const std::string largest = valid + std::string(kMaxDesignFileSize - valid.size(), ' ');
  EXPECT_EQ(ParseDesignDocument(largest, "x").Fields.Gamma, "0,25");
}

// Version 2 names its members by what they hold; a file of version 2 that
// uses a version 1 name lacks the member of version 2.
TEST(DesignFileTest, BadVersion2FilesAreRefusedWithTheirProblem) {
  // The third argument selects the text the program writes now, which is marked version 3 and uses
  // the descriptive names, instead of the version 1 fixture.
  const auto edited = [](const std::string &from, const std::string &to) {
    return Edited(from, to, false);
  };
  // The default document has no rotor window, so the cases about it insert the member in front of
  // "designRotorSpeed" instead of replacing a value.
  const struct Case {
    const char *name;
    std::string text;
    std::string problem;
  } cases[] = {
      {"a field by its control's name", edited("\"gamma\"", "\"Edit13\""),
       "\"fields.gamma\" üyesi eksik"},
      {"field as number", edited("\"tipSpeedRatio\": \"5\"", "\"tipSpeedRatio\": 5"),
       "\"fields.tipSpeedRatio\" bir metin olmalı"},
      {"switch as number", edited("\"computeAngles\": true", "\"computeAngles\": 1"),
       "\"switches.computeAngles\" true ya da false olmalı"},
      {"check boxes of version 1", edited("\"switches\"", "\"checkBoxes\""),
       "\"switches\" üyesi eksik"},
      {"station chart unknown",
       edited("\"stationChart\": \"angleOfAttack\"", "\"stationChart\": \"hız\""),
       "\"stationChart\" \"angleOfAttack\" ya da \"reynoldsNumber\" olmalı (\"hız\")"},
      {"station chart as number",
       edited("\"stationChart\": \"angleOfAttack\"", "\"stationChart\": 0"),
       "\"stationChart\" bir metin olmalı"},
      {"rotor speed missing", edited("\"designRotorSpeed\"", "\"label36\""),
       "\"designRotorSpeed\" üyesi eksik"},
      {"rotor window field as number",
       edited("\"designRotorSpeed\"", "\"rotorWindow\": {\"pitch\": 2}, \"designRotorSpeed\""),
       "\"rotorWindow.pitch\" bir metin olmalı"},
      {"rotor window switch as text",
       edited("\"designRotorSpeed\"",
              "\"rotorWindow\": {\"tipLoss\": \"true\"}, \"designRotorSpeed\""),
       "\"rotorWindow.tipLoss\" true ya da false olmalı"},
      {"rotor window choice unknown",
       edited("\"designRotorSpeed\"",
              "\"rotorWindow\": {\"windDistribution\": \"gauss\"}, \"designRotorSpeed\""),
       "\"rotorWindow.windDistribution\" \"rayleigh\" ya da \"weibull\" olmalı (\"gauss\")"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(test::ErrorText([&] { (void)ParseDesignDocument(c.text, "yeni.esintar"); }),
              "Tasarım dosyası \"yeni.esintar\" açılamadı: " + c.problem);
  }
  // Settings a file does not name are left out, and names it does not know
  // are ignored.
  const DesignDocument some = ParseDesignDocument(
      edited("\"designRotorSpeed\"",
             "\"rotorWindow\": {\"pitch\": \"2,5\", \"energyOperation\": \"fixedSpeed\", "
             "\"gelecek\": 1}, \"designRotorSpeed\""),
      "x");
  // The expected settings start from the defaults and change just the two members the file names.
  // "fixedSpeed" is read as ConstantTipSpeedRatio being false, and the number under the unknown
  // name does no harm although a known field would have to be a text.
  RotorWindowSettings expected;
  expected.PitchDegrees = "2,5";
  expected.ConstantTipSpeedRatio = false;
  EXPECT_EQ(some.RotorWindow, expected);
}

// The files of the first format version open as they always did, forever:
// the default document, the four classroom examples as they were shipped,
// and a window's rotor settings and own airfoil. Saved again, each is of
// the version written now and opens as the same document.
TEST(DesignFileTest, Version1FilesOpenAsBefore) {
  const struct Case {
    const char *file;
    AirfoilModel model;
    int blades;
    double radius;
    const char *designRotorSpeed;
    const char *gamma;
  } cases[] = {
      {"default.esintar", kNoModel, 0, 0.0, "1", "0,25"},
      {"e387-alti-kanat.esintar", kE387, 6, 1.0, "382", "0,25"},
      {"sd2030-uc-kanat.esintar", kSD2030, 3, 1.5, "312", "0,25"},
      {"fx63-137-su-pompasi.esintar", kFX63137, 12, 1.2, "79,6", "0,25"},
      {"duz-plaka-sac-kanat.esintar", kFlatPlate, 8, 0.8, "179", "0,25"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    const DesignDocument document = ParseDesignDocument(Version1Text(c.file), c.file);
    EXPECT_EQ(document.Model, c.model);
    EXPECT_EQ(document.Design.BladeCount, c.blades);
    // The radius is compared by its bits, so 1.2 in the file must be read as the very double the
    // compiler makes of the literal.
    EXPECT_EQ(Bits(document.Design.Radius), Bits(c.radius));
    EXPECT_EQ(document.DesignRotorSpeed, c.designRotorSpeed);
    EXPECT_EQ(document.Fields.Gamma, c.gamma);
    // These files have no rotor settings, and that absence is kept as an empty optional rather
    // than filled with defaults.
    EXPECT_FALSE(document.RotorWindow.has_value());
    // Writing gives the current version, and reading that text must give what the version 1 text
    // gave, so both readers are held to the same document.
    ExpectSame(document, ParseDesignDocument(DesignDocumentText(document), c.file));
  }
  // Version 1 stored the window's settings as texts under control names, even the check boxes, so
  // "false" in quotes is right here while version 2 asks for a real true or false.
  const DesignDocument rotor = ParseDesignDocument(
      Edited("\"label36\"",
             "\"rotorFields\": {\"WindSpeedEdit\": \"9,5\", \"TipLossCheck\": \"false\", "
             "\"RayleighRadio\": \"false\", \"WeibullRadio\": \"true\", \"Eski\": \"x\"}, "
             "\"ownAirfoil\": {\"name\": \"A\", \"coordinates\": [[1, 0], [0, 0]], \"polars\": "
             "[{\"reynolds\": 100000, \"points\": [[0, 0.3, 0.01], [4, 0.7, 0.012]]}]}, "
             "\"label36\""),
      "x");
  // The settings the window has; a name no window has is gone.
  RotorWindowSettings settings;
  settings.WindSpeedMps = "9,5";
  settings.TipLoss = false;
  // The file has two radio buttons for one choice, and the settings hold it as a single switch:
  // "RayleighRadio" false with "WeibullRadio" true gives Rayleigh false.
  settings.Rayleigh = false;
  EXPECT_EQ(rotor.RotorWindow, settings);
  ASSERT_TRUE(rotor.Airfoil.has_value());
  // A point is written as angle, lift and drag, so the second point [4, 0.7, 0.012] has lift 0.7.
  EXPECT_EQ(rotor.Airfoil->Polars.at(0).Points.at(1).Lift, 0.7);
  EXPECT_EQ(ParseDesignDocument(DesignDocumentText(rotor), "x").RotorWindow, settings);
}

// A file of version 2, as the program wrote it before the turbine page,
// opens as it always did; saved again it is of version 3 and the same
// document. A member "turbine" was none of version 2's and stays unread in
// such a file; from version 3 on it holds the turbine page's settings.
TEST(DesignFileTest, Version2FilesOpenAsBefore) {
  QFile file(QDir(QStringLiteral(ESINTAR_VERSION2_DIR))
                 .filePath(QStringLiteral("e387-rotor-settings.esintar")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  const DesignDocument document = ParseDesignDocument(text, "e387.esintar");
  EXPECT_EQ(document.Model, kE387);
  EXPECT_EQ(document.Design.BladeCount, 6);
  EXPECT_EQ(document.DesignRotorSpeed, "382");
  EXPECT_EQ(document.Table.Cell(2, 1), "0,0169");
  // The expected settings again start from the defaults; a setting that is not listed here must
  // therefore have its default value after reading.
  RotorWindowSettings rotor;
  rotor.WindSpeedMps = "9,5";
  rotor.TipSpeedRatioTo = "12";
  rotor.TipLoss = false;
  rotor.WeibullK = "1,8";
  rotor.RatedPowerW = "800";
  rotor.Rayleigh = false;
  rotor.ConstantTipSpeedRatio = true;
  EXPECT_EQ(document.RotorWindow, rotor);
  using Texts = std::map<std::string, std::string, std::less<>>;
  // The settings of these two windows are kept as pairs of name and text. A map compares them
  // without regard to their order in the file.
  EXPECT_EQ(document.OptimumWindow, (Texts{{"meanSpeed", "5,5"}, {"site", "weibull"}}));
  EXPECT_EQ(document.BladeShape, (Texts{{"axis", "thickest"}, {"rootDiameterPercent", "30"}}));
  const std::string again = DesignDocumentText(document);
  // The 48 characters are exactly the opening bracket, the format line and the version line: 2 +
  // 30 + 16. A file read as version 2 is thus written as version 3.
  EXPECT_EQ(again.substr(0, 48), "{\n  \"format\": \"esintar-design\",\n  \"version\": 3,\n");
  ExpectSame(document, ParseDesignDocument(again, "e387.esintar"));

  // The member is put into the text written now, because only from version 3 on does the reader
  // look at "turbine".
  const auto withTurbine = [](const std::string &members) {
    return Edited("\"designRotorSpeed\"", "\"turbine\": {" + members + "}, \"designRotorSpeed\"",
                  false);
  };
  const std::string turbine = withTurbine("\"load\": \"idealDrive\", \"batteryVoltage\": \"24\", "
                                          "\"site\": \"weibull\", \"gelecek\": 1");
  TurbineSettings settings;
  settings.Load = GeneratorLoad::IdealDrive;
  settings.BatteryVoltageVolts = "24";
  // The file's "site" is a text choice while the settings keep a switch, so "weibull" becomes
  // Rayleigh false.
  settings.Rayleigh = false;
  // The text has no "rotorWindow", so the turbine member alone has to make the rotor settings
  // present; the arrow would otherwise dereference an empty optional.
  EXPECT_EQ(ParseDesignDocument(turbine, "x").RotorWindow->Turbine, settings);
  std::string version2 = turbine;
  // The piece "version": 3 is 12 characters long with its quotes, colon and space. Everything else
  // stays the same, so the version alone decides whether the turbine member is read.
  version2.replace(version2.find("\"version\": 3"), 12, "\"version\": 2");
  EXPECT_FALSE(ParseDesignDocument(version2, "x").RotorWindow.has_value());

  const struct Case {
    const char *name;
    std::string text;
    std::string problem;
  } cases[] = {
      {"text as number", withTurbine("\"voltageConstant\": 0.05"),
       "\"turbine.voltageConstant\" bir metin olmalı"},
      {"load unknown", withTurbine("\"load\": \"grid\""),
       "\"turbine.load\" \"battery\", \"resistance\" ya da \"idealDrive\" olmalı (\"grid\")"},
      {"site as switch", withTurbine("\"site\": true"), "\"turbine.site\" bir metin olmalı"},
      {"not an object",
       Edited("\"designRotorSpeed\"", "\"turbine\": [], \"designRotorSpeed\"", false),
       "\"turbine\" bir nesne olmalı"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(test::ErrorText([&] { (void)ParseDesignDocument(c.text, "t.esintar"); }),
              "Tasarım dosyası \"t.esintar\" açılamadı: " + c.problem);
  }
}

TEST(DesignFileTest, OwnAirfoilPolarsAreCheckedAsTheAirfoilFilesCheckThem) {
  // A polar that the airfoil's files and the dialog refuse is refused here
  // too, with the same text, before any table or curve is built from it (a
  // negative Reynolds number once ran the rotor analysis past its curves; a
  // repeated angle stopped the table builder; CL 40 overflowed its rows).
  const auto withPolar = [](const std::string &polar) {
    // The first polar is valid and the one under test comes second, so each message must name
    // polars[1]. This shows that checking goes on past the first polar.
    return Edited("\"label36\"", "\"ownAirfoil\": {\"name\": \"x\", \"coordinates\": [], "
                                 "\"polars\": [{\"reynolds\": 100000, \"points\": [[0, 0.4, "
                                 "0.01]]}, " +
                                     polar + "]}, \"label36\"");
  };
  const struct Case {
    const char *name;
    std::string polar;
    std::string problem;
  } cases[] = {
      {"negative Reynolds number", "{\"reynolds\": -100000, \"points\": [[0, 0.4, 0.01]]}",
       "\"ownAirfoil.polars[1]\" Reynolds sayısı pozitif olmalı (Reynolds number must be "
       "positive)"},
      {"zero Reynolds number", "{\"reynolds\": 0, \"points\": [[0, 0.4, 0.01]]}",
       "\"ownAirfoil.polars[1]\" Reynolds sayısı pozitif olmalı (Reynolds number must be "
       "positive)"},
      {"no points", "{\"reynolds\": 200000, \"points\": []}",
       "\"ownAirfoil.polars[1]\" polarda nokta yok (the polar has no points)"},
      {"repeated angle",
       "{\"reynolds\": 200000, \"points\": [[0, 0.4, 0.01], [2, 0.6, 0.01], [2, 0.6, 0.01]]}",
       "\"ownAirfoil.polars[1].points[2]\" α artmıyor (the angle of attack does not increase)"},
      {"decreasing angle", "{\"reynolds\": 200000, \"points\": [[0, 0.4, 0.01], [-2, 0.2, 0.01]]}",
       "\"ownAirfoil.polars[1].points[1]\" α artmıyor (the angle of attack does not increase)"},
      {"lift of 40", "{\"reynolds\": 200000, \"points\": [[0, 0.4, 0.01], [2, 40, 0.01]]}",
       "\"ownAirfoil.polars[1].points[1]\" katsayı aralık dışında: CL -10..10, CD 0..10 olmalı "
       "(coefficient out of range)"},
      {"negative drag", "{\"reynolds\": 200000, \"points\": [[0, 0.4, -0.01]]}",
       "\"ownAirfoil.polars[1].points[0]\" katsayı aralık dışında: CL -10..10, CD 0..10 olmalı "
       "(coefficient out of range)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(test::ErrorText([&] { (void)ParseDesignDocument(withPolar(c.polar), "k.esintar"); }),
              "Tasarım dosyası \"k.esintar\" açılamadı: " + c.problem);
  }
  // The checks' edges are taken: ±10 and 0..10, angles just increasing.
  const DesignDocument edges = ParseDesignDocument(
      withPolar("{\"reynolds\": 1e-300, \"points\": [[-1, -10, 0], [-0.999, 10, 10]]}"), "e");
  ASSERT_TRUE(edges.Airfoil.has_value());
  // The two are the fixed first polar and the one at the edges.
  EXPECT_EQ(edges.Airfoil->Polars.size(), 2u);
}

TEST(DesignFileTest, MissingFileNamesTheFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("yok.esintar"));
  // The reason at the end is the system's own text for a file that does not exist, placed after
  // the program's sentence naming the path.
  EXPECT_EQ(test::ErrorText([&] { (void)OpenDesignDocument(path); }),
            "Tasarım dosyası \"" + path.toStdString() + "\" açılamadı: No such file or directory");
}

TEST(DesignFileTest, OnlyRegularFilesAreRead) {
  QTemporaryDir folder;
  const QString fifo = folder.filePath(QStringLiteral("boru.esintar"));
  // Opening a FIFO for reading normally waits for a writer, so without a check of the file's kind
  // beforehand this test could hang instead of failing.
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const QString link = folder.filePath(QStringLiteral("sıfır.esintar"));
  // /dev/zero never ends, so a reader that went on to the end of the file would not finish.
  // Reaching it through a link shows that the kind of the target counts, not that of the link.
  ASSERT_EQ(::symlink("/dev/zero", link.toLocal8Bit().constData()), 0);
  // The third path is the temporary folder itself, since a directory is no regular file either.
  for (const QString &path : {fifo, link, folder.path()}) {
    EXPECT_EQ(test::ErrorText([&] { (void)OpenDesignDocument(path); }),
              "Tasarım dosyası \"" + path.toStdString() + "\" açılamadı: düzenli bir dosya değil");
    // Saving onto them would replace a FIFO or a device by a file.
    EXPECT_EQ(test::ErrorText([&] { SaveDesignDocument(DefaultDesignDocument(','), path); }),
              "Tasarım dosyası \"" + path.toStdString() +
                  "\" kaydedilemedi: düzenli bir dosya değil");
  }
  struct stat status {};
  // lstat looks at the entry itself and does not follow a link, so it would show whether a refused
  // save had put a regular file in the link's place.
  ASSERT_EQ(::lstat(fifo.toLocal8Bit().constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  ASSERT_EQ(::lstat(link.toLocal8Bit().constData(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  // A file at the limit is read, one byte more is refused unread.
  const QString large = folder.filePath(QStringLiteral("büyük.esintar"));
  SaveDesignDocument(DefaultDesignDocument(','), large);
  QFile pad(large);
  ASSERT_TRUE(pad.open(QIODevice::Append));
  // The padding is the limit less the present size, written as spaces after the JSON, which the
  // parser accepts.
  pad.write(QByteArray(static_cast<qsizetype>(kMaxDesignFileSize) - pad.size(), ' '));
  // Closing writes out the buffered bytes; the file has to have its full size on disk before it is
  // opened by name.
  pad.close();
  EXPECT_EQ(OpenDesignDocument(large).Fields.Gamma, "0,25");
  ASSERT_TRUE(pad.open(QIODevice::Append));
  // One more space leaves the JSON valid, so only the size can be the reason for the refusal.
  pad.write(" ");
  pad.close();
  EXPECT_EQ(test::ErrorText([&] { (void)OpenDesignDocument(large); }),
            "Tasarım dosyası \"" + large.toStdString() + "\" açılamadı: dosya 1 MiB'den büyük");
  // A link to a design file is read as the file.
  const QString file = folder.filePath(QStringLiteral("gerçek.esintar"));
  SaveDesignDocument(DefaultDesignDocument(','), file);
  const QString toFile = folder.filePath(QStringLiteral("bağ.esintar"));
  // The first argument is the existing file and the second the link to be made.
  ASSERT_TRUE(QFile::link(file, toFile));
  EXPECT_EQ(OpenDesignDocument(toFile).Fields.Gamma, "0,25");
}

// Escaping (a DEL becomes six characters) and indenting make the file larger
// than what was typed: what is saved must still be within the reader's limit.
TEST(DesignFileTest, WhatIsSavedOpensAgain) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("büyük.esintar"));
  DesignDocument document = DefaultDesignDocument(',');
  // The text is emptied first so that the room measured next is what is left with nothing between
  // its quotes.
  document.DesignRotorSpeed.clear();
  const std::size_t room = kMaxDesignFileSize - DesignDocumentText(document).size();
  // Each DEL takes six bytes in the file, and the remainder is filled with plain letters of one
  // byte. With room for 20 bytes, three DELs take 18 and two letters the last 2.
  document.DesignRotorSpeed = std::string(room / 6, '\x7f') + std::string(room % 6, 'x');
  // The test depends on hitting the limit exactly, so it stops here if the escaping ever produces
  // another length.
  ASSERT_EQ(DesignDocumentText(document).size(), kMaxDesignFileSize);
  SaveDesignDocument(document, path);
  EXPECT_EQ(OpenDesignDocument(path).DesignRotorSpeed, document.DesignRotorSpeed);

  const QByteArray earlier = Contents(path);
  // One plain letter adds one byte: 1,048,576 + 1 is the 1,048,577 named in the message.
  document.DesignRotorSpeed += 'x';
  EXPECT_EQ(test::ErrorText([&] { SaveDesignDocument(document, path); }),
            "Tasarım dosyası \"" + path.toStdString() +
                "\" kaydedilemedi: tasarım 1 MiB'den büyük bir dosya olurdu (1048577 bayt)");
  // The size is checked before the old file is touched, so a refused save keeps the last good one,
  // byte for byte.
  EXPECT_EQ(Contents(path), earlier);
  const QString fresh = folder.filePath(QStringLiteral("yeni.esintar"));
  // The same refusal where no earlier file exists must not leave a new one.
  EXPECT_THROW(SaveDesignDocument(document, fresh), Error);
  EXPECT_FALSE(QFile::exists(fresh));
}

TEST(DesignFileTest, SeparatorRewritesNumericTextsOnly) {
  // A text is rewritten only if the whole of it reads as a number with the document's old
  // separator. "-,5" does and becomes "-.5", while "1,5x" does not and keeps its comma. "1.5" has
  // no comma to change.
  const struct Case {
    std::string saved;
    std::string opened;
  } cases[] = {
      {"0,25", "0.25"}, {" 79", " 79"}, {"1,5E-3", "1.5E-3"}, {"-,5", "-.5"}, {"1.5", "1.5"},
      {"abc", "abc"},   {"", ""},       {"1,5x", "1,5x"},     {"12", "12"},   {"0,0169", "0.0169"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.saved);
    DesignDocument document = DefaultDesignDocument(',');
    document.Fields.Radius = c.saved;
    // The same text goes into each kind of place that holds numbers: a field, the last and the
    // first table row, the rotor speed, the rotor window and its turbine settings.
    document.Table.SetCell(2, 100, c.saved);
    document.Table.SetCell(0, 1, c.saved);
    document.DesignRotorSpeed = c.saved;
    document.RotorWindow.emplace().WindSpeedMps = c.saved;
    document.RotorWindow->RatedPowerW = c.saved;
    document.RotorWindow->Turbine.BatteryVoltageVolts = c.saved;
    RewriteSeparator(document, '.');
    EXPECT_EQ(document.Separator, '.');
    EXPECT_EQ(document.Fields.Radius, c.opened);
    // Gamma was left at its default of "0,25", which shows that fields the test did not set are
    // rewritten as well.
    EXPECT_EQ(document.Fields.Gamma, "0.25");
    EXPECT_EQ(document.Table.Cell(2, 100), c.opened);
    EXPECT_EQ(document.Table.Cell(0, 1), c.opened);
    EXPECT_EQ(document.DesignRotorSpeed, c.opened);
    EXPECT_EQ(document.RotorWindow->WindSpeedMps, c.opened);
    EXPECT_EQ(document.RotorWindow->RatedPowerW, c.opened);
    EXPECT_EQ(document.RotorWindow->Turbine.BatteryVoltageVolts, c.opened);
  }
  // The heading row is never a number, and back again restores the texts.
  DesignDocument document = DefaultDesignDocument('.');
  document.Table.SetCell(1, 0, "burulma");
  document.Table.SetCell(1, 5, "31.8");
  RewriteSeparator(document, ',');
  EXPECT_EQ(document.Table.Cell(1, 0), "burulma");
  EXPECT_EQ(document.Table.Cell(1, 5), "31,8");
  EXPECT_EQ(document.Fields.Gamma, "0,25");
}

/// A folder on a small file system of its own, mounted for the test (the
/// tests run as root, for whom permission bits do not stop writing).
class MountedFolder {
public:
  // A mount can be refused, for instance without the needed rights. The constructor then does not
  // fail but keeps the system's reason, so that a test can ask Mounted() and skip. Without a valid
  // temporary folder the reason stays empty.
  MountedFolder(unsigned long flags, const char *options) {
    if (!m_folder.isValid())
      return;
    m_path = m_folder.path().toStdString();
    if (::mount("tmpfs", m_path.c_str(), "tmpfs", flags, options) == 0)
      m_mounted = true;
    else
      m_reason = std::strerror(errno);
  }
  // The destructor's body runs before the members are destroyed, so the file system is detached
  // before m_folder removes its directory. MNT_DETACH works even while a file on it is still open.
  ~MountedFolder() {
    if (m_mounted)
      ::umount2(m_path.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return m_mounted; }
  const std::string &Reason() const { return m_reason; }
  QString FilePath(const QString &name) const { return m_folder.filePath(name); }
  // Changes the flags of the mounted file system while its files stay in place. A failed assertion
  // leaves only this function, and the calling test goes on.
  void Remount(unsigned long flags, const char *options) {
    ASSERT_EQ(::mount("tmpfs", m_path.c_str(), "tmpfs", MS_REMOUNT | flags, options), 0)
        << std::strerror(errno);
  }

private:
  QTemporaryDir m_folder;
  std::string m_path;
  bool m_mounted = false;
  std::string m_reason;
};

// Only the reason differs between the cases; the sentence around it and the path must be the same
// for every failed save.
void ExpectSaveFails(const DesignDocument &document, const QString &path,
                     const std::string &reason) {
  EXPECT_EQ(test::ErrorText([&] { SaveDesignDocument(document, path); }),
            "Tasarım dosyası \"" + path.toStdString() + "\" kaydedilemedi: " + reason);
}

TEST(DesignFileTest, ReadOnlyFolderKeepsTheEarlierFile) {
  MountedFolder folder(0, "size=256k");
  if (!folder.Mounted())
    GTEST_SKIP() << "cannot mount a tmpfs here (" << folder.Reason()
                 << "); the read-only case needs one, since root writes past permission bits";
  const QString path = folder.FilePath(QStringLiteral("ders.esintar"));
  // The first save has to come before the remount, since it needs a writable file system.
  SaveDesignDocument(DefaultDesignDocument(','), path);
  const QByteArray earlier = Contents(path);
  folder.Remount(MS_RDONLY, "size=256k");
  // The reason depends on the target: an existing file is reported as not writable, and a new one,
  // further down, brings the system's message about the file system.
  ExpectSaveFails(FullDocument(), path, "Existing file " + path.toStdString() + " is not writable");
  EXPECT_EQ(Contents(path), earlier);
  ExpectSaveFails(FullDocument(), folder.FilePath(QStringLiteral("yeni.esintar")),
                  "Read-only file system");
  EXPECT_FALSE(QFile::exists(folder.FilePath(QStringLiteral("yeni.esintar"))));
}

TEST(DesignFileTest, FullDiskKeepsTheEarlierFile) {
  MountedFolder folder(0, "size=64k");
  if (!folder.Mounted())
    GTEST_SKIP() << "cannot mount a tmpfs here (" << folder.Reason() << ")";
  const QString path = folder.FilePath(QStringLiteral("ders.esintar"));
  // The earlier file is saved while there is still room; the filler then takes the rest, so the
  // next save has nowhere to write its bytes.
  SaveDesignDocument(DefaultDesignDocument(','), path);
  const QByteArray earlier = Contents(path);
  // Fill what is left of the file system.
  QFile filler(folder.FilePath(QStringLiteral("dolgu")));
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
  const QByteArray block(4096, 'x');
  // Writing alone may only fill QFile's buffer and still succeed. The flush sends each block to
  // the file system, so the loop ends when the disk is really full.
  while (filler.write(block) == block.size() && filler.flush()) {
  }
  filler.close();
  // The new content has to be written somewhere before it can take the old file's place, so the
  // full disk is met while the earlier file is still whole.
  ExpectSaveFails(FullDocument(), path, "No space left on device");
  EXPECT_EQ(Contents(path), earlier);
  // Only the file and the filler are there: no temporary file is left behind.
  EXPECT_EQ(QDir(folder.FilePath(QString())).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
} // namespace esintar
