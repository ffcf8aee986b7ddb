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
#include <cstring>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The private folder's file `name`, found from this very program's folder
// as Qt finds the application's folder.
bool PrivateFile(const char* name, char (&path)[4096]) {
    char program[4096];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0) {
        return false;
    }
    program[length] = '\0';
    char* lastSlash = std::strrchr(program, '/');
    if (lastSlash == nullptr) {
        return false;
    }
    *lastSlash = '\0';
    const int written =
        std::snprintf(path, sizeof path, "%s/%s/%s", program, TAVRO_PRIVATE_LIB_FROM_BINDIR, name);
    return written > 0 && static_cast<std::size_t>(written) < sizeof path;
}

// The entry `entry` of the private library `name`; null, with the loader's
// words on standard error, where it cannot be loaded. `own`: the library
// and what it needs bind to one another first, as they would in a program
// linked with them, rather than to this command and the C library before
// them, which would lengthen every lookup the loader makes for them.
void* EntryOf(const char* name, const char* entry, bool own) {
    char path[4096];
    if (!PrivateFile(name, path)) {
        std::fprintf(stderr, "tavro: the program's own folder cannot be found\n");
        return nullptr;
    }
    // Each library binds as it was linked to (the program proper at once, the
    // system's libraries as their calls come), as at a program's start.
    int mode = RTLD_LAZY | RTLD_LOCAL;
    // The sanitizers' run-time refuses libraries that bind first to their own.
    if (own && !kSanitized) {
        mode |= RTLD_DEEPBIND;
    }
    void* library = ::dlopen(path, mode);
    void* found = library != nullptr ? ::dlsym(library, entry) : nullptr;
    if (found == nullptr) {
        std::fprintf(stderr, "tavro: %s\n", ::dlerror());
    }
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (tavro::IsPlainExportLine(argc, argv)) {
        using Export = int (*)(int, const char* const*);
        const auto exported = reinterpret_cast<Export>(
            EntryOf("libtavro-export.so", tavro::kPlainExportEntry, false));
        const int status = exported != nullptr ? exported(argc, argv) : tavro::kLeftToTheProgram;
        if (status != tavro::kLeftToTheProgram) {
            return status;
        }
    }
    using Program = int (*)(int, char**);
    const auto program =
        reinterpret_cast<Program>(EntryOf(TAVRO_PROGRAM_LIBRARY, kProgramEntry, true));
    return program != nullptr ? program(argc, argv) : 1;
}
