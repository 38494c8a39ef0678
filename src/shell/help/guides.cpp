/*
 * Holds the help texts as HTML in raw string literals and hands out the one asked for as a
 * QString. Nothing is computed or kept between calls: GuideHtml picks a literal by topic and
 * converts it, and MakeGuide puts the result into the text browser when that guide is first built.
 * The formulas, limits and captions in the texts are plain characters with no link to the code
 * they describe. A change to the model, a default or a button's caption must therefore be carried
 * over here by hand, in the Turkish sentence and its English gloss alike.
 */
#include "shell/help/guide_window.h"

namespace esintar {

namespace {

// Each paragraph in Turkish, its English gloss in italics after it.

constexpr const char *kMainGuide = R"guide(
<h2>Esintar — ana pencere <i>(main window)</i></h2>
<p>Rüzgâr türbini rotorunun kanadını tasarlar ve basit bir modelle güç eğrisini çizer.
F1 her pencerede o pencerenin kılavuzunu açar.<br>
<i>Designs the blade of a wind turbine rotor and draws its power curve with a simple model.
F1 opens the guide of the window in focus.</i></p>

<h3>Kanat Özellikleri <i>(blade properties)</i></h3>
<ul>
<li><b>Uç Hız Oranı λ</b>: kanat ucunun hızı bölü rüzgâr hızı, λ = ΩR/V.
<i>Tip speed ratio: the speed of the blade tip over the wind speed.</i></li>
<li><b>Yarıçap R</b> (m): rotorun yarıçapı. <i>Rotor radius, metres.</i></li>
<li><b>Tasarım rüzgâr hızı V</b> (m/s): yalnızca tasarım devrini verir.
<i>Design wind speed: gives the design rotor speed only.</i></li>
<li><b>Kanat sayısı B</b>. <i>Number of blades.</i></li>
<li><b>İstenen saldırı açısı α</b> (derece): kanat kesitinin rüzgârla yapması istenen açı.
<i>Desired angle of attack, degrees.</i></li>
<li><b>Kanat şekli</b>: düz levha, üç kanat profili ya da "Kanat profili…" ile yüklenen kendi
profiliniz. <i>The airfoil: flat plate, three airfoils or your own from "Kanat profili…".</i></li>
</ul>
<p><b>Hesapla ve Göster</b> kanadı 100 istasyonda hesaplar (r = k·R/100, k = 1…100):<br>
veter (chord) c = 4πr / (B·C<sub>L</sub>·(1 + 9/4·(λr/R)²)),<br>
kanat açısı (blade angle, rüzgâr yönünden) θ = atan((r/R)·λ/Γ) + α,<br>
tasarım devri (design speed) n = λ·V/(2πR)·60 devir/dakika.<br>
C<sub>L</sub> seçilen profilin α açısındaki taşıma katsayısıdır.
<i>The chord formula spreads the lift that an ideal rotor needs along the blade; the blade
angle adds α to the angle of the relative wind, computed with Γ.</i></p>
<p>Grafikler: <b>Kanat kesiti</b> (section), <b>CL ve CD eğrileri</b> (lift and drag
coefficients over the angle of attack), <b>kanadın önden görünüşü ve burulma açısı</b> (planform
and blade angle along the radius). İşaretçi değerleri gösterir.
<i>The pointer shows the values.</i></p>

<h3>Devir-Güç eğrileri <i>(speed-power curves)</i></h3>
<p><b>Hesapla!</b> rotoru 100 devirde, en büyük devre (Max. devir) kadar dener. Her devirde
(ω açısal hız) her istasyon için:<br>
akış açısı (inflow) φ = atan(ω·r / (Γ·V)), saldırı açısı α = θ − φ + sapma (yaw),<br>
bir kanadın toplamı S = Σ 0,6125·c·Δr·((ΓV)² + (ωr)²)·(C<sub>L</sub>·cos φ − C<sub>D</sub>·sin φ)·ω,<br>
güç (power) P = B·S, tork (torque) Q = S/ω: <b>bir kanadın (one blade)</b> torku.<br>
0,6125 = ρ/2 ile ρ = 1,225 kg/m³. Grafiğin %100'ü rüzgârın rotor diskinden geçen gücüdür:
0,6125·π·R²·V³. <i>100 % of the chart is the power of the wind through the rotor disc.</i></p>
<p>Kaydırma çubukları rüzgâr hızını ve sapmayı değiştirir; "takip et" işaretliyse her
değişiklikte eğri yeniden çizilir. Güç grafiğine tıklamak (ya da ok tuşları ve Enter) o devirde
kanat boyunca saldırı açısını veya Reynolds sayısını çizer.
<i>A click on the power chart analyses that speed along the blade.</i></p>

<h3>Gamma Γ</h3>
<p>Γ, rotordaki eksenel hava hızının rüzgâr hızına oranıdır (momentum kuramındaki 1 − a).
Tasarımda kanat açısını, güç eğrisinde akış açısını belirler. Küçük Γ kanadı rotor düzlemine
yaklaştırır. İdeal (Betz) rotorda a = 1/3, yani Γ = 2/3'tür; varsayılan 0,25 rüzgârı çok
yavaşlatılmış sayar. Rotor analizi penceresindeki "Gamma alanına yaz" BEM'in tasarım λ'sındaki
ortalama 1 − a değerini buraya yazar.<br>
<i>Γ is the axial air speed at the rotor over the wind speed (1 − a). It sets the blade angle in
the design and the inflow angle in the sweep. The ideal rotor has Γ = 2/3; the default 0.25
assumes a strongly slowed wind.</i></p>

<h3>Betz sınırı <i>(the Betz limit)</i></h3>
<p>Hiçbir rotor rüzgârın diskten geçen gücünün 16/27'sinden (%59,3) fazlasını alamaz: rüzgârı
yavaşlatmadan güç alınamaz, çok yavaşlatılan rüzgâr ise diskten geçmez. En iyisi rüzgârın
rotorda üçte bir yavaşlamasıdır (a = 1/3).<br>
<i>No rotor takes more than 16/27 (59.3 %) of the power of the wind through its disc.</i></p>

<h3>Basit model neden %100'ü geçebilir? <i>(why the simple model can pass 100 %)</i></h3>
<p>Güç eğrisi, rotordaki hava hızını her devirde Γ·V sayar: kanatların çektiği kuvvet
rüzgârı hiç yavaşlatmaz (momentum dengesi yoktur). Bu yüzden onu Betz sınırında, hatta
rüzgârın gücünde tutan bir şey yoktur; devir ve taşıma arttıkça güç de artar. Gerçek sınırları
görmek için "Analiz → Rotor analizi (BEM)" penceresine bakın.<br>
                 <i> The sweep takes the air speed at the rotor as Γ·V whatever the blades do
    : their force never slows the wind,
   so nothing holds the power under the Betz limit,
   or even under the wind's power. The rotor analysis(BEM) balances the two.</ i></ p>

