#pragma once
// Closes every error box that opens while the watcher lives and keeps what
// each showed, so a test sees the box without blocking on it.

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace esintar::test {

struct ShownBox {
  QString Title;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
  int ButtonCount = 0;
  bool Modal = false;
};

class ErrorBoxWatcher : public QObject {
public:
  ErrorBoxWatcher() {
    // The box runs its own event loop, in which this timer goes on firing.
    connect(&m_timer, &QTimer::timeout, this, &ErrorBoxWatcher::Look);
    m_timer.start(5);
  }

  const std::vector<ShownBox> &Boxes() const { return m_boxes; }
  /// Runs while a box is shown, before it is closed.
  std::function<void()> WhileShown;
  void Clear() { m_boxes.clear(); }

private:
  void Look() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
      return;
    ShownBox shown;
    shown.Title = box->windowTitle();
    shown.Text = box->text();
    shown.Icon = box->icon();
    shown.Buttons = box->standardButtons();
    shown.ButtonCount = static_cast<int>(box->buttons().size());
    shown.Modal = box->isModal();
    m_boxes.push_back(shown);
    if (WhileShown)
      WhileShown();
    box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
  }

  QTimer m_timer;
  std::vector<ShownBox> m_boxes;
};

} // namespace esintar::test
