#pragma once

// The program from its start to its end: what main() does.
namespace corvella {

int runProgram(int argc, char* argv[]);

} // namespace corvella
