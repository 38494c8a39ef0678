#pragma once
// The sheet "sayılar": the results grid and "tablodan kullan".

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace esintar {

class ResultsTable;

class TableSheet : public QWidget {
  Q_OBJECT

public:
  /// The sheet (object name "TabSheet5") with an empty grid.
  explicit TableSheet(QWidget *parent);

  /// The grid's texts into the table, as the user left them.
  void ReadInto(ResultsTable &table) const;
  /// The table's texts onto the grid; cells that already show their text are left alone.
  void Show(const ResultsTable &table);

  QPushButton *Button4;
  QTableWidget *StringGrid1;
};

} // namespace esintar
