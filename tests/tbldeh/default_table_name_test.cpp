/*
 * Checks that DefaultTableName puts .ETF in place of the last extension only and keeps the folder
 * part, so mod.v2.deh gives mod.v2.ETF. A dot that begins the file name starts no extension, and
 * an empty name becomes .ETF.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/tbldeh/deh_run.h"

namespace tools::tbldeh {
namespace {

TEST(DefaultTableName, ThePatchNameWithTheTableExtensionInThePatchFolder) {
  struct Case {
    const char* patch;
    const char* table;
  };
  for (const Case& c : {
           Case{"mod.deh", "mod.ETF"},
           Case{"/games/doom/mod.bex", "/games/doom/mod.ETF"},
           Case{"mod", "mod.ETF"},
           Case{"mod.v2.deh", "mod.v2.ETF"},
           Case{"old.dir/mod", "old.dir/mod.ETF"},  // a dot in a folder is no extension
           Case{".deh", ".deh.ETF"},
           Case{"patches/.deh", "patches/.deh.ETF"},
           Case{"patches/", "patches/.ETF"},
       }) {
    EXPECT_EQ(DefaultTableName(c.patch), c.table) << c.patch;
  }
}

}  // namespace
}  // namespace tools::tbldeh
