/*
 * Builds address strings from text and ids and keeps no state. The mail, SMS and store builders
 * join fixed parts with values passed through percentEncode, so an & in a subject cannot start a
 * new field. webUrl takes a whole address instead, so it keeps the reserved characters that give
 * it its structure and escapes the rest.
 */
#include "engine/services/url.h"

#include <cctype>

namespace eng {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Characters that may stand as they are in an address (RFC 3986 reserved and unreserved).
bool allowedInUrl(unsigned char c) {
    if (unreserved(c))
        return true;
    for (char r : std::string_view(":/?#[]@!$&'()*+,;="))
        if (c == static_cast<unsigned char>(r))
            return true;
    return false;
}

// The high four bits pick the first digit, the low four the second: byte 0xC3 gives %C3. An
// unsigned byte keeps both indexes within 0 to 15.
void escape(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0xf];
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    // Only s is lowered, so prefix must already be in lower case.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c))
            out += ch;
        else
            escape(out, c);
    }
    return out;
}

std::string mailtoUrl(std::string_view subject, std::string_view body) {
    return "mailto:?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
}

std::string smsUrl(std::string_view body) {
    return "sms:?body=" + percentEncode(body);
}

std::string appStoreUrl(std::string_view iosAppId, bool review) {
    std::string url = "https://apps.apple.com/app/id" + percentEncode(iosAppId);
    if (review)
        url += "?action=write-review";
    return url;
}

std::string playStoreUrl(std::string_view androidPackage, bool review) {
    std::string url =
        "https://play.google.com/store/apps/details?id=" + percentEncode(androidPackage);
    // The address already has a query, so this part joins with & rather than ?.
    if (review)
        url += "&showAllReviews=true";
    return url;
}

std::string storeUrl(std::string_view platformName, std::string_view iosAppId,
                     std::string_view androidPackage, bool review) {
    // Android without a package name still falls through to the App Store.
    const bool android = platformName == "Android" || iosAppId.empty();
    if (android && !androidPackage.empty())
        return playStoreUrl(androidPackage, review);
    return appStoreUrl(iosAppId, review);
}

std::optional<std::string> webUrl(std::string_view url) {
    if (!startsWithNoCase(url, "https://") && !startsWithNoCase(url, "http://"))
        return std::nullopt;
    std::string out;
    out.reserve(url.size());
    for (std::size_t i = 0; i < url.size(); ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        // An escape already present stays, so %20 does not become %2520. In "100%" no digits
        // follow, so the bound fails and the % becomes %25.
        if (c == '%' && i + 2 < url.size() &&
            std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(url[i + 2])))
            out += '%';
        else if (allowedInUrl(c))
            out += url[i];
        else
            escape(out, c);
    }
    return out;
}

} // namespace eng
