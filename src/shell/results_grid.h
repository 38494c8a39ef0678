#pragma once

#include <QTableWidget>

class QTableView;

namespace esintar {

/// The results grid: a table whose first row stays in view as a heading
/// while the other rows scroll beneath it, as a grid's fixed row does.
class ResultsGrid : public QTableWidget {
  Q_OBJECT

public:
  /// `columnWidth` and `rowHeight` in pixels, the same for every column and row.
  ResultsGrid(int rows, int columns, int columnWidth, int rowHeight, QWidget *parent = nullptr);

  void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void PlaceFixedRow();

  QTableView *m_fixedRow;
};

} // namespace esintar
