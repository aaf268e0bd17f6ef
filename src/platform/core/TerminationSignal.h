#pragma once

namespace corvella::platform {

// A request from the system to end the program (SIGTERM, as at the end of a desktop session) ends the application's
// event loop with status 0, so the program ends as after a normal quit: workers are waited for and everything is
// freed. The close prompt is not asked: nobody is there to answer it. Call once, after the application exists.
void exitOnTerminationRequest();

} // namespace corvella::platform
