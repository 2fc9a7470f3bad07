#pragma once
// The summary of a measure's samples: median, quartiles and range.

#include <cstddef>
#include <vector>

struct Summary {
  std::size_t count = 0;
  double median = 0;
  double lowerQuartile = 0;
  double upperQuartile = 0;
  double min = 0;
  double max = 0;
};

// The quartiles are interpolated between the sorted samples (the usual "type 7" definition), so
// the median of an even count is the mean of the middle two. All zero for no samples.
Summary Summarize(std::vector<double> samples);
// The median of the samples; 0 for none.
double Median(std::vector<double> samples);
