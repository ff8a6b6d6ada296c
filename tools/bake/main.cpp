/*
 * Runs the command with the arguments after the program name, and reports exceptions as exit code
 * 1.
 */
#include <exception>
#include <iostream>

#include "bake/Command.h"

int main(int argc, char** argv) {
    try {
        bake::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "brakko_bake: " << error.what() << '\n';
        return 1;
    }
}
