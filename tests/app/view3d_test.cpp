// The 3D view on a real X server with Mesa's software OpenGL: a frame taken
// from it shows the blade's silhouette where the view's own projection puts
// the blade, and background beside it; the keys and the wheel turn, zoom and
// reset; the view follows a new design at once and shows the whole rotor.

#include "shell/main/form1.h"
#include "shell/view3d/blade_gl_view.h"
#include "shell/view3d/blade_view3d.h"

#include "support/error_boxes.h"
#include "support/window.h"

#include <QAction>
#include <QCheckBox>
#include <QtTest>

#include <cmath>

using namespace esintar;
using namespace esintar::test;

class View3dTest : public QObject {
  Q_OBJECT

private slots:
  void FollowsTheDesignAndDrawsItsSilhouette();
  void KeysAndWheelTurnZoomAndReset();
};

namespace {

BladeView3d *OpenView(TForm1 &form) {
  Child<QAction>(form, "Kanat3B1")->trigger();
  auto *window = form.findChild<BladeView3d *>();
  if (window && !QTest::qWaitForWindowExposed(window))
    qWarning("the 3D view was not exposed");
  return window;
}

/// The pixel where the view projects a point given in metres.
QPoint Projected(const BladeGlView &view, QVector3D metres, const QImage &frame) {
  const QVector3D clip = view.ModelViewProjection().map(metres);
  return QPoint(static_cast<int>(std::lround((clip.x() + 1.0) * frame.width() / 2.0)),
                static_cast<int>(std::lround((1.0 - clip.y()) * frame.height() / 2.0)));
}

bool IsBackground(const QImage &frame, QPoint at) {
  return QColor(frame.pixel(at)) == BladeGlView::Background();
}

} // namespace

void View3dTest::FollowsTheDesignAndDrawsItsSilhouette() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  const auto form = ShownWindow();
  BladeView3d *window = OpenView(*form);
  QVERIFY(window);
  QCOMPARE(window->Problem(),
           QStringLiteral("Kanat yok: önce \"Hesapla ve Göster\" ile bir kanat tasarlayın"));
  QImage frame = window->View()->grabFramebuffer();
  QVERIFY(IsBackground(frame, QPoint(frame.width() / 2, frame.height() / 3)));

  // The worked example, designed with the view open: a blade of radius 1 m
  // stands on the screen's vertical, seen from upwind.
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QCOMPARE(window->Problem(), QString());
  const BladeGlView &view = *window->View();
  frame = window->View()->grabFramebuffer();
  frame.save(QStringLiteral("view3d_blade.png"));
  for (const float r : {0.3f, 0.5f, 0.8f, 0.97f})
    QVERIFY2(!IsBackground(frame, Projected(view, {0.0f, r, 0.0f}, frame)),
             qPrintable(QString::number(r)));
  // Beside the blade, and beyond its tip, only background.
  for (const QVector3D beside : {QVector3D(0.25f, 0.6f, 0.0f), QVector3D(-0.25f, 0.6f, 0.0f),
                                 QVector3D(0.0f, 1.05f, 0.0f)}) {
    QVERIFY(frame.rect().contains(Projected(view, beside, frame)));
    QVERIFY(IsBackground(frame, Projected(view, beside, frame)));
  }

  // The view keeps the whole blade inside the frame.
  for (const float r : {0.1f, 1.0f})
    QVERIFY(frame.rect().contains(Projected(view, {0.0f, r, 0.0f}, frame)));

  // The whole rotor: the second of six blades, 60° on, is there too.
  Child<QCheckBox>(*window, "WholeRotor")->setChecked(true);
  frame = window->View()->grabFramebuffer();
  frame.save(QStringLiteral("view3d_rotor.png"));
  window->grab().save(QStringLiteral("view3d_window.png"));
  const float turn = static_cast<float>(std::acos(-1.0) / 3.0);
  QVERIFY(!IsBackground(
      frame, Projected(view, {-0.6f * std::sin(turn), 0.6f * std::cos(turn), 0.0f}, frame)));
  QVERIFY(boxes.Boxes().empty());
}

void View3dTest::KeysAndWheelTurnZoomAndReset() {
  const RegionalSettingsScope turkish(',');
  const auto form = DesignedWindow();
  BladeView3d *window = OpenView(*form);
  QVERIFY(window);
  BladeGlView *view = window->View();
  const float yaw = view->Yaw(), pitch = view->Pitch(), distance = view->Distance();
  QTest::keyClick(view, Qt::Key_Left);
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Plus);
  QCOMPARE(view->Yaw(), yaw - 5.0f);
  QCOMPARE(view->Pitch(), pitch + 5.0f);
  QVERIFY(view->Distance() < distance);
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(view, QPoint(140, 100));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(140, 100));
  QVERIFY(view->Yaw() != yaw - 5.0f);
  QTest::keyClick(view, Qt::Key_R);
  QCOMPARE(view->Yaw(), yaw);
  QCOMPARE(view->Pitch(), pitch);
  QCOMPARE(view->Distance(), distance);
}

QTEST_MAIN(View3dTest)
#include "view3d_test.moc"
