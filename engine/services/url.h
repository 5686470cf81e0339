#pragma once
// Building the addresses handed to the system (mail, SMS, stores, web pages). Every piece of
// text is percent-encoded, so no text can change what an address does.

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Percent-encodes every byte of `text` except the unreserved characters A-Z a-z 0-9 - . _ ~
// (UTF-8 text is encoded byte by byte; a space becomes %20).
std::string percentEncode(std::string_view text);

// mailto:?subject=...&body=...
std::string mailtoUrl(std::string_view subject, std::string_view body);
// sms:?body=...
std::string smsUrl(std::string_view body);
// The store page of an app, by App Store id or Android package name; `review` asks for the
// rating form.
std::string appStoreUrl(std::string_view iosAppId, bool review);
std::string playStoreUrl(std::string_view androidPackage, bool review);
// The store that a platform offers: Android phones go to Google Play; every other platform to
// the App Store (or to Google Play when no App Store id is known).
std::string storeUrl(std::string_view platformName, std::string_view iosAppId,
                     std::string_view androidPackage, bool review);

// A web address as it may be opened: http or https only (else nothing), with every character
// that may not stand in an address (blanks, quotes, control and non-ASCII bytes, a % not
// starting an escape) percent-encoded.
std::optional<std::string> webUrl(std::string_view url);

} // namespace eng
