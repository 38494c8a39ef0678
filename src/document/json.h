#pragma once
// A small strict JSON reader for the design file: the whole text is checked
// against RFC 8259 (UTF-8, no duplicate members, bounded nesting) before any
// value is used, and numbers keep the text they were written in, so that the
// caller converts them with std::from_chars and gets the double back bit for bit.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace esintar::json {

enum class Kind { Null, Boolean, Number, String, Array, Object };

/// One JSON value. Objects keep their members in file order.
struct Value {
  Kind Type = Kind::Null;
  bool Boolean = false;
  /// A string's contents (UTF-8), or a number's text exactly as written.
  std::string Text;
  /// An array's elements, or an object's member values.
  std::vector<Value> Items;
  /// An object's member names, parallel to Items.
  std::vector<std::string> Keys;

  /// The member called `key` of an object, or nullptr.
  const Value *Member(std::string_view key) const;
};

/// Why a text is not JSON, with the line and column (both from 1, columns in
/// bytes) where reading stopped.
class SyntaxError : public std::runtime_error {
public:
  SyntaxError(const std::string &problem, std::size_t line, std::size_t column)
      : std::runtime_error(problem), Line(line), Column(column) {}
  std::size_t Line;
  std::size_t Column;
};

/// Deepest nesting of arrays and objects that Parse accepts.
inline constexpr int kMaxDepth = 32;

/// Reads a whole JSON text. Throws SyntaxError.
Value Parse(std::string_view text);

/// A name or a number's text as an error quotes it: in double quotes, cut
/// after at most 40 bytes (at a character's start) with "…" when longer, so
/// that a huge token cannot make the message run off the screen.
std::string ShownToken(std::string_view text);

/// The text as a JSON string literal, quotes included: '"', '\\' and the
/// control characters escaped, a byte that is not UTF-8 replaced by U+FFFD,
/// everything else as it stands.
std::string Quoted(std::string_view text);

} // namespace esintar::json
