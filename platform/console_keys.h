#pragma once

#include <string>

namespace platform {

// True when standard input and standard output are both terminals: a program may then draw
// its screen and wait for keys. Otherwise it runs as in a script or a pipeline.
bool StandardStreamsAreTerminals();

// The next key of a line-oriented console program (one that prints plain lines and asks
// single-key questions), as a key text (see platform::key). Where standard input is a
// terminal, one key is read without echo and without waiting for a line end, and the bytes of
// a special key (arrows, function keys) come back as one extended key, so that only a lone
// Escape reads as ESCAPE. Elsewhere each byte of standard input is one key. The end of the
// input gives the empty text. A signal that ends the program during the wait gives the
// terminal its settings back first; not for use while a TerminalSession holds the terminal.
std::string ReadConsoleKey();

}  // namespace platform
