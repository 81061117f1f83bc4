#pragma once
// The one source of random numbers, shaped like the original run time's: each draw
// is a double in [0, 1). Tests replace the source to script the draws.

#include <memory>

namespace random_source {

class Source {
public:
    virtual ~Source() = default;
    virtual double next() = 0;
};

// A draw in [0, 1).
double Rnd();
// Seeds the default source from the clock.
void Randomize();
// Replaces the source (nullptr restores the default one).
void setSource(std::unique_ptr<Source> source);

} // namespace random_source
