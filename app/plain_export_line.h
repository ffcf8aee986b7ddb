// Whether a command line is the plain export that the small command hands
// to libtavro-export.so before it would load the program proper: the option
// and its file alone, which the program's parser reads the same way.
#pragma once

#include <cstring>

namespace tavro {

inline bool IsPlainExportLine(int argc, const char* const* argv) {
    return argc == 3 && std::strcmp(argv[1], "--export-progress") == 0 && argv[2][0] != '\0' &&
           (argv[2][0] != '-' || argv[2][1] == '\0');
}

// The export module's entry: the exit status, or kLeftToTheProgram where
// it wrote nothing and the program proper is to export.
inline constexpr char kPlainExportEntry[] = "tavro_plain_export_main";
inline constexpr int kLeftToTheProgram = -1;

} // namespace tavro

extern "C" __attribute__((visibility("default"))) int
tavro_plain_export_main(int argc, const char* const* argv);
