// Stores one key of the settings file over and over, off and on, ending on:
// a second writer beside a test. Usage: store_setting_tool <key> <times>
#include "learn/choices.h"
#include "learn/settings_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: store_setting_tool <key> <times>\n", stderr);
        return 2;
    }
    const std::string key = argv[1];
    const int times = std::atoi(argv[2]);
    for (int index = times - 1; index >= 0; --index) {
        if (const tavro::Status stored = tavro::learn::StoreSetting(key, index % 2 == 0); !stored) {
            std::fprintf(stderr, "%s\n", stored.Error().message.c_str());
            return 1;
        }
    }
    return 0;
}
