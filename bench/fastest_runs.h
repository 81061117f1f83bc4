#pragma once
// Google Benchmark runs compared by their fastest time, the sides taking turns.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// Other programs on the machine only ever slow a run down, so the fastest run is the figure.
inline double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

// Prints the usual table and keeps each benchmark's fastest time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min" && !run.error_occurred)
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> seconds;
};

// The sides' runs take turns, so a busy moment on the machine falls on all alike.
inline void initializeInterleaved(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}
