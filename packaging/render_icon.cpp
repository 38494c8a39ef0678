// Renders the program's SVG icon to a square PNG of the given size, for the
// desktops and file managers that look for a bitmap icon.
// Usage: render_icon <icon.svg> <icon.png> <pixels>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <icon.svg> <icon.png> <pixels>\n", argv[0]);
    return 2;
  }
  QSvgRenderer svg{QString::fromLocal8Bit(argv[1])};
  const int pixels = std::atoi(argv[3]);
  if (!svg.isValid() || pixels <= 0) {
    std::fprintf(stderr, "%s is no SVG image that can be drawn\n", argv[1]);
    return 1;
  }
  QImage icon(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  painter.end();
  if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
