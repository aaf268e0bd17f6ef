#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace corvella::platform {

// Runs an opener such as xdg-open with its standard streams on /dev/null and waits up to answerTime for its exit
// status. Status 0 is yes; another status, or a program that cannot be started, is no. Openers report a missing
// handler soon after they start, so one still running after answerTime has started a browser that it stays with:
// that is yes, and the opener is left running so that the page stays open. Either way no child of the caller is
// left behind unreaped.
bool openerSaidYes(const QString& program, const QStringList& arguments, std::chrono::milliseconds answerTime);

} // namespace corvella::platform
