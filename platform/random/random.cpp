/*
 * Serves draws from a replacement Source when one is set, else from one process-wide Mersenne
 * Twister that Randomize can reseed from the steady clock.
 */
#include "platform/random/random.h"

#include <chrono>
#include <random>

namespace random_source {
namespace {

class ClockSeeded : public Source {
public:
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
    void seed() { engine.seed(static_cast<std::mt19937_64::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count())); }

private:
    // Seeded once from std::random_device, so runs differ even without Randomize.
    std::mt19937_64 engine{std::random_device{}()};
};

ClockSeeded& defaultSource()
{
    static ClockSeeded source;
    return source;
}

std::unique_ptr<Source>& replacement()
{
    static std::unique_ptr<Source> source;
    return source;
}

} // namespace

double Rnd()
{
    return replacement() ? replacement()->next() : defaultSource().next();
}

void Randomize()
{
    // Reseeds only the default source; a replacement set by setSource is untouched.
    defaultSource().seed();
}

void setSource(std::unique_ptr<Source> source)
{
    replacement() = std::move(source);
}

} // namespace random_source
