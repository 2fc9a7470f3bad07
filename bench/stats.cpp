/*
 * Reduces a set of samples to a few figures: Summarize sorts its own copy once and reads each
 * figure from it, and Median takes the same path.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>

namespace {

// The q-quantile of sorted, non-empty samples.
double Quantile(const std::vector<double>& sorted, double q) {
  // Four samples at q = 0.25 give position 0.75, three quarters of the way from the first to the
  // second.
  double position = q * static_cast<double>(sorted.size() - 1);
  auto below = static_cast<std::size_t>(std::floor(position));
  std::size_t above = std::min(below + 1, sorted.size() - 1);
  double fraction = position - static_cast<double>(below);
  return sorted[below] + fraction * (sorted[above] - sorted[below]);
}

}  // namespace

Summary Summarize(std::vector<double> samples) {
  Summary s;
  // Has to come before Quantile, where size() - 1 would wrap around for an empty vector.
  if (samples.empty()) return s;
  std::sort(samples.begin(), samples.end());
  s.count = samples.size();
  s.median = Quantile(samples, 0.5);
  s.lowerQuartile = Quantile(samples, 0.25);
  s.upperQuartile = Quantile(samples, 0.75);
  s.min = samples.front();
  s.max = samples.back();
  return s;
}

double Median(std::vector<double> samples) {
  return Summarize(std::move(samples)).median;
}
