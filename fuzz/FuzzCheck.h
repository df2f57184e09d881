// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The checks of the fuzz targets. A broken invariant aborts, which libFuzzer reports as a crash
// with the input saved, and which fails the test that replays the saved inputs.
namespace sorvelia::fuzz {

[[noreturn]] inline void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    std::abort();
}

// One input of each target; the return value is libFuzzer's (always 0).
int readNumberInput(const std::uint8_t *data, std::size_t size);
int parseTableInput(const std::uint8_t *data, std::size_t size);
int loadTablesInput(const std::uint8_t *data, std::size_t size);
int sectionFileInput(const std::uint8_t *data, std::size_t size);

} // namespace sorvelia::fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::sorvelia::fuzz::fail(#condition, __FILE__, __LINE__);                                \
    } while (false)

// Each target's file becomes a fuzzer when built with this defined.
#ifdef SORVELIA_LIBFUZZER
#define SORVELIA_FUZZ_ENTRY(function)                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)              \
    {                                                                                              \
        return ::sorvelia::fuzz::function(data, size);                                             \
    }
#else
#define SORVELIA_FUZZ_ENTRY(function)
#endif
