#pragma once

// Reading of the engine's line-based text formats (input scripts, replays): lines, then words.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <string_view>

namespace engine::text_lines {

// The words of one line; at most N are kept, `count` says how many there were.
template <std::size_t N>
struct Words {
  std::array<std::string_view, N> items;
  std::size_t count = 0;
  std::string_view operator[](std::size_t i) const { return i < count && i < N ? items[i] : ""; }
};

// Where a `#` starts a comment: anywhere in a line, or only as its first character.
enum class Comments { Anywhere, AtLineStart };

template <std::size_t N>
Words<N> SplitWords(std::string_view line, Comments comments) {
  const std::size_t hash = line.find('#');
  if (hash != std::string_view::npos && (comments == Comments::Anywhere || hash == 0)) line = line.substr(0, hash);
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  Words<N> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    if (i == start) continue;
    if (words.count < N) words.items[words.count] = line.substr(start, i - start);
    ++words.count;
  }
  return words;
}

// Hands each line of `text` (without its newline) and its number, from 1, to onLine until that
// returns false; returns the number of the last line handed over.
template <class OnLine>
int ForEachLine(std::string_view text, OnLine&& onLine) {
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!onLine(line, ++number)) break;
  }
  return number;
}

}  // namespace engine::text_lines
