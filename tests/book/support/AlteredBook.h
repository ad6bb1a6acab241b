#pragma once

#include "book/support/Book.h"

namespace vantry {

/// The sample book with some files removed or replaced: `Book::open({.assets = altered.folder()})`.
class AlteredBook {
public:
    /// Made of links, so it costs next to nothing.
    AlteredBook() {
        const auto sample = Book::sampleFolder();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sample)) {
            const auto twin = copy.path() / entry.path().lexically_relative(sample);
            if (entry.is_directory()) {
                std::filesystem::create_directory(twin);
            } else {
                std::filesystem::create_symlink(entry.path(), twin);
            }
        }
    }

    std::string folder() const { return copy.path(); }

    void remove(const std::string& name) const {
        EXPECT_GT(std::filesystem::remove_all(copy.path() / name), 0) << "The sample book has no " << name;
    }

    void replace(const std::string& name, std::string_view content) const {
        remove(name);
        copy.write(name, content);
    }

private:
    TempFolder copy;
};

}  // namespace vantry
