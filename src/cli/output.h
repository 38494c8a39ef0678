#pragma once
// What esintar-cli writes: CSV in the exports' form, JSON, and the one way
// out to a file (atomically) or to standard output.

#include <string>
#include <string_view>
#include <vector>

namespace esintar::cli {

/// A small JSON writer: values in order, commas placed by it. Numbers in the
/// shortest text that reads back as the same double; a number that is not
/// finite, which JSON cannot hold, is written as null.
class JsonWriter {
public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  void String(std::string_view text);
  void Number(double value);
  void Integer(long long value);
  void Boolean(bool value);
  void Null();
  void Numbers(const std::vector<double> &values);
  /// The text, ending with a line break.
  std::string Text() const { return m_text + "\n"; }

private:
  void Open(char bracket);
  void Close(char bracket);
  void Separate();
  std::string m_text;
  std::vector<bool> m_first; ///< per open bracket: nothing written in it yet
  bool m_afterKey = false;
};

/// A table of text columns (the file, the airfoil) put before the columns of
/// a CSV text as ColumnsCsv makes it: `cells[row]` holds the texts of data
/// row `row`.
std::string PrefixedCsv(const std::vector<std::string> &headings,
                        const std::vector<std::vector<std::string>> &cells, std::string_view csv,
                        char delimiter);

/// The CSV texts of several files as one table: one heading row, each row
/// after its file's name in a first column "dosya"; one text alone as it is.
std::string JoinedCsv(const std::vector<std::string> &files, const std::vector<std::string> &texts,
                      char delimiter);

/// JSON texts (each ending with a line break) of several files as one
/// array; one alone as it is.
std::string JoinedJson(const std::vector<std::string> &texts);

/// Writes `text` to `path` atomically, or to standard output when `path` is
/// empty or "-". Throws Error with the exports' text when it cannot.
void WriteOutput(const std::string &path, std::string_view text);

} // namespace esintar::cli
