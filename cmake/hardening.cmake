# The hardening that Debian builds its packages with (dpkg-buildflags with
# hardening=+all): stack protector and clash protection, checked C library
# calls, read-only relocations bound at start, and a position-independent
# executable. _FORTIFY_SOURCE needs the optimiser, so a Debug build goes
# without it.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                    -Wformat -Werror=format-security
                    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro -Wl,-z,now)
