#include "platform/system/Errors.h"

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define CORVELLA_HAS_BACKTRACE 1
#endif

namespace corvella {

CallStack CallStack::here() noexcept
{
    CallStack stack;
#ifdef CORVELLA_HAS_BACKTRACE
    // One more than kept, for the frame of this function, which no report needs.
    void* addresses[maxDepth + 1];
    const int depth = ::backtrace(addresses, static_cast<int>(maxDepth + 1));
    for (int index = 1; index < depth; ++index)
        stack.m_addresses[stack.m_depth++] = addresses[index];
#endif
    return stack;
}

} // namespace corvella
