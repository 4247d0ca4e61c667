/*
 * Keeps the image untouched and holds each write as a separate piece; a read puts the current
 * bytes together from the image and the pieces that overlap it. Three members must stay in step on
 * each write: the pieces in order of writing, their index sorted by offset, and the longest
 * length, which bounds the search.
 */
#include "support/memory_exe.h"

#include <algorithm>

namespace support {

bool MemoryExe::Length(int64_t& length) {
  length = length_;
  return true;
}

bool MemoryExe::ReadAt(int64_t offset, std::size_t count, std::string& bytes) {
  // Noted before the failure test, so failed reads count too: with failReadsFrom_ at 3, two reads
  // succeed and the third and later ones fail.
  reads_.push_back({offset, count});
  if (failReadsFrom_ > 0 && static_cast<int>(reads_.size()) >= failReadsFrom_) return false;
  bytes = BytesAt(offset, count);
  return true;
}

bool MemoryExe::WriteAt(int64_t offset, std::string_view bytes) {
  writes_.push_back({offset, bytes.size()});
  if (offset < 0) return false;
  // The index must be taken before the piece is appended below, when size() is still the position
  // it will get.
  const std::pair<int64_t, std::size_t> place(offset, written_.size());
  byOffset_.insert(std::upper_bound(byOffset_.begin(), byOffset_.end(), place), place);
  longestWrite_ = std::max(longestWrite_, static_cast<int64_t>(bytes.size()));
  written_.emplace_back(offset, std::string(bytes));
  length_ = std::max(length_, offset + static_cast<int64_t>(bytes.size()));
  return true;
}

std::string MemoryExe::BytesAt(int64_t offset, std::size_t count) const {
  if (offset < 0 || offset >= length_) return std::string();
  const int64_t end = std::min(length_, offset + static_cast<int64_t>(count));
  std::string bytes(static_cast<std::size_t>(end - offset), '\0');  // past the image: a gap
  const int64_t imageEnd = std::min(end, static_cast<int64_t>(image_.size()));
  if (imageEnd > offset) {
    bytes.replace(0, static_cast<std::size_t>(imageEnd - offset),
                  image_.substr(static_cast<std::size_t>(offset),
                                static_cast<std::size_t>(imageEnd - offset)));
  }
  // Later writes over earlier ones, as on a file; only those that can reach the bytes, found
  // among the writes sorted by offset (no write is longer than the longest one).
  std::vector<std::size_t>& reaching = reaching_;  // kept, so that a read allocates no list
  reaching.clear();
  // With a longest write of 4 and a read at 10 the search starts at 6, since a write at 5 ends by
  // 9.
  for (auto it = std::lower_bound(byOffset_.begin(), byOffset_.end(),
                                  std::pair<int64_t, std::size_t>(offset - longestWrite_, 0));
       it != byOffset_.end() && it->first < end; ++it) {
    reaching.push_back(it->second);
  }
  // Back from offset order to order of writing, so the latest write wins where pieces overlap.
  std::sort(reaching.begin(), reaching.end());
  for (const std::size_t i : reaching) {
    const auto& [at, text] = written_[i];
    const int64_t from = std::max(at, offset);
    const int64_t to = std::min(at + static_cast<int64_t>(text.size()), end);
    if (from >= to) continue;
    bytes.replace(static_cast<std::size_t>(from - offset), static_cast<std::size_t>(to - from),
                  text, static_cast<std::size_t>(from - at), static_cast<std::size_t>(to - from));
  }
  return bytes;
}

}  // namespace support
