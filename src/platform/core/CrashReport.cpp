/*
 * Builds the text of a crash report from an exception_ptr. Each helper rethrows the pointer inside
 * a try block to find out what kind of error it holds. The program's OperationError supplies its
 * own class name and the call stack where it was raised. Any other error gets its C++ type name,
 * demangled where the C++ ABI is available, and the call stack of the reporting code. The stack
 * addresses go through backtrace_symbols and have their mangled symbols made readable. The frames
 * are then listed after the class, message, time, title and version.
 */
#include "platform/core/CrashReport.h"

#include "platform/core/ApplicationTitle.h"
#include "platform/system/Errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <cstdlib>
#include <memory>
#include <span>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define CORVELLA_HAS_CXXABI 1
#endif
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define CORVELLA_HAS_BACKTRACE 1
#endif

namespace corvella::platform {

namespace {

QString demangled(const char* name)
{
#ifdef CORVELLA_HAS_CXXABI
    int status = 0;
    // __cxa_demangle allocates the readable name with malloc, so it is released with free. A
    // status other than 0 means the name could not be demangled.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                               &std::free);
    if (status == 0 && readable)
        return QString::fromLatin1(readable.get());
#endif
    return QString::fromLatin1(name);
}

// One frame as backtrace_symbols writes it, "module(symbol+offset) [address]", with the symbol made readable.
QString readableFrame(const char* frame)
{
    QString text = QString::fromLocal8Bit(frame);
    const qsizetype open = text.indexOf(u'(');
    const qsizetype plus = text.indexOf(u'+', open);
    // Frames with no "(", or with nothing between "(" and "+", such as "module(+0x1a)", are
    // returned unchanged.
    if (open < 0 || plus <= open + 1)
        return text;
    // For "app(_ZN1a1bEv+0x1a) [0x4005]", this takes "_ZN1a1bEv", the text strictly between "("
    // and "+", and puts its demangled form in its place.
    const QByteArray symbol = text.mid(open + 1, plus - open - 1).toLatin1();
    return text.replace(open + 1, plus - open - 1, demangled(symbol.constData()));
}

QStringList readableFrames([[maybe_unused]] std::span<void* const> addresses)
{
#ifdef CORVELLA_HAS_BACKTRACE
    // backtrace_symbols returns a single malloc'd block that holds both the array and its strings,
    // so one free releases all of it.
    const std::unique_ptr<char*, decltype(&std::free)> frames(
        backtrace_symbols(addresses.data(), static_cast<int>(addresses.size())), &std::free);
    if (frames) {
        QStringList stack;
        for (std::size_t index = 0; index < addresses.size(); ++index)
            stack.append(readableFrame(frames.get()[index]));
        return stack;
    }
#endif
    // An empty list here becomes "not available" in the report.
    return {};
}

// Where an error of the program's own was raised; empty for other errors.
CallStack raisedAt(std::exception_ptr error)
{
    try {
        // Rethrowing is the only way to learn the type behind an exception_ptr. Errors of every
        // other type give an empty stack.
        std::rethrow_exception(error);
    } catch (const OperationError& known) {
        return known.raisedAt();
    } catch (...) {
        return {};
    }
}

// For errors that do not know where they were raised, the best left is where they are reported.
QStringList callStack(std::exception_ptr error)
{
    CallStack stack = raisedAt(error);
    if (stack.addresses().empty())
        stack = CallStack::here();
    return readableFrames(stack.addresses());
}

} // namespace

QString exceptionMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        // Messages carry file names as the file services got them, so they are decoded the same way.
        return QFile::decodeName(known.what());
    } catch (...) {
        // Errors not derived from std::exception carry no text, so a translated placeholder is
        // used.
        return QObject::tr("Unknown error");
    }
}

QString exceptionClassName(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const OperationError& known) {
        return QString::fromLatin1(known.className());
    } catch (const std::exception& known) {
        return demangled(typeid(known).name());
    } catch (...) {
#ifdef CORVELLA_HAS_CXXABI
        // This names the type of a thrown value that is not a std::exception. For example, throw
        // 42 gives "int".
        if (const std::type_info* type = abi::__cxa_current_exception_type())
            return demangled(type->name());
#endif
        return QStringLiteral("unknown");
    }
}

QString writeCrashReport(std::exception_ptr error)
{
    const QString version = QCoreApplication::applicationVersion();
    QStringList stack = callStack(error);
    if (stack.isEmpty())
        stack.append(QStringLiteral("not available"));
    // The time is local and in ISO form. Lines are joined with "\n" and no newline follows the
    // last one. Each frame is indented by two spaces under "Call stack:".
    QStringList lines{
        QStringLiteral("Exception class: ") + exceptionClassName(error),
        QStringLiteral("Message: ") + exceptionMessage(error),
        QStringLiteral("Time: ") + QDateTime::currentDateTime().toString(Qt::ISODate),
        QStringLiteral("Application: ") + applicationTitle(),
        QStringLiteral("Version: ") + (version.isEmpty() ? QStringLiteral("unknown") : version),
        QStringLiteral("Call stack:"),
    };
    for (const QString& frame : stack)
        lines.append(QStringLiteral("  ") + frame);
    return lines.join(u'\n');
}

} // namespace corvella::platform
