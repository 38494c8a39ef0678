#pragma once
// Answers the file actions' questions in place of the dialogs while it
// lives, and counts how often each was asked.

#include "shell/common/file_dialogs.h"

#include <QString>

#include <map>

namespace esintar::test {

class FileAnswers {
public:
  FileAnswers() {
    SetFileNameSource([this](FileQuestion question, const QString &) {
      ++Asked[question];
      return Answers[question];
    });
  }
  ~FileAnswers() { SetFileNameSource({}); }
  FileAnswers(const FileAnswers &) = delete;
  FileAnswers &operator=(const FileAnswers &) = delete;

  std::map<FileQuestion, QString> Answers; ///< an empty answer cancels
  std::map<FileQuestion, int> Asked;
};

} // namespace esintar::test
