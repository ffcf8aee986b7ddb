// tavro: the program's small command, which links the C library alone. A
// plain `--export-progress FILE` is written by libtavro-export.so, on
// SQLite alone; anything else, or an export that module leaves, is run by
// the program proper (libtavro-program.so, with Qt and the window). Both
// are loaded from the program's private folder, so an export maps neither
// Qt nor the window's libraries.
#include "app/plain_export_line.h"
#include "app/program_entry.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The folder of this very program, as Qt finds the application's folder:
// from /proc, else from the name it was started by.
bool ProgramFolder(const char* startedAs, char (&folder)[4096]) {
    const ssize_t length = ::readlink("/proc/self/exe", folder, sizeof folder - 1);
    if (length > 0) {
        folder[length] = '\0';
    } else if (std::strchr(startedAs, '/') == nullptr || ::realpath(startedAs, folder) == nullptr) {
        return false;
    }
    char* lastSlash = std::strrchr(folder, '/');
    if (lastSlash == nullptr) {
        return false;
    }
    *lastSlash = '\0';
    return true;
}

// The private library `name`, loaded; null where it cannot be. `own`: the
// library and what it needs bind to one another first, as they would in a
// program linked with them, rather than to this command and the C library
// before them, which would lengthen every lookup the loader makes for them.
void* Loaded(const char* startedAs, const char* name, bool own) {
    char folder[4096];
    char path[4096 + 256];
    if (!ProgramFolder(startedAs, folder)) {
        return nullptr;
    }
    const int written =
        std::snprintf(path, sizeof path, "%s/%s/%s", folder, TAVRO_PRIVATE_LIB_FROM_BINDIR, name);
    if (written <= 0 || static_cast<std::size_t>(written) >= sizeof path) {
        return nullptr;
    }
    // Each library binds as it was linked to (the program proper at once, the
    // system's libraries as their calls come), as at a program's start.
    int mode = RTLD_LAZY | RTLD_LOCAL;
    // The sanitizers' run-time refuses libraries that bind first to their own.
    if (own && !kSanitized) {
        mode |= RTLD_DEEPBIND;
    }
    return ::dlopen(path, mode);
}

} // namespace

int main(int argc, char** argv) {
    const char* startedAs = argc > 0 ? argv[0] : "";
    // An export module that cannot be loaded leaves the export to the
    // program proper, which says what it says.
    if (tavro::IsPlainExportLine(argc, argv)) {
        void* module = Loaded(startedAs, "libtavro-export.so", false);
        using Export = int (*)(int, const char* const*);
        const auto exported = reinterpret_cast<Export>(
            module != nullptr ? ::dlsym(module, tavro::kPlainExportEntry) : nullptr);
        const int status = exported != nullptr ? exported(argc, argv) : tavro::kLeftToTheProgram;
        if (status != tavro::kLeftToTheProgram) {
            return status;
        }
    }
    void* library = Loaded(startedAs, TAVRO_PROGRAM_LIBRARY, true);
    using Program = int (*)(int, char**);
    const auto program =
        reinterpret_cast<Program>(library != nullptr ? ::dlsym(library, kProgramEntry) : nullptr);
    if (program == nullptr) {
        // Written straight to the descriptor: this command refers to none of
        // the C library's data, which the program proper would see apart.
        const char* why = library == nullptr ? ::dlerror() : nullptr;
        ::dprintf(STDERR_FILENO, "tavro: %s\n",
                  why != nullptr ? why : "the program's own library cannot be found");
        return 1;
    }
    return program(argc, argv);
}
