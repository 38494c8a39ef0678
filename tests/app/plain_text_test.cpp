// Texts that come from a user's file or field, shown through every label,
// box, legend and tooltip that quotes them (the error box, Label36, the
// airfoil list's tooltip, the airfoil dialog's labels, the rotor window's
// Gamma label, message line, legend and curve tooltip): each shows the text
// as written, never as rich text that would load the files or images its
// markup names. A file whose key is <img src=/dev/zero> must open to an
// error box at once.

#include "document/design_document.h"
#include "shell/airfoil/airfoil_dialog.h"
#include "shell/common/file_dialogs.h"
#include "shell/main/form1.h"
#include "shell/rotor/rotor_charts.h"
#include "support/error_boxes.h"
#include "support/own_airfoils.h"
#include "support/separator_scope.h"
#include "support/window.h"

#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <string>

using namespace esintar;
using namespace esintar::test;

namespace {

/// What a label or box shows of its text, as the reader sees it.
QString ShownText(const QString &text, Qt::TextFormat format) {
  if (format == Qt::PlainText)
    return text;
  if (format == Qt::AutoText && !Qt::mightBeRichText(text))
    return text;
  // Rich text: what the document makes of it (and what it would have loaded).
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &text) {
  QFile file(folder.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
    qFatal("cannot write %s", qPrintable(name));
  return file.fileName();
}

/// The text and format of the error box shown while `action` runs.
struct BoxSeen {
  QString Text;
  Qt::TextFormat Format = Qt::AutoText;
  int Count = 0;
};

template <class Action> BoxSeen BoxOf(Action action) {
  ErrorBoxWatcher boxes;
  BoxSeen seen;
  boxes.WhileShown = [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
      seen.Format = box->textFormat();
  };
  action();
  seen.Count = static_cast<int>(boxes.Boxes().size());
  if (seen.Count > 0)
    seen.Text = boxes.Boxes().back().Text;
  return seen;
}

} // namespace

class PlainTextTest : public QObject {
  Q_OBJECT

private slots:
  void init() { m_settings = std::make_unique<RegionalSettingsScope>(','); }
  void cleanup() {
    m_settings.reset();
    SetFileNameSource({});
  }

  void EverySinkShowsTheTextAsWritten_data();
  void EverySinkShowsTheTextAsWritten();
  void AFileNamingDevZeroOpensToItsBoxAtOnce();

private:
  std::unique_ptr<RegionalSettingsScope> m_settings;
};

void PlainTextTest::EverySinkShowsTheTextAsWritten_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("image of a device") << QStringLiteral("<img src=/dev/zero>");
  QTest::newRow("bold") << QStringLiteral("<b>kalın</b> yazı");
  QTest::newRow("link") << QStringLiteral("<a href=\"file:///etc/passwd\">bağ</a>");
  QTest::newRow("entity") << QStringLiteral("<i>x</i> &lt; &amp;");
}

