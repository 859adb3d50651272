// Benchmark output that also prints the ratio of two benchmarks' times, measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// Prints what the console reporter prints, then one line per ratio asked for: "label: a / b = r".
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string label;
        std::string numerator;    // benchmark names
        std::string denominator;
        double limit;             // the goal, printed beside the ratio
    };
    /// A goal on one benchmark's own time, in the unit the benchmark reports.
    struct Ceiling {
        std::string label;
        std::string benchmark;
        double limit;
    };
    explicit RatioReporter(std::vector<Ratio> ratios, std::vector<Ceiling> ceilings = {})
        : ratios_(std::move(ratios)), ceilings_(std::move(ceilings)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            // keyed by the function's name; of repeated runs the median counts, as the machine may be busy
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                times_[name] = r.GetAdjustedRealTime();
                medians_[name] = true;
            } else if (r.run_type == Run::RT_Iteration && !medians_[name]) {
                times_[name] = r.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& q : ratios_) {
            auto a = times_.find(q.numerator), b = times_.find(q.denominator);
            if (a == times_.end() || b == times_.end() || b->second <= 0.0) continue;
            const double ratio = a->second / b->second;
            std::printf("%s: %s / %s = %.4f (goal below %.4f) %s\n", q.label.c_str(), q.numerator.c_str(),
                        q.denominator.c_str(), ratio, q.limit, ratio < q.limit ? "ok" : "MISSED");
        }
        for (const Ceiling& c : ceilings_) {
            auto a = times_.find(c.benchmark);
            if (a == times_.end()) continue;
            std::printf("%s: %s = %.3f (goal below %.3f) %s\n", c.label.c_str(), c.benchmark.c_str(), a->second, c.limit,
                        a->second < c.limit ? "ok" : "MISSED");
        }
        std::fflush(stdout);
    }

private:
    std::vector<Ratio> ratios_;
    std::vector<Ceiling> ceilings_;
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

/// The benchmark program's main: runs what the command line selects and prints the ratios.
inline int runWithRatios(int argc, char** argv, std::vector<RatioReporter::Ratio> ratios,
                         std::vector<RatioReporter::Ceiling> ceilings = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ratios), std::move(ceilings));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
