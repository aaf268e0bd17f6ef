#pragma once

#include <QString>

namespace corvella::platform {

// The product's name wherever the program shows or sends it. Start-up replaces it with the brand title, so read it
// when it is needed instead of keeping a copy. Workers read it too, so it is kept behind a lock; it is not Qt's
// display name, which Qt would add to every window's caption.
QString applicationTitle();
void setApplicationTitle(const QString& title);

} // namespace corvella::platform
