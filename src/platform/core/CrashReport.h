#pragma once

#include <QString>

#include <exception>

namespace corvella::platform {

// The text the user sees for an error.
QString exceptionMessage(std::exception_ptr error);

// The name a report gives the error's class: the program's own class name for its operation errors, else the C++
// type.
QString exceptionClassName(std::exception_ptr error);

// The textual report of an error: class, message, time, title, version and the call stack where one can be had.
// The program's own errors carry the stack of the code that raised them. For other errors it is the stack of the
// reporting code: the failing handler has already returned by then.
QString writeCrashReport(std::exception_ptr error);

} // namespace corvella::platform
