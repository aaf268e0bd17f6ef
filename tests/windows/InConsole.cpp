// in-console.exe [--interrupt-when-shown TEXT] PROGRAM [ARGUMENT...]
// Runs a program in a console of its own, as cmd.exe runs it, and tells on its standard output (a pipe the test reads)
// what a user at that console would see afterwards, one item a line:
//     code page BEFORE AFTER
//     mode BEFORE AFTER
//     exit STATUS
// followed by the console's lines of text, without their trailing blanks. Before the program the console's output
// code page is set to 850, which no program that writes UTF-8 chooses, so that a program that changes it shows.
// With --interrupt-when-shown the user presses Ctrl+C on the console's keyboard as soon as TEXT shows on the console. A
// program still running half a minute later is ended, and its status is "still running".

#include "platform/system/ProgramArguments.h"
#include "platform/system/WindowsCommandLine.h"
#include "platform/system/WindowsText.h"

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace {

constexpr UINT kWesternEuropeanOem = 850;
// Set for the second run of this program, the one inside the console.
constexpr const wchar_t* kInsideVariable = L"CORVELLA_IN_CONSOLE_INSIDE";
constexpr const char* kInterruptWhenShown = "--interrupt-when-shown";
constexpr DWORD kLongestRun = 30'000;

// Without a display Wine cannot show a console window, and a console allocated for one does not work; a console
// without a window does. The second run of this program, given such a console, does the work; its standard handles
// are this run's.
int runInsideConsole()
{
    std::wstring commandLine = ::GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    ::SetEnvironmentVariableW(kInsideVariable, L"1");
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                          &startup, &process))
        return 3;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 3;
    ::GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}

void write(HANDLE out, const std::string& text)
{
    DWORD written;
    ::WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

HANDLE openInheritable(const wchar_t* name)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                         OPEN_EXISTING, 0, nullptr);
}

std::string consoleText(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!::GetConsoleScreenBufferInfo(screen, &info))
        return "(no screen buffer)\n";
    std::string text;
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read);
        std::wstring line = row.substr(0, read);
        while (!line.empty() && (line.back() == L' ' || line.back() == L'\0'))
            line.pop_back();
        text += corvella::platform::utf8Text(line) + '\n';
    }
    return text;
}

// Ctrl+C goes to every program at the console, this one too, which stays to report.
BOOL WINAPI stay(DWORD)
{
    return TRUE;
}

void interruptWhenShown(HANDLE screen, HANDLE keyboard, const std::string& text, HANDLE process)
{
    const ULONGLONG deadline = ::GetTickCount64() + kLongestRun;
    while (consoleText(screen).find(text) == std::string::npos && ::GetTickCount64() < deadline &&
           ::WaitForSingleObject(process, 10) == WAIT_TIMEOUT) {
    }
    ::SetConsoleCtrlHandler(stay, TRUE);
    // The key down and up, as a keyboard sends them; the console turns them into the control event.
    INPUT_RECORD keys[2]{};
    for (int index = 0; index < 2; ++index) {
        keys[index].EventType = KEY_EVENT;
        keys[index].Event.KeyEvent.bKeyDown = index == 0;
        keys[index].Event.KeyEvent.wRepeatCount = 1;
        keys[index].Event.KeyEvent.wVirtualKeyCode = 'C';
        keys[index].Event.KeyEvent.uChar.UnicodeChar = 3;
        keys[index].Event.KeyEvent.dwControlKeyState = LEFT_CTRL_PRESSED;
    }
    DWORD written = 0;
    ::WriteConsoleInputW(keyboard, keys, 2, &written);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace corvella::platform;
    std::vector<std::string> arguments = programArguments(argc, argv);
    std::optional<std::string> interruptText;
    if (arguments.size() > 1 && arguments[0] == kInterruptWhenShown) {
        interruptText = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty())
        return 2;
    if (::GetEnvironmentVariableW(kInsideVariable, nullptr, 0) == 0)
        return runInsideConsole();
    ::SetEnvironmentVariableW(kInsideVariable, nullptr);
    const HANDLE report = ::GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE screen = openInheritable(L"CONOUT$");
    const HANDLE keyboard = openInheritable(L"CONIN$");
    ::SetConsoleOutputCP(kWesternEuropeanOem);
    const UINT codePageBefore = ::GetConsoleOutputCP();
    DWORD modeBefore = 0;
    ::GetConsoleMode(screen, &modeBefore);

    std::wstring commandLine =
        wideText(windowsCommandLine(arguments[0], std::vector<std::string>(arguments.begin() + 1, arguments.end())));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = keyboard;
    startup.hStdOutput = screen;
    startup.hStdError = screen;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return 4;
    if (interruptText)
        interruptWhenShown(screen, keyboard, *interruptText, process.hProcess);
    std::string status = "still running";
    if (::WaitForSingleObject(process.hProcess, kLongestRun) == WAIT_OBJECT_0) {
        DWORD code = 0;
        ::GetExitCodeProcess(process.hProcess, &code);
        status = std::to_string(code);
    } else {
        ::TerminateProcess(process.hProcess, 1);
    }

    DWORD modeAfter = 0;
    ::GetConsoleMode(screen, &modeAfter);
    write(report, "code page " + std::to_string(codePageBefore) + ' ' + std::to_string(::GetConsoleOutputCP()) + '\n');
    write(report, "mode " + std::to_string(modeBefore) + ' ' + std::to_string(modeAfter) + '\n');
    write(report, "exit " + status + '\n');
    write(report, consoleText(screen));
    return 0;
}
