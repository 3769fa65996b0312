/*
 * Collects the figures that benchmarks report and prints them as a table against their budgets.
 * One shared Ledger holds the queued registrations, the summaries and the rows. Later fills the
 * queue and RegisterAll runs it, while Report, ReportAtMost and MeanAgainst add rows as the
 * benchmarks run. PrintBudgets comes last, because its summaries may still add rows, and its
 * result tells whether the budgets were met.
 */
#include "Budgets.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

namespace kerbside::bench {
namespace {

struct Ledger {
    bool quick = false;
    std::vector<std::function<void()>> registrations, summaries;
    std::vector<Figure> figures;
};

// Built on the first call, so a global Later in another source file can use it during static
// initialisation, whichever file is initialised first.
Ledger& TheLedger() {
    static Ledger ledger;
    return ledger;
}

}  // namespace

bool Quick() {
    return TheLedger().quick;
}

void SetQuick(bool quick) {
    TheLedger().quick = quick;
}

void Report(Figure figure) {
    std::vector<Figure>& figures = TheLedger().figures;
    // A benchmark that Google Benchmark runs again to find its number of iterations reports again.
    const auto same = std::ranges::find(figures, figure.what, &Figure::what);
    // The new figure takes over the old row's place in the table. A name that contains a changing
    // number would add a row instead.
    if (same != figures.end()) {
        *same = std::move(figure);
    } else {
        figures.push_back(std::move(figure));
    }
}

// The verdict compares the raw numbers, not the rounded texts: 5.001 against 5 prints as 5 ms and
// is still missed.
void ReportAtMost(std::string what, double measured, double ceiling, std::string_view unit) {
    Report({.what = std::move(what),
            .budget = fmt::format("{:.4g} {}", ceiling, unit),
            .measured = fmt::format("{:.3g} {}", measured, unit),
            .met = measured <= ceiling});
}

namespace {
double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

MeanAgainst::MeanAgainst(std::string measured, double ceilingMs)
    : what(std::move(measured)), ceiling(ceilingMs), start(SecondsNow()) {}

MeanAgainst::~MeanAgainst() {
    // Everything between construction and destruction counts: 0.5 s over 200 rounds gives 2.5 ms.
    // Without a single Count there is no row, and no division by zero.
    if (rounds > 0) ReportAtMost(what, (SecondsNow() - start) * 1000 / static_cast<double>(rounds), ceiling, "ms");
}

Later::Later(std::function<void()> registration) {
    TheLedger().registrations.push_back(std::move(registration));
}

void RegisterAll() {
    // A registration must not create another Later, since growing the vector would invalidate this
    // loop.
    for (const auto& registration : TheLedger().registrations) registration();
}

void AtEnd(std::function<void()> summary) {
    TheLedger().summaries.push_back(std::move(summary));
}

bool PrintBudgets(std::FILE* to) {
    Ledger& ledger = TheLedger();
    for (const auto& summary : ledger.summaries) summary();
    if (ledger.figures.empty()) return true;

    // The lengths of the headings What, Budget and Measured are the least widths.
    size_t whatWidth = 4, budgetWidth = 6, measuredWidth = 8;
    for (const Figure& figure : ledger.figures) {
        whatWidth = std::max(whatWidth, figure.what.size());
        budgetWidth = std::max(budgetWidth, figure.budget.size());
        measuredWidth = std::max(measuredWidth, figure.measured.size());
    }
    bool allMet = true;
    const auto row = [&](std::string_view what, std::string_view budget, std::string_view measured,
                         std::string_view verdict) {
        fmt::print(to, "{:<{}}  {:>{}}  {:>{}}  {}\n", what, whatWidth, budget, budgetWidth, measured, measuredWidth,
                   verdict);
    };
    fmt::print(to, "\nBudgets{}\n", ledger.quick ? " (quick run: rough figures)" : "");
    row("What", "Budget", "Measured", "");
    fmt::print(to, "{:-<{}}\n", "", whatWidth + budgetWidth + measuredWidth + 12);
    for (const Figure& figure : ledger.figures) {
        const bool measured = !figure.measured.empty();
        // A missing measurement is named first, even where the budget is empty too.
        const std::string_view verdict = !measured               ? "not measured"
                                         : figure.budget.empty() ? ""
                                         : figure.met            ? "pass"
                                                                 : "FAIL";
        row(figure.what, figure.budget.empty() ? "-" : figure.budget, measured ? figure.measured : "-", verdict);
        if (!figure.why.empty()) fmt::print(to, "{:<{}}  ({})\n", "", whatWidth, figure.why);
        // Only a row with both a measurement and a budget can turn the result false.
        allMet = allMet && (!measured || figure.budget.empty() || figure.met);
    }
    return allMet;
}

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// The file counts pages, and its second field is the resident part: 2560 pages of 4096 bytes are
// 10485760 bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace kerbside::bench
