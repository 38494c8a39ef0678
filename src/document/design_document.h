#pragma once
// The design file: everything that makes a design in the main window (the
// field texts as typed, the chosen model, the switches and the station
// chart's choice, the separator in force, the design record, the results
// table and the design rotor speed, and optionally the rotor analysis
// window's settings and the user's own airfoil), and its versioned UTF-8
// JSON form ".esintar".
// The format is described in docs/design-file.md.

#include "airfoil/own_airfoil.h"
#include "design/design.h"
#include "study/rotor_settings.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class QString;

namespace esintar {

inline constexpr std::string_view kDesignFormat = "esintar-design";
/// The version written. Versions 1 (members named after the window's
/// controls) and 2 (before the turbine page) are read as well, forever.
inline constexpr int kDesignVersion = 3;
/// Files larger than this are refused unread, bytes.
inline constexpr std::size_t kMaxDesignFileSize = 1024 * 1024;

/// The texts of the main window's fields that a command reads, as typed.
/// All hold numbers.
struct DesignFieldTexts {
  // The design command's.
  std::string TipSpeedRatio;
  std::string Radius;          ///< m
  std::string DesignWindSpeed; ///< m/s
  std::string BladeCount;
  std::string AngleOfAttack; ///< degrees
  // The sweep's.
  std::string WindSpeed;         ///< m/s
  std::string Yaw;               ///< degrees
  std::string HighestRotorSpeed; ///< revolutions per minute
  std::string ChartMaximum;      ///< W, the power chart's full scale when fixed
  std::string Gamma;             ///< the axial velocity factor, read by both

  bool operator==(const DesignFieldTexts &) const = default;
};

/// The main window's switches, true when on.
struct DesignSwitches {
  bool FollowScrollBars = false;  ///< the sweep runs again when a scroll bar moves
  bool FixedChartMaximum = false; ///< the power chart's full scale is ChartMaximum
  bool ClearAndRedraw = false;    ///< each sweep clears the power chart first
  bool ComputeAngles = false;     ///< the design command computes the blade angles
  bool ComputeChords = false;     ///< the design command computes the chords

  bool operator==(const DesignSwitches &) const = default;
};

/// What the chart along the blade shows, by the index the sweep reads.
enum class StationChartChoice { AngleOfAttack = 0, ReynoldsNumber = 1 };

/// One design as the main window holds it, by meaning.
struct DesignDocument {
  DesignFieldTexts Fields;       ///< under the separator `Separator`
  AirfoilModel Model = kNoModel; ///< the chosen entry of the model list, -1 to 4
  /// The model of the last design run that finished, which the charts show;
  /// -1 before any (the charts then show the chosen model's, if any).
  AirfoilModel DesignedModel = kNoModel;
  DesignSwitches Switches;
  StationChartChoice StationChart = StationChartChoice::AngleOfAttack;
  char Separator = '.'; ///< the decimal separator in force when the texts were taken
  BladeDesign Design;
  ResultsTable Table;                 ///< the results table's 303 texts
  std::string DesignRotorSpeed = "1"; ///< the design rotor speed as shown
  /// The rotor analysis window's settings, when it exists or a file held them;
  /// its turbine page's (RotorWindowSettings::Turbine) from version 3 on.
  std::optional<RotorWindowSettings> RotorWindow;
  std::optional<OwnAirfoil> Airfoil; ///< the user's own airfoil, when there is one
  /// The optimum-rotor window's settings by meaning (its fields' texts as
  /// typed, its switches "true" or "false"), when the window was used.
  std::optional<std::map<std::string, std::string, std::less<>>> OptimumWindow;
  /// The blade's shape for the 3D view and the blade files ("axis":
  /// "quarterChord" or "thickest", "rootDiameterPercent"), when it is not
  /// the default shape.
  std::optional<std::map<std::string, std::string, std::less<>>> BladeShape;
};

/// The model whose charts the document's window shows: that of its last
/// finished design, else the chosen one.
AirfoilModel RedrawnModel(const DesignDocument &document);

/// The design command's fields as the document holds them, for `model`,
/// with the document's own airfoil (the document must outlive them).
DesignFields DesignFieldsOf(const DesignDocument &document, AirfoilModel model);

/// A document with the main window's texts and states at start-up, under
/// the given separator ("0,25" or "0.25" in Edit13).
DesignDocument DefaultDesignDocument(char separator);

/// The document as the text of a ".esintar" file. Throws Error when a number
/// is not finite (JSON has no form for it).
std::string DesignDocumentText(const DesignDocument &document);

/// Reads and checks the whole text of a ".esintar" file. `fileName` names the
/// file in the error's text. Throws Error naming the file and the problem:
/// not JSON, another format, a newer version, a missing or mistyped member, a
/// number that is not finite, an array of the wrong length, over 1 MiB.
DesignDocument ParseDesignDocument(std::string_view text, const std::string &fileName);

/// Writes the document atomically: the file is replaced only once the whole
/// text is on disk. A text larger than kMaxDesignFileSize, which could not be
/// opened again, is not written. Throws Error naming the file and the reason;
/// any earlier file of that name is then unchanged.
void SaveDesignDocument(const DesignDocument &document, const QString &path);

/// Reads a ".esintar" file (at most kMaxDesignFileSize bytes) and checks it
/// whole. Throws Error as ParseDesignDocument, or naming the file and the
/// reason it cannot be read.
DesignDocument OpenDesignDocument(const QString &path);

/// Rewrites the numeric texts of a document taken under another separator
/// into `separator`: the fields, the rotor window's (its turbine page's too)
/// and the optimum window's texts, the
/// table's cells in rows 1 to 100 and the design rotor speed. Only a text that
/// reads as a number under the document's separator is rewritten (its one
/// separator character replaced); any other text stays as typed. Sets the
/// document's separator to `separator`.
void RewriteSeparator(DesignDocument &document, char separator);

} // namespace esintar
