/*
 * Prints benchmark rows as a Markdown table, with Summarize boiling down the two sample sets of
 * each row. A row without samples on one side still gets its line, but no ratio or spread.
 */
#include "table.h"

#include "stats.h"

namespace {

std::string Format(double value) {
  char text[64];
  // From 100 up the decimals go: 123.4 prints as 123, 12.34 as 12.3.
  std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : "%.1f", value);
  return text;
}

std::string WithUnit(double value, const std::string& unit) {
  return Format(value) + " " + unit;
}

std::string Range(const Summary& s) {
  return Format(s.lowerQuartile) + "–" + Format(s.upperQuartile);
}

}  // namespace

void PrintTable(std::FILE* out, const std::vector<TableRow>& rows) {
  std::fprintf(out,
               "| measure | program median | baseline median | ratio | spread (IQR) program; "
               "baseline |\n|---|---:|---:|---:|---|\n");
  for (const TableRow& row : rows) {
    Summary p = Summarize(row.program);
    Summary b = Summarize(row.baseline);
    if (p.count == 0 || b.count == 0) {
      // The temporary strings live until the whole call is done, so their c_str() pointers hold.
      std::fprintf(out, "| %s | %s | %s | | no samples |\n", row.measure.c_str(),
                   p.count ? WithUnit(p.median, row.unit).c_str() : "–",
                   b.count ? WithUnit(b.median, row.unit).c_str() : "–");
      continue;
    }
    char ratio[32] = "–";
    // A baseline median of zero keeps the dash instead of dividing by it; 30 against 20 gives
    // 1.50.
    if (b.median > 0) std::snprintf(ratio, sizeof ratio, "%.2f", p.median / b.median);
    std::fprintf(out, "| %s | %s | %s | %s | %s; %s |\n", row.measure.c_str(),
                 WithUnit(p.median, row.unit).c_str(), WithUnit(b.median, row.unit).c_str(), ratio,
                 Range(p).c_str(), Range(b).c_str());
  }
}
