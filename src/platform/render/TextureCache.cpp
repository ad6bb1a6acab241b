#include "platform/render/TextureCache.h"

#include <atomic>
#include <thread>

#include "platform/base/Immortal.h"
#include "platform/io/FileUtils.h"

namespace vantry {
namespace {

/// Safe on any thread, as long as the texture is handed over whole.
RefPtr<Texture> readTexture(const std::string& path, const std::string& file) {
    auto image = Image::decode(FileUtils::instance().read(path).value_or(""));
    return image ? makeRef<Texture>(std::move(*image), file) : nullptr;
}

template <class Job, class Work>
void runSideBySide(std::vector<Job>& jobs, Work work) {
    std::atomic<std::size_t> next = 0;
    const auto takeJobs = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) work(jobs[i]);
    };
    const std::size_t threads = std::min<std::size_t>(jobs.size(), std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < threads) helpers.emplace_back(takeJobs);
    takeJobs();
}

}  // namespace

TextureCache& TextureCache::instance() {
    static Immortal<TextureCache> cache;
    return *cache;
}

Texture* TextureCache::load(const std::string& file) {
    const std::string path = FileUtils::instance().fullPath(file);
    if (const auto found = texturesByPath.find(path); found != texturesByPath.end()) return found->second;
    const RefPtr<Texture> texture = readTexture(path, file);
    if (texture) texturesByPath.emplace(path, texture);
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& files) {
    struct Job {
        std::string path;
        std::string file;
        RefPtr<Texture> texture;
    };
    std::vector<Job> jobs;
    for (const std::string& file : files) {
        const std::string path = FileUtils::instance().fullPath(file);
        const bool known = texturesByPath.contains(path) || std::ranges::count(jobs, path, &Job::path) > 0;
        if (!known) jobs.push_back({path, file});
    }
    runSideBySide(jobs, [](Job& job) { job.texture = readTexture(job.path, job.file); });
    for (const Job& job : jobs) {
        if (job.texture) texturesByPath.emplace(job.path, job.texture);
    }
}

std::vector<std::string> TextureCache::getFiles() const {
    std::vector<std::string> paths;
    for (const auto& [path, texture] : texturesByPath) paths.push_back(path);
    return paths;
}

void TextureCache::forget(const std::string& file) {
    texturesByPath.erase(FileUtils::instance().fullPath(file));
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(texturesByPath, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace vantry
