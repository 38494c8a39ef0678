// SIGTERM (as SIGINT and SIGHUP) ends the program through its event loop, so that
// what it holds is let go: a temporary folder like XFoil's is removed.

#include "shell/common/termination.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

class TerminationTest : public QObject {
  Q_OBJECT

private slots:
  // One signal a process: a second one while ending ends it at once.
  void aSignalEndsTheLoopAndFoldersAreRemoved() {
    const int signal = SIGTERM;
    esintar::EndOnTerminationSignals(*QCoreApplication::instance());
    auto folder = std::make_unique<QTemporaryDir>();
    const QString path = folder->path();
    QVERIFY(QDir(path).exists());
    QTimer::singleShot(0, [signal] { ::raise(signal); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(60000);
    QCOMPARE(QCoreApplication::exec(), 128 + signal);
    folder.reset();
    QVERIFY(!QDir(path).exists());
  }
};

QTEST_GUILESS_MAIN(TerminationTest)
#include "termination_test.moc"
