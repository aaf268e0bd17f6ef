#pragma once

#include <cstdio>
#include <cstdlib>

// A property the fuzz target holds to: when it fails, the input is a finding, whether libFuzzer or the corpus replay
// runs it.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);                      \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
