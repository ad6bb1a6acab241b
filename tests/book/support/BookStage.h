#pragma once

#include "book/app/BookApplication.h"
#include "book/runtime/PLXManager.h"
#include "support/PixelStage.h"
#include "support/TempFolder.h"

namespace vantry {

/// The sample book inside the test's own process, for what no finger can reach. The hub lives as long as
/// the process, so a test has one of these at most.
class BookStage : public PixelStage {
public:
    struct Options {
        bool phone = false;
        std::string language = "en";
        /// What the settings store holds at the start.
        ValueMap settings;
        /// Empty for the sample book.
        std::string assets;
    };

    /// Launches the application. The intro is running, and the hub exists.
    explicit BookStage(const Options& options);
    BookStage() : BookStage(Options{}) {}

    /// Shows a page and waits until it is fully in view. The default is one that does nothing by itself.
    Node& openAt(const std::string& chapter = "cover", int page = 3);

    /// The writable folder.
    TempFolder data;
    /// Files written here are found like the book's own, after those.
    TempFolder extraAssets;

private:
    BookApplication application;
};

}  // namespace vantry
