// The program's style defers the extension buttons' icons to their first use:
// what they show, and every other icon, is the base style's to the pixel. It
// draws Fusion's tab widget frames in bands of rows: the same pixels.

#include "shell/common/application_style.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace esintar;

namespace {

/// The desktop's style, counting how often it is asked for an icon.
class CountingStyle : public QProxyStyle {
public:
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                     const QWidget *widget) const override {
    ++Asked;
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
  mutable int Asked = 0;
};

/// A main window whose menu bar has more menus than fit, so that its
/// extension button shows, grabbed with the application's present style.
QImage OverfullMenuBar() {
  QMainWindow window;
  for (int i = 0; i < 12; ++i)
    window.menuBar()->addMenu(QStringLiteral("Menü %1").arg(i))->addAction(QStringLiteral("x"));
  window.resize(220, 80);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window))
    return {};
  const auto *extension = window.menuBar()->findChild<QWidget *>("qt_menubar_ext_button");
  if (!extension || !extension->isVisible())
    return {};
  return window.grab().toImage();
}

/// A tab widget of `size` with an opaque child over part of its sheet (so
/// that its frame is painted through a clip with a hole), grabbed with the
/// application's present style.
QImage TabWidgetWithOpaqueChild(QSize size) {
  QTabWidget tabs;
  auto *sheet = new QWidget;
  auto *opaque = new QWidget(sheet);
  opaque->setAttribute(Qt::WA_OpaquePaintEvent);
  opaque->setGeometry(20, 30, 120, 90);
  tabs.addTab(sheet, QStringLiteral("Kanat"));
  tabs.addTab(new QWidget, QStringLiteral("Devir"));
  tabs.resize(size);
  tabs.show();
  if (!QTest::qWaitForWindowExposed(&tabs))
    return {};
  return tabs.grab().toImage();
}

} // namespace

class ApplicationStyleTest : public QObject {
  Q_OBJECT

private slots:
  void extensionIconsAreTheBaseStylesAtTheirFirstUse() {
    auto *base = new CountingStyle;
    const DeferredExtensionIconStyle style(base);
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      base->Asked = 0;
      const QIcon deferred = style.standardIcon(which);
      const QIcon copy = deferred;
      QCOMPARE(base->Asked, 0);
      const QIcon expected = base->QProxyStyle::standardIcon(which);
      QVERIFY(!expected.isNull());
      QCOMPARE(deferred.isNull(), false);
      QCOMPARE(base->Asked, 1);
      QCOMPARE(deferred.availableSizes(), expected.availableSizes());
      // At a screen's scale of 1 and of 2 (a pixmap of twice the pixels).
      for (const qreal scale : {1.0, 2.0})
        for (const QIcon::Mode mode :
             {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
          for (const int size : {8, 16, 24, 32, 64}) {
            const QString where =
                QStringLiteral("scale %1, mode %2, %3 px").arg(scale).arg(mode).arg(size);
            const QSize box(size, size);
            QCOMPARE(deferred.actualSize(box, mode), expected.actualSize(box, mode));
            const QPixmap pixmap = deferred.pixmap(box, scale, mode);
            const QPixmap pixmapExpected = expected.pixmap(box, scale, mode);
            QVERIFY(pixmap.devicePixelRatio() == pixmapExpected.devicePixelRatio());
            QVERIFY2(pixmap.toImage() == pixmapExpected.toImage(), qPrintable(where));
            QVERIFY2(copy.pixmap(box, scale, mode).toImage() == pixmapExpected.toImage(),
                     qPrintable(where));
            QImage painted(box * scale, QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(scale);
            painted.fill(Qt::transparent);
            QImage paintedExpected = painted;
            {
              QPainter painter(&painted);
              deferred.paint(&painter, QRect(QPoint(0, 0), box), Qt::AlignCenter, mode);
            }
            {
              QPainter painter(&paintedExpected);
              expected.paint(&painter, QRect(QPoint(0, 0), box), Qt::AlignCenter, mode);
            }
            QVERIFY2(painted == paintedExpected, qPrintable(where));
          }
      QCOMPARE(base->Asked, 1);
    }
    // Every other icon is asked for at once.
    base->Asked = 0;
    const QIcon trash = style.standardIcon(QStyle::SP_TrashIcon);
    QCOMPARE(base->Asked, 1);
  }

  // The whole menu bar with its extension button shown, under the desktop's
  // style and under the program's.
  void overfullMenuBarLooksAsUnderTheBaseStyle() {
    QApplication::setStyle(QStyleFactory::create(QApplication::style()->name()));
    const QImage plain = OverfullMenuBar();
    QVERIFY(!plain.isNull());
    UseDeferredExtensionIcons();
    QVERIFY(dynamic_cast<DeferredExtensionIconStyle *>(QApplication::style()));
    const QImage deferred = OverfullMenuBar();
    QVERIFY(deferred == plain);
  }

  // The frame as Fusion draws it in one go, for frames lower and higher
  // than a band, on images with and without alpha and at a scale of 2,
  // unclipped, moved and through a clip with holes; and whole tab widgets.
  void tabWidgetFramesAreFusionsPixelForPixel() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    const DeferredExtensionIconStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    QWidget widget;
    for (const int height : {1, 16, 17, 40, 95, 96, 97, 470, 1001})
      for (const QImage::Format format :
           {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const qreal scale : {1.0, 2.0})
          for (const int clip : {0, 1, 2}) {
            const QString where = QStringLiteral("height %1, format %2, scale %3, clip %4")
                                      .arg(height)
                                      .arg(format)
                                      .arg(scale)
                                      .arg(clip);
            QStyleOptionTabWidgetFrame option;
            option.initFrom(&widget);
            option.rect = QRect(3, 5, 301, height);
            option.shape = QTabBar::RoundedNorth;
            option.tabBarSize = QSize(120, 22);
            option.lineWidth = 1;
            const QSize box = option.rect.size() + QSize(10, 12);
            QImage banded(box * scale, format);
            banded.setDevicePixelRatio(scale);
            banded.fill(Qt::darkCyan);
            QImage whole = banded;
            const auto draw = [&](QImage &image, const QStyle &by) {
              QPainter painter(&image);
              if (clip == 1)
                painter.translate(2, 1);
              if (clip == 2)
                painter.setClipRegion(
                    QRegion(0, 0, box.width(), box.height())
                        .subtracted(QRegion(40, 9, 100, height / 2 + 1))
                        .subtracted(QRegion(150, height / 3, 60, height / 3 + 2)));
              by.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &widget);
            };
            draw(banded, style);
            draw(whole, *fusion);
            QVERIFY2(banded == whole, qPrintable(where));
          }

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    const QImage plain = TabWidgetWithOpaqueChild({738, 491});
    QVERIFY(!plain.isNull());
    UseDeferredExtensionIcons();
    QCOMPARE(TabWidgetWithOpaqueChild({738, 491}), plain);
  }
};

QTEST_MAIN(ApplicationStyleTest)
#include "application_style_test.moc"