       <h3> Stall(perdövites) nasıl okunur
    ? <i>(how to read stall)</ i></ h3><p> Saldırı açısı profilin stall
    açısını(C<sub> L</ sub>'nin en büyük olduğu açı; CL eğrisinin tepesi) geçince taşıma düşer,
   sürükleme artar ve C<sub> L</ sub>·cos φ − C<sub> D</ sub>·sin φ küçülür.Güç grafiğinde düşük
   devirlerde gücün düşmesi,
   kanat boyunca saldırı açısı grafiğinde stall açısını aşan
   istasyonlar stall'dadır.<br> <i> Beyond the stall
   angle(the top of the CL curve) lift falls and drag grows.Stations whose angle of attack,
   in the chart along the blade, is above it are stalled; at low speeds the power
falls for this reason.</i></p>

<h3>sayılar <i>(the table)</i></h3>
<p>Her istasyonun yarıçapı, kanat açısı ve veteri. Tablodaki değerleri değiştirip
"tablodan kullan" ile tasarıma alabilirsiniz; sonra iki kutu işaretsizken "Hesapla ve Göster"
onları yeniden çizer.<br>
<i>Each station's radius, blade angle and chord; "tablodan kullan" takes edited values into the
design.</i></p>

<h3>Dosya <i>(file)</i></h3>
<p>Tasarımı aç ve kaydet (.esintar), kanat tablosu ve güç eğrisi CSV, grafikler PNG, tam boy
kalıplar PDF, kendi kanat profiliniz. <i>Open and save a design, exports, your own airfoil.</i></p>
)guide";

// Angles in this text are measured from the rotor plane, while the main guide measures them from
// the wind direction, so the angle of attack is φ minus the blade angle here and θ minus φ there.
// The two agree: a blade at 75° and an inflow at 70° from the wind give 5°, and from the rotor
// plane they are 15° and 20°, again 5°. Torque differs too: this text means the whole rotor's and
// the main guide one blade's, so with three blades the same load reads 30 Nm here and 10 Nm there.
// Keep both distinctions when editing either text.
constexpr const char *kRotorGuide = R"guide(
<h2>Rotor analizi (BEM) <i>(rotor analysis)</i></h2>
<p>Ana penceredeki kanadı kanat elemanı momentum kuramıyla (BEM) çözer: her istasyonda kanadın
kuvvetiyle halkadan geçen havanın momentum değişimi dengelenir ve akış açısı φ bulunur (Ning'in
artık fonksiyonu, Brent yöntemi). Böylece rüzgârın rotorda ne kadar yavaşladığı (a) ve döndüğü
(a′) hesaplanır.<br>
<i>Solves the main window's blade by blade-element momentum theory: at each station the blade's
force is balanced against the change of momentum of the air through its annulus, which gives the
inflow angle and the induction factors a and a′.</i></p>

<h3>Alanlar <i>(fields)</i></h3>
<ul>
<li><b>Rüzgâr hızı</b> (m/s): güç ve tork grafiğinin rüzgârı. <i>Wind speed.</i></li>
<li><b>λ en az / en çok</b>: eğrilerin uç hız oranı aralığı. <i>Range of the tip speed ratio.</i></li>
<li><b>Göbek yarıçapı</b> (m): bunun içindeki istasyonlar kanat sayılmaz. <i>Hub radius.</i></li>
<li><b>Hatve</b> (°): bütün kanat açılarına eklenir. <i>Pitch: added to every blade angle.</i></li>
<li><b>Hava yoğunluğu ρ</b> (kg/m³). <i>Air density.</i></li>
<li><b>uç kaybı / göbek kaybı</b>: Prandtl'ın kayıp çarpanı F, sonlu sayıda kanadın uçta ve
göbekte kaybettiği kuvvet. <i>Prandtl's tip and hub loss factor.</i></li>
<li><b>iz dönmesi</b>: teğetsel indüksiyon a′. <i>Wake rotation.</i></li>
<li><b>Buhl düzeltmesi</b>: a büyükken (a &gt; 0,4) momentum kuramının yerine geçen deneysel
itme bağıntısı. <i>Buhl's empirical thrust at high induction.</i></li>
</ul>

<h3>Katsayılar <i>(coefficients)</i></h3>
<p>Cp = P / (½ρπR²V³), Ct = T / (½ρπR²V²), λ = ΩR/V. P güç, T itme kuvveti, Ω açısal hız.<br>
<i>Power and thrust coefficients; P power, T thrust, Ω angular speed.</i></p>

<h3>Grafikler <i>(charts)</i></h3>
<ul>
<li><b>Cp–λ</b>: BEM'in güç katsayısı; <b>Betz sınırı 16/27</b> (hiçbir rotor rüzgârın gücünün
%59,3'ünden fazlasını alamaz); <b>Glauert ideal rotor</b> (iz dönmesiyle, her λ'da ulaşılabilecek
en iyi Cp); <b>basit model</b> (ana pencerenin güç eğrisi, aynı Γ ile, Cp olarak). Basit model
rüzgârın yavaşlamasını hesaba katmadığı için Betz sınırını, hatta 1'i geçebilir. Tıklamak bir λ
seçer. <i>BEM Cp beside the Betz limit, Glauert's ideal rotor and the simple model, which can pass
the Betz limit and even 1 because its blades never slow the wind. A click picks a λ.</i></li>
<li><b>Ct–λ</b>: itme katsayısı. <i>Thrust coefficient.</i></li>
<li><b>Güç ve tork</b>: seçilen rüzgârda devre göre güç ve <b>rotorun (the whole rotor)</b>
torku. <i>Power and the whole rotor's torque over rotor speed.</i></li>
<li><b>Kanat boyunca</b>: seçilen λ'da a ve a′, saldırı açısı α, C<sub>L</sub>/C<sub>D</sub> ve
Reynolds sayısı. <i>Along the blade at the picked λ.</i></li>
<li><b>Hız üçgeni</b>: seçilen istasyonda rüzgârın (1 − a)V, dönmenin (1 + a′)Ωr ve bağıl hız W;
akış açısı φ, kanat açısı ve saldırı açısı α = φ − kanat açısı (rotor düzleminden); taşıma ve
sürükleme. <i>The velocity triangle at a station.</i></li>
<li><b>Yıllık enerji</b>: rüzgâr hızının Rayleigh (ortalama hızdan) ya da Weibull (k, c)
dağılımıyla, devreye girme ve çıkma hızları arasında E = 8760 saat · Σ P(V)·f(V)·ΔV. Rotor ya
her rüzgârda aynı λ'da (değişken devir) ya da aynı devirde döner. Kapasite faktörü ortalama
gücün eğrinin en büyük gücüne oranıdır. <i>Energy per year from a wind distribution; the
capacity factor is the mean power over the curve's peak power.</i></li>
<li><b>Türbin (turbine)</b>: rotor bir jeneratöre bağlanır: aküyü dolduran ya da bir direnci
besleyen bir alternatör (gerilim sabiti V/(devir/dakika), faz direnci, doğrultucu düşümü, verim)
ya da belirli bir λ'yı tutan ideal sürücü. Rotor, torku jeneratörünkine eşit olduğu devirde döner
(durgun hâlden ulaşılan nokta); elektrik gücü 0,5 m/s'lik kutularda, rotorun en iyisinin
(en büyük Cp'sinde) yanında gösterilir. Yerin Rayleigh ya da Weibull rüzgârıyla yıllık enerji ve
kapasite faktörü bulunur. Akü için <b>eşleştirme</b>, seçilen rüzgârda rotoru en iyi λ'sında
döndüren gerilim sabitini sizinkinin yanında verir.
<i>The rotor on a generator: it runs where its torque meets the generator's. The electrical
power in 0.5 m/s bins beside the rotor's best, the year at the site, and for a battery the voltage
constant that matches the rotor at a chosen wind speed.</i></li>
</ul>

<h3>Gamma</h3>
<p>"Gamma alanına yaz", alanla ağırlıklı ortalama 1 − a değerini (tasarım λ'sında) ana
penceredeki Γ alanına yazar: basit model ve tasarım böylece BEM'in bulduğu yavaşlamayı kullanır.
<br><i>Writes the area-weighted mean 1 − a at the design λ into the main window's Γ field.</i></p>

<h3>Stall nasıl okunur? <i>(how to read stall)</i></h3>
<p>Kanat boyunca saldırı açısı grafiğinde α profilin stall açısını (C<sub>L</sub>'nin tepe
yaptığı açı) aşan istasyonlar stall'dadır: C<sub>L</sub>/C<sub>D</sub> orada çöker. Cp–λ
eğrisinin düşük λ tarafındaki düşüş stall'dan gelir; çözülemeyen istasyonlar seçilen λ
sonuçlarında sayılır.<br>
<i>Stations whose angle of attack is above the stall angle are stalled; their lift-to-drag ratio
collapses, and Cp falls on the low-λ side of the curve.</i></p>
)guide";

// The NACA example reads digit by digit: 4412 has a camber of 4 % of the chord, placed at 40 % of
// the chord, and a thickness of 12 %. The Reynolds formula wants metres and seconds: a relative
// wind of 30 m/s on a chord of 0.1 m, with ν near 0.000015 m²/s, gives about 200000. The range of
// 1 to 12 numbers and the semicolon between them describe the dialog's field and are written here
// as text only.
constexpr const char *kAirfoilGuide = R"guide(
<h2>Kanat profili <i>(your own airfoil)</i></h2>
<p>Kendi kanat profilinizin kesitini ve polarlarını (açıya göre C<sub>L</sub> ve C<sub>D</sub>)
verir; "Tamam" ile ana penceredeki "Kendi kanat tasarımım" seçeneği bu profili kullanır.<br>
<i>Gives your own airfoil's section and polars; with "Tamam" the main window's own-design entry
uses it.</i></p>

<h3>Kesit <i>(section)</i></h3>
<ul>
<li><b>Dosya seç…</b>: Selig ya da Lednicer biçiminde koordinat dosyası (.dat).
<i>A coordinate file, Selig or Lednicer format.</i></li>
<li><b>NACA 4 rakam</b>: ilk rakam en büyük kamburluk (veterin %'si), ikincisi onun yeri
(veterin onda biri), son ikisi kalınlık (%). Örnek 4412. <i>NACA 4-digit: camber, its place,
thickness.</i></li>
</ul>
<p>Yeni bir kesit başka bir kesit için yapılmış polarlarla kullanılmamalıdır.
<i>A new section should not be used with polars made for another.</i></p>

<h3>Polarlar <i>(polars)</i></h3>
<ul>
<li><b>Reynolds sayıları</b>: Re = W·c/ν (bağıl hız × veter / havanın kinematik viskozitesi);
noktalı virgülle ayrılmış 1 ile 12 değer. Varsayılanlar son tasarımın istasyonlarından gelir.
<i>Reynolds numbers, separated by ;.</i></li>
<li><b>α en az / en çok / adım</b> ve <b>panel</b>: XFoil'in açı aralığı ve kesitteki panel
sayısı. <i>XFoil's angle range and step, and its panel count.</i></li>
<li><b>XFoil ile hesapla</b>: her Reynolds sayısı için XFoil'i çalıştırır; yakınsamayan açılar
notlarda adlandırılır. <b>İptal</b> çalışmayı durdurur, bitmiş polarlar kalır.
<i>Runs XFoil per Reynolds number; Cancel keeps the finished polars.</i></li>
<li><b>Polar dosyası ekle…</b>: XFoil'in kaydettiği polar ya da α, CL, CD sütunlu CSV (CSV için
Re alanındaki Reynolds sayısında). <i>Import a polar file of XFoil or a CSV file.</i></li>
<li>Liste: polarlar ve nereden geldikleri; <b>Kaldır</b> seçileni siler. Tasarım, tasarımın
Reynolds sayısına en yakın poları kullanır. <i>The design uses the polar nearest its Reynolds
number.</i></li>
</ul>
<p>Stall: C<sub>L</sub>'nin en büyük olduğu açıdan sonra taşıma düşer; tasarımın saldırı açısını
bu açının altında seçin.<br><i>Choose the design's angle of attack below the stall angle, where
CL peaks.</i></p>
)guide";

} // namespace

