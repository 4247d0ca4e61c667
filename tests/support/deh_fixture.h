#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/entry_table.h"

// The tables and texts that the tests of DeHackEd patches share: the patch layer's and
// tbldeh's.
namespace deh_test {

inline constexpr std::string_view kVersionNames[] = {"DOOM 1.666", "DOOM 1.9", "ULTIMATE DOOM 1.9"};

// The table of a synthetic executable of the version, loaded by the storage layer.
model::EntryTable SyntheticTable(std::string_view versionName, uint64_t seed = 1);

// A synthetic executable fills every cheat slot with keys; DOOM's own sequences do so too
// except one, which the ports measure a patch's value against: this shortens it as DOOM has it.
void FitCheatsToDoom(model::EntryTable& table);

// Letters moved 13 places on (a printf item such as %s is kept): a new text of the same
// length for every text with a letter, with its % items where they were.
std::string Rotated(std::string_view text);

// Every entry of the table with its visible text rotated and its cheat tail and fill kept.
std::vector<std::string> RotatedTexts(const model::EntryTable& table);

std::string Visible(const std::string& text);

// The texts of an entry table with visible text replaced, keeping the stored length.
std::string WithVisible(const std::string& stored, const std::string& visible);

// The patch bytes that go before the sections of every export of that version number.
std::string PatchHead(int doomVersion, bool bex = false);

}  // namespace deh_test

namespace deh_test {

// The number of the entry of that description in the version; fails the test when none has it.
int EntryNumber(std::string_view versionName, std::string_view description);

}  // namespace deh_test
