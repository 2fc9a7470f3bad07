#pragma once
// The benchmark's result as one Markdown table: each measure's medians for the program and the
// baseline, their ratio, and the interquartile ranges.

#include <cstdio>
#include <string>
#include <vector>

struct TableRow {
  std::string measure;
  std::string unit;
  std::vector<double> program;  // one sample per run
  std::vector<double> baseline;
};

void PrintTable(std::FILE* out, const std::vector<TableRow>& rows);
