#include <iostream>
#include <string>
#include <vector>

#include "platform/file_size_limit.h"
#include "platform/program_arguments.h"
#include "project_version.h"
#include "tools/tblconv/conversion.h"
#include "tools/tblconv/stream_console.h"

// Converts an entry table file from the earlier entry numbering to the current one.
int main(int argc, char** argv) {
  platform::TreatFileSizeLimitAsFailedWrite();
  tools::tblconv::StreamConsole console(std::cout);
  const tools::tblconv::ConvCommandLine line =
      tools::tblconv::ReadConvCommandLine(platform::ProgramArguments(argc, argv));
  return tools::tblconv::RunTblconv(line, VersionLine("tblconv"), console);
}
