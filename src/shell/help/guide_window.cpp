/*
 * Opens a window's guide as a separate top-level window that it owns, built on the first request
 * and brought back on later ones. AddGuideKey ties the help key to ShowGuide, which looks for the
 * guide by object name among the window's direct children and calls MakeGuide when there is none.
 * Closing the guide only hides it, so it stays with its owner until that window is destroyed.
 */
#include "shell/help/guide_window.h"

#include "shell/common/accessibility.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace esintar {

namespace {

// The first column repeats the object names that MakeGuide sets; change both together.
const AccessibleText kGuideTexts[] = {
    {"GuideText", "Kılavuz metni", "the guide's text; the arrow keys and Page Down scroll it"},
    {"GuideButtons", "Düğmeler", "the button that closes the guide"},
};

// ShowGuide searches by this name, so each topic needs its own: findChild takes a null name as a
// match for any child.
QString GuideName(GuideTopic topic) {
  switch (topic) {
  case GuideTopic::MainWindow:
    return QStringLiteral("GuideWindowMain");
  case GuideTopic::RotorWindow:
    return QStringLiteral("GuideWindowRotor");
  case GuideTopic::AirfoilDialog:
    return QStringLiteral("GuideWindowAirfoil");
  }
  return {};
}

QString GuideTitle(GuideTopic topic) {
  switch (topic) {
  case GuideTopic::MainWindow:
    return QStringLiteral("Kılavuz: Esintar (guide)");
  case GuideTopic::RotorWindow:
    return QStringLiteral("Kılavuz: Rotor analizi (guide)");
  case GuideTopic::AirfoilDialog:
    return QStringLiteral("Kılavuz: Kanat profili (guide)");
  }
  return {};
}

QWidget *MakeGuide(QWidget *window, GuideTopic topic) {
  auto *guide = new QWidget(window, Qt::Window);
  guide->setObjectName(GuideName(topic));
  guide->setWindowTitle(GuideTitle(topic));
  auto *text = new QTextBrowser(guide);
  text->setObjectName(QStringLiteral("GuideText"));
  // Our own fixed text: no link is followed, nothing is loaded.
  text->setOpenLinks(false);
  text->setOpenExternalLinks(false);
  text->setHtml(GuideHtml(topic));
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, guide);
  buttons->setObjectName(QStringLiteral("GuideButtons"));
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Kapat (close)"));
  buttons->button(QDialogButtonBox::Close)
      ->setAccessibleDescription(QStringLiteral("closes the guide"));
  // Close has the reject role, so a click on it makes the box emit rejected, not accepted.
  QObject::connect(buttons, &QDialogButtonBox::rejected, guide, &QWidget::close);
  auto *layout = new QVBoxLayout(guide);
  layout->addWidget(text);
  layout->addWidget(buttons);
  guide->resize(620, 560);
  NameControls(guide, kGuideTexts);
  guide->setAccessibleName(GuideTitle(topic));
  guide->setAccessibleDescription(
      QStringLiteral("guide: what the window's fields and charts mean, the formulas behind them"));
  return guide;
}

} // namespace

QWidget *ShowGuide(QWidget *window, GuideTopic topic) {
  QWidget *guide = window->findChild<QWidget *>(GuideName(topic), Qt::FindDirectChildrenOnly);
  if (!guide)
    guide = MakeGuide(window, topic);
  guide->show();
  guide->raise();
  guide->activateWindow();
  return guide;
}

// Call it once per window: two shortcuts with the same key in one window are ambiguous, and
// activated is then not emitted.
void AddGuideKey(QWidget *window, GuideTopic topic) {
  auto *key = new QShortcut(QKeySequence::HelpContents, window);
  key->setObjectName(QStringLiteral("GuideKey"));
  QObject::connect(key, &QShortcut::activated, window,
                   [window, topic] { ShowGuide(window, topic); });
}

} // namespace esintar
