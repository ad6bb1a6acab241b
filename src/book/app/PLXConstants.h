/*
 * Gathers the values that the rest of the book reads but cannot change at run time: the music
 * event, the picture to share, two switches for development, and the web and mail addresses. As
 * inline constexpr variables they have one definition, however many source files include them.
 */
#pragma once

#include <string_view>

#include "book/app/Deployment.h"

/// What is fixed when the book is built.
namespace vantry::PLXConstants {

inline constexpr const char* musicEventPath = "event:/Vantry/Vantry";
inline constexpr const char* shareImage = "Images/socialImage.jpg";
inline constexpr int physicsDebugDrawMask = 0;

/// "ipad" or "iphone" forces the device class; empty leaves it to the screen.
inline constexpr std::string_view deviceOverride;

inline constexpr const char* subscriptionLink = "https://example.org/subscribe";
inline constexpr const char* microBlogLink = "https://example.org/social/notes";
inline constexpr const char* pictureBoardLink = "https://example.org/social/pictures";
inline constexpr const char* socialNetworkLink = "https://example.org/social/friends";
inline constexpr const char* blogLink = "https://example.org/blog";
inline constexpr const char* webSiteLink = "https://example.org/";
// The sponsorship page is the one link kept in two languages, so a caller has to choose between
// them.
inline constexpr const char* sponsorshipLinkSpanish = "https://example.org/es/patrocinio";
inline constexpr const char* sponsorshipLinkEnglish = "https://example.org/en/sponsorship";
inline constexpr const char* appStoreDeveloperPage = "https://example.org/app-store/makers";
inline constexpr const char* googlePlayDeveloperPage = "https://example.org/play/makers";
inline constexpr const char* supportAddress = "support@example.org";

}  // namespace vantry::PLXConstants
