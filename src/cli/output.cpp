/*
 * Builds the texts a verb gives back and sends them out. JsonWriter appends to one string in the
 * order of the calls, so the caller has to pair its brackets and put a key before each value of an
 * object. The CSV and JSON joiners merge finished texts of several files, and WriteOutput is the
 * last step.
 */
#include "cli/output.h"

#include "document/json.h"
#include "export/csv.h"
#include "files/files.h"
#include "numbers/error.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace esintar::cli {

// Runs before each key and value. A value after its key takes no comma; otherwise one is due
// unless the innermost bracket is still empty.
void JsonWriter::Separate() {
  if (m_afterKey) {
    m_afterKey = false;
    return;
  }
  if (!m_first.empty()) {
    if (!m_first.back())
      m_text += ',';
    m_first.back() = false;
  }
}

void JsonWriter::Open(char bracket) {
  // Has to come before the push, as the comma belongs to the enclosing bracket.
  Separate();
  m_text += bracket;
  m_first.push_back(true);
}

void JsonWriter::Close(char bracket) {
  m_text += bracket;
  m_first.pop_back();
}

void JsonWriter::Key(std::string_view key) {
  Separate();
  m_text += json::Quoted(key);
  m_text += ':';
  m_afterKey = true;
}

void JsonWriter::String(std::string_view text) {
  Separate();
  m_text += json::Quoted(text);
}

void JsonWriter::Number(double value) {
  // Tested before Separate, because Null calls it itself.
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  Separate();
  char buffer[32];
  // std::to_chars writes no terminating zero, so the text ends at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  m_text.append(buffer, result.ptr);
}

void JsonWriter::Integer(long long value) {
  Separate();
  m_text += std::to_string(value);
}

void JsonWriter::Boolean(bool value) {
  Separate();
  m_text += value ? "true" : "false";
}

void JsonWriter::Null() {
  Separate();
  m_text += "null";
}

void JsonWriter::Numbers(const std::vector<double> &values) {
  BeginArray();
  for (const double value : values)
    Number(value);
  EndArray();
}

std::string PrefixedCsv(const std::vector<std::string> &headings,
                        const std::vector<std::vector<std::string>> &cells, std::string_view csv,
                        char delimiter) {
  std::string text;
  std::size_t row = 0;
  std::size_t start = 0;
  bool heading = true;
  while (start < csv.size()) {
    // Splits at each line break, so no cell may contain one.
    std::size_t end = csv.find("\r\n", start);
    if (end == std::string_view::npos)
      end = csv.size();
    // The first line takes the headings, later ones their row of `cells`; at() throws when there
    // are too few.
    const std::vector<std::string> *prefix = heading ? &headings : &cells.at(row++);
    for (const std::string &cell : *prefix)
      text += CsvTextCell(cell, delimiter) + delimiter;
    text += csv.substr(start, end - start);
    text += "\r\n";
    heading = false;
    start = end + 2;
  }
  return text;
}

std::string JoinedCsv(const std::vector<std::string> &files, const std::vector<std::string> &texts,
                      char delimiter) {
  if (texts.size() == 1)
    return texts.front();
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string &csv = texts[i];
    // Each line has to end with a break: 4 breaks are a heading and 3 rows.
    const auto rows = static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) - 1;
    const std::string prefixed = PrefixedCsv(
        {"dosya"}, std::vector<std::vector<std::string>>(rows, {files[i]}), csv, delimiter);
    // Later files lose their heading line.
    joined += i == 0 ? prefixed : prefixed.substr(prefixed.find("\r\n") + 2);
  }
  return joined;
}

std::string JoinedJson(const std::vector<std::string> &texts) {
  if (texts.size() == 1)
    return texts.front();
  std::string joined = "[";
  for (std::size_t i = 0; i < texts.size(); ++i)
    joined += (i > 0 ? ",\n" : "") + texts[i].substr(0, texts[i].size() - 1);
  return joined + "]\n";
}

void WriteOutput(const std::string &path, std::string_view text) {
  if (path.empty() || path == "-") {
    // Flushed here because a buffered write may fail only then.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
      throw Error("standard output could not be written");
    return;
  }
  const QString file = QString::fromStdString(path);
  WriteTextAtomically(file, text,
                      [&file](const QString &reason) { return FileNotWrittenText(file, reason); });
}

} // namespace esintar::cli
