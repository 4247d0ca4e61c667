#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The checks every fuzz target runs on one input, shared with the regression tests that keep
// the inputs the fuzzers found. Each returns the empty text when the input passed, otherwise
// what went wrong. workDir is an existing directory the check may fill with its files.
//
// Besides not crashing, each check makes sure that the table is never written outside its
// texts, that loading takes only bytes from inside the file (compared with an independent
// reading of the same bytes), and that a loaded table saves and loads back to the same table.

// The bytes are an entry table file for LoadTableFile.
std::string CheckTableFileInput(std::string_view input, const std::string& workDir);

// The bytes describe an executable (see ExeImageOfInput) for IdentifyVersion and the load
// from its bytes in memory; the loaded table is also saved into the executable (in memory)
// and into a table file.
std::string CheckExeInput(std::string_view input, const std::string& workDir);

// The bytes are a table file for TBLCONV's reader; what it reads is converted as well.
std::string CheckOldTableInput(std::string_view input, const std::string& workDir);

// The bytes are a DeHackEd or BEX patch for the patch reader; what it reads is imported into
// the table of a synthetic executable, which is exported and imported back.
std::string CheckPatchInput(std::string_view input);

// The bytes are a WAD for the WAD reader; the font, the palette and flats are taken from what
// it reads, and every lump is read as a picture too.
std::string CheckWadInput(std::string_view input);

// The bytes are a gettext PO file for the PO reader; what it reads is written and read back.
std::string CheckPoInput(std::string_view input);

// The bytes are a PNG file for the png layer (and for the codec on zlib where it is built
// apart, which must read the same pixels or refuse alike); what is read is written and read
// back.
std::string CheckPngInput(std::string_view input);

// The bytes are a PNG for tblfont's reading of a glyph sheet, or, starting with 'D', a drawing
// of one past the PNG's check sums: byte 1 the cell width less 33 (modulo 8; bit 7 one column
// too many), byte 2 the cell height less 17 (modulo 8), bytes 3 and 4 the background and box
// colours, then 4 bytes a pixel: x (16 bits), y and its index (255 for alpha 0). The glyphs read
// are written as pictures and a PWAD and read back, and drawn on a sheet again, which reads
// back as them.
std::string CheckGlyphSheetInput(std::string_view input);

// The bytes are what a terminal sends, in timed pieces (see the .cpp), for the key decoder.
std::string CheckKeyDecoderInput(std::string_view input);

// The executable an input of CheckExeInput stands for:
//   byte 0: the version, 0 DOOM 1.666, 1 DOOM 1.9, 2 ULTIMATE DOOM 1.9 (modulo 3);
//   byte 1: bits 0-1 the length: 0 the full synthetic length, 1 cut inside the slots at a
//           point given by bytes 2-3, 2 cut just around the version's signature (byte 2
//           modulo 8 bytes short of its end), 3 the full length plus byte 2 bytes;
//           bit 2 clears the signature; bit 3 puts the signature at the other versions'
//           probe offsets too; bit 4 makes every read fail (as of a file that cannot be
//           opened); bit 5 also saves the loaded table into an executable of the next
//           version; bit 6 (without bit 4) makes the reads fail from read byte 2 + 1 on;
//   bytes 2-3: the parameter of the length;
//   the rest: the bytes of the slots, entry by entry, over those of a synthetic executable.
struct ExeInput {
  int versionIndex = 0;
  std::string image;
  int failReadsFrom = 0;  // the number of the first read that fails, from 1; 0 for none
  bool convertToNext = false;
};
// Fills exe, reusing the memory of its image.
void ExeImageOfInput(std::string_view input, ExeInput& exe);

// Valid inputs made by the project's own code, for the fuzzers' seed corpora.
std::vector<std::string> TableFileSeeds();
std::vector<std::string> ExeSeeds();
std::vector<std::string> OldTableSeeds();
std::vector<std::string> KeyDecoderSeeds();
std::vector<std::string> PatchSeeds();
std::vector<std::string> WadSeeds();
std::vector<std::string> PoSeeds();
std::vector<std::string> PngSeeds();
std::vector<std::string> GlyphSheetSeeds();

// Where a fuzz build can see the file reads themselves (it wraps read, lseek and close), the
// checks also make sure no read asks for bytes they must not: outside the slots and probes of
// an executable, or past the end of a table file except for the last read before a failure.
struct FileRead {
  int64_t offset;
  std::size_t count;
};
class FileReadWatch {
 public:
  virtual ~FileReadWatch() = default;
  virtual void Begin() = 0;
  virtual std::vector<FileRead> End() = 0;
};
// nullptr (the default) when reads cannot be watched.
void SetFileReadWatch(FileReadWatch* watch);

}  // namespace support
