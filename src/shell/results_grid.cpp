#include "shell/results_grid.h"

#include "shell/sheet_controls.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace esintar {

namespace {

/// The grid's cell editor holds a text of any length, as the fields do.
class WholeTextDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override {
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
      HoldWholeText(line);
    return editor;
  }
};

} // namespace

ResultsGrid::ResultsGrid(int rows, int columns, int columnWidth, int rowHeight, QWidget *parent)
    : QTableWidget(rows, columns, parent), m_fixedRow(new QTableView(this)) {
  for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  horizontalHeader()->setDefaultSectionSize(columnWidth);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  // Scrolling by whole rows keeps the row under the fixed one the row that
  // has scrolled away.
  setVerticalScrollMode(ScrollPerItem);
  setItemDelegate(new WholeTextDelegate(this));

  // The fixed row is a second view of the same cells showing row 0 alone,
  // laid over the top of the viewport; it takes no focus and no selection.
  m_fixedRow->setModel(model());
  m_fixedRow->setFocusPolicy(Qt::NoFocus);
  m_fixedRow->setSelectionMode(NoSelection);
  m_fixedRow->setEditTriggers(NoEditTriggers);
  m_fixedRow->setFrameShape(QFrame::NoFrame);
  m_fixedRow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_fixedRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (QHeaderView *header : {m_fixedRow->horizontalHeader(), m_fixedRow->verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  m_fixedRow->horizontalHeader()->setDefaultSectionSize(columnWidth);
  m_fixedRow->verticalHeader()->setDefaultSectionSize(rowHeight);
  for (int row = 1; row < rows; ++row)
    m_fixedRow->setRowHidden(row, true);
  PlaceFixedRow();
}

void ResultsGrid::scrollTo(const QModelIndex &index, ScrollHint hint) {
  QTableWidget::scrollTo(index, hint);
  // A row scrolled to the top would lie under the fixed row: show it just below.
  if (index.row() > 0 && verticalScrollBar()->value() >= index.row())
    verticalScrollBar()->setValue(index.row() - 1);
}

void ResultsGrid::resizeEvent(QResizeEvent *event) {
  QTableWidget::resizeEvent(event);
  PlaceFixedRow();
}

void ResultsGrid::PlaceFixedRow() {
  const QRect area = viewport()->geometry();
  m_fixedRow->setGeometry(area.x(), area.y(), area.width(), rowHeight(0));
}

} // namespace esintar
