// The fuzz check of the WAD reader and of what is read from a WAD: any bytes as a WAD file.
#include <cstdint>
#include <cstdio>

#include "gameview/draw_picture.h"
#include "gameview/flat.h"
#include "gameview/game_font.h"
#include "gameview/palette.h"
#include "gameview/picture.h"
#include "gameview/picture_writer.h"
#include "gameview/wad.h"
#include "gameview/wad_writer.h"
#include "support/fuzz_checks.h"
#include "support/wad_builder.h"

namespace support {
namespace {

// The directory read here on its own terms, to compare each lump's bytes with.
std::int64_t Int32At(std::string_view bytes, std::size_t at) {
  // The caller must have at least four bytes from `at`, since no index is checked here.
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The cast through unsigned char keeps a byte of 0x80 or more from sign-extending over the
    // higher bits. The lowest byte comes first: 10 01 00 00 in hex gives 0x10 + 0x100 = 272.
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  // Made signed before it widens to 64 bits, so FF FF FF FF arrives as -1 and a negative offset or
  // size can be seen.
  return static_cast<std::int32_t>(value);
}

// Call this only with input that ReadWad accepted: the header fields and directory entries are
// read without bounds checks.
std::string LumpProblems(std::string_view input, const gameview::Wad& wad) {
  const std::int64_t count = Int32At(input, 4);
  const std::int64_t directory = Int32At(input, 8);
  // Compared first because the loop below indexes wad.lumps by the file's own count. A negative
  // count fails here too.
  if (count != static_cast<std::int64_t>(wad.lumps.size())) {
    return std::to_string(wad.lumps.size()) + " lumps read of " + std::to_string(count);
  }
  for (std::int64_t i = 0; i < count; ++i) {
    // A directory entry takes 16 bytes: offset, size, then eight for the name. With the directory
    // at 12, entry 2 starts at 12 + 32 = 44.
    const auto entry = static_cast<std::size_t>(directory + 16 * i);
    const std::int64_t offset = Int32At(input, entry);
    const std::int64_t size = Int32At(input, entry + 4);
    // The sum is taken in 64 bits, so two values near 2^31 cannot wrap. It must come before
    // substr, which throws when the offset lies past the end.
    if (offset < 0 || size < 0 || offset + size > static_cast<std::int64_t>(input.size())) {
      return "lump " + std::to_string(i) + " read from outside the file";
    }
    const gameview::WadLump& lump = wad.lumps[static_cast<std::size_t>(i)];
    if (lump.bytes !=
        input.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(size))) {
      return "lump " + std::to_string(i) + " has other bytes than its directory entry gives";
    }
    // A name that fills all eight bytes has no terminator, so 8 is allowed; a shorter one must
    // stop before its first NUL.
    if (lump.name.size() > 8 || lump.name.find('\0') != std::string::npos) {
      return "lump " + std::to_string(i) + " has a name of " + std::to_string(lump.name.size()) +
             " bytes or one with a NUL";
    }
  }
  return {};
}

// The lumps written as a PWAD read back as the same lumps in the same order.
std::string RewrittenProblems(const gameview::Wad& wad) {
  gameview::WadError error;
  const std::optional<gameview::Wad> again =
      gameview::ReadWad(gameview::PwadBytes(wad.lumps), error);
  if (!again) return "the lumps written as a PWAD do not read back: " + error.text;
  // The writer is handed only the lumps, so the lumps of an IWAD must come back as a PWAD as well.
  if (again->iwad) return "the lumps written as a PWAD read back as an IWAD";
  if (again->lumps.size() != wad.lumps.size()) return "a rewritten WAD has another lump count";
  for (std::size_t i = 0; i < wad.lumps.size(); ++i) {
    if (again->lumps[i].name != wad.lumps[i].name || again->lumps[i].bytes != wad.lumps[i].bytes) {
      return "lump " + std::to_string(i) + " is another lump once written and read back";
    }
  }
  return {};
}

// A picture the format can hold, written and read back, is the same picture.
std::string RewrittenPictureProblems(const gameview::Picture& picture, const std::string& what) {
  if (!gameview::FitsPictureFormat(picture)) {
    // Only a height above 255 excuses a refusal: 255 rows refused is a problem, while 256 rows
    // refused leaves nothing to write and compare.
    if (picture.height <= 255) return what + " of at most 255 rows said not to fit the format";
    return {};
  }
  std::string error;
  const std::optional<gameview::Picture> again =
      gameview::ReadPicture(gameview::PictureBytes(picture), error);
  if (!again) return what + " written does not read back: " + error;
  // The sides are compared as well as the pixels, because 2 by 3 and 3 by 2 both hold six.
  if (again->width != picture.width || again->height != picture.height ||
      again->leftOffset != picture.leftOffset || again->topOffset != picture.topOffset ||
      again->pixels != picture.pixels) {
    return what + " is another picture once written and read back";
  }
  return {};
}

// Returns the first problem found. Sides, pixel count and indices are settled before the picture
// is drawn, so DrawPicture gets one whose fields agree.
std::string PictureProblems(const gameview::Picture& picture, const std::string& what) {
  if (picture.width < 0 || picture.height < 0) return what + " has a negative side";
  // Negative sides are ruled out above, so the casts keep the values, and multiplying as size_t
  // avoids an int overflow.
  if (picture.pixels.size() !=
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
    return what + " has " + std::to_string(picture.pixels.size()) + " pixels for " +
           std::to_string(picture.width) + " by " + std::to_string(picture.height);
  }
  for (const int index : picture.pixels) {
    if (index != gameview::Picture::kTransparent && (index < 0 || index > 255)) {
      return what + " has a pixel of index " + std::to_string(index);
    }
  }
  // Drawn at the frame's corners and beyond its edges, it must stay inside the frame.
  gameview::Canvas canvas;
  for (const auto& [x, y] : {std::pair{0, 0}, {-3, 190}, {315, -2}, {319, 199}, {160, 100}}) {
    gameview::DrawPicture(canvas, x, y, picture, gameview::Canvas::Mark::kPastCut);
  }
  if (canvas.pixels.size() != gameview::Canvas::kWidth * gameview::Canvas::kHeight ||
      canvas.marks.size() != canvas.pixels.size()) {
    return "drawing " + what + " resized the frame";
  }
  return {};
}

std::string FontProblems(const gameview::WadStack& stack) {
  std::string error;
  const std::optional<gameview::GameFont> font = gameview::LoadGameFont(stack, error);
  // Fuzzed bytes seldom hold a whole font, so a refusal passes as long as it gives a reason.
  if (!font) return error.empty() ? "a font refused without a message" : std::string();
  // Asks for all 256 codes, not just the font's range, so that a glyph outside it shows. The
  // counter is an int because an unsigned char would wrap from 255 to 0 and never end the loop.
  for (int c = 0; c < 256; ++c) {
    const gameview::Picture* glyph = font->Glyph(static_cast<unsigned char>(c));
    if (glyph == nullptr) continue;
    if (c < gameview::GameFont::kFirst || c > gameview::GameFont::kLast) {
      return "the font has a glyph for " + std::to_string(c);
    }
    if (std::string problem = PictureProblems(*glyph, "glyph " + std::to_string(c));
        !problem.empty()) {
      return problem;
    }
  }
  const gameview::Picture* first = font->Glyph(gameview::GameFont::kFirst);
  // With no first glyph the height must be 0.
  if (font->Height() != (first != nullptr ? first->height : 0)) {
    return "the font's height is not its first glyph's";
  }
  return {};
}

std::string PaletteProblems(const gameview::WadStack& stack) {
  std::string error;
  const std::optional<gameview::Palette> palette = gameview::LoadPalette(stack, error);
  const std::string* lump = stack.Find("PLAYPAL");
  // Refusing is right only when PLAYPAL is absent or shorter than 768 bytes, which is 256 colours
  // of three bytes.
  if (!palette) {
    if (error.empty()) return "a palette refused without a message";
    if (lump != nullptr && lump->size() >= 768) return "a palette of 768 bytes refused: " + error;
    return {};
  }
  if (lump == nullptr || lump->size() < 768) return "a palette from too few bytes";
  for (std::size_t i = 0; i < palette->colours.size(); ++i) {
    // Colour i is the three bytes from 3 * i, so colour 10 is bytes 30, 31 and 32.
    const gameview::Rgb wanted{static_cast<std::uint8_t>((*lump)[3 * i]),
                               static_cast<std::uint8_t>((*lump)[3 * i + 1]),
                               static_cast<std::uint8_t>((*lump)[3 * i + 2])};
    if (palette->colours[i] != wanted) return "colour " + std::to_string(i) + " is not PLAYPAL's";
  }
  return {};
}

std::string FlatProblems(const gameview::WadStack& stack, const std::string& name) {
  std::string error;
  const std::optional<gameview::Flat> flat = gameview::LoadFlat(stack, name, error);
  const std::string* lump = stack.Find(name);
  if (!flat) {
    if (error.empty()) return "a flat refused without a message";
    if (lump != nullptr && lump->size() >= 4096) return "a flat of 4096 bytes refused: " + error;
    return {};
  }
  // The null test must come first. compare stops at the lump's end, so a lump with fewer bytes
  // than the flat has pixels counts as different.
  if (lump == nullptr ||
      lump->compare(0, 4096,
                    std::string_view(reinterpret_cast<const char*>(flat->pixels.data()),
                                     flat->pixels.size())) != 0) {
    return "the flat " + name + " is not its lump's first 4096 bytes";
  }
  gameview::Canvas canvas;
  gameview::TileFlat(canvas, *flat);
  // The frame's last pixel tests the repeat both ways: 319 % 64 = 63 across and 199 % 64 = 7 down.
  if (canvas.pixels[199 * 320 + 319] != flat->At(63, 7)) return "the flat is tiled wrongly";
  return {};
}

}  // namespace

