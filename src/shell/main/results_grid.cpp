/*
 * Keeps row 0 in sight by laying a second, passive view of the same model over the top of the
 * table, and exchanges cells with the clipboard as tab-separated text. Because the model is
 * shared, a change to a heading cell appears in both views without copying. The overlay follows
 * the viewport on each resize, and scrolling is corrected so that a requested row does not end up
 * beneath it. Copy and paste keys are caught first and handed to SelectionText and PasteText;
 * other keys go to the base class.
 */
#include "shell/main/results_grid.h"

#include "shell/common/sheet_controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace esintar {

namespace {

/// The grid's cell editor holds a text of any length, as the fields do.
class WholeTextDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override {
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The cast gives null for editors that are not line edits, such as a spin box for a number,
    // and those stay as the base class made them.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
      HoldWholeText(line);
    return editor;
  }
};

} // namespace

ResultsGrid::ResultsGrid(int rows, int columns, int columnWidth, int rowHeight, QWidget *parent)
    : QTableWidget(parent), m_fixedRow(new QTableView(this)) {
  // The headings are hidden before there are cells: a shown heading measures
  // its sections with the bold font, which then would be loaded for nothing.
  for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    // The style's own minimum could otherwise restrict how small the requested sizes may be.
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  horizontalHeader()->setDefaultSectionSize(columnWidth);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  setRowCount(rows);
  setColumnCount(columns);
  // Scrolling by whole rows keeps the row under the fixed one the row that
  // has scrolled away.
  setVerticalScrollMode(ScrollPerItem);
  // A view does not own its delegate; the parent given here is what deletes it.
  setItemDelegate(new WholeTextDelegate(this));

  // The fixed row is a second view of the same cells showing row 0 alone,
  // laid over the top of the viewport; it takes no focus and no selection.
  for (QHeaderView *header : {m_fixedRow->horizontalHeader(), m_fixedRow->verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  m_fixedRow->horizontalHeader()->setDefaultSectionSize(columnWidth);
  m_fixedRow->verticalHeader()->setDefaultSectionSize(rowHeight);
  // The model must be set before rows can be hidden below, and it must already have its rows and
  // columns.
  m_fixedRow->setModel(model());
  m_fixedRow->setFocusPolicy(Qt::NoFocus);
  m_fixedRow->setSelectionMode(NoSelection);
  m_fixedRow->setEditTriggers(NoEditTriggers);
  m_fixedRow->setFrameShape(QFrame::NoFrame);
  m_fixedRow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_fixedRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 1; row < rows; ++row)
    m_fixedRow->setRowHidden(row, true);
  PlaceFixedRow();
}

void ResultsGrid::scrollTo(const QModelIndex &index, ScrollHint hint) {
  // With scrolling by rows the bar's value is the topmost row. If the base call leaves it at 5 for
  // row 5, it is set back to 4: row 4 is then covered and row 5 is visible. Row 0 needs no
  // correction, as the overlay shows it.
  QTableWidget::scrollTo(index, hint);
  // A row scrolled to the top would lie under the fixed row: show it just below.
  if (index.row() > 0 && verticalScrollBar()->value() >= index.row())
    verticalScrollBar()->setValue(index.row() - 1);
}

void ResultsGrid::resizeEvent(QResizeEvent *event) {
  // The base class goes first because its handling can change the viewport rectangle that
  // PlaceFixedRow reads.
  QTableWidget::resizeEvent(event);
  PlaceFixedRow();
}

QString ResultsGrid::SelectionText() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) {
    const QTableWidgetItem *cell = currentItem();
    return cell != nullptr ? cell->text() + QLatin1Char('\n') : QString();
  }
  // The bounds start inside out, so the first selected index replaces all four.
  int top = rowCount(), bottom = -1, left = columnCount(), right = -1;
  for (const QModelIndex &index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  QString text;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (column > left)
        text += QLatin1Char('\t');
      const QTableWidgetItem *cell = item(row, column);
      // The tab is written even when the cell is skipped, which keeps the columns aligned.
      // Selecting only A at (2,1) and B at (3,2) gives "A", tab, line break, tab, "B", line break.
      if (cell != nullptr && cell->isSelected())
        text += cell->text();
    }
    text += QLatin1Char('\n');
  }
  return text;
}

void ResultsGrid::PasteText(const QString &text) {
  QString plain = text;
  // Reduces line breaks of the form CR LF to a single LF, so no CR ends up in a cell.
  plain.remove(QLatin1Char('\r'));
  // SelectionText ends each row with a line break; left in place, the last one would give an extra
  // empty line and blank a cell in the row below the pasted block.
  if (plain.endsWith(QLatin1Char('\n')))
    plain.chop(1);
  // The split keeps empty parts and gives at least one line even for an empty text, so rows[0]
  // exists below.
  const QStringList lines = plain.split(QLatin1Char('\n'));
  std::vector<QStringList> rows;
  for (const QString &line : lines)
    rows.push_back(line.split(QLatin1Char('\t')));

  // item() gives null outside the grid as well as for a cell without an item, so this one test
  // also drops text that runs past the edges.
  const auto editable = [this](int row, int column) -> QTableWidgetItem * {
    QTableWidgetItem *cell = item(row, column);
    return cell != nullptr && (cell->flags() & Qt::ItemIsEditable) ? cell : nullptr;
  };
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (rows.size() == 1 && rows[0].size() == 1 && selected.size() > 1) {
    for (const QModelIndex &index : selected)
      if (QTableWidgetItem *cell = editable(index.row(), index.column()))
        cell->setText(rows[0][0]);
    return;
  }
  int top = currentRow(), left = currentColumn();
  if (!selected.isEmpty()) {
    top = rowCount();
    left = columnCount();
    for (const QModelIndex &index : selected) {
      top = std::min(top, index.row());
      left = std::min(left, index.column());
    }
  }
  // Without a selection or a current cell both positions are -1 and there is nowhere to paste.
  if (top < 0 || left < 0)
    return;
  // With the corner at (2,1), "a", tab, "b", line break, "c" goes to (2,1), (2,2) and (3,1). A
  // cell that is not editable uses up its text, so the later ones keep their columns.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (qsizetype c = 0; c < rows[r].size(); ++c)
      if (QTableWidgetItem *cell = editable(top + static_cast<int>(r), left + static_cast<int>(c)))
        cell->setText(rows[r][c]);
}

void ResultsGrid::keyPressEvent(QKeyEvent *event) {
  // Handled before the base class, whose own copy key would put just the current cell on the
  // clipboard.
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(SelectionText());
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    PasteText(QGuiApplication::clipboard()->text());
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void ResultsGrid::PlaceFixedRow() {
  // The overlay is a child of the grid, not of the viewport, so it needs the viewport's position
  // in grid coordinates.
  const QRect area = viewport()->geometry();
  m_fixedRow->setGeometry(area.x(), area.y(), area.width(), rowHeight(0));
}

} // namespace esintar
