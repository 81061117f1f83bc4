#pragma once
// A random source that hands out the draws a test scripted, then repeats the last one.

#include "platform/random/random.h"

#include <deque>
#include <memory>
#include <utility>

class ScriptedRandom : public random_source::Source {
public:
    explicit ScriptedRandom(std::deque<double> draws)
        : draws(std::move(draws)) {}

    double next() override
    {
        ++count;
        if (draws.size() > 1) {
            const double d = draws.front();
            draws.pop_front();
            return d;
        }
        return draws.empty() ? 0.0 : draws.front();
    }

    // Installs a scripted source for the rest of the scope.
    struct Scope {
        explicit Scope(std::deque<double> draws)
        {
            auto source = std::make_unique<ScriptedRandom>(std::move(draws));
            random = source.get();
            random_source::setSource(std::move(source));
        }
        ~Scope() { random_source::setSource(nullptr); }
        ScriptedRandom* random;
    };

    int count = 0;

private:
    std::deque<double> draws;
};