// Gives the first problem in words, or an empty string when the checks hold. Refused input is a
// good result if the reader said why.
std::string CheckWadInput(std::string_view input) {
  gameview::WadError error;
  std::optional<gameview::Wad> wad = gameview::ReadWad(input, error);
  if (!wad) return error.text.empty() ? "a WAD refused without a message" : std::string();
  if (std::string problem = LumpProblems(input, *wad); !problem.empty()) return problem;
  if (std::string problem = RewrittenProblems(*wad); !problem.empty()) return problem;

  // Every lump as a picture too, so that the picture reader meets whatever the fuzzer makes.
  for (std::size_t i = 0; i < wad->lumps.size() && i < 64; ++i) {
    // Lumps from index 64 on are not tried, which bounds the work for a long directory. A lump
    // that is no picture is expected; it needs only a message.
    std::string pictureError;
    const std::optional<gameview::Picture> picture =
        gameview::ReadPicture(wad->lumps[i].bytes, pictureError);
    if (!picture && pictureError.empty()) return "a picture refused without a message";
    if (picture) {
      const std::string what = "lump " + std::to_string(i);
      if (std::string problem = PictureProblems(*picture, what); !problem.empty()) return problem;
      if (std::string problem = RewrittenPictureProblems(*picture, what); !problem.empty()) {
        return problem;
      }
    }
  }

  // Copied before the WAD is moved into the stack below, after which its lumps must not be read.
  // Without lumps, FLOOR4_8 is simply checked twice.
  const std::string firstName = wad->lumps.empty() ? std::string("FLOOR4_8") : wad->lumps[0].name;
  gameview::WadStack stack;
  stack.Add(std::move(*wad));
  if (std::string problem = FontProblems(stack); !problem.empty()) return problem;
  if (std::string problem = PaletteProblems(stack); !problem.empty()) return problem;
  // The first lump's name makes the flat loader meet a lump of whatever length the fuzzer chose.
  for (const std::string& name : {std::string("FLOOR4_8"), firstName}) {
    if (std::string problem = FlatProblems(stack, name); !problem.empty()) return problem;
  }
  return {};
}

