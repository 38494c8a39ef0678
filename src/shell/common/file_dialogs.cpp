#include "shell/common/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace esintar {

namespace {

FileNameSource &Source() {
  static FileNameSource source;
  return source;
}

QString Suffix(FileQuestion question) {
  switch (question) {
  case FileQuestion::OpenDesign:
  case FileQuestion::SaveDesign:
    return QStringLiteral("esintar");
  case FileQuestion::BladeTableCsv:
  case FileQuestion::PowerCurveCsv:
  case FileQuestion::RotorCurvesCsv:
  case FileQuestion::CarvingCsv:
    return QStringLiteral("csv");
  case FileQuestion::BladeStl:
  case FileQuestion::RotorStl:
    return QStringLiteral("stl");
  case FileQuestion::BladeStep:
    return QStringLiteral("step");
  case FileQuestion::RotorChartImage:
    return QStringLiteral("png");
  case FileQuestion::TemplatesPdf:
    return QStringLiteral("pdf");
  default:
    return QString();
  }
}

QString AskWithDialog(QWidget *parent, FileQuestion question, const QString &suggested) {
  const QString design = QStringLiteral("Esintar tasarımı (*.esintar)");
  const QString csv = QStringLiteral("CSV tablosu (*.csv)");
  switch (question) {
  case FileQuestion::OpenDesign:
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Tasarım oku"), suggested, design);
  case FileQuestion::SaveDesign:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Tasarım kaydet"), suggested,
                                        design);
  case FileQuestion::BladeTableCsv:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Kanat tablosu (CSV)"), suggested,
                                        csv);
  case FileQuestion::PowerCurveCsv:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Güç eğrisi (CSV)"), suggested, csv);
  case FileQuestion::ChartsFolder:
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Grafikler (PNG): klasör"),
                                             suggested);
  case FileQuestion::TemplatesPdf:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Kalıpları yazdır (PDF)"), suggested,
                                        QStringLiteral("PDF belgesi (*.pdf)"));
  case FileQuestion::RotorCurvesCsv:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Eğrileri kaydet (CSV)"), suggested,
                                        csv);
  case FileQuestion::RotorChartImage:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Grafiği kaydet (PNG/SVG)"),
                                        suggested,
                                        QStringLiteral("PNG resmi (*.png);;SVG çizimi (*.svg)"));
  case FileQuestion::BladeStl:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Kanat (STL)"), suggested,
                                        QStringLiteral("STL ağı, mm (*.stl)"));
  case FileQuestion::RotorStl:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Rotor (STL)"), suggested,
                                        QStringLiteral("STL ağı, mm (*.stl)"));
  case FileQuestion::BladeStep:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Kanat (STEP)"), suggested,
                                        QStringLiteral("STEP katısı (*.step *.stp)"));
  case FileQuestion::CarvingCsv:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Oyma tablosu (CSV)"), suggested,
                                        csv);
  case FileQuestion::TemplateStations: {
    bool ok = false;
    const QString text = QInputDialog::getText(
        parent, QStringLiteral("Kalıpları yazdır (PDF)"),
        QStringLiteral("Kesiti çizilecek istasyonlar (1–100; örneğin 1, 10, 20-30):"),
        QLineEdit::Normal, suggested, &ok);
    return ok ? text : QString();
  }
  }
  return QString();
}

} // namespace

void SetFileNameSource(FileNameSource source) { Source() = std::move(source); }

QString AskFileName(QWidget *parent, FileQuestion question, const QString &suggested) {
  QString answer =
      Source() ? Source()(question, suggested) : AskWithDialog(parent, question, suggested);
  const QString suffix = Suffix(question);
  if (!answer.isEmpty() && !suffix.isEmpty() && question != FileQuestion::OpenDesign &&
      QFileInfo(answer).suffix().isEmpty())
    answer += QLatin1Char('.') + suffix;
  return answer;
}

} // namespace esintar
