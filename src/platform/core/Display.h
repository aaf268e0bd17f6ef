#pragma once

namespace corvella::platform {

// Whether the windows of the program have somewhere to appear. Asked before the application object is made: Qt ends
// the process with an abort when its platform finds no display. `argc` and `argv` are the program's arguments, in
// which Qt takes `-platform NAME` over the environment.
bool displayAvailable(int argc, char** argv);

} // namespace corvella::platform
