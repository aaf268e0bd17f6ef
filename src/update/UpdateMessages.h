#pragma once

#include "language/Languages.h"

#include <QString>

#include <initializer_list>
#include <variant>

namespace corvella {

// The update texts by their index, the same in every language's block of the message table; the comment names a
// text's arguments where it takes any.
enum UpdateMessage : int {
    msgWizardCaption = 0, // also the caption of the update check's message boxes
    msgDownloadingFiles = 1,
    msgUpgradeCompleted = 2,
    msgCurrentFile = 3,
    msgAllFiles = 4,
    msgDownloadingFrom = 5,
    msgFileSize = 6,      // %.1f kilobytes
    msgTransferRate = 7,  // %.1f kilobytes per second
    msgTimeLeft = 8,      // hours, minutes, seconds
    msgDownloadingOf = 9, // file number, file count
    msgUpdateDone = 10,   // the program's title
    msgEnterPassword = 11,
    msgUserName = 12,
    msgPassword = 13,
    msgYes = 14,
    msgNo = 15,
    msgOK = 16,
    msgCancel = 17,
    msgNext = 18,
    msgLater = 19,
    msgWarning = 20,
    msgError = 21,
    msgPreparing = 22,
    msgNewerVersion = 23, // the program's title, the info file's message
    msgNoUpdate = 24,
    msgNoInfoFile = 25,
    msgHostUnreachable = 26, // which host
    msgAbortQuestion = 27,
    msgFileNotFound = 28,      // the file's name, with the question whether to skip it
    msgPasswordProtected = 29, // the file's name
    msgConnectionLost = 30,
    msgFolderNotWritable = 31,  // the folder
    msgUpgraderNotWritten = 32, // the folder
    msgNotVerified = 33,
    msgFileNotReplaceable = 34, // the file
    // What the upgrader left for the program's next start.
    msgUpdateInstalled = 35,
    msgProgramStillRunning = 36, // seconds waited
    msgFileNotInstalled = 37,    // the file, the reason
    msgSetupNotRun = 38,         // the setup program, the reason
    msgUpdateUndone = 39,
    msgUnsafeFileName = 40, // the name
    // Why an update stopped before anything was put in place.
    msgFileNotDownloaded = 41,  // the file's name, the reason
    msgFileNotStored = 42,      // the file's name, the reason
    msgFileInTheWay = 43,       // the file in the way
    msgUpgraderNotStarted = 44, // the upgrader program, the reason
};

// Every language has the same messages, indices 0 to kMessageCount - 1.
inline constexpr int kMessageCount = msgUpgraderNotStarted + 1;

// The identifier of the first message of a language: 41000 + 50 × (language number − 1).
constexpr int MessageBaseOf(TauAutoUpgraderLanguage language)
{
    return 41000 + 50 * (language - 1);
}

// Wizard.Language: selects the texts' language for the whole process; the last one set wins. wlAuto takes the
// language of QLocale::system(). Until a language is set, the texts follow the system's language.
void SetWizardLanguage(TauAutoUpgraderLanguage language);
// The identifier of message 0 of the selected language.
int MessageBase();
// The selected language (never wlAuto).
TauAutoUpgraderLanguage SelectedLanguage();

// The message of that index in the selected language; empty for an index the table does not hold.
QString LoadMsg(int index);

// One argument of FmtLoadMsg: "%d" takes a whole number, "%f" a number, "%s" a text.
struct MessageArgument
{
    MessageArgument(int number) : value(static_cast<long long>(number)) {}
    MessageArgument(long long number) : value(number) {}
    MessageArgument(double number) : value(number) {}
    MessageArgument(const QString& text) : value(text) {}
    MessageArgument(const char* text) : value(QString::fromUtf8(text)) {}

    std::variant<long long, double, QString> value;
};
// The message formatted with the arguments. Its placeholders are "%s", "%d" and "%f", each with an optional
// precision ("%.1f": decimals, "%.2d": at least so many digits); "%%" is a percent sign. A placeholder whose argument
// is missing or of another kind stays as it stands, so a wrong call shows a visible fault instead of crashing.
QString FmtLoadMsg(int index, std::initializer_list<MessageArgument> arguments);
// The formatting of FmtLoadMsg applied to any text.
QString FormatMessage(const QString& format, std::initializer_list<MessageArgument> arguments);

} // namespace corvella
