/*
 * Keeps a main window of fixed size usable on a screen too small for it. An event filter waits for
 * the window to be shown; from then on a change of screen, or of the screen's free area, leads to
 * Fit(). Fit() compares the size as built with the free area, moves the central widget into or out
 * of a scroll area as needed, then sizes and places the window. m_scroller records which state
 * holds: null means the window is as built.
 */
#include "shell/main/screen_fit.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace esintar {

namespace {

class ScreenFit : public QObject {
public:
  explicit ScreenFit(QMainWindow *window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != m_window || event->type() != QEvent::Show)
      return false;
    // The screen is followed through the native window handle, which a widget has only once its
    // window is created. m_watching keeps later shows from connecting a second time.
    if (QWindow *handle = m_window->windowHandle(); handle && !m_watching) {
      m_watching = true;
      connect(handle, &QWindow::screenChanged, this, &ScreenFit::WatchScreen);
      WatchScreen(handle->screen());
    }
    Fit();
    // The window manager's frame is known once the window is on the screen.
    QTimer::singleShot(100, this, &ScreenFit::Fit);
    return false;
  }

private:
  void WatchScreen(QScreen *screen) {
    // Only the current screen may trigger Fit(), so the connection to the one left is dropped
    // first; on the first call there is none and disconnect does nothing.
    disconnect(m_screenConnection);
    if (screen)
      m_screenConnection =
          connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::Fit);
    Fit();
  }

  /// The size of the window as built: the client area under the menu bar.
  QSize FullSize() const {
    const QWidget *client = Client();
    return {client->width(), client->height() + m_window->menuBar()->sizeHint().height()};
  }

  QWidget *Client() const { return m_scroller ? m_scroller->widget() : m_window->centralWidget(); }

  /// The frame the window manager puts around the window; before the window
  /// is mapped, the style's title bar.
  QSize Decoration() const {
    const QSize frame = m_window->frameGeometry().size() - m_window->geometry().size();
    if (frame.width() > 0 || frame.height() > 0)
      return frame;
    return {0, m_window->style()->pixelMetric(QStyle::PM_TitleBarHeight)};
  }

  void Fit() {
    QScreen *screen = m_window->screen();
    if (!screen || !Client())
      return;
    const QRect room = screen->availableGeometry();
    const QSize full = FullSize();
    const QSize decoration = Decoration();
    const QSize fits = room.size() - decoration;
    const bool tooSmall = full.width() > fits.width() || full.height() > fits.height();
    if (tooSmall && !m_scroller)
      Scroll();
    else if (!tooSmall && m_scroller)
      Unscroll();
    if (!m_scroller)
      return;
    const int bar = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_window->setMaximumSize(full + QSize(bar, bar));
    // A bar that one direction needs takes room from the other, which may then
    // need one too.
    const bool down = full.height() > fits.height();
    // With full 1100 x 680, fits 1024 x 690 and a bar of 15, down is false and across is true; 680
    // + 15 > 690 then makes downAfterAll true, and the window becomes 1024 x 690.
    const bool across = full.width() + (down ? bar : 0) > fits.width();
    const bool downAfterAll = down || full.height() + (across ? bar : 0) > fits.height();
    m_window->resize(std::min(full.width() + (downAfterAll ? bar : 0), fits.width()),
                     std::min(full.height() + (across ? bar : 0), fits.height()));
    // Wholly on the screen, frame and all.
    QPoint place = m_window->pos();
    // right() is the last column inside the rectangle, hence the + 1. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp requires; a window wider than
    // the room stays at the left edge.
    place.setX(std::clamp(
        place.x(), room.left(),
        std::max(room.left(), room.right() + 1 - m_window->width() - decoration.width())));
    place.setY(std::clamp(
        place.y(), room.top(),
        std::max(room.top(), room.bottom() + 1 - m_window->height() - decoration.height())));
    m_window->move(place);
  }

  void Scroll() {
    // Taken out first, because setCentralWidget deletes the central widget it replaces.
    QWidget *client = m_window->takeCentralWidget();
    m_scroller = new QScrollArea;
    m_scroller->setObjectName(QStringLiteral("ClientScroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(false);
    m_scroller->setAccessibleName(client->accessibleName());
    m_scroller->setAccessibleDescription(client->accessibleDescription());
    m_scroller->viewport()->setAccessibleName(client->accessibleName());
    m_scroller->viewport()->setAccessibleDescription(client->accessibleDescription());
    m_scroller->verticalScrollBar()->setAccessibleName(QStringLiteral("dikey kaydırma çubuğu"));
    m_scroller->verticalScrollBar()->setAccessibleDescription(
        QStringLiteral("scrolls the window up and down"));
    m_scroller->horizontalScrollBar()->setAccessibleName(QStringLiteral("yatay kaydırma çubuğu"));
    m_scroller->horizontalScrollBar()->setAccessibleDescription(
        QStringLiteral("scrolls the window sideways"));
    m_scroller->setWidget(client);
    client->show();
    m_window->setCentralWidget(m_scroller);
    // The layout's fixed size is lifted, as it would hold the window against the resize in Fit().
    m_window->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_window->setMinimumSize(160, 120);
  }

  void Unscroll() {
    // The client leaves the scroll area first, because setCentralWidget deletes the area with
    // whatever it still holds. That deletion is deferred, so m_scroller is cleared by hand for
    // Client() to find the client at once.
    QWidget *client = m_scroller->takeWidget();
    m_window->setCentralWidget(client);
    m_scroller = nullptr;
    client->show();
    m_window->setMinimumSize(0, 0);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window->layout()->setSizeConstraint(QLayout::SetFixedSize);
  }

  QMainWindow *m_window;
  QPointer<QScrollArea> m_scroller;
  QMetaObject::Connection m_screenConnection;
  bool m_watching = false;
};

} // namespace

// The window is the filter's parent and deletes it.
void ScrollWhenTheScreenIsSmaller(QMainWindow *window) { new ScreenFit(window); }

} // namespace esintar
