#pragma once
// The window's tabs: sheets whose tab is hidden are never made current, by
// a key, the mouse wheel or a call; the keys and the wheel step over them to
// the next sheet that has a tab.

#include <QTabWidget>

class QKeyEvent;

namespace esintar {

class SheetTabs : public QTabWidget {
  Q_OBJECT

public:
  explicit SheetTabs(QWidget *parent);

protected:
  /// Ctrl+Tab and Ctrl+Shift+Tab: the next or previous sheet with a tab,
  /// round from the last to the first.
  void keyPressEvent(QKeyEvent *event) override;

private:
  /// Goes back to the last sheet shown when a sheet without a tab became current.
  void KeepToSheetsWithTabs(int index);

  int m_lastShown = -1;
};

} // namespace esintar
