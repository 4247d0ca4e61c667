#include "tools/tbldeh/deh_run.h"

#include <exception>
#include <optional>

#include "model/entry_table.h"
#include "model/game_version.h"
#include "patch/patch_files.h"
#include "patch/patch_import.h"
#include "patch/patch_reader.h"
#include "patch/patch_report.h"
#include "patch/patch_writer.h"
#include "patch/storage_bridge.h"
#include "platform/fatal_ending.h"
#include "platform/path_parts.h"
#include "platform/standard_output.h"
#include "tools/tbldeh/deh_command_line.h"
#include "tools/tbldeh/deh_texts.h"
#include "tools/tbldeh/line_storage_ui.h"

namespace tools::tbldeh {
namespace {

using patch::StorageStep;

class DehRun {
 public:
  DehRun(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  int Run(const DehCommandLine& line, std::string_view versionLine) {
    switch (line.command) {
      case DehCommand::kHelp:
        out_ << kDehHelpText << std::flush;
        return OutputWritten() ? kDehDone : kDehNothingWritten;
      case DehCommand::kVersion:
        out_ << versionLine << '\n' << std::flush;
        return OutputWritten() ? kDehDone : kDehNothingWritten;
      case DehCommand::kUsageError:
        Line(line.problem);
        Line(std::string(kDehUsageLine));
        return kDehUsageError;
      case DehCommand::kExport:
        return Export(line);
      case DehCommand::kImport:
      case DehCommand::kApply:
        return Import(line);
    }
    return kDehUsageError;
  }

 private:
  void Line(const std::string& text) { err_ << kDehLinePrefix << text << '\n' << std::flush; }
  // In the form the storage messages take on this program's standard error.
  void FileFailure(const std::string& fileName, const patch::PatchFileFailure& failure) {
    LineStorageUi(err_, fileName).MessageBox(std::string(failure.title), std::string(failure.text));
  }
  // A full disk or a closed pipe behind standard output must not pass for a written patch.
  bool OutputWritten() {
    if (out_) return true;
    Line("standard output: unable to write it");
    return false;
  }
  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& text : lines) Line(text);
  }

  // What a file gives: the texts to carry (an executable or a table), the base of a patch
  // (an executable that is only read) or the executable apply writes into.
  enum class Role { kSource, kBase, kTarget };

  bool Load(const std::string& fileName, model::EntryTable& table, Role role) {
    LineStorageUi ui(err_, fileName);
    const StorageStep step = role == Role::kSource ? patch::LoadExeOrTableTexts(fileName, table, ui)
                             : role == Role::kBase ? patch::LoadBaseExeTexts(fileName, table, ui)
                                                   : patch::LoadExeTexts(fileName, table, ui);
    return step == StorageStep::kDone;
  }

  int Export(const DehCommandLine& line) {
    model::EntryTable source;
    model::EntryTable base;
    if (!Load(line.first, source, Role::kSource) || !Load(line.second, base, Role::kBase)) {
      return kDehNothingWritten;
    }
    const model::GameVersion& version = model::GameVersionNamed(base.versionText);
    const patch::PatchExport result =
        patch::ExportPatch(base, patch::TextsForVersion(source, version),
                           line.bex ? patch::PatchStyle::kBex : patch::PatchStyle::kDehacked);
    if (line.output.empty()) {
      // The patch keeps its LF line ends there too, so it is the same bytes on every system;
      // the help and the version line before it are text like every other line printed.
      platform::KeepStandardOutputBytes();
      out_ << result.bytes << std::flush;
      if (!OutputWritten()) return kDehNothingWritten;
    } else if (const platform::FileResult written =
                   patch::WritePatchFile(line.output, result.bytes);
               written != platform::FileResult::kOk) {
      FileFailure(line.output, patch::DescribePatchFileFailure(written, false));
      return kDehNothingWritten;
    }
    Lines(patch::ExportReportLines(result));
    return patch::EverythingCarried(result) ? kDehDone : kDehSomeLeftOut;
  }

  int Import(const DehCommandLine& line) {
    std::string bytes;
    if (const patch::PatchFileRead read = patch::ReadPatchFile(line.first, bytes); !read.Ok()) {
      FileFailure(line.first, patch::DescribePatchReadFailure(read));
      return kDehNothingWritten;
    }
    const std::optional<patch::PatchContents> contents = patch::ReadPatch(bytes);
    std::string().swap(bytes);  // what was read is in contents; the file's bytes are done with
    if (!contents) {
      Line(line.first +
           ": not a DeHackEd patch: it opens with neither the DeHackEd header "
           "nor a BEX section");
      return kDehNothingWritten;
    }
    const bool apply = line.command == DehCommand::kApply;
    model::EntryTable table;
    if (!Load(line.second, table, apply ? Role::kTarget : Role::kBase)) return kDehNothingWritten;
    const patch::PatchImport result = patch::ImportPatch(*contents, table);
    Lines(patch::ImportReportLines(result, line.first));
    const std::string target =
        apply ? line.second : (line.output.empty() ? DefaultTableName(line.first) : line.output);
    if (!apply && platform::SameFile(target, line.first)) {
      Line(target + ": the table would replace the patch itself; name it with -o");
      return kDehNothingWritten;
    }
    LineStorageUi ui(err_, target);
    const StorageStep saved =
        apply ? patch::SaveIntoExe(target, table, ui) : patch::SaveTableTexts(target, table, ui);
    if (saved != StorageStep::kDone) return kDehNothingWritten;
    return patch::EverythingCarried(result) ? kDehDone : kDehSomeLeftOut;
  }

  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace

int RunTbldeh(const std::vector<std::string>& words, std::string_view versionLine,
              std::ostream& out, std::ostream& err) {
  try {
    return DehRun(out, err).Run(ParseDehCommandLine(words), versionLine);
  } catch (...) {
    // A failure nothing handled ends tbldeh as it ends the other programs: its number is
    // the exit status.
    const int code = platform::FailureCodeOf(std::current_exception());
    err << kDehLinePrefix << platform::kTerminatedText << code << '\n' << std::flush;
    return code;
  }
}

std::string DefaultTableName(const std::string& patchName) {
  const platform::PathParts parts = platform::SplitPath(patchName);
  // A name that is nothing but an extension (".deh") is kept whole: the table gets a name.
  const std::string kept = parts.base.empty() ? parts.Name() : parts.base;
  return parts.folder + kept + std::string(kTableExtension);
}

}  // namespace tools::tbldeh
