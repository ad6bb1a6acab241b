#pragma once

#include <string>

/// The two e-mails that the menu hands to the mail composer. Each returns the composer's answer.
namespace vantry::PLXEmail {

bool sendSocialShareEmail();
bool sendEmailTo(const std::string& address);

}  // namespace vantry::PLXEmail
