# The hardening that Debian builds its own packages with (dpkg-buildflags, hardening=+all): buffer functions that
# check their sizes, a guard on the stack of each function that has a local array or lends a local's address,
# relocations that are all resolved at the start and then made read-only, and a program that loads at a random
# address. The sanitizers bring checks of their own, from which the checking functions would hide faults.
if(NOT BRAKKO_SANITIZE)
    add_compile_definitions(_FORTIFY_SOURCE=2)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -fPIE)
    add_link_options(-pie -Wl,-z,relro,-z,now)
endif()
