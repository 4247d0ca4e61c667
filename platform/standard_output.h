#pragma once

namespace platform {

// Makes standard output pass every byte through as it is written. A patch written there must
// keep its LF line ends; Windows would otherwise turn each into CR LF.
void KeepStandardOutputBytes();

}  // namespace platform