void PlainTextTest::EverySinkShowsTheTextAsWritten() {
  QFETCH(QString, text);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());

  // The error box quoting a field.
  {
    const auto form = ShownWindow();
    Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(kE387);
    Child<QLineEdit>(*form, "Edit1")->setText(text);
    const BoxSeen box =
        BoxOf([&] { QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton); });
    QCOMPARE(box.Count, 1);
    const QString expected = QStringLiteral("'%1' is not a valid floating point value.").arg(text);
    QCOMPARE(box.Text, expected);
    QCOMPARE(ShownText(box.Text, box.Format), expected);
  }

  // Label36 as a design file gives it, and the own airfoil's name in the
  // list's tooltip.
  {
    DesignDocument document = DefaultDesignDocument(',');
    document.DesignRotorSpeed = text.toStdString();
    document.Airfoil = TwoPolarAirfoil(text.toStdString());
    const QString path = folder.filePath(QStringLiteral("etiket.esintar"));
    SaveDesignDocument(document, path);
    const auto form = ShownWindow();
    QVERIFY(BoxOf([&] { QVERIFY(form->OpenDesignFile(path)); }).Count == 0);
    const QLabel *label36 = Child<QLabel>(*form, "Label36");
    QCOMPARE(label36->text(), text);
    QCOMPARE(ShownText(label36->text(), label36->textFormat()), text);
    QComboBox *list = Child<QComboBox>(*form, "ComboBox1");
    list->setCurrentIndex(kOwnDesign);
    QTextDocument tip;
    tip.setHtml(list->toolTip());
    QCOMPARE(tip.toPlainText(), QStringLiteral("Kendi kanat tasarımım (%1)").arg(text));
  }

  // The rotor window: the Gamma label, the simple model's legend entry and
  // its tooltip, and the message line quoting a field.
  {
    const auto form = ShownWindow();
    Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(kE387);
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    Child<QAction>(*form, "RotorAnalizi1")->trigger();
    QWidget *rotor = Child<QWidget>(*form, "RotorWindow");
    Child<QLineEdit>(*form, "Edit13")->setText(text);
    const QLabel *gamma = Child<QLabel>(*rotor, "GammaLabel");
    const QString expectedGamma = QStringLiteral("Gamma (ana pencere): ") + text;
    QCOMPARE(gamma->text(), expectedGamma);
    QCOMPARE(ShownText(gamma->text(), gamma->textFormat()), expectedGamma);

    const QString simple = QStringLiteral("basit model (Gamma %1)").arg(text);
    auto *view = Child<QChartView>(*rotor, "CpChartView");
    QLineSeries *series = nullptr;
    for (QAbstractSeries *s : view->chart()->series())
      if (s->name().startsWith(QStringLiteral("basit model")))
        series = qobject_cast<QLineSeries *>(s);
    QVERIFY(series);
    view->chart()->legend()->setVisible(true);
    const auto legend = [view] {
      view->grab();
      QStringList texts;
      for (QGraphicsItem *item : view->scene()->items())
        if (auto *label = dynamic_cast<QGraphicsTextItem *>(item))
          texts << label->toPlainText();
      return texts;
    };
    // What the legend shows, as the reader sees it: the name as written (cut
    // short with "..." where the legend has no room).
    const auto shown = [&] {
      const QString name = series->property(RotorChartView::kPlainName).toString();
      for (QString entry : legend())
        if (entry.startsWith(QStringLiteral("basit model (Gamma "))) {
          if (entry.endsWith(QStringLiteral("...")))
            entry.chop(3);
          return name.startsWith(simple) && name.startsWith(entry) &&
                 entry.size() > simple.size() - text.size();
        }
      return false;
    };
    QTRY_VERIFY2(shown(), qPrintable(legend().join(u'|')));
    QTextDocument tip;
    tip.setHtml(RotorChartView::ToolTipOf(RotorChartView::HoverText(series, QPointF(1, 0))));
    QVERIFY2(tip.toPlainText().startsWith(simple), qPrintable(tip.toPlainText()));
  }
  // The rotor window's message line, quoting a saved field it cannot read.
  {
    DesignDocument document = DefaultDesignDocument(',');
    document.Model = kE387;
    document.RotorWindow.emplace().WindSpeedMps = text.toStdString();
    const QString path = folder.filePath(QStringLiteral("rotor.esintar"));
    SaveDesignDocument(document, path);
    const auto form = ShownWindow();
    QVERIFY(BoxOf([&] { QVERIFY(form->OpenDesignFile(path)); }).Count == 0);
    Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(kE387);
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    const BoxSeen box = BoxOf([&] { Child<QAction>(*form, "RotorAnalizi1")->trigger(); });
    QCOMPARE(box.Count, 0);
    const QLabel *message = Child<QLabel>(*Child<QWidget>(*form, "RotorWindow"), "RotorMessage");
    QVERIFY2(message->text().contains(text), qPrintable(message->text()));
    QCOMPARE(ShownText(message->text(), message->textFormat()), message->text());
  }

  // The airfoil dialog: a coordinate file's name line, and an error quoting
  // the NACA field.
  {
    QString chosen;
    SetFileNameSource([&](FileQuestion, const QString &) { return chosen; });
    AirfoilDialog dialog({1e5});
    QByteArray file = text.toUtf8() + '\n';
    for (const char *row : {"1 0", "0.75 0.04", "0.5 0.06", "0.25 0.06", "0.1 0.04", "0 0",
                            "0.1 -0.02", "0.25 -0.03", "0.5 -0.025", "0.75 -0.01", "1 0"})
      file += QByteArray(row) + '\n';
    chosen = WriteFile(folder, QStringLiteral("kesit.dat"), file);
    QTest::mouseClick(Child<QPushButton>(dialog, "coordinateFileButton"), Qt::LeftButton);
    const QLabel *outline = Child<QLabel>(dialog, "outlineLabel");
    const QString expectedOutline = text + QStringLiteral(": 11 nokta (points)");
    QVERIFY2(outline->text() == expectedOutline,
             qPrintable(Child<QLabel>(dialog, "errorLabel")->text()));
    QCOMPARE(ShownText(outline->text(), outline->textFormat()), expectedOutline);

    Child<QLineEdit>(dialog, "nacaDigits")->setText(text);
    QTest::mouseClick(Child<QPushButton>(dialog, "nacaButton"), Qt::LeftButton);
    const QLabel *error = Child<QLabel>(dialog, "errorLabel");
    QVERIFY2(error->text().contains(text), qPrintable(error->text()));
    QCOMPARE(ShownText(error->text(), error->textFormat()), error->text());
  }
}

void PlainTextTest::AFileNamingDevZeroOpensToItsBoxAtOnce() {
  QTemporaryDir folder;
  const QString path = WriteFile(folder, QStringLiteral("sıfır.esintar"),
                                 R"({"<img src=/dev/zero>":1,"<img src=/dev/zero>":1})");
  QCOMPARE(QFile(path).size(), 49);
  const auto form = ShownWindow();
  const BoxSeen box = BoxOf([&] { QVERIFY(!form->OpenDesignFile(path)); });
  QCOMPARE(box.Count, 1);
  QCOMPARE(box.Format, Qt::PlainText);
  QVERIFY2(box.Text.contains(QStringLiteral("<img src=/dev/zero>")), qPrintable(box.Text));
}

QTEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
