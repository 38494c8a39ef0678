#pragma once

#include <QTableWidget>

class QTableView;

namespace esintar {

/// The results grid: a table whose first row stays in view as a heading
/// while the other rows scroll beneath it, as a grid's fixed row does. Ctrl+C
/// copies the selection as tab-separated text and Ctrl+V pastes such text
/// into the editable cells, as spreadsheets do.
class ResultsGrid : public QTableWidget {
  Q_OBJECT

public:
  /// `columnWidth` and `rowHeight` in pixels, the same for every column and row.
  ResultsGrid(int rows, int columns, int columnWidth, int rowHeight, QWidget *parent = nullptr);

  void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

  /// The selected cells' texts within their bounding rectangle, a tab
  /// between cells and a line break after each row; cells of the rectangle
  /// that are not selected stay empty. The current cell's text when nothing
  /// is selected.
  QString SelectionText() const;
  /// Puts spreadsheet text (tabs between cells, line breaks between rows)
  /// into the grid from the selection's top left cell, or the current one,
  /// onwards. Only editable cells take a text: the headings and the radius
  /// column keep theirs, and what lies beyond the grid is dropped. A single
  /// text pasted onto a selection of several cells goes into each of them.
  void PasteText(const QString &text);

protected:
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void PlaceFixedRow();

  QTableView *m_fixedRow;
};

} // namespace esintar
