#include "shell/main/table_sheet.h"

#include "design/design.h"
#include "shell/common/sheet_controls.h"
#include "shell/main/results_grid.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <utility>

namespace esintar {

TableSheet::TableSheet(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet5"));
}

void TableSheet::setVisible(bool visible) {
  if (visible && BeforeFirstShown)
    std::exchange(BeforeFirstShown, nullptr)();
  QWidget::setVisible(visible);
}

void TableSheet::Build() {
  AddLabels(this, {{"Label34", 16, 8, "Kanat özellikleri"}});
  Button4 = AddButton(this, "Button4", {104, 8, 113, 17}, "tablodan kullan");

  StringGrid1 = new ResultsGrid(ResultsTable::kRows, ResultsTable::kColumns, 64, 24, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(8, 32, 217, 425);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  StringGrid1->setShowGrid(true);
  StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
  StringGrid1->setWordWrap(false);
  const QBrush buttonFace = palette().button();
  // The cells are made before either view of the grid has shown anything:
  // telling both views of each of the 303 new cells took a good part of the
  // window's start; they read the cells when they first paint.
  {
    const QSignalBlocker quiet(StringGrid1->model());
    for (int row = 0; row < ResultsTable::kRows; ++row) {
      for (int column = 0; column < ResultsTable::kColumns; ++column) {
        auto *cell = new QTableWidgetItem;
        // The heading row and the radius column can be neither edited nor selected.
        if (row == 0 || column == 0) {
          cell->setFlags(Qt::ItemIsEnabled);
          cell->setBackground(buttonFace);
        }
        StringGrid1->setItem(row, column, cell);
      }
    }
  }
  StringGrid1->setCurrentCell(1, 1);
}

void TableSheet::ReadInto(ResultsTable &table) const {
  for (int row = 0; row < ResultsTable::kRows; ++row)
    for (int column = 0; column < ResultsTable::kColumns; ++column)
      table.SetCell(column, row, StringGrid1->item(row, column)->text().toStdString());
}

void TableSheet::Show(const ResultsTable &table) {
  for (int row = 0; row < ResultsTable::kRows; ++row) {
    for (int column = 0; column < ResultsTable::kColumns; ++column) {
      QTableWidgetItem *cell = StringGrid1->item(row, column);
      const QString text = QString::fromStdString(table.Cell(column, row));
      if (cell->text() != text)
        cell->setText(text);
    }
  }
}

} // namespace esintar
