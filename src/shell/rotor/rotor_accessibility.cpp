/*
 * Holds the rotor analysis window's wording for screen readers and tool tips as constant tables,
 * and hands them all over in one call. The tables are tied to the window only by their string
 * keys: control names such as LambdaSlider in four of them, tab captions in the table of pages.
 * One control may therefore draw its wording from several tables, and a renamed control or tab
 * needs its key changed in each table that mentions it, since the compiler cannot notice a key
 * that no longer fits. No state is kept here; NameRotorWindow is the one way in, and the window
 * passed to it is the only thing that varies.
 */
#include "shell/rotor/rotor_accessibility.h"

#include "shell/common/accessibility.h"

namespace esintar {

namespace {

// Each row holds a key, a Turkish name and an English description. A nullptr name means this table
// offers none: the labels whose text changes get theirs from kRotorChangingLabels, where the
// description is nullptr instead. RotorMessage, for example, has its description here and its name
// "İleti" there, so the two rows complete each other and neither should be dropped as a duplicate.
// Units and limits are part of the wording (m/s, ohms, 0 to 1, empty for none), so a field whose
// unit changes needs its description here and its tip in kRotorTips changed together. Long texts
// are adjacent literals joined without a separator, so each piece must keep its trailing space.
const AccessibleText kRotorTexts[] = {
    {"RotorWindow", "Rotor analizi (BEM)",
     "rotor analysis by blade-element momentum theory, beside the simple model"},
    {"RotorScroller", "Rotor analizi",
     "the window's controls; they scroll where the window is small"},
    {"RotorContent", "Rotor analizi", "the window's controls"},
    {"RotorMessage", nullptr, "the airfoil analysed, or why the blade cannot be analysed"},
    {"WindSpeedEdit", nullptr, "wind speed, m/s"},
    {"LambdaFromEdit", nullptr, "lowest tip speed ratio of the curves"},
    {"LambdaToEdit", nullptr, "highest tip speed ratio of the curves"},
    {"HubRadiusEdit", nullptr, "hub radius, metres"},
    {"PitchEdit", nullptr, "blade pitch, degrees"},
    {"DensityEdit", nullptr, "air density, kg/m³"},
    {"TipLossCheck", nullptr, "tip loss: Prandtl's loss factor at the tip"},
    {"HubLossCheck", nullptr, "hub loss: Prandtl's loss factor at the hub"},
    {"WakeRotationCheck", nullptr, "wake rotation: the tangential induction"},
    {"BuhlCheck", nullptr, "Buhl's correction of the thrust at high induction"},
    {"RecalculateButton", nullptr, "calculate: analyse the blade again with these settings"},
    {"LambdaSlider", nullptr,
     "the tip speed ratio picked, from the lowest to the highest: the arrow keys move it, and the "
     "values along the blade and the velocity triangle follow"},
    {"LambdaLabel", nullptr, "the picked tip speed ratio with its power and thrust coefficients"},
    {"GammaLabel", nullptr, "Gamma as the main window's field holds it"},
    {"MeanAxialLabel", nullptr,
     "the area-weighted mean axial factor 1 − a at the design tip speed ratio"},
    {"GammaButton", nullptr, "writes the mean axial factor into the main window's Gamma field"},
    {"RotorTabs", "Grafikler", "the charts, the velocity triangle and the yearly energy"},
    {"CpChartView", nullptr,
     "power coefficient over tip speed ratio by blade-element momentum theory, with the Betz "
     "limit, "
     "Glauert's ideal rotor and the simple model; a click picks a tip speed ratio"},
    {"CtChartView", nullptr,
     "thrust coefficient over tip speed ratio; a click picks a tip speed ratio"},
    {"PowerChartView", nullptr, "power and torque over rotor speed at the chosen wind speed"},
    {"InductionChartView", nullptr,
     "axial and tangential induction factors along the blade at the picked tip speed ratio"},
    {"AttackChartView", nullptr,
     "angle of attack along the blade at the picked tip speed ratio, degrees"},
    {"LiftDragChartView", nullptr,
     "lift-to-drag ratio along the blade at the picked tip speed ratio"},
    {"ReynoldsChartView", nullptr, "Reynolds number along the blade at the picked tip speed ratio"},
    {"PickedLabel", nullptr,
     "power, thrust and torque at the picked tip speed ratio, and the stations left unsolved"},
    {"VelocityTriangle", "Hız üçgeni",
     "velocity triangle at the chosen station: the wind's, the rotation's and the relative speed, "
     "the inflow, blade and attack angles, lift and drag"},
    {"StationSlider", nullptr,
     "the station of the velocity triangle, from the root to the tip: the arrow keys move it"},
    {"StationLabel", nullptr, "the station's radius, and whether it was solved"},
    {"SlowingDownCheck", nullptr,
     "at a station with two stable solutions, shows the slowing-down rotor's state, of most "
     "induction, instead of the speeding-up rotor's"},
    {"BranchLabel", nullptr, "which of a station's two stable solutions the triangle shows"},
    {"RayleighRadio", nullptr, "Rayleigh distribution of the wind speed, from its mean"},
    {"MeanSpeedEdit", nullptr, "mean wind speed of the Rayleigh distribution, m/s"},
    {"WeibullRadio", nullptr, "Weibull distribution of the wind speed, from k and c"},
    {"WeibullKEdit", nullptr, "shape factor k of the Weibull distribution"},
    {"WeibullCEdit", nullptr, "scale factor c of the Weibull distribution, m/s"},
    {"CutInEdit", nullptr, "cut-in wind speed, m/s"},
    {"CutOutEdit", nullptr, "cut-out wind speed, m/s"},
    {"ConstantLambdaRadio", nullptr,
     "variable speed: the rotor runs at one tip speed ratio in every wind"},
    {"EnergyLambdaEdit", nullptr, "the tip speed ratio of the variable-speed rotor"},
    {"FixedSpeedRadio", nullptr, "fixed speed: the rotor runs at one speed in every wind"},
    {"FixedSpeedEdit", nullptr, "the speed of the fixed-speed rotor, revolutions per minute"},
    {"RatedPowerEdit", nullptr,
     "rated power of the generator, watts: the power curve is capped at it; empty for none"},
    {"EnergyButton", nullptr, "calculate the energy per year"},
    {"EnergyLabel", nullptr,
     "energy per year, capacity factor and the share of the year the rotor runs"},
    {"ComparedEnergyLabel", nullptr, "energy per year of each compared design"},
    {"CompareButton", nullptr, "add a design file's curves beside the current design's"},
    {"RemoveComparedButton", nullptr, "take the compared design chosen in the list away"},
    {"EnergyChartView", nullptr,
     "power over wind speed as the generator takes it, from which the energy per year is summed, "
     "and the rotor's own power where it differs"},
    {"TurbineScroller", "Türbin ayarları",
     "the turbine page's settings and figures; they scroll where the window is small"},
    {"TurbineSettings", "Türbin ayarları", "the turbine page's settings and figures"},
    {"BatteryLoadRadio", nullptr, "the generator is an alternator charging a battery"},
    {"ResistanceLoadRadio", nullptr, "the generator is an alternator feeding a resistance"},
    {"IdealDriveRadio", nullptr,
     "the generator is an ideal variable-speed drive holding a tip speed ratio, the grid-tie case"},
    {"VoltageConstantEdit", nullptr,
     "voltage constant of the alternator: rectified open-circuit volts per revolution per minute"},
    {"PhaseResistanceEdit", nullptr, "resistance of one phase of the alternator, ohms"},
    {"RectifierDropEdit", nullptr, "voltage drop of the rectifier, volts"},
    {"GeneratorEfficiencyEdit", nullptr,
     "efficiency of the rest of the generator (bearings, iron, wiring), from 0 to 1"},
    {"BatteryVoltageEdit", nullptr, "voltage of the battery, volts"},
    {"LoadResistanceEdit", nullptr, "the load resistance, ohms"},
    {"DriveLambdaEdit", nullptr, "the tip speed ratio the ideal drive holds"},
    {"TurbineRatedPowerEdit", nullptr,
     "rated power of the generator, watts: the power delivered is held at it; empty for none"},
    {"TurbineCutOutEdit", nullptr, "cut-out wind speed: above it the turbine is stopped, m/s"},
    {"TurbineRayleighRadio", nullptr, "the site's wind by a Rayleigh distribution of its mean"},
    {"TurbineWeibullRadio", nullptr,
     "the site's wind by a Weibull distribution of its mean and shape"},
    {"TurbineMeanSpeedEdit", nullptr, "mean wind speed of the site, m/s"},
    {"TurbineWeibullKEdit", nullptr, "shape factor k of the site's Weibull distribution"},
    {"MatchingWindEdit", nullptr,
     "the wind speed at which the matching voltage constant puts the rotor at its best tip speed "
     "ratio, m/s"},
    {"UseMatchButton", nullptr, "writes the matching voltage constant into its field"},
    {"MatchingLabel", nullptr,
     "the voltage constant that runs the rotor at its best tip speed ratio at the matching wind "
     "speed, beside yours"},
    {"TurbineButton", nullptr, "calculate the turbine on its generator"},
    {"TurbineCsvButton", nullptr, "save the turbine's power curve as a CSV file"},
    {"TurbineLabel", nullptr,
     "energy per year, capacity factor and the turbine's cut-in wind speed, or why it gives no "
     "power"},
    {"TurbinePowerChartView", nullptr,
     "electrical power over wind speed in bins of half a metre per second, beside the rotor's best "
     "possible power"},
    {"TurbineSpeedChartView", nullptr,
     "rotor speed and tip speed ratio of the turbine over wind speed, with the best tip speed "
     "ratio"},
};

/// The captions a screen reader reads for labels whose text is empty until
/// the window has something to say.
const AccessibleText kRotorChangingLabels[] = {
    {"RotorMessage", "İleti", nullptr},
    {"LambdaLabel", "Seçilen λ değerleri", nullptr},
    {"GammaLabel", "Gamma (ana pencere)", nullptr},
    {"MeanAxialLabel", "Ortalama 1 − a", nullptr},
    {"PickedLabel", "Seçilen λ sonuçları", nullptr},
    {"StationLabel", "İstasyon bilgisi", nullptr},
    {"BranchLabel", "Çözüm dalı", nullptr},
    {"EnergyLabel", "Yıllık enerji sonuçları", nullptr},
    {"ComparedEnergyLabel", "Karşılaştırılan tasarımların enerjisi", nullptr},
    {"MatchingLabel", "Eşleştirme sonucu", nullptr},
    {"TurbineLabel", "Türbin sonuçları", nullptr},
};

// These rows have two parts, a key and a caption, with no description beside them. Both sliders
// have a nullptr name in kRotorTexts, and their longer explanations stand there and in kRotorTips.
// The wording for LambdaSlider is thus spread over three tables: the description in English, this
// caption in Turkish with its short gloss, and the tip in Turkish with an English gloss. A change
// to what a slider picks has to be carried through all three. LambdaLabel and StationLabel are
// separate keys with rows of their own in kRotorChangingLabels.
const CaptionedControl kRotorCaptions[] = {
    {"LambdaSlider", "Seçilen λ (picked):"},
    {"StationSlider", "İstasyon (station):"},
};

/// The pages of the tabs that are not controls of their own, by their tab's caption.
const AccessibleText kRotorPages[] = {
    {"Kanat boyunca", nullptr,
     "along the blade: induction factors, angle of attack, lift-to-drag ratio and Reynolds number"},
    {"Hız üçgeni", nullptr, "the velocity triangle at a station of the blade"},
    {"Yıllık enerji", nullptr, "the energy per year from a distribution of the wind speed"},
    {"Türbin (turbine)", nullptr,
     "the rotor on its generator: power curve, rotor speed, energy per year and matching"},
};

/// What each control does, for the pointer: Turkish, then the English gloss.
const ControlTip kRotorTips[] = {
    {"WindSpeedEdit", "Güç ve tork grafiğinin rüzgâr hızı, m/s (wind speed of the power chart)"},
    {"LambdaFromEdit", "Eğrilerin en küçük uç hız oranı λ = ΩR/V (lowest tip speed ratio)"},
    {"LambdaToEdit", "Eğrilerin en büyük uç hız oranı λ (highest tip speed ratio)"},
    {"PitchEdit", "Bütün kanat açılarına eklenen hatve, derece (pitch added to every blade angle)"},
    {"DensityEdit", "Hava yoğunluğu ρ, kg/m³; deniz düzeyinde 1,225 (air density)"},
    {"TipLossCheck", "Prandtl'ın uç kaybı: sonlu sayıda kanat uçta kuvvet kaybeder (tip loss)"},
    {"HubLossCheck", "Prandtl'ın göbek kaybı (hub loss)"},
    {"WakeRotationCheck",
     "İz dönmesi: teğetsel indüksiyon a′ hesaba katılır (wake rotation, tangential induction)"},
    {"BuhlCheck",
     "Buhl düzeltmesi: a büyükken momentum kuramının yerine deneysel itme (thrust at high "
     "induction)"},
    {"RecalculateButton", "Kanadı bu ayarlarla yeniden çöz (analyse the blade again)"},
    {"SaveCurvesButton", "Eğrileri CSV dosyasına yaz (save the curves as CSV)"},
    {"SaveChartButton", "Gösterilen grafiği PNG ya da SVG olarak kaydet (save the chart shown)"},
    {"LambdaSlider",
     "Bir λ seç: kanat boyunca değerler ve hız üçgeni onu izler; ok tuşları da taşır (pick a "
     "tip speed ratio)"},
    {"GammaButton",
     "Alanla ağırlıklı ortalama 1 − a değerini ana penceredeki Gamma alanına yaz (write the mean "
     "axial factor into Gamma)"},
    {"RotorTabs", "Grafikler, hız üçgeni ve yıllık enerji (charts, velocity triangle, energy)"},
    {"CpChartView",
     "Güç katsayısı Cp = P/(½ρπR²V³); Betz sınırı 16/27, Glauert ideal rotor ve basit model "
     "ile; tıklamak λ seçer (power coefficient; a click picks λ)"},
    {"CtChartView",
     "İtme katsayısı Ct = T/(½ρπR²V²); tıklamak λ seçer (thrust coefficient; a click picks λ)"},
    {"PowerChartView",
     "Seçilen rüzgârda devre göre güç ve rotorun torku (power and the whole rotor's torque)"},
    {"InductionChartView",
     "Seçilen λ'da kanat boyunca eksenel a ve teğetsel a′ indüksiyon (induction factors along the "
     "blade)"},
    {"AttackChartView",
     "Kanat boyunca saldırı açısı α: stall açısını aşan istasyonlar stall'dadır (angle of attack; "
     "above the stall angle a station is stalled)"},
    {"LiftDragChartView", "Kanat boyunca CL/CD oranı (lift-to-drag ratio along the blade)"},
    {"ReynoldsChartView", "Kanat boyunca Reynolds sayısı Re = W·c/ν (Reynolds number)"},
    {"VelocityTriangle",
     "Seçilen istasyonda hız üçgeni: rüzgâr (1 − a)V, dönme (1 + a′)Ωr, bağıl hız W ve açılar "
     "(velocity triangle)"},
    {"StationSlider", "Hız üçgeninin istasyonu, kökten uca (station of the triangle)"},
    {"RayleighRadio", "Rüzgâr hızı Rayleigh dağılımında, ortalamasından (Rayleigh distribution)"},
    {"MeanSpeedEdit", "Rayleigh dağılımının ortalama rüzgâr hızı, m/s (mean wind speed)"},
    {"WeibullRadio", "Rüzgâr hızı Weibull dağılımında, k ve c'den (Weibull distribution)"},
    {"WeibullKEdit", "Weibull biçim çarpanı k; 2 Rayleigh'dir (shape factor k)"},
    {"WeibullCEdit", "Weibull ölçek çarpanı c, m/s (scale factor c)"},
    {"CutInEdit", "Rotorun güç vermeye başladığı rüzgâr hızı, m/s (cut-in wind speed)"},
    {"CutOutEdit", "Rotorun durdurulduğu rüzgâr hızı, m/s (cut-out wind speed)"},
    {"ConstantLambdaRadio",
     "Değişken devir: rotor her rüzgârda aynı λ'da döner (variable speed, one tip speed ratio)"},
    {"EnergyLambdaEdit", "Değişken devirli rotorun λ'sı (its tip speed ratio)"},
    {"FixedSpeedRadio", "Sabit devir: rotor her rüzgârda aynı devirde döner (fixed speed)"},
    {"FixedSpeedEdit", "Sabit devirli rotorun devri, devir/dakika (its speed, rpm)"},
    {"EnergyButton", "Yıllık enerjiyi hesapla (calculate the energy per year)"},
    {"EnergyChartView",
     "Güç eğrisi P(V): yıllık enerji bunun rüzgâr dağılımıyla toplamıdır (power curve)"},
    {"VoltageConstantEdit",
     "Alternatörün doğrultulmuş boşta gerilimi, V/(devir/dakika): sarım ve mıknatıslar belirler "
     "(voltage constant)"},
    {"PhaseResistanceEdit", "Yıldız sargının bir fazının direnci, Ω (phase resistance)"},
    {"RectifierDropEdit", "Köprü doğrultucunun iki diyotunun gerilim düşümü, V (rectifier drop)"},
    {"GeneratorEfficiencyEdit", "Yatak, demir ve kablo kayıplarının dışında kalan pay, 0 ile 1 "
                                "arası (efficiency of the rest)"},
    {"BatteryVoltageEdit", "Doldurulan akünün gerilimi, V (battery voltage)"},
    {"LoadResistanceEdit", "Alternatörün beslediği direnç, Ω (load resistance)"},
    {"DriveLambdaEdit",
     "İdeal sürücünün tuttuğu uç hız oranı λ (the tip speed ratio the drive holds)"},
    {"TurbineRatedPowerEdit",
     "Jeneratörün en büyük gücü, W; boş bırakılırsa sınır yok (rated power; empty for none)"},
    {"TurbineCutOutEdit", "Türbinin durdurulduğu rüzgâr hızı, m/s (cut-out wind speed)"},
    {"TurbineMeanSpeedEdit", "Yerin ortalama rüzgâr hızı, m/s (the site's mean wind speed)"},
    {"TurbineWeibullKEdit", "Weibull biçim çarpanı k; 2 Rayleigh'dir (shape factor k)"},
    {"MatchingWindEdit",
     "Rotorun en iyi λ'da dönmesi istenen rüzgâr hızı, m/s (the wind speed to match at)"},
    {"UseMatchButton",
     "Bulunan gerilim sabitini alana yaz ve türbini yeniden hesapla (use the matching constant)"},
    {"TurbineButton", "Türbini jeneratörüyle hesapla (calculate the turbine)"},
    {"TurbineCsvButton", "Türbinin güç eğrisini CSV dosyasına yaz (save the power curve as CSV)"},
    {"TurbinePowerChartView",
     "Her 0,5 m/s'lik kutuda elektrik gücü ve rotorun en iyisi ½ρπR²V³·Cp (power curve in bins)"},
    {"TurbineSpeedChartView",
     "Rüzgâr hızına göre rotor devri ve uç hız oranı λ (rotor speed and tip speed ratio)"},
};

} // namespace

// The only name in this code visible outside it, since the tables sit in the unnamed namespace and
// other code cannot reach or alter them. It adds no logic of its own: the pointer goes straight on
// without a check for null, so the caller must pass a window that exists. The keys are plain text,
// so whatever they name has to be in place and named by the time it is looked up. New wording for
// a control belongs in the tables above, not here; this function changes only when a whole table
// is added or taken away.
void NameRotorWindow(QWidget *window) {
  // The members are set by name because three of the tables, Texts, ChangingLabels and Pages,
  // share the type AccessibleText: by position, two of them could be swapped and still compile.
  // Designated initialisers must follow the order in which the struct declares its members, so
  // these lines cannot be rearranged freely, and a member left out takes its default without an
  // error. The struct built here is gone once the call ends, but the tables have static storage
  // and last as long as the program, so pointers into them stay valid. The arrays take their
  // length from their rows; there is no count or end marker to update when a row is added.
  NameGrowingWindow(window, {.Texts = kRotorTexts,
                             .ChangingLabels = kRotorChangingLabels,
                             .Captions = kRotorCaptions,
                             .Pages = kRotorPages,
                             .Tips = kRotorTips});
}

} // namespace esintar
