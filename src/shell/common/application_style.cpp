#include "shell/common/application_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace esintar {

namespace {

/// An icon made at the first call that needs it; copies share it.
class DeferredIconEngine : public QIconEngine {
public:
  explicit DeferredIconEngine(std::function<QIcon()> make)
      : m_icon(std::make_shared<Deferred>(Deferred{std::move(make), std::nullopt})) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // QIcon asks for the size in device pixels; the made icon is asked as
    // QIcon::pixmap asks for it, so it answers as it would have itself.
    return Icon().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
  struct Deferred {
    std::function<QIcon()> Make;
    std::optional<QIcon> Made;
  };

  const QIcon &Icon() {
    if (!m_icon->Made)
      m_icon->Made = std::exchange(m_icon->Make, nullptr)();
    return *m_icon->Made;
  }

  std::shared_ptr<Deferred> m_icon;
};

} // namespace

DeferredExtensionIconStyle::DeferredExtensionIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon DeferredExtensionIconStyle::standardIcon(StandardPixmap standardIcon,
                                               const QStyleOption *option,
                                               const QWidget *widget) const {
  // The extension buttons pass no option; a widget may be gone by the first
  // use, so it is kept as a guarded pointer.
  if ((standardIcon == SP_ToolBarHorizontalExtensionButton ||
       standardIcon == SP_ToolBarVerticalExtensionButton) &&
      !option) {
    const QPointer<QStyle> base = baseStyle();
    // (QPointer holds no const object; the widget is only passed on as const.)
    const QPointer<QWidget> of = const_cast<QWidget *>(widget);
    return QIcon(new DeferredIconEngine([base, of, standardIcon] {
      return base ? base->standardIcon(standardIcon, nullptr, of.data()) : QIcon();
    }));
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void DeferredExtensionIconStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                               QPainter *painter, const QWidget *widget) const {
  // Fusion draws a tab widget's frame with translucent lines down its whole
  // height, and Qt's raster engine blends that many rows of a line on its
  // pool of painting threads: the window's first frame started those
  // threads (and waited for them) for two lines of pixels. Drawn a band of
  // rows at a time, the same pixels are blended on the painting thread.
  // Fusion's frame is made of straight lines and rectangles, which a clip
  // does not move while a pixel of the window is a pixel of the screen; on
  // a screen that scales, and in other styles, the frame is drawn whole.
  constexpr int kBandRows = 16;
  if (element != PE_FrameTabWidget || !option || !painter || option->rect.height() <= kBandRows ||
      painter->deviceTransform().type() > QTransform::TxTranslate ||
      baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QRect frame = option->rect;
  for (int top = frame.top(); top <= frame.bottom(); top += kBandRows) {
    painter->save();
    painter->setClipRect(
        QRect(frame.left(), top, frame.width(), std::min(kBandRows, frame.bottom() + 1 - top)),
        Qt::IntersectClip);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
  }
}

void UseDeferredExtensionIcons() {
  // The chosen style (the desktop's, or -style's) becomes the base: it is
  // made and set up as it would have been, and the proxy takes it from the
  // application, so that setting the proxy does not delete it.
  QApplication::setStyle(new DeferredExtensionIconStyle(QApplication::style()));
}

} // namespace esintar
