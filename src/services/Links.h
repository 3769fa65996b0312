#pragma once

#include <string_view>

// What the game opens outside itself. The addresses are in app.json.

namespace kerbside {

void OpenStorePage();
/// A web address, or else a page that is packaged with the game.
void OpenPrivacyPage();

namespace SendEmailManager {

/// Opens a prepared feedback mail to the support address.
void SendEmail();
void Send(std::string_view toEmail, std::string_view subject, std::string_view body);

}  // namespace SendEmailManager
}  // namespace kerbside
