#pragma once
// Putting the generated files into their folder without losing anyone's work.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace codegen {

class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WriteSummary {
    int written = 0;
    int unchanged = 0;
    int removed = 0;
};

// Writes every file (name to content) into dir, creating it when needed. A file whose
// content is already right is left alone, so its users are not rebuilt; a file of the
// generator's that is no longer produced is removed. When a file to be written exists
// and was not written by the generator, nothing at all is written.
WriteSummary WriteGeneratedFiles(const std::map<std::string, std::string>& files,
                                 const std::filesystem::path& dir);

}  // namespace codegen
