/*
 * Turns JSON text into a tree of Value nodes, and turns raw text into JSON string literals for
 * writing. Parse first checks the whole text for broken UTF-8, then a recursive-descent Reader
 * walks it once, from the first byte to the last. The Reader's methods share one position, m_pos:
 * each read method is entered on the first character of its construct and leaves m_pos just past
 * its last one. The first fault throws SyntaxError, so a caller never receives a partly read tree.
 * Quoted and Parse rely on the same UTF-8 check, so what one writes the other accepts.
 */
#include "document/json.h"

#include <cstdint>
#include <unordered_set>

namespace esintar::json {

// A linear search over Keys; the match's index also selects its value, as both vectors grow
// together in ReadObject. A value that is not an object has no keys and gives nullptr, while a
// member written as null gives a pointer to a Value of Kind::Null. The pointer is into Items, so
// it lasts only as long as this Value stays unchanged.
const Value *Value::Member(std::string_view key) const {
  for (std::size_t i = 0; i < Keys.size(); ++i)
    if (Keys[i] == key)
      return &Items[i];
  return nullptr;
}

namespace {

class Reader {
public:
  explicit Reader(std::string_view text) : m_text(text) {}

  // Blank or empty text fails in ReadValue, which finds no character to start from. Anything but
  // blanks after the one value is refused, so "1 2" stops at the 2.
  Value Document() {
    SkipBlanks();
    Value value = ReadValue(0);
    SkipBlanks();
    if (m_pos != m_text.size())
      Fail("JSON değerinden sonra fazladan metin");
    return value;
  }

private:
  [[noreturn]] void Fail(const std::string &problem) const {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
      if (m_text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw SyntaxError(problem, line, column);
  }

  bool AtEnd() const { return m_pos >= m_text.size(); }
  // Does no bounds check: callers must have ruled out AtEnd() first.
  char Peek() const { return m_text[m_pos]; }

  void SkipBlanks() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
      ++m_pos;
  }

  // substr clips at the end of the text, so a cut-off "tru" compares unequal and fails. Letters
  // following the word, as in "truex", are left for the caller, which finds no separator or end
  // there and refuses them.
  void Expect(std::string_view word) {
    if (m_text.substr(m_pos, word.size()) != word)
      Fail("beklenmeyen karakter");
    m_pos += word.size();
  }

  // Chooses the reader from the first character alone. `depth` is the number of containers already
  // open; only an array or object adds one, so at kMaxDepth 32 the 33rd nested bracket fails. This
  // bounds the recursion and so the stack used.
  Value ReadValue(int depth) {
    if (AtEnd())
      Fail("beklenmeyen metin sonu");
    Value value;
    switch (Peek()) {
    case '{':
      return ReadObject(depth + 1);
    case '[':
      return ReadArray(depth + 1);
    case '"':
      value.Type = Kind::String;
      value.Text = ReadString();
      return value;
    case 't':
      Expect("true");
      value.Type = Kind::Boolean;
      value.Boolean = true;
      return value;
    case 'f':
      Expect("false");
      value.Type = Kind::Boolean;
      return value;
    case 'n':
      Expect("null");
      // A new Value is already of Kind::Null, so nothing has to be set.
      return value;
    default:
      value.Type = Kind::Number;
      value.Text = ReadNumber();
      return value;
    }
  }

