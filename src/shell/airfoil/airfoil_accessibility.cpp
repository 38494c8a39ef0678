/*
 * Holds the wording that the airfoil dialog offers to screen readers and to the pointer, as
 * constant tables keyed by object name, and hands them to NameGrowingWindow in one call. The
 * object names are those that AirfoilDialog's constructor sets on its controls, so the two must
 * change together. Names are Turkish, descriptions English, and tips give the Turkish text with an
 * English gloss.
 */
#include "shell/airfoil/airfoil_accessibility.h"

#include "shell/common/accessibility.h"

namespace esintar {

namespace {

// A null name marks a control that is named elsewhere: a button by its own caption, a field by its
// entry in kAirfoilCaptions, a label whose text changes by its entry in kAirfoilChangingLabels.
// The three α fields are named here, because they share one visible label that would not tell them
// apart.
const AccessibleText kAirfoilTexts[] = {
    {"AirfoilDialog", "Kanat profili (airfoil)", "your own airfoil: its section and its polars"},
    {"coordinateFileButton", nullptr,
     "choose a coordinate file of the section, in Selig or Lednicer format (.dat)"},
    {"nacaDigits", nullptr, "the four digits of a NACA section"},
    {"nacaButton", nullptr, "make the NACA section of the digits"},
    {"outlineLabel", nullptr, "the section: its name and its number of points"},
    {"sectionPreview", "Kesit", "a drawing of the section's outline"},
    {"reynoldsNumbers", nullptr,
     "Reynolds numbers of the polars that XFoil computes, separated by ;"},
    {"alphaLowest", "α en az (derece)", "lowest angle of attack of the polars, degrees"},
    {"alphaHighest", "α en çok (derece)", "highest angle of attack of the polars, degrees"},
    {"alphaStep", "α adım (derece)", "step of the angle of attack, degrees"},
    {"panels", nullptr, "number of panels on the section for XFoil"},
    {"computeButton", nullptr, "compute the polars with XFoil at the Reynolds numbers"},
    {"importButton", nullptr, "add a polar from a polar file of XFoil or from a CSV file"},
    {"csvReynolds", nullptr, "the Reynolds number of a polar read from a CSV file"},
    {"polarList", "Polarlar", "the polars: their Reynolds numbers and where they come from"},
    {"removePolarButton", nullptr, "remove the chosen polar"},
    {"progressBar", "İlerleme", "progress of XFoil's run"},
    {"cancelButton", nullptr, "cancel XFoil's run"},
    {"statusLabel", nullptr, "what XFoil is doing"},
    {"notes", "Notlar", "notes on the files read and the polars computed"},
    {"errorLabel", nullptr, "why the last input was refused"},
};

// These labels show the section's data, XFoil's progress and errors, so their text is a message
// and not a name. The fixed word says which message it is; the descriptions stand in
// kAirfoilTexts.
const AccessibleText kAirfoilChangingLabels[] = {
    {"outlineLabel", "Kesit bilgisi", nullptr},
    {"statusLabel", "Durum", nullptr},
    {"errorLabel", "Hata", nullptr},
};

// The captions repeat, character by character, the labels that AirfoilDialog's constructor places
// beside the controls. Those labels have no object names, so a changed label must be changed here
// too. The caption of the three α fields is tied to the first of them.
const CaptionedControl kAirfoilCaptions[] = {
    {"coordinateFileButton", "Koordinat dosyası (.dat, Selig / Lednicer):"},
    {"nacaDigits", "ya da NACA 4 rakam (or NACA 4-digit):"},
    {"reynoldsNumbers", "Reynolds sayıları (; ile):"},
    {"alphaLowest", "α en az / en çok / adım (derece):"},
    {"panels", "panel:"},
    {"csvReynolds", "CSV için Re:"},
};

/// What each control does, for the pointer: Turkish, then the English gloss.
const ControlTip kAirfoilTips[] = {
    {"coordinateFileButton",
     "Kesitin koordinat dosyasını seç, Selig ya da Lednicer biçiminde (choose a coordinate file)"},
    {"nacaDigits",
     "NACA 4 rakam: kamburluk %, yeri (onda bir), kalınlık %; örnek 4412 (NACA 4-digit)"},
    {"nacaButton", "Rakamların NACA kesitini üret (make the NACA section)"},
    {"sectionPreview", "Kesitin çizimi (a drawing of the section)"},
    {"reynoldsNumbers",
     "XFoil'in polar hesaplayacağı Reynolds sayıları, ; ile ayrılmış, 1 ile 12 arası (Reynolds "
     "numbers)"},
    {"alphaLowest", "Polarların en küçük saldırı açısı, derece (lowest angle of attack)"},
    {"alphaHighest", "Polarların en büyük saldırı açısı, derece (highest angle of attack)"},
    {"alphaStep", "Saldırı açısının adımı, derece (step of the angle of attack)"},
    {"panels", "XFoil'in kesite koyduğu panel sayısı (number of panels)"},
    {"computeButton", "Polarları XFoil ile hesapla (compute the polars with XFoil)"},
    {"importButton",
     "XFoil'in polar dosyasını ya da α, CL, CD sütunlu CSV dosyasını ekle (import a polar)"},
    {"csvReynolds", "CSV dosyasından okunan poların Reynolds sayısı (Reynolds number of a CSV)"},
    {"polarList", "Polarlar: Reynolds sayıları ve nereden geldikleri (the polars)"},
    {"removePolarButton", "Seçilen poları kaldır (remove the chosen polar)"},
    {"progressBar", "XFoil çalışmasının ilerlemesi (progress of XFoil's run)"},
    {"cancelButton", "XFoil'i durdur; bitmiş polarlar kalır (cancel; finished polars stay)"},
    {"notes", "Okunan dosyalar ve hesaplanan polarlar üzerine notlar (notes)"},
};

} // namespace

// The controls must already have their object names, so the dialog calls this near the end of its
// constructor.
void NameAirfoilDialog(QWidget *dialog) {
  // The tables have static storage and so outlast the dialog, however often it is shown. Pages is
  // empty, as the dialog has no tabs.
  NameGrowingWindow(dialog, {.Texts = kAirfoilTexts,
                             .ChangingLabels = kAirfoilChangingLabels,
                             .Captions = kAirfoilCaptions,
                             .Pages = {},
                             .Tips = kAirfoilTips});
}

} // namespace esintar
