/*
 * Opens the store page, the privacy page and a prepared feedback mail by building an address for
 * each and handing it to Device::OpenUrl. Fixed addresses come from AppInfo, and variable parts
 * are percent-encoded before they are joined in.
 */
#include "services/Links.h"

#include <fmt/core.h>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "engine/platform/PackagedFiles.h"
#include "framework/text/Language.h"

namespace kerbside {
namespace {

/// "Linux 6.1" of "Linux 6.1 / build 7".
std::string SystemName() {
    const std::string& description = Device::Get().operatingSystem;
    // With "Linux 6.1 / build 7" the slash is at index 10, so "Linux 6.1 " is kept and then
    // trimmed. Without a slash, find gives npos and substr keeps the whole text.
    std::string name = description.substr(0, description.find('/'));
    name.erase(name.find_last_not_of(' ') + 1);
    return name.erase(0, name.find_first_not_of(' '));
}

}  // namespace

void OpenStorePage() {
    const AppInfo& app = AppInfo::Get();
    Device::Get().OpenUrl(app.Text("storeAddress") + PercentEncode(app.ApplicationId()) + "&hl=en_US");
}

void OpenPrivacyPage() {
    std::string address = AppInfo::Get().Text("privacyAddress");
    // A colon marks a complete address with its scheme; a text without one is taken as a path
    // inside the packaged folder.
    if (address.find(':') == address.npos) {
        address = "file://" + PercentEncode(PackagedFiles::Get().Folder() + "/" + address, "/");
    }
    Device::Get().OpenUrl(address);
}

void SendEmailManager::SendEmail() {
    const AppInfo& app = AppInfo::Get();
    Send(app.Text("supportAddress"), fmt::format("[{} ({})] [Android]", app.ProductName(), app.Version()),
         fmt::format("{}\n[{}] [{}] \n\n\n{}\n\n\n{}\n", ToLanguageValue(LanguageType::SendEmailPhoneInfo),
                     Device::Get().model, SystemName(), ToLanguageValue(LanguageType::SendEmailBugFeedBack),
                     ToLanguageValue(LanguageType::SendEmailSuggestions)));
}

void SendEmailManager::Send(std::string_view toEmail, std::string_view subject, std::string_view body) {
    // The texts must be encoded: a raw & in the subject or body would start a new mailto field,
    // and SendEmail's body contains line breaks.
    Device::Get().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", PercentEncode(toEmail, "@"),
                                      PercentEncode(subject), PercentEncode(body)));
}

}  // namespace kerbside