  Value ReadObject(int depth) {
    if (depth > kMaxDepth)
      Fail("çok derin iç içe yapı");
    ++m_pos;
    Value value;
    value.Type = Kind::Object;
    std::unordered_set<std::string> names;
    SkipBlanks();
    if (!AtEnd() && Peek() == '}') {
      ++m_pos;
      return value;
    }
    for (;;) {
      SkipBlanks();
      if (AtEnd() || Peek() != '"')
        Fail("üye adı bekleniyordu");
      std::string key = ReadString();
      // A set of the names seen so far, so that a file of many members is
      // checked in linear time, not by comparing each with all before it.
      if (!names.insert(key).second)
        Fail(ShownToken(key) + " üyesi iki kez yazılmış");
      SkipBlanks();
      if (AtEnd() || Peek() != ':')
        Fail("\":\" bekleniyordu");
      ++m_pos;
      SkipBlanks();
      // The set took its own copy of the key, so the key can be moved here. Keys and Items must
      // each gain one entry per round, or Member would return the wrong value.
      value.Keys.push_back(std::move(key));
      value.Items.push_back(ReadValue(depth));
      SkipBlanks();
      if (AtEnd())
        Fail("beklenmeyen metin sonu");
      // After a comma the loop demands another name, so a trailing comma as in {"a":1,} fails at
      // the brace.
      if (Peek() == ',') {
        ++m_pos;
        continue;
      }
      if (Peek() == '}') {
        ++m_pos;
        return value;
      }
      Fail("\",\" ya da \"}\" bekleniyordu");
    }
  }

  Value ReadArray(int depth) {
    if (depth > kMaxDepth)
      Fail("çok derin iç içe yapı");
    ++m_pos;
    Value value;
    value.Type = Kind::Array;
    SkipBlanks();
    if (!AtEnd() && Peek() == ']') {
      ++m_pos;
      return value;
    }
    for (;;) {
      SkipBlanks();
      value.Items.push_back(ReadValue(depth));
      SkipBlanks();
      if (AtEnd())
        Fail("beklenmeyen metin sonu");
      // After a comma ReadValue must find a value; in [1,] it meets the bracket, falls through to
      // ReadNumber and fails.
      if (Peek() == ',') {
        ++m_pos;
        continue;
      }
      if (Peek() == ']') {
        ++m_pos;
        return value;
      }
      Fail("\",\" ya da \"]\" bekleniyordu");
    }
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Checks the grammar only and keeps the text; the size is not judged, so 1e999 passes here.
  std::string ReadNumber() {
    const std::size_t start = m_pos;
    if (!AtEnd() && Peek() == '-')
      ++m_pos;
    if (AtEnd() || !IsDigit(Peek()))
      Fail("beklenmeyen karakter");
    // A leading zero ends the integer part. In "01" the number read is 0, and the caller then
    // refuses the 1 as an unexpected character.
    if (Peek() == '0') {
      ++m_pos;
    } else {
      while (!AtEnd() && IsDigit(Peek()))
        ++m_pos;
    }
    if (!AtEnd() && Peek() == '.') {
      ++m_pos;
      if (AtEnd() || !IsDigit(Peek()))
        Fail("sayının kesir kısmı eksik");
      while (!AtEnd() && IsDigit(Peek()))
        ++m_pos;
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      ++m_pos;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-'))
        ++m_pos;
      if (AtEnd() || !IsDigit(Peek()))
        Fail("sayının üssü eksik");
      while (!AtEnd() && IsDigit(Peek()))
        ++m_pos;
    }
    return std::string(m_text.substr(start, m_pos - start));
  }

  // Reads exactly four digits, in either case, and leaves m_pos after them. The subtraction cannot
  // wrap, as m_pos never passes the end of the text.
  unsigned HexDigits() {
    if (m_text.size() - m_pos < 4)
      Fail("geçersiz \\u kaçışı");
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = m_text[m_pos++];
      code <<= 4;
      if (c >= '0' && c <= '9')
        code |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        code |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        code |= static_cast<unsigned>(c - 'A' + 10);
      else
        Fail("geçersiz \\u kaçışı");
    }
    return code;
  }

