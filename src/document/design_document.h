#pragma once
// The design file: everything that makes a design in the main window (the
// field texts as typed, the chosen model, the check boxes and the radio
// group, the separator in force, the design record, the results table and
// the design speed label, and optionally the rotor analysis window's fields
// and the user's own airfoil), and its versioned UTF-8 JSON form ".esintar".
// The format is described in docs/design-file.md.

#include "airfoil/own_airfoil.h"
#include "design/design.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class QString;

namespace esintar {

inline constexpr std::string_view kDesignFormat = "esintar-design";
/// The version written. Versions 1 (members named after the window's
/// controls) and 2 (before the turbine) are read as well, forever.
inline constexpr int kDesignVersion = 3;
/// Files larger than this are refused unread, bytes.
inline constexpr std::size_t kMaxDesignFileSize = 1024 * 1024;

/// The main window's fields that a command reads, by object name. All hold
/// numbers: the design's Edit1 to Edit5, the sweep's Edit6 to Edit9 and Gamma, Edit13.
inline constexpr std::array<std::string_view, 10> kDesignFieldNames = {
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit13"};
/// The check boxes that a command reads, by object name.
inline constexpr std::array<std::string_view, 5> kDesignCheckBoxNames = {
    "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5", "CheckBox6"};

/// One design as the main window holds it.
struct DesignDocument {
  /// Texts of kDesignFieldNames as typed, under the separator `Separator`.
  std::map<std::string, std::string, std::less<>> Fields;
  AirfoilModel Model = kNoModel; ///< ComboBox1's chosen index, -1 to 4
  /// The model of the last design run that finished, which the charts show;
  /// -1 before any (the charts then show the chosen model's, if any).
  AirfoilModel DesignedModel = kNoModel;
  /// States of kDesignCheckBoxNames, true when ticked.
  std::map<std::string, bool, std::less<>> CheckBoxes;
  int RadioGroup1 = 0;  ///< 0 angle of attack, 1 Reynolds number
  char Separator = '.'; ///< the decimal separator in force when the texts were taken
  BladeDesign Design;
  ResultsTable Table;        ///< StringGrid1's 303 texts
  std::string Label36 = "1"; ///< the design rotor speed as shown
  /// The rotor analysis window's field texts by object name, when it exists.
  std::optional<std::map<std::string, std::string, std::less<>>> RotorFields;
  std::optional<OwnAirfoil> Airfoil; ///< the user's own airfoil, when there is one
  /// The optimum-rotor window's settings by meaning (its fields' texts as
  /// typed, its switches "true" or "false"), when the window was used.
  std::optional<std::map<std::string, std::string, std::less<>>> OptimumWindow;
  /// The blade's shape for the 3D view and the blade files ("axis":
  /// "quarterChord" or "thickest", "rootDiameterPercent"), when it is not
  /// the default shape.
  std::optional<std::map<std::string, std::string, std::less<>>> BladeShape;
  /// The rotor window's turbine page by meaning (its fields' texts as typed,
  /// the load and the site by name), when the window was open; from version 3.
  std::optional<std::map<std::string, std::string, std::less<>>> Turbine;
};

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
/// into `separator`: the fields of kDesignFieldNames, the rotor window's
/// fields and turbine page, the table's cells in rows 1 to 100 and Label36.
/// Only a text that
/// reads as a number under the document's separator is rewritten (its one
/// separator character replaced); any other text stays as typed. Sets the
/// document's separator to `separator`.
void RewriteSeparator(DesignDocument &document, char separator);

} // namespace esintar
