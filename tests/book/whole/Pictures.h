#pragma once

#include <string>

#include "book/support/Book.h"

namespace vantry {

/// The screens on which the book's pictures are taken.
enum class Screen { tablet, phone, wideTablet, tallPhone };
std::ostream& operator<<(std::ostream& stream, Screen screen);
/// The book on that screen: a tablet of 4:3 or 16:10, a phone of 16:9 or 20:9.
BookOptions on(Screen screen, BookOptions options = {});

/// For the program's environment: the time of day stands at ten past ten, so that a clock shows the same each
/// run.
std::vector<std::string> atAFixedTimeOfDay();

/// A screen as a reference picture keeps it: squares of about a 128th of its width, each the mean of its
/// pixels. That is small enough to store a whole book, and still shows any one element that changes.
Image reduce(const Image& screen);

/// How far one picture is from another.
struct Difference {
    /// Pixels of which a channel differs by more than another processor's rounding could make it.
    int pixels = 0;
    /// The largest difference of a channel.
    int largest = 0;
    /// The reference, dimmed, with what differs in red.
    Image picture;
};
Difference compare(const Image& actual, const Image& reference);

/// Holds a shot against the reference picture named "DEVICE/NAME", and fails the test where they differ, with
/// the actual, the reference and their difference written into the build folder. With VANTRY_REMAKE_PICTURES
/// set in the environment, it stores the shot as the reference instead. Off x86-64, where the references are
/// not drawn, it does neither, and marks the test skipped.
void expectPicture(const Shot& shot, Screen screen, const std::string& name);
/// When remaking, removes the references whose names start with "NAME-", so that none is left of a moment
/// that has gone. Otherwise nothing.
void forgetPictures(Screen screen, const std::string& name);

}  // namespace vantry
