/*
 * Splits paths at their last dot or slash, and writes files either on the calling thread or on a
 * detached one. The asynchronous form goes through the same blocking write, so a failure is logged
 * either way, and the result is then carried to the main thread.
 */
#include "book/runtime/PLXFileUtils.h"

#include <thread>

#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/io/FileUtils.h"

namespace vantry::PLXFileUtils {

std::string getFileExt(std::string_view path) {
    const auto dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

std::string getFileNameFromPath(std::string_view path) {
    // With no slash the position wraps round to 0.
    return std::string(path.substr(path.rfind('/') + 1));
}

bool writeToFile(std::string_view data, const std::string& path) {
    const bool written = FileUtils::write(path, data);
    if (!written) logLine("can not create file %s", path.c_str());
    return written;
}

void writeToFileAsync(std::string data, std::string path, std::string tag, WriteToFileListener listener) {
    // The closure owns its strings and the listener, because the detached thread can run on after
    // the caller has returned.
    std::thread([data = std::move(data), path = std::move(path), tag = std::move(tag),
                 onFinished = std::move(listener.onWriteFinished),
                 pending = MainThread::PendingWork()]() mutable {
        const bool written = writeToFile(data, path);
        if (onFinished) MainThread::post(std::bind_front(std::move(onFinished), std::move(tag), written));
    }).detach();
}

}  // namespace vantry::PLXFileUtils
