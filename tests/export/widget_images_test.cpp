// A window's widget as PNG (its pixels as shown) and as SVG (a drawing of its
// size that renders back to the same picture).

#include "export/widget_images.h"
#include "numbers/error.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace esintar {
namespace {

/// A widget that paints a known picture.
class Picture : public QWidget {
public:
  // The fixed size matters to the tests: the SVG's view box and the sampled pixels assume 120 by
  // 80.
  Picture() { resize(120, 80); }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    // The white ground goes first so the rectangles stay on top. Blue covers x 10 to 59 and y 10
    // to 39, red x 70 to 109 and y 40 to 69, so (20, 20) is blue, (80, 50) red and (65, 5) white.
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(10, 10, 50, 30), Qt::blue);
    painter.fillRect(QRect(70, 40, 40, 30), Qt::red);
  }
};

TEST(WidgetImagesTest, PngHoldsThePixelsAndSvgTheDrawing) {
  Picture picture;
  QTemporaryDir folder;
  // The names hold a letter outside ASCII, so a path encoded wrongly on the way to the disk would
  // show here.
  const QString png = folder.filePath(QStringLiteral("eğri.png"));
  const QString svg = folder.filePath(QStringLiteral("eğri.svg"));
  SaveWidgetPng(picture, png);
  SaveWidgetSvg(picture, svg);

  const QImage read(png);
  // Both sides are brought to one format first, because images of different formats compare
  // unequal even when they look the same.
  EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
            picture.grab().toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(read.pixel(20, 20), qRgb(0, 0, 255));
  EXPECT_EQ(read.pixel(80, 50), qRgb(255, 0, 0));

  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 120, 80));
  QImage drawn(120, 80, QImage::Format_RGB32);
  // Green occurs nowhere in the picture, so a place the SVG leaves unpainted stays green. That is
  // why the white pixel at (65, 5) is checked too.
  drawn.fill(Qt::green);
  QPainter painter(&drawn);
  renderer.render(&painter);
  painter.end();
  EXPECT_EQ(drawn.pixel(20, 20), qRgb(0, 0, 255));
  EXPECT_EQ(drawn.pixel(80, 50), qRgb(255, 0, 0));
  EXPECT_EQ(drawn.pixel(65, 5), qRgb(255, 255, 255));
}

TEST(WidgetImagesTest, FailureNamesTheFile) {
  Picture picture;
  QTemporaryDir folder;
  // The subfolder is never created, so neither file can be opened for writing.
  for (const QString &path : {folder.filePath(QStringLiteral("yok/a.png")),
                              folder.filePath(QStringLiteral("yok/a.svg"))}) {
    try {
      if (path.endsWith(QStringLiteral(".png")))
        SaveWidgetPng(picture, path);
      else
        SaveWidgetSvg(picture, path);
      ADD_FAILURE() << "no error for " << path.toStdString();
    } catch (const Error &e) {
      // Searching backwards from position 0 can only match at the start, so this checks the prefix
      // and leaves the system's own reason open.
      EXPECT_EQ(e.Text().rfind("Dosya \"" + path.toStdString() + "\" yazılamadı: ", 0), 0u)
          << e.Text();
    }
    EXPECT_FALSE(QFile::exists(path));
  }
}

} // namespace
} // namespace esintar

int main(int argc, char **argv) {
  // Qt picks its platform while the application object is built, so this must come first. A
  // platform already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
