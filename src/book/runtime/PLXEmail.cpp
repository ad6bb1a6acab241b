/*
 * Composes two kinds of mail and hands them to the native mail service, returning its answer. The
 * share mail joins a wording, a link and a download label in the device's language; the other
 * carries a subject naming the book and the type of device.
 */
#include "book/runtime/PLXEmail.h"

#include "book/app/PLXConstants.h"
#include "book/model/LabelStrings.h"
#include "book/online/PLXAppsLinks.h"
#include "book/runtime/PLXManager.h"
#include "book/runtime/PLXNativeServices.h"
#include "platform/base/Random.h"
#include "platform/io/FileUtils.h"

namespace vantry::PLXEmail {
namespace {

/// On every device the mails go by the tablet's name for the book.
std::string bookName() {
    return Plist::read(PLXBookModel::pathForDevice("ipad"))["Settings"]["BookName"].asString();
}

/// A label may offer several wordings.
const Value& anyWording(const Value& label) {
    if (!label.isVector()) return label;
    // The cast drops the fraction: with three wordings a draw of 2.7 picks index 2.
    return label[static_cast<std::size_t>(randomBetween(0, static_cast<float>(label.asVector().size())))];
}

}  // namespace

bool sendSocialShareEmail() {
    const Value labels = readLabelStrings();
    const std::string name = bookName();
    const std::string language = bookModel().getLanguageForDevice();
    // The wording is chosen before the language, so each wording must hold its own text per
    // language.
    const std::string body = anyWording(labels["socialShare-Text"])[language].asString() + "<a href=\"" +
                             PLXAppsLinks::getLink(name) + "\">" +
                             labels["socialShare-Download"][language].asString();
    return PLXNativeEmail::sendEmail("", name, body,
                                     FileUtils::instance().fullPath(PLXConstants::shareImage));
}

bool sendEmailTo(const std::string& address) {
    return PLXNativeEmail::sendEmail(
        address, bookName() + " Android " + (hub().isIpad() ? "tablet" : "phone"), "", "");
}

}  // namespace vantry::PLXEmail
