#include "app/options.h"

#include <cmath>

namespace app {

std::string usage() {
    return "usage: fiftyrooms [--headless] [--data-dir DIR] [--platform android|ios|desktop]\n"
           "                  [--script FILE|-] [--window-scale S] [--list-assets]\n";
}

std::string platformName(const std::string& option) {
    if (option == "android")
        return "Android";
    if (option == "ios")
        return "iPhone OS";
    return "Desktop";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            o.dataDir = value();
            if (o.dataDir->empty())
                throw UsageError("--data-dir needs a folder");
        } else if (a == "--platform") {
            std::string p = value();
            if (p != "android" && p != "ios" && p != "desktop")
                throw UsageError("--platform must be android, ios or desktop, not " + p);
            o.platform = p;
        } else if (a == "--script") {
            o.script = value();
            o.headless = true;
        } else if (a == "--window-scale") {
            std::string s = value();
            std::size_t used = 0;
            double v = 0;
            try {
                v = std::stod(s, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != s.size() || !std::isfinite(v) || v <= 0 || v > 16)
                throw UsageError("--window-scale must be a number above 0 and at most 16, not " +
                                 s);
            o.windowScale = v;
        } else if (a == "--list-assets") {
            o.listAssets = true;
        } else {
            throw UsageError("unknown option " + a);
        }
    }
    return o;
}

} // namespace app
