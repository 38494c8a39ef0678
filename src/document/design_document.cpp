/*
 * Turns a design document into indented JSON and back, and changes the decimal separator of its
 * number texts. Saving builds the whole text with Writer, checks its size and then writes it
 * atomically; opening reads the bytes, parses them and passes the tree through Checker, which
 * throws an Error naming the file at the first fault. The name tables at the top tie a member's
 * name to a field of the document and are shared by the writing, the reading and the separator
 * change. Writing uses the newest version's names, while reading also accepts the older versions.
 */
#include "document/design_document.h"

#include "airfoil/airfoil_files.h"
#include "document/json.h"
#include "files/files.h"
#include "numbers/error.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace esintar {

namespace {

using json::Kind;
using json::Value;

// Shared by OpenDesignDocument and ParseDesignDocument, so that both refuse with the same words.
// The figure is spelled out here and again in SaveDesignDocument, so a change of
// kMaxDesignFileSize must reach both texts.
constexpr const char *kTooLargeText = "dosya 1 MiB'den büyük";

/// A text of the document with its member's name in each format version:
/// version 1 named the members after the main window's controls, version 2
/// names what they hold. The one table of each.
struct FieldName {
  // A pointer to member, so that one loop can reach the text of whichever document it is given, as
  // `document.Fields.*name.Text`.
  std::string DesignFieldTexts::*Text;
  std::string_view First;  ///< version 1
  std::string_view Second; ///< version 2
};
// The order here is the order in the saved file; reading looks the members up by name and does not
// depend on it. A blade count of "6" is saved as "bladeCount": "6" and is looked up as "Edit4" in
// a version 1 file, so a name in either column must stay as it is for existing files to open.
constexpr FieldName kFieldNames[] = {
    {&DesignFieldTexts::TipSpeedRatio, "Edit1", "tipSpeedRatio"},
    {&DesignFieldTexts::Radius, "Edit2", "radius"},
    {&DesignFieldTexts::DesignWindSpeed, "Edit3", "designWindSpeed"},
    {&DesignFieldTexts::BladeCount, "Edit4", "bladeCount"},
    {&DesignFieldTexts::AngleOfAttack, "Edit5", "angleOfAttack"},
    {&DesignFieldTexts::WindSpeed, "Edit6", "windSpeed"},
    {&DesignFieldTexts::Yaw, "Edit7", "yaw"},
    {&DesignFieldTexts::HighestRotorSpeed, "Edit8", "highestRotorSpeed"},
    {&DesignFieldTexts::ChartMaximum, "Edit9", "chartMaximum"},
    {&DesignFieldTexts::Gamma, "Edit13", "gamma"}};
// The counterpart of FieldName for members that hold true or false.
struct SwitchName {
  bool DesignSwitches::*On;
  std::string_view First;
  std::string_view Second;
};
// The reader requires a member for each entry, so a switch added here makes existing files fail to
// open unless its absence is handled.
constexpr SwitchName kSwitchNames[] = {
    {&DesignSwitches::FollowScrollBars, "CheckBox1", "followScrollBars"},
    {&DesignSwitches::FixedChartMaximum, "CheckBox2", "fixedChartMaximum"},
    {&DesignSwitches::ClearAndRedraw, "CheckBox3", "clearAndRedraw"},
    {&DesignSwitches::ComputeAngles, "CheckBox5", "computeAngles"},
    {&DesignSwitches::ComputeChords, "CheckBox6", "computeChords"}};
/// The station chart's choices in version 2, by the index version 1 wrote.
constexpr std::string_view kStationCharts[] = {"angleOfAttack", "reynoldsNumber"};

/// The rotor window's settings under their version 2 names, in the order
/// they are written: each a text or a switch. (Version 1 kept them by the
/// names that RotorSettingsOfFields reads.)
using RotorText = std::optional<std::string> RotorWindowSettings::*;
using RotorSwitch = std::optional<bool> RotorWindowSettings::*;
// An entry sets one of the two pointers. The loops test `Text` first and take `On` when it is
// null, so an entry must not leave both null.
struct RotorName {
  std::string_view Second;
  RotorText Text = nullptr;
  RotorSwitch On = nullptr;
};
// A switch puts nullptr in the text's place. The settings are optionals: a name that a file lacks
// leaves its setting empty instead of failing, so an entry can be added without a new version.
constexpr RotorName kRotorNames[] = {
    {"windSpeed", &RotorWindowSettings::WindSpeedMps},
    {"tipSpeedRatioFrom", &RotorWindowSettings::TipSpeedRatioFrom},
    {"tipSpeedRatioTo", &RotorWindowSettings::TipSpeedRatioTo},
    {"hubRadius", &RotorWindowSettings::HubRadiusM},
    {"pitch", &RotorWindowSettings::PitchDegrees},
    {"airDensity", &RotorWindowSettings::AirDensityKgPerM3},
    {"tipLoss", nullptr, &RotorWindowSettings::TipLoss},
    {"hubLoss", nullptr, &RotorWindowSettings::HubLoss},
    {"wakeRotation", nullptr, &RotorWindowSettings::WakeRotation},
    {"highInductionCorrection", nullptr, &RotorWindowSettings::HighInductionCorrection},
    {"meanWindSpeed", &RotorWindowSettings::MeanSpeedMps},
    {"weibullK", &RotorWindowSettings::WeibullK},
    {"weibullC", &RotorWindowSettings::WeibullCMps},
    {"cutInSpeed", &RotorWindowSettings::CutInSpeedMps},
    {"cutOutSpeed", &RotorWindowSettings::CutOutSpeedMps},
    {"energyTipSpeedRatio", &RotorWindowSettings::EnergyTipSpeedRatio},
    {"fixedSpeed", &RotorWindowSettings::FixedSpeedRpm},
    {"ratedPower", &RotorWindowSettings::RatedPowerW},
};
/// The window's two choices of two: the switch is on for the first value.
struct RotorChoice {
  // A switch that is saved as a word: true writes Values[0] and false Values[1]. The reader
  // compares the index it finds with 0 to get the switch back, so swapping the two words would
  // invert saved files.
  RotorSwitch First;
  std::string_view Second;
  std::string_view Values[2];
};
// With Rayleigh false the file gets "windDistribution": "weibull"; reading finds index 1, and 1 ==
// 0 gives false again.
constexpr RotorChoice kRotorChoices[] = {
    {&RotorWindowSettings::Rayleigh, "windDistribution", {"rayleigh", "weibull"}},
    {&RotorWindowSettings::ConstantTipSpeedRatio,
     "energyOperation",
     {"constantTipSpeedRatio", "fixedSpeed"}},
};

/// The rotor window's turbine page from version 3 on, in a member of its
/// own: its texts in the order they are written, then its two choices.
using TurbineText = std::optional<std::string> TurbineSettings::*;
// Some names, such as "ratedPower" and "weibullK", also occur in kRotorNames. They do not collide,
// because these are written into the separate "turbine" object.
constexpr std::pair<std::string_view, TurbineText> kTurbineTexts[] = {
    {"voltageConstant", &TurbineSettings::VoltageConstantVoltsPerRpm},
    {"phaseResistance", &TurbineSettings::PhaseResistanceOhms},
    {"rectifierDrop", &TurbineSettings::RectifierDropVolts},
    {"efficiency", &TurbineSettings::OtherEfficiency},
    {"batteryVoltage", &TurbineSettings::BatteryVoltageVolts},
    {"loadResistance", &TurbineSettings::LoadResistanceOhms},
    {"driveTipSpeedRatio", &TurbineSettings::DriveTipSpeedRatio},
    {"ratedPower", &TurbineSettings::RatedPowerWatts},
    {"cutOutSpeed", &TurbineSettings::CutOutWindSpeedMps},
    {"meanWindSpeed", &TurbineSettings::MeanWindSpeedMps},
    {"weibullK", &TurbineSettings::WeibullShape},
    {"matchingWindSpeed", &TurbineSettings::MatchingWindSpeedMps},
};
/// The loads by GeneratorLoad's order.
constexpr std::string_view kTurbineLoads[] = {"battery", "resistance", "idealDrive"};
// Index 0 stands for Rayleigh being true, the same convention as in RotorChoice.
constexpr std::string_view kTurbineSites[] = {"rayleigh", "weibull"};
// ParseDesignDocument ignores a "turbine" member in a file of a lower version.
constexpr int kFirstTurbineVersion = 3;

// ---------------------------------------------------------------- writing

/// The shortest text that reads back as the same double, bit for bit.
std::string DoubleText(double value, std::string_view where) {
  // JSON has no form for infinity or NaN, so such a value stops the save here, with the member's
  // path in the message, before a file is touched.
  if (!std::isfinite(value))
    throw Error("Tasarım kaydedilemedi: \"" + std::string(where) + "\" sonlu bir sayı değil");
  // The longest shortest-form double takes 24 characters, for example -2.2250738585072014e-308, so
  // the buffer suffices and the result's error code needs no test. to_chars writes a point
  // whatever the locale or the document's separator, as JSON requires.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The longest value, -9223372036854775808, takes 20 characters and fits the buffer.
std::string WholeText(long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

/// Writes indented JSON; the caller puts the members in order.
class Writer {
public:
  // Moves the text out, so it is to be called once, after the outermost bracket is closed.
  std::string Take() { return std::move(m_out); }

  // Writes no comma or line break of its own: a nested bracket must follow Key or Element, which
  // have placed it. With `m_first` set, the first member inside gets no comma.
  void Open(char bracket) {
    m_out += bracket;
    ++m_depth;
    m_first = true;
  }
  // The depth drops before the line break, so the bracket lines up with the line that opened it.
  // If nothing was written since Open, the break is skipped and an empty list comes out as [].
  // Clearing `m_first` gives the next sibling its comma.
  void Close(char bracket) {
    --m_depth;
    if (!m_first)
      NewLine();
    m_out += bracket;
    m_first = false;
  }
  /// Starts the next member of an object: its name and the colon.
  void Key(std::string_view name) {
    Separate();
    m_out += json::Quoted(name);
    m_out += ": ";
  }
  /// Starts the next element of an array laid out one element a line.
  void Element() { Separate(); }
  // Takes the text as it is, so it must already be valid JSON. Clearing `m_first` records that a
  // value now stands on this level.
  void Raw(std::string_view text) {
    m_out += text;
    m_first = false;
  }
  void String(std::string_view text) { Raw(json::Quoted(text)); }

private:
  // Two spaces for each open bracket: a member inside two brackets is indented by four.
  void NewLine() {
    m_out += '\n';
    m_out.append(static_cast<std::size_t>(2 * m_depth), ' ');
  }
  // Ends the previous item and starts a new line. Two members in an object run like this: the
  // first Key finds `m_first` true and writes no comma, its value clears the flag, and the second
  // Key therefore writes the comma before its line break.
  void Separate() {
    if (!m_first)
      m_out += ',';
    NewLine();
    m_first = true;
  }

  std::string m_out;
  int m_depth = 0;
  // True while no value stands yet at the current place: after Open, and between a Key or Element
  // and its value.
  bool m_first = true;
};

/// An array of numbers on one line.
std::string NumberRow(const double *values, std::size_t count, const std::string &where) {
  std::string row = "[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0)
      row += ", ";
    // The index in an error counts from 0, as in the file's array, so a fault in "design.chord[0]"
    // concerns station 1.
    row += DoubleText(values[i], where + "[" + std::to_string(i) + "]");
  }
  row += ']';
  return row;
}

// Skips the unused element 0: the file's array has 100 numbers, and its entry i belongs to station
// i + 1. The `stations` step of ParseDesignDocument undoes the shift.
void WriteStations(Writer &writer, std::string_view name,
                   const std::array<double, kStations + 1> &values) {
  writer.Key(name);
  writer.Raw(NumberRow(values.data() + 1, kStations, "design." + std::string(name)));
}

/// The rotor window's settings under their version 2 names; a setting the
/// window did not give is left out.
void WriteRotorWindow(Writer &writer, const RotorWindowSettings &settings) {
  writer.Open('{');
  for (const RotorName &name : kRotorNames) {
    // A null text pointer marks the entry as a switch. In both branches an empty optional writes
    // no member at all, which the reader turns back into an empty optional.
    if (name.Text != nullptr) {
      if (const std::optional<std::string> &text = settings.*name.Text) {
        writer.Key(name.Second);
        writer.String(*text);
      }
    } else if (const std::optional<bool> &on = settings.*name.On) {
      writer.Key(name.Second);
      writer.Raw(*on ? "true" : "false");
    }
  }
  for (const RotorChoice &choice : kRotorChoices)
    if (const std::optional<bool> &first = settings.*choice.First) {
      writer.Key(choice.Second);
      writer.String(choice.Values[*first ? 0 : 1]);
    }
  writer.Close('}');
}

/// The turbine page's settings; a setting the page did not give is left out.
void WriteTurbine(Writer &writer, const TurbineSettings &settings) {
  writer.Open('{');
  if (settings.Load) {
    writer.Key("load");
    // The enumerator serves as the index, so kTurbineLoads must keep the order of GeneratorLoad;
    // ReadTurbine casts the index back on the same assumption.
    writer.String(kTurbineLoads[static_cast<int>(*settings.Load)]);
  }
  for (const auto &[name, member] : kTurbineTexts)
    if (const std::optional<std::string> &text = settings.*member) {
      writer.Key(name);
      writer.String(*text);
    }
  // An optional switch: the test asks whether a choice was given, and the dereference below which
  // one. A given false writes "weibull"; an empty one writes nothing.
  if (settings.Rayleigh) {
    writer.Key("site");
    writer.String(kTurbineSites[*settings.Rayleigh ? 0 : 1]);
  }
  writer.Close('}');
}

// Coordinates are written as [X, Y] and polar points as [Alpha, Lift, Drag], a row to a line. The
// numbers carry no names, so ReadAirfoil depends on exactly this order.
void WriteAirfoil(Writer &writer, const OwnAirfoil &airfoil) {
  writer.Open('{');
  writer.Key("name");
  writer.String(airfoil.Name);
  writer.Key("coordinates");
  writer.Open('[');
  for (std::size_t i = 0; i < airfoil.Coordinates.size(); ++i) {
    const double point[] = {airfoil.Coordinates[i].X, airfoil.Coordinates[i].Y};
    writer.Element();
    writer.Raw(NumberRow(point, 2, "ownAirfoil.coordinates[" + std::to_string(i) + "]"));
  }
  writer.Close(']');
  writer.Key("polars");
  writer.Open('[');
  for (std::size_t p = 0; p < airfoil.Polars.size(); ++p) {
    const ReynoldsPolar &polar = airfoil.Polars[p];
    // The path of this polar, used in error texts alone; a bad drag would be reported as
    // "ownAirfoil.polars[0].points[4][2]".
    const std::string where = "ownAirfoil.polars[" + std::to_string(p) + "]";
    writer.Element();
    writer.Open('{');
    writer.Key("reynolds");
    writer.Raw(DoubleText(polar.Reynolds, where + ".reynolds"));
    writer.Key("points");
    writer.Open('[');
    for (std::size_t i = 0; i < polar.Points.size(); ++i) {
      const double point[] = {polar.Points[i].Alpha, polar.Points[i].Lift, polar.Points[i].Drag};
      writer.Element();
      writer.Raw(NumberRow(point, 3, where + ".points[" + std::to_string(i) + "]"));
    }
    writer.Close(']');
    writer.Close('}');
  }
  writer.Close(']');
  writer.Close('}');
}

// ---------------------------------------------------------------- reading

/// A number's text as an error shows it: cut short when long.
std::string Shown(const std::string &text) {
  // Takes off the quotes that ShownToken puts around the text, since the callers place it in
  // brackets or in a path of their own.
  const std::string quoted = json::ShownToken(text);
  return quoted.substr(1, quoted.size() - 2);
}

/// Checks the members of the parsed file; every failure names the file.
class Checker {
public:
  explicit Checker(const std::string &fileName) : m_fileName(fileName) {}

  // Marked noreturn because the callers rely on it: Member dereferences its pointer after the
  // test, and Choice ends without a return.
  [[noreturn]] void Fail(const std::string &problem) const {
    throw Error("Tasarım dosyası \"" + m_fileName + "\" açılamadı: " + problem);
  }

  // `key` is what is looked up in `object`; `where` is the full path that the message shows, such
  // as "design.radius".
  const Value &Member(const Value &object, std::string_view key, const std::string &where) const {
    const Value *member = object.Member(key);
    if (member == nullptr)
      Fail("\"" + where + "\" üyesi eksik");
    return *member;
  }

  const Value &Typed(const Value &value, Kind kind, const std::string &where) const {
    if (value.Type != kind) {
      // Indexed by the value of Kind, so the words must stay in the order of that enumeration.
      static constexpr const char *kNames[] = {"null",      "true ya da false", "bir sayı",
                                               "bir metin", "bir dizi",         "bir nesne"};
      Fail("\"" + where + "\" " + kNames[static_cast<int>(kind)] + " olmalı");
    }
    return value;
  }

  // Lookup and type check in one step, for members whose contents are used directly. Numbers go
  // through the lookup without a kind, because Double and Integer check the type themselves.
  const Value &Member(const Value &object, std::string_view key, Kind kind,
                      const std::string &where) const {
    return Typed(Member(object, key, where), kind, where);
  }

  // A parsed number is still text here. from_chars reads it with a point whatever the locale, and
  // the test of `end` refuses a text that was not read to its last character. A number too large
  // for a double, such as 1e999, fails by the error code.
  double Double(const Value &value, const std::string &where) const {
    Typed(value, Kind::Number, where);
    double result = 0.0;
    const char *first = value.Text.data();
    const char *last = first + value.Text.size();
    const auto [end, error] = std::from_chars(first, last, result);
    if (error != std::errc() || end != last || !std::isfinite(result))
      Fail("\"" + where + "\" sonlu bir sayı değil (" + Shown(value.Text) + ")");
    return result;
  }

  // Both bounds are included. Reading stops at the first character that is no digit, so 6.0 and
  // 1e2 are refused although they are valid JSON numbers with whole values. The range test lets
  // callers narrow the result without loss.
  long long Integer(const Value &value, const std::string &where, long long low,
                    long long high) const {
    Typed(value, Kind::Number, where);
    long long result = 0;
    const char *first = value.Text.data();
    const char *last = first + value.Text.size();
    const auto [end, error] = std::from_chars(first, last, result);
    if (error != std::errc() || end != last)
      Fail("\"" + where + "\" bir tam sayı olmalı (" + Shown(value.Text) + ")");
    if (result < low || result > high)
      Fail("\"" + where + "\" " + WholeText(low) + " ile " + WholeText(high) +
           " arasında olmalı (" + Shown(value.Text) + ")");
    return result;
  }

  // The length must match exactly, so callers can index up to `length` without further tests.
  const Value &Array(const Value &value, std::size_t length, const std::string &where) const {
    Typed(value, Kind::Array, where);
    if (value.Items.size() != length)
      Fail("\"" + where + "\" " + std::to_string(length) + " öğe içermeli, " +
           std::to_string(value.Items.size()) + " öğe var");
    return value;
  }

  /// The index of a string that must be one of `choices`.
  template <std::size_t N>
  int Choice(const Value &value, const std::string_view (&choices)[N],
             const std::string &where) const {
    const std::string &text = Typed(value, Kind::String, where).Text;
    std::string list;
    for (std::size_t i = 0; i < N; ++i) {
      if (text == choices[i])
        return static_cast<int>(i);
      // Builds the list for the message while searching. For the three loads it grows to
      // "battery", "resistance" ya da "idealDrive", where the last closing quote is added by the
      // Fail below; the separator before the last choice is the word instead of a comma.
      list += (i == 0 ? "\"" : i + 1 == N ? "\" ya da \"" : "\", \"") + std::string(choices[i]);
    }
    Fail("\"" + where + "\" " + list + "\" olmalı (" + json::ShownToken(text) + ")");
  }

  // Keeps the members under whatever names they have, without checking the names; a value that is
  // not a string is refused. Keys and Items are parallel lists, so the i-th name belongs to the
  // i-th value.
  std::map<std::string, std::string, std::less<>> TextMap(const Value &value,
                                                          const std::string &where) const {
    Typed(value, Kind::Object, where);
    std::map<std::string, std::string, std::less<>> texts;
    for (std::size_t i = 0; i < value.Keys.size(); ++i)
      texts[value.Keys[i]] =
          Typed(value.Items[i], Kind::String, where + "." + Shown(value.Keys[i])).Text;
    return texts;
  }

private:
  // A reference, not a copy: the string must outlive the checker. It does for
  // ParseDesignDocument's parameter and for the local name in OpenDesignDocument.
  const std::string &m_fileName;
};

// Rebuilds the airfoil in the layout that WriteAirfoil produces. The path of the current element
// is put together on the way down, so a fault deep in the polars is reported at its exact place.
OwnAirfoil ReadAirfoil(const Checker &check, const Value &object) {
  check.Typed(object, Kind::Object, "ownAirfoil");
  OwnAirfoil airfoil;
  airfoil.Name = check.Member(object, "name", Kind::String, "ownAirfoil.name").Text;
  const Value &coordinates =
      check.Member(object, "coordinates", Kind::Array, "ownAirfoil.coordinates");
  for (std::size_t i = 0; i < coordinates.Items.size(); ++i) {
    const std::string where = "ownAirfoil.coordinates[" + std::to_string(i) + "]";
    const Value &point = check.Array(coordinates.Items[i], 2, where);
    airfoil.Coordinates.push_back(
        {check.Double(point.Items[0], where + "[0]"), check.Double(point.Items[1], where + "[1]")});
  }
  const Value &polars = check.Member(object, "polars", Kind::Array, "ownAirfoil.polars");
  for (std::size_t p = 0; p < polars.Items.size(); ++p) {
    const std::string where = "ownAirfoil.polars[" + std::to_string(p) + "]";
    const Value &entry = check.Typed(polars.Items[p], Kind::Object, where);
    ReynoldsPolar polar;
    polar.Reynolds =
        check.Double(check.Member(entry, "reynolds", where + ".reynolds"), where + ".reynolds");
    const Value &points = check.Member(entry, "points", Kind::Array, where + ".points");
    for (std::size_t i = 0; i < points.Items.size(); ++i) {
      const std::string at = where + ".points[" + std::to_string(i) + "]";
      const Value &point = check.Array(points.Items[i], 3, at);
      // By position: angle of attack, lift, drag. The length check above makes the three indexes
      // valid.
      polar.Points.push_back({check.Double(point.Items[0], at + "[0]"),
                              check.Double(point.Items[1], at + "[1]"),
                              check.Double(point.Items[2], at + "[2]")});
    }
    // Refused as the airfoil's files and the dialog refuse it, before any
    // table or curve is built from it.
    if (const auto fault = FindPolarFault(polar))
      check.Fail("\"" +
                 (fault->Point == PolarFault::kWholePolar
                      ? where
                      : where + ".points[" + std::to_string(fault->Point) + "]") +
                 "\" " + fault->Text);
    // Moved into the list after the fault check, which still needs the points.
    airfoil.Polars.push_back(std::move(polar));
  }
  return airfoil;
}

/// The rotor window's settings of version 2. Each is optional: a file from
/// before a setting existed leaves the window's own.
RotorWindowSettings ReadRotorWindow(const Checker &check, const Value &object) {
  check.Typed(object, Kind::Object, "rotorWindow");
  RotorWindowSettings settings;
  for (const RotorName &name : kRotorNames) {
    // A missing member is skipped, but one that is present with the wrong type is refused. Members
    // that no table names are not looked at.
    const Value *value = object.Member(name.Second);
    if (value == nullptr)
      continue;
    const std::string where = "rotorWindow." + std::string(name.Second);
    if (name.Text != nullptr)
      settings.*name.Text = check.Typed(*value, Kind::String, where).Text;
    else
      settings.*name.On = check.Typed(*value, Kind::Boolean, where).Boolean;
  }
  // Choice returns the index of the word found, so index 0 sets the switch to true, the reverse of
  // what WriteRotorWindow does.
  for (const RotorChoice &choice : kRotorChoices)
    if (const Value *value = object.Member(choice.Second))
      settings.*choice.First =
          check.Choice(*value, choice.Values, "rotorWindow." + std::string(choice.Second)) == 0;
  return settings;
}

/// The turbine page's settings; each is optional, as the rotor window's are.
TurbineSettings ReadTurbine(const Checker &check, const Value &object) {
  // The mirror of WriteTurbine. The load's index from Choice lies within kTurbineLoads, so the
  // cast yields a load in that table's order; a member that is absent leaves the default of
  // TurbineSettings.
  check.Typed(object, Kind::Object, "turbine");
  TurbineSettings settings;
  if (const Value *load = object.Member("load"))
    settings.Load = static_cast<GeneratorLoad>(check.Choice(*load, kTurbineLoads, "turbine.load"));
  for (const auto &[name, member] : kTurbineTexts)
    if (const Value *value = object.Member(name))
      settings.*member = check.Typed(*value, Kind::String, "turbine." + std::string(name)).Text;
  if (const Value *site = object.Member("site"))
    settings.Rayleigh = check.Choice(*site, kTurbineSites, "turbine.site") == 0;
  return settings;
}

/// The text with its one decimal separator changed, when it reads as a number
/// under `from`.
void RewriteNumber(std::string &text, char from, char to) {
  // A text that is no number under the old separator, such as one still being typed, is left as it
  // stands.
  if (!NumberOrNothing(text, from))
    return;
  // Changing from a comma to a point turns "0,25" into "0.25"; "8" has no separator and stays "8".
  const std::size_t at = text.find(from);
  if (at != std::string::npos)
    text[at] = to;
}

} // namespace

// The model the stored blade was designed with takes precedence over the one now chosen, which may
// have been changed since. The chosen one serves when no designed model is recorded.
AirfoilModel RedrawnModel(const DesignDocument &document) {
  return document.DesignedModel != kNoModel ? document.DesignedModel : document.Model;
}

// The model comes as a parameter and not from the document, so a caller can pass either the chosen
// model or the one from RedrawnModel.
DesignFields DesignFieldsOf(const DesignDocument &document, AirfoilModel model) {
  DesignFields fields;
  fields.Model = model;
  fields.TipSpeedRatio = document.Fields.TipSpeedRatio;
  fields.Radius = document.Fields.Radius;
  // The document holds two wind speeds: this one belongs to the design, while Fields.WindSpeed
  // holds the text whose default is SweepWindSpeed.
  fields.WindSpeed = document.Fields.DesignWindSpeed;
  fields.BladeCount = document.Fields.BladeCount;
  fields.DesignAlpha = document.Fields.AngleOfAttack;
  fields.Gamma = document.Fields.Gamma;
  fields.ComputeAngles = document.Switches.ComputeAngles;
  fields.ComputeChords = document.Switches.ComputeChords;
  // Points into the document, without a copy: the returned fields must not be used after the
  // document is gone or its airfoil is replaced.
  fields.Own = document.Airfoil ? &*document.Airfoil : nullptr;
  return fields;
}

DesignDocument DefaultDesignDocument(char separator) {
  DesignDocument document;
  document.Separator = separator;
  DesignFieldTexts &fields = document.Fields;
  fields.TipSpeedRatio = FieldDefaults::TipSpeedRatio;
  fields.Radius = FieldDefaults::Radius;
  fields.DesignWindSpeed = FieldDefaults::WindSpeed;
  fields.BladeCount = FieldDefaults::BladeCount;
  fields.AngleOfAttack = FieldDefaults::DesignAlpha;
  fields.WindSpeed = FieldDefaults::SweepWindSpeed;
  fields.Yaw = FieldDefaults::Yaw;
  fields.HighestRotorSpeed = FieldDefaults::MaxSpeed;
  fields.ChartMaximum = FieldDefaults::ManualScale;
  // The one default with a decimal part, so it must be written with the document's own separator;
  // the others are whole numbers and read the same under both.
  fields.Gamma = FieldDefaults::Gamma(separator);
  // The same state as the defaults of DesignFields, so a new document computes both angles and
  // chords.
  document.Switches.ComputeAngles = true;
  document.Switches.ComputeChords = true;
  return document;
}

// Produces the text in memory, with the members in a fixed order. The version written is
// kDesignVersion, also for a document read from an older file, which is thereby converted on its
// next save. Throws Error when a number of the record is not finite.
std::string DesignDocumentText(const DesignDocument &document) {
  Writer writer;
  writer.Open('{');
  writer.Key("format");
  writer.String(kDesignFormat);
  writer.Key("version");
  writer.Raw(WholeText(kDesignVersion));
  writer.Key("separator");
  writer.String(std::string(1, document.Separator));

  writer.Key("fields");
  writer.Open('{');
  for (const FieldName &name : kFieldNames) {
    writer.Key(name.Second);
    writer.String(document.Fields.*name.Text);
  }
  writer.Close('}');
  writer.Key("model");
  writer.Raw(WholeText(document.Model));
  writer.Key("designedModel");
  writer.Raw(WholeText(document.DesignedModel));
  writer.Key("switches");
  writer.Open('{');
  for (const SwitchName &name : kSwitchNames) {
    writer.Key(name.Second);
    writer.Raw(document.Switches.*name.On ? "true" : "false");
  }
  writer.Close('}');
  writer.Key("stationChart");
  // The index must match StationChartChoice, because the reader casts the index of the word
  // straight back to it.
  writer.String(
      kStationCharts[document.StationChart == StationChartChoice::ReynoldsNumber ? 1 : 0]);

  const BladeDesign &design = document.Design;
  writer.Key("design");
  writer.Open('{');
  writer.Key("radius");
  writer.Raw(DoubleText(design.Radius, "design.radius"));
  writer.Key("tipSpeedRatio");
  writer.Raw(DoubleText(design.TipSpeedRatio, "design.tipSpeedRatio"));
  writer.Key("bladeCount");
  writer.Raw(WholeText(design.BladeCount));
  writer.Key("designAlpha");
  writer.Raw(DoubleText(design.DesignAlpha, "design.designAlpha"));
  writer.Key("designLift");
  writer.Raw(DoubleText(design.DesignLift, "design.designLift"));
  WriteStations(writer, "stationRadius", design.StationRadius);
  WriteStations(writer, "chord", design.Chord);
  WriteStations(writer, "twist", design.Twist);
  writer.Close('}');

  // The table's texts are saved beside the record's numbers, headings included, so that what the
  // table shows comes back unchanged. A row is built as one string to keep its three cells on one
  // line.
  writer.Key("table");
  writer.Open('[');
  for (int row = 0; row < ResultsTable::kRows; ++row) {
    std::string line = "[";
    for (int column = 0; column < ResultsTable::kColumns; ++column) {
      if (column > 0)
        line += ", ";
      line += json::Quoted(document.Table.Cell(column, row));
    }
    line += ']';
    writer.Element();
    writer.Raw(line);
  }
  writer.Close(']');
  writer.Key("designRotorSpeed");
  writer.String(document.DesignRotorSpeed);

  // The optional parts are left out when empty, and the reader leaves them empty when their member
  // is missing.
  if (document.RotorWindow) {
    writer.Key("rotorWindow");
    WriteRotorWindow(writer, *document.RotorWindow);
  }
  if (document.Airfoil) {
    writer.Key("ownAirfoil");
    WriteAirfoil(writer, *document.Airfoil);
  }
  // The settings of the later windows, as texts under names of their own.
  for (const auto &[key, texts] :
       {std::pair{"optimumWindow", &document.OptimumWindow}, {"bladeShape", &document.BladeShape}})
    if (*texts) {
      writer.Key(key);
      writer.Open('{');
      // `texts` points to an optional map, which avoids copying it: `*texts` is the optional
      // tested above and `**texts` the map itself.
      for (const auto &[name, text] : **texts) {
        writer.Key(name);
        writer.String(text);
      }
      writer.Close('}');
    }
  // In memory the turbine settings are part of the rotor window's, but in the file they are a
  // member of the top level. Settings equal to the defaults are left out, and reading a file
  // without the member yields those defaults again.
  if (document.RotorWindow && document.RotorWindow->Turbine != TurbineSettings()) {
    writer.Key("turbine");
    WriteTurbine(writer, document.RotorWindow->Turbine);
  }
  writer.Close('}');
  std::string text = writer.Take();
  text += '\n';
  return text;
}

// Checks from the outside in: size, syntax, format, version, then the members. A file from a newer
// version is thus refused for its version and not for a member it may have changed. Any failure
// throws, so no half-filled document is returned.
DesignDocument ParseDesignDocument(std::string_view text, const std::string &fileName) {
  const Checker check(fileName);
  if (text.size() > kMaxDesignFileSize)
    check.Fail(kTooLargeText);
  Value root;
  try {
    // The parser's own exception is turned into the Error that the callers handle, with the line
    // and column kept in its text.
    root = json::Parse(text);
  } catch (const json::SyntaxError &e) {
    check.Fail("JSON değil (satır " + std::to_string(e.Line) + ", sütun " +
               std::to_string(e.Column) + ": " + e.what() + ")");
  }
  if (root.Type != Kind::Object)
    check.Fail("Esintar tasarım dosyası değil (JSON nesnesi değil)");
  // Looked up without Checker's Member, so that a missing, mistyped or different format gives the
  // same answer: this is no design file.
  const Value *format = root.Member("format");
  if (format == nullptr || format->Type != Kind::String || format->Text != kDesignFormat)
    check.Fail("Esintar tasarım dosyası değil (\"format\" \"esintar-design\" değil)");
  const Value &versionValue = check.Member(root, "version", "version");
  // The upper bound is left open here so that a version that is too new gets its own message below
  // instead of a range of allowed numbers.
  const long long version =
      check.Integer(versionValue, "version", 1, std::numeric_limits<long long>::max());
  if (version > kDesignVersion)
    check.Fail("sürüm " + WholeText(version) + " bu programın okuyabildiğinden yeni (en çok " +
               WholeText(kDesignVersion) + ")");

  DesignDocument document;
  const std::string &separator = check.Member(root, "separator", Kind::String, "separator").Text;
  if (separator != "," && separator != ".")
    check.Fail("\"separator\" \",\" ya da \".\" olmalı");
  // The test above admits texts of one character, so the first character is the whole separator.
  document.Separator = separator[0];

  // Version 1 named the members after the window's controls.
  const bool first = version == 1;
  const Value &fields = check.Member(root, "fields", Kind::Object, "fields");
  // All the texts are required. They are taken as they stand, without a check that they read as
  // numbers.
  for (const FieldName &name : kFieldNames) {
    const std::string_view key = first ? name.First : name.Second;
    const std::string where = "fields." + std::string(key);
    document.Fields.*name.Text = check.Member(fields, key, Kind::String, where).Text;
  }
  // The range runs from kNoModel, when nothing is chosen, to kOwnDesign, and is checked before the
  // cast narrows the value.
  document.Model = static_cast<AirfoilModel>(
      check.Integer(check.Member(root, "model", "model"), "model", kNoModel, kOwnDesign));
  document.DesignedModel = static_cast<AirfoilModel>(check.Integer(
      check.Member(root, "designedModel", "designedModel"), "designedModel", kNoModel, kOwnDesign));
  // Also used in the error paths, so a message shows the name that really stands in the file.
  const std::string switches = first ? "checkBoxes" : "switches";
  const Value &boxes = check.Member(root, switches, Kind::Object, switches);
  for (const SwitchName &name : kSwitchNames) {
    const std::string_view key = first ? name.First : name.Second;
    const std::string where = switches + "." + std::string(key);
    document.Switches.*name.On = check.Member(boxes, key, Kind::Boolean, where).Boolean;
  }
  // Version 1 stored the index itself and later versions store a word. Both branches give 0 or 1,
  // which the cast below turns into the choice.
  const int stationChart =
      first ? static_cast<int>(check.Integer(check.Member(root, "radioGroup1", "radioGroup1"),
                                             "radioGroup1", 0, 1))
            : check.Choice(check.Member(root, "stationChart", "stationChart"), kStationCharts,
                           "stationChart");
  document.StationChart = static_cast<StationChartChoice>(stationChart);

  const Value &design = check.Member(root, "design", Kind::Object, "design");
  BladeDesign &record = document.Design;
  const auto scalar = [&](std::string_view name) {
    const std::string where = "design." + std::string(name);
    return check.Double(check.Member(design, name, where), where);
  };
  record.Radius = scalar("radius");
  record.TipSpeedRatio = scalar("tipSpeedRatio");
  // Bounded by the range of the record's 32-bit count, so that the cast cannot change the value.
  record.BladeCount = static_cast<std::int32_t>(check.Integer(
      check.Member(design, "bladeCount", "design.bladeCount"), "design.bladeCount",
      std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  record.DesignAlpha = scalar("designAlpha");
  record.DesignLift = scalar("designLift");
  const auto stations = [&](std::string_view name, std::array<double, kStations + 1> &values) {
    const std::string where = "design." + std::string(name);
    const Value &array = check.Array(check.Member(design, name, where), kStations, where);
    // Entry k - 1 of the file goes to station k: the first number lands in element 1 and the
    // hundredth in element 100. Element 0 keeps its initial zero.
    for (int k = 1; k <= kStations; ++k)
      values[static_cast<std::size_t>(k)] = check.Double(
          array.Items[static_cast<std::size_t>(k - 1)], where + "[" + std::to_string(k - 1) + "]");
  };
  stations("stationRadius", record.StationRadius);
  stations("chord", record.Chord);
  stations("twist", record.Twist);

  const Value &table =
      check.Array(check.Member(root, "table", "table"), ResultsTable::kRows, "table");
  // The exact lengths were checked first, so the cell indexes are valid. Row 0 holds the headings,
  // which are restored from the file too.
  for (int row = 0; row < ResultsTable::kRows; ++row) {
    const std::string where = "table[" + std::to_string(row) + "]";
    const Value &cells =
        check.Array(table.Items[static_cast<std::size_t>(row)], ResultsTable::kColumns, where);
    for (int column = 0; column < ResultsTable::kColumns; ++column)
      document.Table.SetCell(column, row,
                             check
                                 .Typed(cells.Items[static_cast<std::size_t>(column)], Kind::String,
                                        where + "[" + std::to_string(column) + "]")
                                 .Text);
  }
  const char *speed = first ? "label36" : "designRotorSpeed";
  document.DesignRotorSpeed = check.Member(root, speed, Kind::String, speed).Text;

  if (first) {
    // By the names the rotor window's controls had then.
    if (const Value *rotor = root.Member("rotorFields"))
      document.RotorWindow = RotorSettingsOfFields(check.TextMap(*rotor, "rotorFields"));
  } else if (const Value *rotor = root.Member("rotorWindow")) {
    document.RotorWindow = ReadRotorWindow(check, *rotor);
  }
  if (const Value *airfoil = root.Member("ownAirfoil"))
    document.Airfoil = ReadAirfoil(check, *airfoil);
  // In a version 1 file, members with these names are ignored.
  if (!first) {
    if (const Value *optimum = root.Member("optimumWindow"))
      document.OptimumWindow = check.TextMap(*optimum, "optimumWindow");
    if (const Value *shape = root.Member("bladeShape"))
      document.BladeShape = check.TextMap(*shape, "bladeShape");
  }
  // Before version 3 a member of that name was none of the format's.
  if (version >= kFirstTurbineVersion)
    if (const Value *turbine = root.Member("turbine")) {
      // The turbine settings live inside the rotor window's. A file may hold "turbine" without
      // "rotorWindow", and then an empty set of settings is made to carry them.
      if (!document.RotorWindow)
        document.RotorWindow.emplace();
      document.RotorWindow->Turbine = ReadTurbine(check, *turbine);
    }
  return document;
}

void SaveDesignDocument(const DesignDocument &document, const QString &path) {
  // Puts the path around a reason; used for a failure to build the text, for the size limit and
  // for the write itself, so they read alike.
  const auto errorText = [&](const QString &reason) {
    return "Tasarım dosyası \"" + path.toStdString() + "\" kaydedilemedi: " + reason.toStdString();
  };
  std::string text;
  try {
    // The text is complete before the file is opened, so a design that cannot be expressed leaves
    // an earlier file alone.
    text = DesignDocumentText(document);
  } catch (const Error &e) {
    throw Error(errorText(QString::fromStdString(e.Text())));
  }
  // The reader refuses a file over its limit; escaping and indenting can
  // take a design past it, and a saved design must open again.
  if (text.size() > kMaxDesignFileSize)
    throw Error(errorText(
        QStringLiteral("tasarım 1 MiB'den büyük bir dosya olurdu (%1 bayt)").arg(text.size())));
  WriteTextAtomically(path, text, errorText);
}

DesignDocument OpenDesignDocument(const QString &path) {
  const std::string name = path.toStdString();
  const FileBytes read = ReadRegularFile(path, static_cast<qint64>(kMaxDesignFileSize));
  // Tested apart from the other faults, to give the wording that the parser uses for the same
  // limit.
  if (read.Fault == ReadFault::TooLarge)
    Checker(name).Fail(kTooLargeText);
  if (!read)
    Checker(name).Fail(ReadFaultText(read).toStdString());
  // The view refers to the bytes held by `read`, which stays alive until the parse returns.
  return ParseDesignDocument(
      std::string_view(read.Bytes.constData(), static_cast<std::size_t>(read.Bytes.size())), name);
}

void RewriteSeparator(DesignDocument &document, char separator) {
  // A copy, because the texts are to be read under the old separator throughout, whatever happens
  // to the document's own member.
  const char from = document.Separator;
  if (from == separator)
    return;
  for (const FieldName &name : kFieldNames)
    RewriteNumber(document.Fields.*name.Text, from, separator);
  if (document.RotorWindow)
    for (const RotorName &name : kRotorNames)
      if (name.Text != nullptr)
        if (std::optional<std::string> &text = (*document.RotorWindow).*name.Text)
          RewriteNumber(*text, from, separator);
  if (document.RotorWindow)
    for (const auto &[name, member] : kTurbineTexts)
      if (std::optional<std::string> &text = document.RotorWindow->Turbine.*member)
        RewriteNumber(*text, from, separator);
  if (document.OptimumWindow)
    for (auto &[name, text] : *document.OptimumWindow)
      RewriteNumber(text, from, separator);
  // Starts at row 1 because row 0 holds headings and not numbers.
  for (int row = 1; row < ResultsTable::kRows; ++row)
    for (int column = 0; column < ResultsTable::kColumns; ++column) {
      // Cell gives a const reference, so the text is copied, changed and put back.
      std::string text = document.Table.Cell(column, row);
      RewriteNumber(text, from, separator);
      document.Table.SetCell(column, row, std::move(text));
    }
  RewriteNumber(document.DesignRotorSpeed, from, separator);
  // Must go with the change of the texts: they are read under this separator from now on, and a
  // second call with the same one returns at once.
  document.Separator = separator;
}

} // namespace esintar
