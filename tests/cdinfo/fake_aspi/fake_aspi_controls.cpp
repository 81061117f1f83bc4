/*
 * Opens the fake ASPI library with dlopen and resolves its five control functions, so the test
 * drives the very instance that the code under test loads. Each member forwards to one resolved
 * function. The destructor calls setup with no targets, which joins any completer threads and
 * clears the layer for the next test.
 */
#include "tests/cdinfo/fake_aspi/fake_aspi.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace {

template <typename Function>
Function resolve(void* library, const char* name)
{
    // A failed dlopen leaves the handle null, and that is reported the same way as a missing
    // symbol, so the constructor throws either way.
    void* symbol = library ? ::dlsym(library, name) : nullptr;
    if (!symbol)
        throw std::runtime_error(std::string("fake ASPI library lacks ") + name);
    return reinterpret_cast<Function>(symbol);
}

} // namespace

FakeAspi::FakeAspi(const char* path)
{
    void* library = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    setupFn = resolve<decltype(setupFn)>(library, "fakeaspi_setup");
    completeFn = resolve<decltype(completeFn)>(library, "fakeaspi_complete");
    abortsFn = resolve<decltype(abortsFn)>(library, "fakeaspi_aborts");
    countFn = resolve<decltype(countFn)>(library, "fakeaspi_request_count");
    requestFn = resolve<decltype(requestFn)>(library, "fakeaspi_request");
}

FakeAspi::~FakeAspi()
{
    // Setting up with no targets and no adapters is the reset: it waits for delayed completions
    // and empties the log.
    setupFn(nullptr, 0, 0);
}

void FakeAspi::setup(const std::vector<FakeAspiTarget>& targets, int adapters)
{
    setupFn(targets.data(), int(targets.size()), adapters);
}

void FakeAspi::complete(FakeAspiCompletion completion, int delayMs)
{
    completeFn(completion, delayMs);
}

int FakeAspi::aborts() const
{
    return abortsFn();
}

std::vector<FakeAspiRequest> FakeAspi::requests() const
{
    std::vector<FakeAspiRequest> all;
    // Each count and each entry takes the layer's lock separately, so requests sent while this
    // loop runs may or may not be copied.
    for (int i = 0; i < countFn(); ++i)
        all.push_back(*requestFn(i));
    return all;
}
