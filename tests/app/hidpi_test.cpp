// The window on a screen that scales (QT_SCALE_FACTOR, or a screen of 192
// dots per inch): ESINTAR_EXPECTED_SCALE names the scale that the test's
// environment sets. The surfaces are shown enlarged with whole-pixel
// sampling, every screen pixel in the colour of the surface pixel it starts
// in (a block of one or two screen pixels a surface pixel at 1.5), and their
// own pixels are those that the same commands draw at scale 1 (in a run of
// this program of its own); the window keeps its layout in the toolkit's
// device-independent pixels, and its text grows with it.

#include "shell/common/image_control.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace esintar;
using namespace esintar::test;

namespace {

double ExpectedScale() { return qEnvironmentVariable("ESINTAR_EXPECTED_SCALE", "1").toDouble(); }

/// Every chart drawn: the E387 design, "Hesapla!" and a click at 250, 100.
std::unique_ptr<TForm1> DrawnWindow() {
  auto form = ShownWindow();
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  QTest::mouseClick(Child<ImageControl>(*form, "Image4"), Qt::LeftButton, {}, QPoint(250, 100));
  return form;
}

const char *const kImages[] = {"Image1", "Image2", "Image3", "Image4", "Image5"};

} // namespace

class HighDpiTest : public QObject {
  Q_OBJECT

private slots:
  void init() { SetRegionalSettingsSource({}); }

  void TheScaleIsInForce();
  void SurfacesEnlargedPixelForPixel();
  void LayoutInDeviceIndependentPixels();
  void SurfacesDrawnAsAtScaleOne();
  /// Run by SurfacesDrawnAsAtScaleOne in a program of its own at scale 1:
  /// saves the drawn surfaces into ESINTAR_SURFACES_FOLDER.
  void SaveSurfaces();
};

void HighDpiTest::TheScaleIsInForce() {
  const auto form = ShownWindow();
  QCOMPARE(form->devicePixelRatioF(), ExpectedScale());
  const QImage shown = Child<ImageControl>(*form, "Image4")->grab().toImage();
  QCOMPARE(shown.size(), QSize(qRound(505 * ExpectedScale()), qRound(225 * ExpectedScale())));
}

void HighDpiTest::SurfacesEnlargedPixelForPixel() {
  const auto form = DrawnWindow();
  ErrorBoxWatcher boxes;
  const double scale = ExpectedScale();
  for (ImageControl *image :
       {Child<ImageControl>(*form, "Image1"), Child<ImageControl>(*form, "Image2"),
        Child<ImageControl>(*form, "Image3"), Child<ImageControl>(*form, "Image4"),
        Child<ImageControl>(*form, "Image5"), Child<ImageControl>(*form, "Image6"),
        Child<ImageControl>(*form, "Image7")}) {
    const Surface &surface = image->Picture();
    // The surface keeps its size and pixels; only the screen shows it larger.
    QCOMPARE(surface.Image().size(), image->size());
    QCOMPARE(surface.Image().devicePixelRatio(), 1.0);
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(),
             QSize(qRound(surface.Width() * scale), qRound(surface.Height() * scale)));
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const int sx = std::min(int(std::floor(x / scale)), surface.Width() - 1);
        const int sy = std::min(int(std::floor(y / scale)), surface.Height() - 1);
        if (shown.pixel(x, y) != surface.Pixel(sx, sy))
          QFAIL(qPrintable(QStringLiteral("%1: screen pixel (%2, %3) is not surface pixel (%4, %5)")
                               .arg(image->objectName())
                               .arg(x)
                               .arg(y)
                               .arg(sx)
                               .arg(sy)));
      }
  }
  QVERIFY(boxes.Boxes().empty());
}

void HighDpiTest::LayoutInDeviceIndependentPixels() {
  const auto form = ShownWindow();
  const double scale = ExpectedScale();
  QCOMPARE(form->centralWidget()->size(), QSize(738, 491));
  QCOMPARE(Child<QLineEdit>(*form, "Edit1")->geometry(), QRect(144, 16, 33, 32));
  QCOMPARE(Child<ImageControl>(*form, "Image4")->geometry(), QRect(200, 0, 505, 225));
  QCOMPARE(Child<QLineEdit>(*form, "Edit1")->font().pixelSize(), 19);
  QCOMPARE(form->font().pixelSize(), 11);

  // The text is drawn at the scale, not at 11 screen pixels: the ink of a
  // caption is as many times taller as the screen scales.
  auto *label = form->findChild<QLabel *>(QStringLiteral("Label1"));
  const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QRgb face = shown.pixel(0, 0);
  int top = shown.height(), bottom = -1;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != face) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  const int inkHeight = bottom - top + 1;
  // "Uç Hız Oranı" stands about 10 pixels high at scale 1 (capitals and the
  // descender of ç); hinting moves its edges by a pixel either way.
  QVERIFY2(std::abs(inkHeight - 10 * scale) <= 1 + scale, qPrintable(QString::number(inkHeight)));
}

void HighDpiTest::SurfacesDrawnAsAtScaleOne() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QProcess atScaleOne;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
  environment.insert(QStringLiteral("ESINTAR_SURFACES_FOLDER"), folder.path());
  atScaleOne.setProcessEnvironment(environment);
  atScaleOne.start(QCoreApplication::applicationFilePath(), {QStringLiteral("SaveSurfaces")});
  QVERIFY(atScaleOne.waitForFinished(60000));
  QCOMPARE(atScaleOne.exitCode(), 0);

  const auto form = DrawnWindow();
  for (const char *name : kImages) {
    const QImage atOne(QDir(folder.path()).filePath(QString::fromLatin1(name) + ".png"));
    QVERIFY2(!atOne.isNull(), name);
    QCOMPARE(Pixels(Child<ImageControl>(*form, name)->Picture()),
             atOne.convertToFormat(QImage::Format_ARGB32));
  }
}

void HighDpiTest::SaveSurfaces() {
  const QString folder = qEnvironmentVariable("ESINTAR_SURFACES_FOLDER");
  if (folder.isEmpty())
    QSKIP("run by SurfacesDrawnAsAtScaleOne");
  QCOMPARE(ShownWindow()->devicePixelRatioF(), 1.0);
  const auto form = DrawnWindow();
  for (const char *name : kImages)
    QVERIFY(Child<ImageControl>(*form, name)
                ->Picture()
                .SavePng(QDir(folder).filePath(QString::fromLatin1(name) + ".png").toStdString()));
}

QTEST_MAIN(HighDpiTest)
#include "hidpi_test.moc"
