// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCheck.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs stored fuzz inputs through the fuzz entry points as part of an ordinary gtest run. Each
// Target pairs a name with an entry point: inputsOf turns the name into a list of files, and the
// parameterised test reads each file whole, passes its bytes to the entry point and expects 0. The
// name also becomes the test's suffix, so it must keep to letters, digits and underscores.
struct Target
{
    const char *name;
    int (*run)(const std::uint8_t *, std::size_t);
};

std::ostream &operator<<(std::ostream &out, const Target &target)
{
    return out << target.name;
}

std::vector<fs::path> inputsOf(const Target &target)
{
    std::vector<fs::path> inputs;
    std::vector<fs::path> folders {fs::path(SORVELIA_FUZZ_DIR) / "corpus" / target.name,
                                   fs::path(SORVELIA_FIXTURES_DIR) / "fuzz" / target.name};
    // The section file's fuzzer starts from the sections of the tests as well.
    if (std::string_view(target.name) == "section_file")
        folders.push_back(fs::path(SORVELIA_FIXTURES_DIR) / "sections");
    for (const fs::path &folder : folders) {
        // With an error code, a folder that cannot be opened gives an empty walk instead of an
        // exception, so a target may have just one of its folders.
        std::error_code ec;
        for (const auto &entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    return inputs;
}

class FuzzReplay : public ::testing::TestWithParam<Target>
{ };

// A broken check aborts the run; the input's name is printed first so that it can be found.
TEST_P(FuzzReplay, EverySeedAndFoundInputPassesTheChecks)
{
    const std::vector<fs::path> inputs = inputsOf(GetParam());
    // Without this, a wrong or empty folder would pass with nothing replayed.
    ASSERT_FALSE(inputs.empty());
    for (const fs::path &input : inputs) {
        std::ifstream in(input, std::ios::binary);
        // The extra parentheses keep this from being read as a function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        std::fprintf(stderr, "replaying %s\n", input.string().c_str());
        EXPECT_EQ(
            GetParam().run(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target {"read_number", sorvelia::fuzz::readNumberInput},
                                           Target {"parse_table", sorvelia::fuzz::parseTableInput},
                                           Target {"load_tables", sorvelia::fuzz::loadTablesInput},
                                           Target {"section_file",
                                                   sorvelia::fuzz::sectionFileInput}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