// Returns a fresh QString decoded from the literal, which itself lives as long as the program. The
// literals use the delimiter "guide" because a text may contain a closing parenthesis followed by
// a quote, as the menu path to the rotor analysis in the main guide does; a plain raw string would
// end there. The content is still HTML, so a comparison sign in a formula has to be written as an
// entity, as the rotor guide does where it gives the limit 0,4 for a.
QString GuideHtml(GuideTopic topic) {
  // There is no default case, so a compiler that warns about unhandled enumerators points here
  // when a topic is added. A new topic also needs its case in GuideName and GuideTitle, since
  // MakeGuide calls all three functions for one guide.
  switch (topic) {
  // The main guide counts the blade angle from the wind direction, which is why a smaller Γ turns
  // the blade towards the rotor plane. At the tip with λ = 6, Γ = 0.25 gives atan(24), about
  // 87.6°, and Γ = 2/3 gives atan(9), about 83.7°, before α is added. The design speed for the
  // same λ at V = 10 m/s and R = 1 m is 6·10/(2π)·60, about 573 turns a minute. The factor 0,6125
  // is half the density 1,225 named beside it, so the two figures change together.
  case GuideTopic::MainWindow:
    // The bytes are read as UTF-8 up to the terminating zero, so the Turkish and Greek letters
    // come out right only while the source and the compiler's narrow strings are both UTF-8. Do
    // not pass the result through QString::arg: it would take the percentages, written in the
    // Turkish way with the sign in front, such as %59,3, for place markers.
    return QString::fromUtf8(kMainGuide);
  // Some of the rotor guide's figures can be checked by hand. The Betz limit 16/27 is 0.5926,
  // hence the 59,3 beside it. Cp divides by V³ and Ct by V², so at a fixed λ with unchanged
  // coefficients twice the wind means eight times the power and four times the thrust. The 8760
  // hours are 365 days of 24: a curve that peaks at 2 kW with a capacity factor of 0.25 has a mean
  // of 0.5 kW and yields 4380 kWh a year.
  case GuideTopic::RotorWindow:
    return QString::fromUtf8(kRotorGuide);
  // The airfoil guide says that the design reads the polar nearest its own Reynolds number: with
  // polars at 100000 and 300000, a design at 150000 uses the first. SetLoadedAirfoil promises the
  // same for model 4, so a change to that choice concerns this text as well.
  case GuideTopic::AirfoilDialog:
    return QString::fromUtf8(kAirfoilGuide);
  }
  // Reached only by a value outside the enumerators, such as a cast integer, and the guide would
  // then open with no text. Without this return the function would run off its end, which is
  // undefined behaviour.
  return {};
}

} // namespace esintar
