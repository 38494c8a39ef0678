// The Python module "esintar": the window's designs and analyses as NumPy
// arrays, through the libraries the window and esintar-cli use, so that a
// notebook gets the numbers the program shows.

#include "cli/design_run.h"
#include "cli/rotor_run.h"
#include "cli/turbine_run.h"
#include "export/csv.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "performance/performance.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace py = pybind11;

namespace esintar {

namespace {

/// A design: the document the window would hold, and the file it came from.
struct PyDesign {
  DesignDocument Document;
  // Empty for a design made by keywords. with_fields copies it along with the document, so a
  // changed design still names the file it started from.
  std::string File;
};

// Copies the values of a container with size() and iterators into a new one-dimensional array of
// doubles. The array owns its numbers, so it stays valid in Python after the C++ record it was
// filled from is gone.
template <typename Container> py::array_t<double> Array(const Container &values) {
  py::array_t<double> array(static_cast<py::ssize_t>(values.size()));
  std::copy(values.begin(), values.end(), array.mutable_data());
  return array;
}

/// Stations 1..100 of a record's array.
py::array_t<double> StationArray(const std::array<double, kStations + 1> &values) {
  // The records are indexed by station number and their element 0 is left out here, so index 0 of
  // the Python array is station 1 and index k - 1 is station k.
  return Array(std::vector<double>(values.begin() + 1, values.end()));
}

/// A field's text from a Python value: a text as it stands, a number in the
/// shortest text that reads back as the same double, with the separator in
/// force (so 0.25 reads as 0.25 whatever the separator).
std::string FieldText(const py::handle &value) {
  if (py::isinstance<py::str>(value))
    return value.cast<std::string>();
  // Python's bool is a subclass of int, so this test has to come before the int test; after it,
  // True would be taken as the number 1.
  if (py::isinstance<py::bool_>(value))
    throw py::type_error("a field takes a number or a text, not a bool");
  // Whole numbers need no separator. One beyond the range of long long makes the cast throw
  // instead of wrapping.
  if (py::isinstance<py::int_>(value))
    return std::to_string(value.cast<long long>());
  // The number goes through the CSV writer as a single column with an empty heading. What is left
  // after cutting two characters from each end is the number alone: an 8-character text around
  // 0.25 gives substr(2, 4), "0.25". This holds only while the heading's line end and the row's
  // line end are two characters each, so a change to the line ends of ColumnsCsv has to be
  // followed here.
  if (py::isinstance<py::float_>(value)) {
    const std::string csv = ColumnsCsv({{"", {value.cast<double>()}}}, DecimalSeparator());
    return csv.substr(2, csv.size() - 4);
  }
  // None and lists end here, and so do NumPy integers, which are not Python ints; NumPy's float64
  // derives from float and has passed above.
  throw py::type_error("a field takes a number or a text");
}

// The meaning tables spell their names with hyphens, which a Python keyword cannot contain:
// tip_speed_ratio is looked up as tip-speed-ratio. Fields() does the reverse for the names it
// hands out.
std::string OptionName(std::string_view pythonName) {
  std::string name(pythonName);
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

/// Applies keyword fields by meaning ("tip_speed_ratio", "wind_speed") to a
/// document; returns whether a design field was among them.
bool ApplyFields(DesignDocument &document, const py::kwargs &fields) {
  // Tells the caller whether the blade has to be shaped again. Fields are written one by one as
  // the keywords come, so an unknown name can throw after earlier ones were set; callers therefore
  // pass a fresh document or a copy, which is dropped with the exception.
  bool designField = false;
  for (const auto &[key, value] : fields) {
    const std::string name = OptionName(key.cast<std::string>());
    // The airfoil is the document's model and not a field text, so it is handled before the
    // tables. It counts as a design field because the blade is shaped for its airfoil.
    if (name == "airfoil") {
      document.Model = cli::ModelOfName(value.cast<std::string>());
      designField = true;
      continue;
    }
    bool known = false;
    for (const cli::FieldMeaning &field : cli::kDesignFieldMeanings)
      if (field.Name == name) {
        // field.Field is a pointer to member: the table row picks which text of document.Fields is
        // replaced, so a new row in the table needs no code here.
        document.Fields.*field.Field = FieldText(value);
        designField = known = true;
      }
    // Fields of the sweep leave designField alone, since the blade does not depend on them.
    for (const cli::FieldMeaning &field : cli::kSweepFieldMeanings)
      if (field.Name == name) {
        document.Fields.*field.Field = FieldText(value);
        known = true;
      }
    // The message shows the keyword as the caller wrote it, underscores included.
    if (!known)
      throw py::type_error("unknown field '" + key.cast<std::string>() + "'");
  }
  return designField;
}

PyDesign Design(const py::kwargs &fields) {
  // The window starts with no airfoil chosen, and the design command cannot
  // shape a blade without one.
  if (!fields.contains("airfoil"))
    throw py::type_error("design() needs airfoil= (flat-plate, e387, fx63-137 or sd2030)");
  // Keywords left out keep the texts of cli::DefaultDesign. The fields are set before Redesign,
  // which shapes the blade from them, and the application object is made before it too.
  PyDesign design{cli::DefaultDesign(), ""};
  ApplyFields(design.Document, fields);
  cli::EnsureGuiApplication("esintar");
  cli::Redesign(design.Document);
  return design;
}

// The document is kept as cli::OpenDesign returns it; no redesign is run here.
PyDesign OpenDesign(const std::string &path) { return {cli::OpenDesign(path), path}; }

PyDesign WithFields(const PyDesign &from, const py::kwargs &fields) {
  // Works on a copy, so the Python object that the method was called on keeps its fields, blade
  // and table. When only sweep fields change, the copy's blade and table stay as they were.
  PyDesign design = from;
  if (ApplyFields(design.Document, fields)) {
    cli::EnsureGuiApplication("esintar");
    cli::Redesign(design.Document);
  }
  return design;
}

py::dict Fields(const PyDesign &design) {
  py::dict fields;
  // The two tables are wrapped in spans so that one loop can run over both, whatever their
  // lengths.
  for (const auto &list : {std::span<const cli::FieldMeaning>(cli::kDesignFieldMeanings),
                           std::span<const cli::FieldMeaning>(cli::kSweepFieldMeanings)})
    for (const cli::FieldMeaning &field : list) {
      std::string name(field.Name);
      std::replace(name.begin(), name.end(), '-', '_');
      fields[py::str(name)] = design.Document.Fields.*field.Field;
    }
  return fields;
}

py::dict BladeTable(const PyDesign &design) {
  // The columns run in parallel: index i of each belongs to station i + 1.
  const BladeDesign &d = design.Document.Design;
  std::vector<double> stations;
  for (int k = 1; k <= kStations; ++k)
    stations.push_back(k);
  py::dict table;
  table["station"] = Array(stations);
  table["radius"] = StationArray(d.StationRadius);
  table["twist"] = StationArray(d.Twist);
  table["chord"] = StationArray(d.Chord);
  return table;
}

py::list TableTexts(const PyDesign &design) {
  py::list rows;
  for (int row = 0; row < ResultsTable::kRows; ++row) {
    py::list cells;
    // Cell takes the column before the row, while the Python lists are nested by row first.
    for (int column = 0; column < ResultsTable::kColumns; ++column)
      cells.append(design.Document.Table.Cell(column, row));
    rows.append(cells);
  }
  return rows;
}

py::dict Sweep(const PyDesign &design, const py::kwargs &fields) {
  // The fields given apply to this call only; the design itself is not changed.
  PyDesign changed = design;
  // A changed design field would leave the blade out of step with its texts, because no redesign
  // is run here, so it is refused instead of ignored.
  if (ApplyFields(changed.Document, fields))
    throw py::type_error("sweep takes the sweep's fields only; use with_fields for a new design");
  const SweepResult sweep = cli::SweepOf(changed.Document);
  const double maxSpeed = cli::MaxSpeedOf(changed.Document);
  std::vector<double> speeds;
  // Equal steps of a hundredth of the highest speed, without standstill: for a highest speed of
  // 300 the array begins 3, 6, 9 and reaches 150 at i = 50.
  for (std::size_t i = 1; i <= kSpeeds; ++i)
    speeds.push_back(maxSpeed * static_cast<double>(i) / 100.0);
  py::dict result;
  result["rotor_speed"] = Array(speeds);
  // Element 0 of the sweep's arrays is dropped, as the speeds start at i = 1; this keeps power,
  // torque and rotor_speed aligned index by index.
  result["power"] = Array(std::vector<double>(sweep.Power.begin() + 1, sweep.Power.end()));
  result["torque"] = Array(std::vector<double>(sweep.Torque.begin() + 1, sweep.Torque.end()));
  result["wind_power"] = sweep.WindPower;
  result["power_scale"] = sweep.PowerScale;
  result["torque_max"] = sweep.TorqueMax;
  result["power_label"] = PowerLabelText(sweep);
  result["torque_label"] = TorqueLabelText(sweep);
  return result;
}

py::dict Stations(const PyDesign &design, int x, const py::kwargs &fields) {
  PyDesign changed = design;
  // Refuses design fields for the same reason as Sweep: the stations are read from the blade as it
  // was last designed.
  if (ApplyFields(changed.Document, fields))
    throw py::type_error("station_analysis takes the sweep's fields only");
  const StationAnalysis stations =
      StationValues(cli::SweepFieldsOf(changed.Document), changed.Document.Design, x);
  py::dict result;
  result["attack_angle"] = StationArray(stations.AttackAngle);
  result["reynolds"] = StationArray(stations.ReynoldsNumber);
  return result;
}

/// The rotor window's texts from keyword settings by meaning.
cli::RotorFieldTexts RotorSettings(const py::kwargs &settings) {
  // Keyed by the object names of the window's widgets. It holds entries only for the settings that
  // were given.
  cli::RotorFieldTexts texts;
  for (const auto &[key, value] : settings) {
    const std::string name = OptionName(key.cast<std::string>());
    bool known = false;
    for (const cli::RotorFieldMeaning &field : cli::kRotorFieldMeanings)
      if (field.Name == name) {
        texts[std::string(field.ObjectName)] = FieldText(value);
        known = true;
      }
    for (const cli::RotorFieldMeaning &field : cli::kRotorSwitchMeanings)
      if (field.Name == name) {
        texts[std::string(field.ObjectName)] = value.cast<bool>() ? "true" : "false";
        known = true;
      }
    // A choice between two radio buttons writes both of them, so that one is on and the other off
    // whatever their state was before. The same goes for weibull, energy-lambda and fixed-speed
    // below.
    if (name == "rayleigh") {
      texts["RayleighRadio"] = "true";
      texts["WeibullRadio"] = "false";
      texts["MeanSpeedEdit"] = FieldText(value);
    } else if (name == "weibull") {
      // Shape first, scale second: weibull=(2, 7.5) puts "2" in the k field and 7.5, with the
      // separator in force, in the c field.
      const py::tuple kc = value.cast<py::tuple>();
      if (kc.size() != 2)
        throw py::type_error("weibull takes (k, c)");
      texts["RayleighRadio"] = "false";
      texts["WeibullRadio"] = "true";
      texts["WeibullKEdit"] = FieldText(kc[0]);
      texts["WeibullCEdit"] = FieldText(kc[1]);
    } else if (name == "cut-in") {
      texts["CutInEdit"] = FieldText(value);
    } else if (name == "cut-out") {
      texts["CutOutEdit"] = FieldText(value);
    } else if (name == "energy-lambda") {
      texts["ConstantLambdaRadio"] = "true";
      texts["FixedSpeedRadio"] = "false";
      texts["EnergyLambdaEdit"] = FieldText(value);
    } else if (name == "fixed-speed") {
      texts["ConstantLambdaRadio"] = "false";
      texts["FixedSpeedRadio"] = "true";
      texts["FixedSpeedEdit"] = FieldText(value);
    } else if (!known) {
      // Reached only by a name that neither the tables nor the branches above know; those branches
      // do not set known, so this test has to stay last in the chain.
      throw py::type_error("unknown rotor setting '" + key.cast<std::string>() + "'");
    }
  }
  // Both would write the same radio texts, and the later keyword would silently win. The loop
  // cannot see this one keyword at a time, so it is checked over the whole set.
  if (settings.contains("rayleigh") && settings.contains("weibull"))
    throw py::type_error("give rayleigh or weibull, not both");
  if (settings.contains("energy_lambda") && settings.contains("fixed_speed"))
    throw py::type_error("give energy_lambda or fixed_speed, not both");
  return texts;
}

py::dict EnergyDict(const EnergyResult &energy) {
  py::dict result;
  result["wind_speed"] = Array(energy.WindSpeeds);
  result["power"] = Array(energy.Power);
  result["energy_per_year"] = energy.EnergyPerYear;
  result["peak_power"] = energy.PeakPower;
  result["capacity_factor"] = energy.CapacityFactor;
  result["operating_share"] = energy.OperatingShare;
  return result;
}

py::dict Rotor(const PyDesign &design, const py::kwargs &settings) {
  const cli::RotorStudy study = cli::RunRotorStudy(design.Document, RotorSettings(settings));
  const RotorStudyResult &r = study.Result;
  std::vector<double> lambda, cp, ct, cq, rpm, power, torque;
  // The coefficients follow the points of Curve and the speeds, powers and torques below those of
  // SpeedCurve. Indexes match within each group, not between the two.
  for (const CoefficientPoint &p : r.Curve) {
    lambda.push_back(p.TipSpeedRatio);
    cp.push_back(p.PowerCoefficient);
    ct.push_back(p.ThrustCoefficient);
    cq.push_back(p.TorqueCoefficient);
  }
  for (const SpeedPoint &p : r.SpeedCurve) {
    rpm.push_back(p.RotorSpeedRpm);
    power.push_back(p.Power);
    torque.push_back(p.Torque);
  }
  py::dict result;
  result["airfoil"] = cli::ModelCaption(study.Model);
  result["tip_speed_ratio"] = Array(lambda);
  result["cp"] = Array(cp);
  result["ct"] = Array(ct);
  result["cq"] = Array(cq);
  result["simple_cp"] = Array(r.SimplePowerCoefficient);
  result["simple_model_failure"] = r.SimpleModelFailure;
  result["rotor_speed"] = Array(rpm);
  result["power"] = Array(power);
  result["torque"] = Array(torque);
  // Wrapping the float in py::object gives both branches a common type; a missing value becomes
  // None.
  result["mean_axial_factor"] =
      r.MeanAxialFactorAtDesign ? py::object(py::float_(*r.MeanAxialFactorAtDesign)) : py::none();
  result["peak_cp"] = study.Peak.PowerCoefficient;
  result["peak_tip_speed_ratio"] = study.Peak.TipSpeedRatio;
  result["energy"] = EnergyDict(study.Energy);
  py::dict fields;
  for (const auto &[name, text] : study.Fields)
    fields[py::str(name)] = text;
  result["settings"] = fields;
  return result;
}

py::dict EnergyOf(const PyDesign &design, const py::kwargs &settings) {
  // Runs the whole rotor study and keeps its energy part, so it costs as much as rotor().
  return EnergyDict(cli::RunRotorStudy(design.Document, RotorSettings(settings)).Energy);
}

/// The turbine page's settings and the rotor window's from keyword settings
/// by meaning: the page's ("voltage_constant", "load", "site", …) and the
/// rotor's fields and switches.
std::pair<cli::RotorFieldTexts, TurbineSettings> TurbineSettingsOf(const py::kwargs &settings) {
  // Collects the keywords that the turbine page does not own, for RotorSettings to turn into
  // texts.
  py::kwargs rotor;
  TurbineSettings turbine;
  for (const auto &[key, value] : settings) {
    const std::string name = OptionName(key.cast<std::string>());
    bool known = false;
    for (const cli::TurbineFieldMeaning &field : cli::kTurbineFieldMeanings)
      if (field.Name == name) {
        turbine.*field.Field = FieldText(value);
        known = true;
      }
    if (name == "load") {
      const std::string load = value.cast<std::string>();
      // The position in kTurbineLoadNames is cast to the enum, so the names must stand in the
      // order of GeneratorLoad's values.
      for (std::size_t i = 0; i < cli::kTurbineLoadNames.size(); ++i)
        if (load == cli::kTurbineLoadNames[i])
          turbine.Load = static_cast<GeneratorLoad>(i);
      // Load is still empty only if no name matched, which relies on TurbineSettings starting
      // without a load.
      if (!turbine.Load)
        throw py::value_error("load is battery, resistance or idealDrive");
      known = true;
    } else if (name == "site") {
      const std::string site = value.cast<std::string>();
      if (site != cli::kTurbineSiteNames[0] && site != cli::kTurbineSiteNames[1])
        throw py::value_error("site is rayleigh or weibull");
      // Name 0 means Rayleigh and name 1 Weibull; Turbine() uses the same order when it reports
      // the site.
      turbine.Rayleigh = site == cli::kTurbineSiteNames[0];
      known = true;
    }
    // A name the turbine page owns stops here and is not passed on, even if a rotor table has it
    // too.
    if (known)
      continue;
    // Only the two rotor tables are searched. Names that RotorSettings handles outside them, such
    // as rayleigh, are therefore refused as unknown; the site is chosen with "site".
    for (const auto &fields : {std::span<const cli::RotorFieldMeaning>(cli::kRotorFieldMeanings),
                               std::span<const cli::RotorFieldMeaning>(cli::kRotorSwitchMeanings)})
      for (const cli::RotorFieldMeaning &field : fields)
        known = known || field.Name == name;
    if (!known)
      throw py::type_error("unknown turbine setting '" + key.cast<std::string>() + "'");
    // The key keeps its Python spelling, because RotorSettings converts it itself.
    rotor[key] = value;
  }
  return {RotorSettings(rotor), turbine};
}

py::dict Turbine(const PyDesign &design, const py::kwargs &settings) {
  const auto [rotorTexts, turbineSettings] = TurbineSettingsOf(settings);
  const cli::TurbineStudy study =
      cli::RunTurbineStudy(design.Document, rotorTexts, turbineSettings);
  const TurbineStudyResult &r = study.Result;
  py::dict bins;
  py::list status;
  for (const std::string &text : cli::TurbineCurveStatuses(r.Curve))
    status.append(text);
  bins["status"] = status;
  // Keys and values come from the column list in cli, so a column added there appears in Python
  // without a change here.
  for (const cli::TurbineCurveColumn &column : cli::TurbineCurveColumns(r.Curve))
    bins[py::str(std::string(column.PythonKey))] = Array(column.Values);
  py::dict result;
  result["airfoil"] = cli::ModelCaption(study.Rotor.Model);
  result["best_tip_speed_ratio"] = r.Curve.Best.TipSpeedRatio;
  result["best_cp"] = r.Curve.Best.PowerCoefficient;
  result["bins"] = bins;
  result["never_turns"] = r.Curve.NeverTurns;
  result["notice"] = r.Curve.Notice;
  result["weibull_k"] = study.Distribution.Shape;
  result["weibull_c"] = study.Distribution.Scale;
  // A study without a year gives None under the same key, so a notebook can test for it without a
  // KeyError; the matching help below does likewise.
  if (r.Year) {
    py::dict year;
    year["energy_per_year"] = r.Year->EnergyKilowattHours;
    year["mean_power"] = r.Year->MeanPowerWatts;
    year["capacity_factor"] = r.Year->CapacityFactor;
    year["capacity_reference"] = r.Year->CapacityReferenceWatts;
    year["against_rated_power"] = r.Year->AgainstRatedPower;
    year["best_possible_energy_per_year"] = r.Year->BestPossibleEnergyKilowattHours;
    result["year"] = year;
  } else {
    result["year"] = py::none();
  }
  if (r.Match) {
    py::dict match;
    match["voltage_constant"] = r.Match->VoltageConstantVoltsPerRpm;
    match["wind_speed"] = r.Match->WindSpeedMetresPerSecond;
    match["tip_speed_ratio"] = r.Match->Best.TipSpeedRatio;
    match["rotor_speed"] = r.Match->RotorSpeedRpm;
    match["current"] = r.Match->CurrentAmperes;
    match["electrical_power"] = r.Match->ElectricalPowerWatts;
    result["matching"] = match;
  } else {
    result["matching"] = py::none();
  }
  result["matching_failure"] = r.MatchFailure;
  py::dict fields;
  // These are the settings the study returns, not the ones passed in. Empty ones are left out, and
  // the keys and names are those the keywords take.
  if (study.Settings.Load)
    fields["load"] = cli::kTurbineLoadNames[static_cast<std::size_t>(*study.Settings.Load)];
  // The first test asks whether a site is set, the second which one: a Weibull site is present
  // with the value false.
  if (study.Settings.Rayleigh)
    fields["site"] = cli::kTurbineSiteNames[*study.Settings.Rayleigh ? 0 : 1];
  for (const cli::TurbineFieldMeaning &field : cli::kTurbineFieldMeanings)
    if (const std::optional<std::string> &text = study.Settings.*field.Field) {
      std::string name(field.Name);
      std::replace(name.begin(), name.end(), '-', '_');
      fields[py::str(name)] = *text;
    }
  result["settings"] = fields;
  return result;
}

} // namespace

} // namespace esintar

PYBIND11_MODULE(esintar, m) {
  using namespace esintar;
  m.doc() = "Esintar's wind turbine rotor designs and analyses, with the program's numbers.";
  // Static because the translator below has no captures and is called long after this function has
  // returned; the exception type must still exist then.
  static py::exception<Error> error(m, "Error");
  // Turns an Error into esintar.Error with its text. Any other exception leaves this function, and
  // pybind11 passes it to the next translator.
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p)
        std::rethrow_exception(p);
    } catch (const Error &e) {
      error(e.Text().c_str());
    }
  });
  m.def(
      "decimal_separator", [] { return std::string(1, DecimalSeparator()); },
      "The decimal separator that field texts are read with ('.' unless set).");
  // The setting belongs to no single design: it governs how later numbers become field texts, so
  // after "," the value 0.25 is written 0,25. Texts already held by a design are not rewritten
  // here.
  m.def(
      "set_decimal_separator",
      [](const std::string &separator) {
        // Only these two one-character texts pass, so separator[0] below exists and is the whole
        // text.
        if (separator != "." && separator != ",")
          throw py::value_error("the separator is '.' or ','");
        SetDecimalSeparator(separator[0]);
      },
      "Reads and writes field texts with '.' or ',' as the window does under those settings.");

  // No constructor is bound and the properties have no setters, so Python gets a Design from
  // design(), open_design() or with_fields() and changes it only by making another.
  py::class_<PyDesign>(m, "Design", "A design as the main window holds it.")
      .def_property_readonly("file", [](const PyDesign &d) { return d.File; })
      .def_property_readonly("airfoil",
                             [](const PyDesign &d) { return cli::ModelCaption(d.Document.Model); })
      .def_property_readonly("model", [](const PyDesign &d) { return d.Document.Model; })
      .def_property_readonly("fields", &Fields, "The fields' texts by meaning.")
      .def_property_readonly("radius", [](const PyDesign &d) { return d.Document.Design.Radius; })
      .def_property_readonly("tip_speed_ratio",
                             [](const PyDesign &d) { return d.Document.Design.TipSpeedRatio; })
      .def_property_readonly("blades",
                             [](const PyDesign &d) { return d.Document.Design.BladeCount; })
      .def_property_readonly("design_lift",
                             [](const PyDesign &d) { return d.Document.Design.DesignLift; })
      .def_property_readonly("design_speed_text",
                             [](const PyDesign &d) { return d.Document.DesignRotorSpeed; })
      .def("blade_table", &BladeTable,
           "station, radius (m), twist (degrees from the wind direction), chord (m).")
      .def("table_texts", &TableTexts, "The results table's 101 rows of 3 texts.")
      .def("with_fields", &WithFields, "A copy with fields changed, designed again.")
      .def("sweep", &Sweep, "The power and torque over 100 rotor speeds (the simple model).")
      .def("station_analysis", &Stations, py::arg("x"),
           "Angle of attack (radians) and Reynolds number along the blade at the rotor speed "
           "under x pixels of the power chart (500 is the highest speed).")
      .def("rotor", &Rotor, "The BEM analysis of the rotor analysis window.")
      .def("yearly_energy", &EnergyOf, "The power curve P(V) and the energy of a year.")
      .def("turbine", &Turbine,
           "The rotor on a generator at a site: the power curve in 0.5 m/s bins beside the "
           "rotor's best, the year and the matching help.")
      .def(
          "save",
          [](const PyDesign &d, const std::string &path) {
            // The design's file property is not changed by saving; it still names the file it was
            // opened from, if there was one.
            SaveDesignDocument(d.Document, QString::fromStdString(path));
          },
          py::arg("path"), "Writes the design file atomically.")
      .def("__repr__", [](const PyDesign &d) {
        // Gives "<esintar.Design E387>" for a design made by keywords and "<esintar.Design E387
        // from a.esintar>" for one opened from a.esintar.
        return "<esintar.Design " + cli::ModelCaption(d.Document.Model) +
               (d.File.empty() ? std::string() : " from " + d.File) + ">";
      });
  m.def("design", &Design, "A design from the window's start-up fields changed by keywords.");
  m.def("open_design", &OpenDesign, py::arg("path"), "Reads a design file.");
}
