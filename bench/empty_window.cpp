// The yardstick of bench/startup.sh: an empty QMainWindow of the main
// window's size, started and shown the way the program starts and shows its
// own, so that both are measured in the same run on the same machine.

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Empty"));
  auto *client = new QWidget(&window);
  client->setFixedSize(738, 491);
  window.setCentralWidget(client);
  window.move(80, 74);
  window.show();
  return application.exec();
}
