// The program proper's one entry, which its small command looks up in
// libtavro-program.so and hands its command line.
#pragma once

inline constexpr char kProgramEntry[] = "tavro_program_main";

extern "C" __attribute__((visibility("default"))) int tavro_program_main(int argc, char** argv);
