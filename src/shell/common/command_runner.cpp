#include "shell/common/command_runner.h"

#include "numbers/error.h"
#include "shell/common/error_box.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QWidget>

#include <exception>
#include <optional>
#include <string>

namespace esintar {

namespace {

/// Lets go of the window's sliders: a scroll bar held on an arrow or beside
/// its thumb repeats its step while the button is down, and a dragged thumb
/// follows the mouse, but the error box takes the button's release, so each
/// closed box would be followed by the next step and the next box. Each
/// scroll bar and slider is sent the release it may have missed (they take
/// no notice of one when they are not held); other sliders only when their
/// thumb is down.
void ReleaseSliders(QWidget *window) {
  if (!window)
    return;
  for (QAbstractSlider *slider : window->window()->findChildren<QAbstractSlider *>()) {
    const bool ignoresIdleRelease =
        qobject_cast<QScrollBar *>(slider) || qobject_cast<QSlider *>(slider);
    if (!ignoresIdleRelease && !slider->isSliderDown())
      continue;
    const QPointF centre = QRectF(slider->rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, slider->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &release);
  }
}

} // namespace

void ReportFailure(QWidget *window, const std::function<void(const QString &)> &messageLine,
                   std::string_view text, bool notice) {
  if (messageLine) {
    messageLine(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return;
  }
  ReleaseSliders(window);
  if (notice)
    ShowNoticeBox(window, text);
  else
    ShowErrorBox(window, text);
}

bool RunCommand(QWidget *window, const CommandRun &run) {
  std::optional<std::string> error;
  bool notice = false;
  try {
    run.Command();
  } catch (const Notice &e) {
    error = e.Text();
    notice = true;
  } catch (const Error &e) {
    error = e.Text();
  } catch (const std::exception &e) {
    // Not one of the program's own failures, but no reason to end the program.
    error = e.what();
  }
  if (run.Show)
    run.Show();
  for (QWidget *surface : run.Surfaces)
    surface->update();
  if (!error)
    return true;
  ReportFailure(window, run.MessageLine, *error, notice);
  return false;
}

} // namespace esintar
