// Says it runs, then prints the program's own path once its standard input ends: a test replaces the file in between.
#include "platform/system/ProgramFile.h"

#include <cstdio>

int main()
{
    std::puts("running");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    std::puts(corvella::platform::programFilePath().c_str());
    return 0;
}
