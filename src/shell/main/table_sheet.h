#pragma once
// The sheet "sayılar": the results grid and "tablodan kullan".

#include <QWidget>

#include <functional>

class QPushButton;
class QTableWidget;

namespace esintar {

class ResultsTable;

class TableSheet : public QWidget {
  Q_OBJECT

public:
  /// The sheet (object name "TabSheet5"), still without its controls.
  explicit TableSheet(QWidget *parent);

  /// Makes the controls, with an empty grid. Call once.
  void Build();
  /// Called once, before the sheet is first shown (Build must have been
  /// called when it returns).
  std::function<void()> BeforeFirstShown;
  void setVisible(bool visible) override;

  /// The grid's texts into the table, as the user left them.
  void ReadInto(ResultsTable &table) const;
  /// The table's texts onto the grid; cells that already show their text are left alone.
  void Show(const ResultsTable &table);

  QPushButton *Button4 = nullptr;
  QTableWidget *StringGrid1 = nullptr;
};

} // namespace esintar
