// Qt's own dialogs in the user's language, from Debian's translations of Qt.

#include "shell/common/qt_translations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace esintar;

// Makes Qt's file dialog and a Cancel button for three locales and compares their texts with the
// expected words. The data method fills the rows. For each row the test installs the translation
// first and builds the widgets after it, since they take their texts as they are built. The rows
// share one process, so what one row installs is still there when the next begins.
class TranslationsTest : public QObject {
  Q_OBJECT

private slots:
  void QtDialogsSpeakTheUsersLanguage_data();
  void QtDialogsSpeakTheUsersLanguage();
};

void TranslationsTest::QtDialogsSpeakTheUsersLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<bool>("found");
  QTest::addColumn<QString>("lookIn");
  QTest::addColumn<QString>("cancel");
  QTest::newRow("Turkish") << QStringLiteral("tr_TR") << true << QStringLiteral("Arama konumu:")
                           << QStringLiteral("İptal");
  QTest::newRow("German") << QStringLiteral("de_DE") << true << QStringLiteral("Suchen in:")
                          << QStringLiteral("Abbrechen");
  // After Turkish: with no translation Qt speaks English again.
  QTest::newRow("none") << QStringLiteral("C") << false << QStringLiteral("Look in:")
                        << QStringLiteral("Cancel");
}

void TranslationsTest::QtDialogsSpeakTheUsersLanguage() {
  QFETCH(QString, language);
  QFETCH(bool, found);
  QFETCH(QString, lookIn);
  QFETCH(QString, cancel);
  QCOMPARE(InstallQtTranslations(QLocale(language)), found);

  QFileDialog files;
  // A native dialog has no Qt child widgets, so the label looked up by name below needs Qt's own
  // dialog.
  files.setOption(QFileDialog::DontUseNativeDialog);
  auto *label = files.findChild<QLabel *>(QStringLiteral("lookInLabel"));
  QVERIFY(label);
  QCOMPARE(label->text(), lookIn);
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
