#pragma once
// The rotor analysis window's tests share these: the worked example
// (support/worked_example.h), a chart's curve by the start of its name, a
// text typed into a field and entered, and the lines of a CSV file saved.

#include "design/charts.h"
#include "numbers/numbers.h"
#include "support/worked_example.h"

#include <QChartView>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QStringList>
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

/// The lines of a file, without their CR LF.
inline QStringList FileLines(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.back().isEmpty())
    lines.pop_back();
  return lines;
}

} // namespace esintar::test
