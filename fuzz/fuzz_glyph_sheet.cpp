/*
 * Passes each libFuzzer input as raw bytes to the glyph sheet check and its result to Expect.
 */
#include "fuzz_target.h"
#include "support/fuzz_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Expect(support::CheckGlyphSheetInput(fuzz::Bytes(data, size)));
  return 0;
}
