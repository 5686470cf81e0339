#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

void logLine(const char* format, ...) {
    char text[1024];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // One write per line, so that lines of two threads never interleave.
    std::fprintf(stderr, "fiftyrooms: %s\n", text);
}

} // namespace eng
