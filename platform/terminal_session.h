#pragma once

// The console session of the programs that draw a full screen: platform::TerminalSession,
// with the same members on every system, from the backend this build is for.
#if defined(_WIN32)
#include "platform/win32/terminal_session.h"
#else
#include "platform/posix/terminal_session.h"
#endif