// The seeds lead to both accepted and refused parts: a small WAD with palette, glyphs and flat, a
// font alone, a palette cut to 700 bytes, and a WAD without lumps.
std::vector<std::string> WadSeeds() {
  std::string playpal;
  // Two palettes of 768 bytes. The cast wraps at 256, so i = 37 gives 259 - 256 = 3, and the
  // second palette repeats the first.
  for (int i = 0; i < 256 * 3 * 2; ++i) playpal += static_cast<char>(i * 7);
  std::string flat;
  // Each byte is its row plus its column, from 0 to 126: i = 133 is row 2, column 5, so 7.
  for (int i = 0; i < 64 * 64; ++i) flat += static_cast<char>(i / 64 + i % 64);
  const std::vector<std::vector<int>> glyph = {
      {kClear, 4, 4, kClear}, {4, kClear, kClear, 4}, {4, 4, 4, 4}, {4, kClear, kClear, 4}};
  WadBuilder font;
  // Steps through 33, 41 and so on to 89, eight glyphs with gaps between them.
  for (int c = 33; c <= 95; c += 8) {
    char name[16];
    // The precision pads to three digits: 33 becomes STCFN033, exactly the eight bytes a lump name
    // can have.
    std::snprintf(name, sizeof name, "STCFN%.3d", c);
    font.Lump(name, c == 33 ? SolidPictureBytes(3, 7, 200) : PictureBytes(glyph, c % 3, -1));
  }
  return {
      WadBuilder()
          .Lump("PLAYPAL", playpal)
          .Lump("STCFN033", SolidPictureBytes(4, 7, 180))
          .Lump("STCFN065", PictureBytes(glyph, 1, 2))
          .Lump("F_START", "")
          .Lump("FLOOR4_8", flat)
          .Lump("F_END", "")
          .Bytes(),
      font.Bytes(),
      WadBuilder(false).Lump("PLAYPAL", playpal.substr(0, 700)).Lump("STCFN034", "").Bytes(),
      WadBuilder(false).Bytes(),
  };
}

}  // namespace support
