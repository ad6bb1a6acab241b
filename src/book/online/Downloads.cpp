/*
 * Gives the online features their common steps: escaping a name for a URL, sending a request,
 * making a cache folder and storing a picture that has arrived. The reply's tag goes on to the
 * file write, and the texture cache is brought up to date once that write has succeeded.
 */
#include "book/online/Downloads.h"

#include <fmt/core.h>

#include "book/runtime/PLXFileUtils.h"
#include "platform/io/FileUtils.h"
#include "platform/io/HttpClient.h"
#include "platform/render/TextureCache.h"

namespace vantry::Downloads {
namespace {

bool isUnreserved(char c) {
    const auto within = [c](char first, char last) { return c >= first && c <= last; };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') || c == '-' || c == '_' || c == '.' ||
           c == '~';
}

}  // namespace

std::string escaped(std::string_view name) {
    // Alone in a path, these two are steps between folders and not names, so even their dots are
    // escaped: ".." becomes "%2E%2E", while "a.b" stays as it is.
    const bool meansAFolder = name == "." || name == "..";
    std::string segment;
    for (const char c : name) {
        if (isUnreserved(c) && !meansAFolder) {
            segment += c;
        } else {
            // Works on bytes, so "é" in UTF-8 becomes "%C3%A9". Without the cast, a byte above 127
            // could be negative and would not print as two digits.
            segment += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return segment;
}

void get(std::string url, std::string tag, HttpCallback onReply) {
    HttpRequest request;
    request.url = std::move(url);
    request.tag = std::move(tag);
    HttpClient::instance().send(std::move(request), std::move(onReply));
}

std::string createCacheFolder(std::string_view name) {
    std::string folder = fmt::format("{}{}/", FileUtils::instance().getWritablePath(), name);
    FileUtils::createDirectory(folder);
    return folder;
}

void savePicture(const HttpResponse& reply, const std::string& path, std::function<void(bool)> onDone) {
    const auto finished = [path, onDone = std::move(onDone)](const std::string&, bool saved) {
        // The cache may still hold an older picture from the same path. It is dropped before
        // `onDone` runs, so the callback can already load the new file; after a failed write the
        // cache is left alone.
        if (saved) TextureCache::instance().forget(path);
        onDone(saved);
    };
    PLXFileUtils::writeToFileAsync(reply.body, path, reply.tag, {finished});
}

}  // namespace vantry::Downloads
