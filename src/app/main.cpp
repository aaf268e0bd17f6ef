/*
 * Entry point: passes the arguments to runProgram and returns its status.
 */
#include "app/Program.h"

int main(int argc, char* argv[])
{
    return corvella::runProgram(argc, argv);
}
