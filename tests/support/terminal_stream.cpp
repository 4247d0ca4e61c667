/*
 * Scans a byte stream by deciding at each position which kind of unit starts there and stepping
 * over the whole of it. The two length helpers answer 0 for a unit they do not accept; the scan
 * then records a finding and moves on by one byte, so the rest of a rejected sequence is judged on
 * its own. The findings keep their byte offsets, and Describe turns them into text.
 */
#include "support/terminal_stream.h"

#include <algorithm>

namespace support {
namespace {

constexpr unsigned char kEsc = 0x1b;

bool AllowedC0(unsigned char c) {
  return c == 0x07 || c == 0x08 || c == 0x09 || c == 0x0a || c == 0x0d || c == 0x0e || c == 0x0f;
}

// Length of the UTF-8 character at the start of bytes, or 0 when it is malformed.
std::size_t Utf8Length(std::string_view bytes, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  // C0 and C1 could only start overlong forms, and F5 upwards lies past U+10FFFF, so neither
  // counts as a lead byte.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    codePoint = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    codePoint = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if ((c & 0xc0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (c & 0x3f);
  }
  // Catches characters written in more bytes than they need: E0 80 80 decodes to 0, which is below
  // 0x800. Surrogates are refused as well.
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (codePoint < smallest || codePoint > 0x10ffff ||
      (codePoint >= 0xd800 && codePoint <= 0xdfff)) {
    return 0;
  }
  return length;
}

// Length of the escape sequence at the start of bytes (bytes[0] is ESC), or 0 when it is none
// of the terminal commands a screen library sends.
std::size_t EscapeLength(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  const auto second = static_cast<unsigned char>(bytes[1]);
  if (second == '[') {
    // A CSI sequence is parameter bytes, then intermediate bytes, then one final byte, in that
    // order. ESC [ 3 1 m gives length 5; a stream that ends before the final byte gives 0.
    std::size_t i = 2;
    while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3f) ++i;
    while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2f) ++i;
    if (i < bytes.size() && bytes[i] >= 0x40 && bytes[i] <= 0x7e) return i + 1;
    return 0;
  }
  if (second == ']') {
    // An OSC string runs to BEL or to ESC and a backslash, and the length includes that
    // terminator. Another control byte, or the end of the stream, makes it 0.
    for (std::size_t i = 2; i < bytes.size(); ++i) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x07) return i + 1;
      if (c == kEsc) return i + 1 < bytes.size() && bytes[i + 1] == '\\' ? i + 2 : 0;
      if (c < 0x20 || c == 0x7f) return 0;
    }
    return 0;
  }
  if (second == '(' || second == ')' || second == '*' || second == '+') {
    return bytes.size() >= 3 && bytes[2] >= 0x30 && bytes[2] <= 0x7e ? 3 : 0;
  }
  if (std::string_view("=>78MDEc").find(static_cast<char>(second)) != std::string_view::npos) {
    return 2;
  }
  return 0;
}

}  // namespace

std::vector<ForeignControl> ForeignControls(std::string_view stream) {
  std::vector<ForeignControl> findings;
  std::size_t i = 0;
  while (i < stream.size()) {
    const auto c = static_cast<unsigned char>(stream[i]);
    if (c == kEsc) {
      const std::size_t length = EscapeLength(stream.substr(i));
      if (length == 0) {
        findings.push_back(
            {i, std::string(stream.substr(i, 2)), "an escape sequence of no command"});
        // Skipping only the ESC means that ESC [ 01 yields two findings, the broken sequence and
        // then the C0 control.
        ++i;
      } else {
        i += length;
      }
      continue;
    }
    if (c < 0x20) {
      if (!AllowedC0(c)) findings.push_back({i, std::string(1, stream[i]), "a C0 control"});
      ++i;
      continue;
    }
    if (c == 0x7f) {
      findings.push_back({i, std::string(1, stream[i]), "DEL"});
      ++i;
      continue;
    }
    if (c < 0x80) {
      ++i;
      continue;
    }
    char32_t codePoint = 0;
    const std::size_t length = Utf8Length(stream.substr(i), codePoint);
    if (length == 0) {
      // Bytes 80 to 9F cannot lead a character, so a stray one ends up here and gets its own
      // description.
      findings.push_back({i, std::string(1, stream[i]),
                          c >= 0x80 && c <= 0x9f ? "a raw C1 control" : "malformed UTF-8"});
      ++i;
      continue;
    }
    // These are well-formed UTF-8, C2 80 to C2 9F, so only the decoded value shows them to be
    // controls.
    if (codePoint >= 0x80 && codePoint <= 0x9f) {
      findings.push_back({i, std::string(stream.substr(i, length)), "a C1 control character"});
    }
    i += length;
  }
  return findings;
}

// The count covers all findings even when the list is cut at the limit.
std::string Describe(const std::vector<ForeignControl>& findings, std::size_t limit) {
  static const char* kHex = "0123456789abcdef";
  std::string text = std::to_string(findings.size()) + " foreign controls";
  for (std::size_t n = 0; n < std::min(limit, findings.size()); ++n) {
    text += "\n  at byte " + std::to_string(findings[n].offset) + ": " + findings[n].what + " (";
    for (unsigned char c : findings[n].bytes) {
      text += kHex[c >> 4];
      text += kHex[c & 15];
      text += ' ';
    }
    // Turns the space after the last byte into the closing bracket, which relies on each finding
    // having at least one byte.
    text.back() = ')';
  }
  return text;
}

}  // namespace support
