#pragma once
// What esintar-cli and the Python module do with a design, through the
// libraries the window uses: a design file opened as the window opens it,
// the fields named by meaning, the design command run on them as if
// "Hesapla ve Göster" were pressed, and the sweep of "Hesapla!". Every number
// is the window's, as every text is read under the program's number rules
// with the decimal separator in force.

#include "design/charts.h"
#include "document/design_document.h"
#include "performance/performance.h"

#include <array>
#include <string>
#include <string_view>

namespace esintar::cli {

/// A field of the main window named by what it means.
struct FieldMeaning {
  std::string_view Name;                ///< the option's name, "tip-speed-ratio"
  std::string DesignFieldTexts::*Field; ///< the document's text it sets
  std::string_view Help;                ///< what it holds, with its unit
};

/// The fields that the design command reads.
inline constexpr std::array<FieldMeaning, 6> kDesignFieldMeanings = {{
    {"tip-speed-ratio", &DesignFieldTexts::TipSpeedRatio, "design tip speed ratio (default 5)"},
    {"radius", &DesignFieldTexts::Radius, "rotor radius, m (default 1)"},
    {"design-wind-speed", &DesignFieldTexts::DesignWindSpeed, "design wind speed, m/s (default 8)"},
    {"blades", &DesignFieldTexts::BladeCount, "number of blades (default 6)"},
    {"angle-of-attack", &DesignFieldTexts::AngleOfAttack,
     "design angle of attack, degrees (default 10)"},
    {"gamma", &DesignFieldTexts::Gamma, "axial velocity factor Gamma (default 0.25)"},
}};

/// The fields that the sweep reads besides Gamma and the number of blades.
inline constexpr std::array<FieldMeaning, 4> kSweepFieldMeanings = {{
    {"wind-speed", &DesignFieldTexts::WindSpeed, "wind speed of the sweep, m/s (default 8)"},
    {"yaw", &DesignFieldTexts::Yaw, "yaw angle, degrees (default 0)"},
    {"max-speed", &DesignFieldTexts::HighestRotorSpeed,
     "highest rotor speed, revolutions per minute (default 1500)"},
    {"chart-maximum", &DesignFieldTexts::ChartMaximum,
     "the power chart's full scale, W, with --manual-scale"},
}};

/// The names of the airfoils as options take them, by model index 0..4.
inline constexpr std::array<std::string_view, 5> kAirfoilNames = {"flat-plate", "e387", "fx63-137",
                                                                  "sd2030", "own"};

/// The model of an airfoil name ("e387", "SD 2030", "Düz Plaka", or the
/// index 0 to 4). Throws Error naming the accepted names for another text.
AirfoilModel ModelOfName(std::string_view name);
/// The name of a model as the program's list shows it ("E387"); "" for none.
std::string ModelCaption(AirfoilModel model);

/// Makes the QGuiApplication that drawing text and writing PDF need, on the
/// offscreen platform (no display), unless an application exists. Qt's
/// critical messages then reach standard error after `program`'s name.
void EnsureGuiApplication(const char *program);

/// Reads a design file as the window opens it, its numeric texts rewritten
/// into the decimal separator in force. Throws Error with the window's text.
DesignDocument OpenDesign(const std::string &path);

/// The start-up document of the window, under the separator in force.
DesignDocument DefaultDesign();

/// Runs the design command on the document's fields, model and check boxes
/// as "Hesapla ve Göster" does, with the document's table as the grid's
/// texts, and keeps the record, the table, the design speed and the designed
/// model in the document. The charts are drawn on `view`. Throws Error with
/// the command's text; the document is then unchanged. Drawing text needs a
/// QGuiApplication.
void Redesign(DesignDocument &document, DesignView &view);
void Redesign(DesignDocument &document);

/// Draws the document's design charts as the window shows them after
/// opening the file, from the record alone. Throws Error as the window's
/// redraw does.
void RedrawCharts(const DesignDocument &document, DesignView &view);

/// The design fields of a document as the main window holds them, with the
/// model chosen in its list (and its own airfoil, which must outlive them).
DesignFields ChosenDesignFieldsOf(const DesignDocument &document);

/// The sweep fields of a document, as the analysis sheet holds them.
SweepFields SweepFieldsOf(const DesignDocument &document);

/// The sweep ("Hesapla!") of a document's record and fields. Throws Error.
SweepResult SweepOf(const DesignDocument &document);

/// The highest rotor speed of the sweep as the power curve export takes it.
double MaxSpeedOf(const DesignDocument &document);

} // namespace esintar::cli
