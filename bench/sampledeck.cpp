#include "sampledeck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numeric>

namespace {

constexpr std::size_t kSlots = 20;
constexpr std::size_t kTab = 21;
constexpr std::size_t kNotes = 491;
constexpr std::size_t kRecord = 4 + 4 + kTab + kNotes;

void PutLong(std::vector<char>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

int CompareFolded(const std::string& a, const std::string& b) {
  auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  for (std::size_t i = 0;; ++i) {
    char x = i < a.size() ? fold(a[i]) : '\0';
    char y = i < b.size() ? fold(b[i]) : '\0';
    if (x != y || x == '\0') return static_cast<unsigned char>(x) - static_cast<unsigned char>(y);
  }
}

}  // namespace

std::vector<SampleCard> SampleCards() {
  return {
      {"Adams", "Ann Adams\n12 Elm Street\nSpringfield"},
      {"Avery", "Tom Avery\n3 Mill Lane\nRiverton"},
      {"Baker", "Beth Baker\n77 Harbour Road\nPort Allen"},
      {"brown", "Jim Brown\n5 Oak Avenue\nFairview"},
      {"Cole", "Carla Cole\n400 Lake Drive\nGreenville"},
      {"Dunn", "Dave Dunn\n9 Hill Crescent\nMadison"},
  };
}

bool WriteSampleDeck(const std::string& path, const std::vector<SampleCard>& cards) {
  std::size_t count = std::min(cards.size(), kSlots);
  std::vector<char> image(4 + kSlots * kRecord, '\0');
  PutLong(image, 0, static_cast<std::uint32_t>(count));
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return CompareFolded(cards[a].tabText, cards[b].tabText) < 0;
  });
  for (std::size_t k = 0; k < count; ++k) {
    std::size_t at = 4 + k * kRecord;
    PutLong(image, at + 4, static_cast<std::uint32_t>(order[k]));
    std::memcpy(&image[at + 8], cards[k].tabText.data(),
                std::min(cards[k].tabText.size(), kTab - 1));
    std::memcpy(&image[at + 8 + kTab], cards[k].notes.data(),
                std::min(cards[k].notes.size(), kNotes - 1));
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(image.data(), static_cast<std::streamsize>(image.size()));
  return static_cast<bool>(out);
}
