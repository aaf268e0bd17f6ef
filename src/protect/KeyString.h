#pragma once

#include <string_view>

namespace corvella {

// Every protected string is made with this one key string; its SHA-1 digest is the cipher key. Changing it makes
// every protected text made before unreadable.
inline constexpr std::string_view KeyString =
    "1outXFuY6iOlE9rVvQ/HBD51qG57J9H+C8R6o1cNNFC24EXE7I+3fwnBVE7K+OUEoGpHoT0mXV0swvKk/ygAYswT6ByUPobPOWC86BPgBnHpni"
    "oFFS2HrKmadhILu9UppekfqES39nibVTx4WlFzOTqO92Q+0Uva4POMWcrk6uaegK2zpuz0gjvg7F0cphlxcTROlu7s2Cdwb2q1qSO9evdyP+A00"
    "EaSMSzJ0v/iEUTv+DyUumn6rRXDsWA2m3j";
static_assert(KeyString.size() == 255);

} // namespace corvella
