#pragma once
// The game's one way of telling whoever started it what went wrong: a line on standard error,
// "fiftyrooms: " and then the printf-formatted text. Players never see it; the game goes on.

namespace eng {

void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace eng
