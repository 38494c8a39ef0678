#pragma once
// The rotor analysis window's tests share these: the worked example
// (support/worked_example.h), a chart's curve by the start of its name, and a
// text typed into a field and entered.

#include "design/charts.h"
#include "numbers/numbers.h"
#include "support/worked_example.h"

#include <QChartView>
#include <QLineEdit>
#include <QLineSeries>
#include <QTest>

namespace esintar::test {

/// The first curve of a chart view whose name starts with `name`.
inline QLineSeries *Series(QWidget &w, const QString &view, const QString &name) {
  for (QAbstractSeries *s : w.findChild<QChartView *>(view)->chart()->series())
    if (s->name().startsWith(name))
      return qobject_cast<QLineSeries *>(s);
  return nullptr;
}

/// Types a text into a field in place of what it held and presses Enter.
inline void Type(QWidget &w, const char *field, const QString &text) {
  auto *edit = w.findChild<QLineEdit *>(field);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace esintar::test
