#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Globals.h"

namespace kerbside {

/// The packaged file app.json: one flat object of texts, such as names, addresses and service keys.
class AppInfo {
public:
    static constexpr std::string_view kFileName = "app.json";

    static AppInfo& Get() { return Global<AppInfo>(); }
    AppInfo();

    std::string ProductName() const { return Text("productName"); }
    std::string Version() const { return Text("version"); }
    std::string ApplicationId() const { return Text("applicationId"); }

    /// A key that the file lacks is logged and gives "".
    std::string Text(std::string_view key) const;
    /// For tests.
    void Override(std::string key, std::string text) { texts[std::move(key)] = std::move(text); }

private:
    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace kerbside
