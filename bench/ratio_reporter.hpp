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
    explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // keyed by the function's name, without the "/iterations:3"-style suffixes
            const std::string name = r.benchmark_name();
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times_[name.substr(0, name.find('/'))] = r.GetAdjustedRealTime();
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
        std::fflush(stdout);
    }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> times_;
};

/// The benchmark program's main: runs what the command line selects and prints the ratios.
inline int runWithRatios(int argc, char** argv, std::vector<RatioReporter::Ratio> ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
