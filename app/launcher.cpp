// tavro: the program's small command. A plain `--export-progress FILE` is
// answered here, on SQLite alone; for anything else the program proper
// (libtavro-program.so, with Qt and the window) is loaded from the
// program's private folder and given the command line. So an export maps
// neither Qt nor the window's libraries.
#include "app/plain_export_command.h"
#include "app/program_entry.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The folder of this very program, as Qt finds the application's folder.
std::string ProgramFolder() {
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    const std::string whole(path.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
    return whole.substr(0, whole.rfind('/'));
}

int RunProgram(int argc, char** argv) {
    const std::string library =
        ProgramFolder() + "/" TAVRO_PRIVATE_LIB_FROM_BINDIR "/" TAVRO_PROGRAM_LIBRARY;
    void* program = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int, char**);
    const auto entry =
        program != nullptr ? reinterpret_cast<Entry>(::dlsym(program, kProgramEntry)) : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "tavro: %s\n", ::dlerror());
        return 1;
    }
    return entry(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> exported = tavro::ExportedPlainly(argc, argv)) {
        return *exported;
    }
    return RunProgram(argc, argv);
}
