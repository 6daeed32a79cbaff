// Feeds each file of a folder to a fuzz target.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzzer.h"

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) return EXIT_FAILURE;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(arguments[1])) {
        // The name goes out before the input runs, because a failed `Insist` aborts the process
        // and nothing after it is reached.
        std::puts(entry.path().c_str());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++replayed;
    }
    // An empty folder counts as failure, since no input was checked.
    return replayed > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