  // Puts the top bits in the lead byte and six bits in each following byte. For 0xE9 that is 0xC0
  // | 3 and 0x80 | 0x29, the bytes C3 A9. The caller has already excluded lone surrogates.
  static void AppendUtf8(std::string &out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string ReadString() {
    ++m_pos;
    std::string out;
    for (;;) {
      if (AtEnd())
        Fail("metin kapanmadan dosya bitti");
      const char c = m_text[m_pos];
      if (c == '"') {
        ++m_pos;
        return out;
      }
      // The cast matters: where char is signed, the bytes of non-ASCII characters are negative and
      // would be taken for control characters.
      if (static_cast<unsigned char>(c) < 0x20)
        Fail("metinde kaçışsız denetim karakteri");
      if (c != '\\') {
        out += c;
        ++m_pos;
        continue;
      }
      ++m_pos;
      if (AtEnd())
        Fail("metin kapanmadan dosya bitti");
      const char escape = m_text[m_pos++];
      switch (escape) {
      case '"':
      case '\\':
      case '/':
        out += escape;
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        std::uint32_t code = HexDigits();
        if (code >= 0xDC00 && code <= 0xDFFF)
          Fail("eşi olmayan UTF-16 vekil kodu");
        if (code >= 0xD800 && code <= 0xDBFF) {
          if (m_text.substr(m_pos, 2) != "\\u")
            Fail("eşi olmayan UTF-16 vekil kodu");
          m_pos += 2;
          const std::uint32_t low = HexDigits();
          if (low < 0xDC00 || low > 0xDFFF)
            Fail("eşi olmayan UTF-16 vekil kodu");
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        break;
      }
      default:
        Fail("geçersiz kaçış dizisi");
      }
    }
  }

  std::string_view m_text;
  std::size_t m_pos = 0;
};

/// The offset of the first byte that breaks UTF-8 (overlong forms,
/// surrogates and code points beyond U+10FFFF included), or npos.
std::size_t InvalidUtf8At(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The smallest code point that needs this length; a smaller result is an overlong form. C0 80
    // decodes to 0, below 0x80, and is refused.
    std::uint32_t least = 0;
    if ((b & 0xE0) == 0xC0) {
      length = 2;
      code = b & 0x1Fu;
      least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3;
      code = b & 0x0Fu;
      least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4;
      code = b & 0x07u;
      least = 0x10000;
    } else {
      return i;
    }
    // Must come before the loop below, which reads length - 1 further bytes.
    if (n - i < length)
      return i;
    for (std::size_t j = 1; j < length; ++j) {
      const auto c = static_cast<unsigned char>(text[i + j]);
      if ((c & 0xC0) != 0x80)
        return i;
      code = (code << 6) | (c & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return i;
    i += length;
  }
  return std::string_view::npos;
}

} // namespace

Value Parse(std::string_view text) {
  // Done before reading, so that ReadString can copy bytes unexamined. A byte order mark is valid
  // UTF-8 and passes here, but the Reader then refuses it as an unexpected character.
  const std::size_t bad = InvalidUtf8At(text);
  if (bad != std::string_view::npos) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < bad; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw SyntaxError("UTF-8 olmayan bayt", line, column);
  }
  return Reader(text).Document();
}

std::string ShownToken(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  if (text.size() <= kLongest)
    return "\"" + std::string(text) + "\"";
  // Cut before a continuation byte never, so that the text stays UTF-8.
  std::size_t cut = kLongest;
  // text[cut] exists, as the text is longer than 40 bytes here. If a two-byte character fills
  // bytes 39 and 40, cut goes back to 39 and the character is dropped whole.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;
  return "\"" + std::string(text.substr(0, cut)) + "…\"";
}

std::string Quoted(std::string_view raw) {
  static constexpr char kHex[] = "0123456789abcdef";
  // A byte that breaks UTF-8 (a name read from a Latin-1 file, say) becomes
  // U+FFFD, so that whatever is written reads back.
  std::string text;
  text.reserve(raw.size());
  for (std::size_t bad = InvalidUtf8At(raw); bad != std::string_view::npos;
       bad = InvalidUtf8At(raw)) {
    text.append(raw.substr(0, bad));
    text += "\xEF\xBF\xBD";
    // Drops only the one bad byte and scans on from the next, so a truncated E2 82 becomes two
    // U+FFFD, and the valid text after it is kept.
    raw.remove_prefix(bad + 1);
  }
  text.append(raw);
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (b < 0x20 || b == 0x7F) {
      out += "\\u00";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

} // namespace esintar::json
