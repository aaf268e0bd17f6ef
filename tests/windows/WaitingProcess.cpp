// Stands in for a running Windows process in the tests of the Windows programs: prints its process id, then runs
// until its standard input ends.
#include <cstdio>
#include <windows.h>

int main()
{
    std::printf("%lu\n", ::GetCurrentProcessId());
    std::fflush(stdout);
    char ignored[64];
    DWORD got;
    while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), ignored, sizeof ignored, &got, nullptr) && got > 0) {
    }
    return 0;
}
