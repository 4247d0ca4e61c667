// The fuzz check of the terminal key decoder: any bytes, in any pieces, at any times.
#include <cmath>
#include <set>

#include "platform/devices.h"
#include "platform/key_decoder.h"
#include "support/fuzz_check_tools.h"
#include "support/fuzz_checks.h"

namespace support {
namespace {

using fuzzing::Shown;
using platform::KeyDecoder;
using platform::KeyDecoderSettings;

KeyDecoderSettings XtermKeys(bool backspaceIs127) {
  namespace key = platform::key;
  KeyDecoderSettings settings;
  settings.backspaceIs127 = backspaceIs127;
  settings.terminalKeys = {
      {"\x1bOP", key::Extended(key::kF1)},        {"\x1bOQ", key::Extended(key::kF2)},
      {"\x1bOR", key::Extended(key::kF3)},        {"\x1bOS", key::Extended(key::kF4)},
      {"\x1b[15~", key::Extended(key::kF5)},      {"\x1b[17~", key::Extended(key::kF6)},
      {"\x1b[1;5P", key::Extended(key::kCtrlF1)}, {"\x1bOA", key::Extended(key::kUp)},
      {"\x1bOB", key::Extended(key::kDown)},      {"\x1bOD", key::Extended(key::kLeft)},
      {"\x1bOC", key::Extended(key::kRight)},     {"\x1bOH", key::Extended(key::kHome)},
      {"\x1bOF", key::Extended(key::kEnd)},       {"\x1b[5~", key::Extended(key::kPgUp)},
      {"\x1b[6~", key::Extended(key::kPgDn)},     {"\x1b[3~", key::Extended(key::kDel)},
      {"\x1b[2~", key::Extended(key::kIns)},      {"\x1bOM", std::string(1, key::kEnter)},
  };
  return settings;
}

// The Linux console's strings, one of them the start of another.
KeyDecoderSettings LinuxConsoleKeys(bool backspaceIs127) {
  namespace key = platform::key;
  KeyDecoderSettings settings;
  settings.backspaceIs127 = backspaceIs127;
  settings.terminalKeys = {
      {"\x1b[[A", key::Extended(key::kF1)},   {"\x1b[[B", key::Extended(key::kF2)},
      {"\x1b[1~", key::Extended(key::kHome)}, {"\x1b[11~", key::Extended(key::kF1)},
      {"\x1b[4~", key::Extended(key::kEnd)},  {"\x1b[A", key::Extended(key::kUp)},
      {"\x1b", std::string(1, key::kEscape)}, {"\x1b[", key::Extended(key::kF6)},
  };
  return settings;
}

// Scan codes a key text may carry: the keys the programs test and the other function keys.
const std::set<int>& KnownScanCodes() {
  static const std::set<int> codes = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68,  71, 72,
                                      73, 75, 77, 79, 80, 81, 82, 83, 94, 133, 134};
  return codes;
}

// Every key text is one of: an extended key of a known scan code, one typed character (a UTF-8
// character beyond ASCII is one), or a byte (a control key, an Alt code).
std::string KeyTextProblem(const std::string& keyText) {
  namespace key = platform::key;
  if (keyText.size() == 1 && keyText[0] == '\0') return "a key text of the single byte 0";
  if (key::IsExtended(keyText) && KnownScanCodes().count(key::ScanCodeOf(keyText)) != 0) {
    return std::string();
  }
  if (key::CharacterOf(keyText) || key::ByteOf(keyText)) return std::string();
  return "a malformed key text " + Shown(keyText);
}

struct Piece {
  double delay;  // seconds since the piece before
  std::string bytes;
};

// After the flags byte, pieces of a control byte and up to 15 bytes: the low four bits of the
// control byte are the piece's length, the high four bits n its delay of n * n milliseconds
// (0 to 225, around both of the decoder's waits).
std::vector<Piece> PiecesOf(std::string_view input) {
  std::vector<Piece> pieces;
  std::size_t at = 1;
  while (at < input.size()) {
    const auto control = static_cast<unsigned char>(input[at++]);
    const std::size_t length = std::min<std::size_t>(control & 15, input.size() - at);
    const int steps = control >> 4;
    pieces.push_back({steps * steps / 1000.0, std::string(input.substr(at, length))});
    at += length;
  }
  return pieces;
}

std::string TakeAll(KeyDecoder& decoder, std::vector<std::string>& keys) {
  while (decoder.HasKey()) {
    std::string keyText = decoder.TakeKey();
    if (const std::string problem = KeyTextProblem(keyText); !problem.empty()) return problem;
    keys.push_back(std::move(keyText));
  }
  if (!decoder.TakeKey().empty()) return "TakeKey gives a key while HasKey says none";
  return std::string();
}

// Runs the pieces through a decoder, whole or byte by byte at the same times.
std::string Decode(const KeyDecoderSettings& settings, const std::vector<Piece>& pieces,
                   bool byteByByte, std::vector<std::string>& keys) {
  KeyDecoder decoder(settings);
  double now = 1000.0;
  for (const Piece& piece : pieces) {
    now += piece.delay;
    if (byteByByte) {
      for (char byte : piece.bytes) {
        decoder.Feed(std::string_view(&byte, 1), now);
        decoder.Tick(now);
      }
      decoder.Tick(now);  // also after a piece without bytes
    } else {
      decoder.Feed(piece.bytes, now);
      decoder.Tick(now);
    }
    if (!(decoder.Deadline() > now)) return "a deadline that has passed is not settled";
    if (const std::string problem = TakeAll(decoder, keys); !problem.empty()) return problem;
  }
  now += 1.0;
  decoder.Tick(now);
  if (const std::string problem = TakeAll(decoder, keys); !problem.empty()) return problem;
  if (!std::isinf(decoder.Deadline())) return "bytes still wait a second after the last one";
  return std::string();
}

}  // namespace

std::string CheckKeyDecoderInput(std::string_view input) {
  const unsigned flags = input.empty() ? 0u : static_cast<unsigned char>(input[0]);
  const bool backspaceIs127 = (flags & 1) != 0;
  KeyDecoderSettings settings;
  settings.backspaceIs127 = backspaceIs127;
  if (flags & 2) settings = XtermKeys(backspaceIs127);
  if (flags & 4) settings = LinuxConsoleKeys(backspaceIs127);
  const std::vector<Piece> pieces = PiecesOf(input);

  std::vector<std::string> whole, byByte;
  if (const std::string problem = Decode(settings, pieces, false, whole); !problem.empty()) {
    return problem;
  }
  if (const std::string problem = Decode(settings, pieces, true, byByte); !problem.empty()) {
    return problem;
  }
  if (whole != byByte) {
    return "the keys depend on how the bytes were split: " + std::to_string(whole.size()) +
           " keys whole, " + std::to_string(byByte.size()) + " byte by byte";
  }
  std::size_t byteCount = 0;
  for (const Piece& piece : pieces) byteCount += piece.bytes.size();
  if (whole.size() > byteCount) return "more keys than bytes";
  return std::string();
}

}  // namespace support
