#pragma once
// Timing a piece of work and summing up repeated runs, for the benchmarks.

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

inline double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct SideBySideMedians {
    double first = 0;
    double second = 0;
};

// The medians of two timed sides over `runs` runs, the two taking turns so that both meet the
// process in the same state; a first round warms the caches up and is not counted.
inline SideBySideMedians alternatingMedians(int runs, const std::function<double()>& first,
                                            const std::function<double()>& second)
{
    std::vector<double> firstTimes, secondTimes;
    for (int run = 0; run <= runs; ++run) {
        const double a = first();
        const double b = second();
        if (run > 0) {
            firstTimes.push_back(a);
            secondTimes.push_back(b);
        }
    }
    return {median(firstTimes), median(secondTimes)};
}
