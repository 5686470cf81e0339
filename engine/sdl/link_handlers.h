#pragma once
// Whether this machine has a program that takes a kind of link. The system's opener
// (xdg-open) starts even when nothing takes the link, and then nothing happens: asking the
// desktop's registry (xdg-mime) first lets the game say so instead.

#include <string>
#include <string_view>

namespace eng {

// The scheme of an address (`mailto`, `sms`, `https`), lower case; empty when it has none or
// it holds characters a scheme cannot.
std::string schemeOf(std::string_view url);

// True when a program is registered for links of that scheme (a web browser, for http and
// https). Runs `xdg-mime query default x-scheme-handler/SCHEME` without a shell; the link
// itself is never handed to any program here.
bool hasLinkHandler(const std::string& scheme);

} // namespace eng
