#include "ExceptionHandling.h"

#include "MessageBox.h"

#include <QFile>

namespace corvella::platform {

namespace {

QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        // Messages carry file names as the file services got them, so they are decoded the same way.
        return QFile::decodeName(known.what());
    } catch (...) {
        return QObject::tr("Unknown error");
    }
}

} // namespace

void reportException(std::exception_ptr error) noexcept
{
    MessageBox::show(messageOf(error));
}

} // namespace corvella::platform
