#include "app/export_words.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tavro {
namespace {

// Where the answers went, as the learner finds it again: the file's whole
// path, its bytes as given.
std::string WrittenTo(const std::string& csvFile) {
    if (csvFile == "-") {
        return "standard output";
    }
    std::error_code failed;
    const std::filesystem::path whole = std::filesystem::absolute(csvFile, failed);
    return failed ? csvFile : whole.lexically_normal().string();
}

} // namespace

void SayWritten(std::int64_t answers, const std::string& csvFile) {
    std::fprintf(stderr, "tavro: wrote %lld %s to %s\n", static_cast<long long>(answers),
                 answers == 1 ? "answer" : "answers", WrittenTo(csvFile).c_str());
}

} // namespace tavro
