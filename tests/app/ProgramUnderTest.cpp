// The program as the tests start it: the same run as the user's, except that its update check asks the info file
// at CORVELLA_TEST_INFO_FILE_URL, and without it a loopback port where nothing listens, never the maker's server.
// Only the tests build it, so no user's program can be pointed elsewhere this way.
#include "app/Program.h"

#if CORVELLA_UPDATE_CHECK
#include "support/InfoFileAt.h"

#include <QtGlobal>
#endif

int main(int argc, char* argv[])
{
#if CORVELLA_UPDATE_CHECK
    const QString address = qEnvironmentVariable("CORVELLA_TEST_INFO_FILE_URL", QStringLiteral("http://127.0.0.1:9/"));
    const InfoFileAt infoFile(address);
#endif
    return corvella::runProgram(argc, argv);
}
