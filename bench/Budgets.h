#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace kerbside::bench {

/// The short run, `--quick`: every benchmark once over a little, to prove that it still works. Its figures are rough.
bool Quick();
void SetQuick(bool quick);

/// One row of the table of budgets at the end of the run.
struct Figure {
    std::string what;
    std::string budget;    // Empty for a figure that has no budget of its own.
    std::string measured;  // Empty: not measured, and `why` tells why.
    bool met = true;
    std::string why;
};
/// A figure of the same name as an earlier one replaces it.
void Report(Figure figure);
/// A figure measured against a ceiling.
void ReportAtMost(std::string what, double measured, double ceiling, std::string_view unit);

/// Times the benchmark's loop, and reports the mean of a round against a ceiling in milliseconds.
class MeanAgainst {
public:
    MeanAgainst(std::string what, double ceilingMs);
    ~MeanAgainst();
    MeanAgainst(const MeanAgainst&) = delete;
    void Count() { ++rounds; }

private:
    std::string what;
    double ceiling, start;
    long rounds = 0;
};

/// Runs `registration` once the options are known, so that its iterations can follow them.
struct Later {
    explicit Later(std::function<void()> registration);
};
void RegisterAll();
/// Runs `summary` after every benchmark, for figures that compare several runs.
void AtEnd(std::function<void()> summary);

/// Runs the summaries and prints the table. False if a budget was missed.
bool PrintBudgets(std::FILE* to);

/// The folder of the running program, where the other programs and the content are built.
std::string ProgramFolder();

/// Resident memory of this process now, in bytes.
double ResidentBytes();

}  // namespace kerbside::bench
