#include "platform/particle/ParticleSettings.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/base/Immortal.h"
#include "platform/base/Journal.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Plist.h"

namespace vantry {
namespace {

constexpr double particleLimit = 10'000;

bool isFiniteThroughout(const Value& value) {
    return std::isfinite(value.asFloat()) && std::ranges::all_of(value.asVector(), isFiniteThroughout);
}

float number(const Value& value, float fallback) {
    return value.isNull() ? fallback : value.asFloat();
}

Vec2 pair(const Value& value) {
    return {value[0].asFloat(), value[1].asFloat()};
}

ColorF color(const Value& value, ColorF fallback) {
    if (!value.isVector()) return fallback;
    return {value[0].asFloat(), value[1].asFloat(), value[2].asFloat(), value[3].asFloat()};
}

ParticleSettings::Spread spread(const Value& file, const std::string& key, float fallback = 0) {
    return {number(file[key], fallback), std::abs(file[key + "Variance"].asFloat())};
}

ParticleSpace space(const std::string& name) {
    if (name == "emitter") return ParticleSpace::emitter;
    return name == "world" ? ParticleSpace::world : ParticleSpace::parent;
}

ParticleSettings settingsIn(const Value& file, const std::string& folder) {
    ParticleSettings settings;
    settings.texture = folder + file["texture"].asString();
    settings.additive = file["blend"].asString() == "additive";
    settings.space = space(file["space"].asString());

    settings.rate = file["rate"].asFloat();
    settings.duration = std::max(0.0f, number(file["duration"], settings.duration));
    settings.life = spread(file, "life");

    settings.positionVariance = pair(file["positionVariance"]);
    settings.angle = spread(file, "angle", settings.angle.mean);
    settings.speed = spread(file, "speed");
    settings.gravity = pair(file["gravity"]);

    settings.startSize = spread(file, "startSize", settings.startSize.mean);
    settings.endSize = spread(file, "endSize", settings.startSize.mean);
    const ColorF start = settings.startColor = color(file["startColor"], settings.startColor);
    settings.endColor = color(file["endColor"], {start.r, start.g, start.b, 0});
    settings.fadeIn = file["fadeIn"].asFloat();
    settings.rotation = {0, file["rotationVariance"].asFloat()};
    settings.spin = spread(file, "spin");
    return settings;
}

std::optional<ParticleSettings> parse(const std::string& path) {
    const Value file = Plist::read(path);
    const ParticleSettings settings = settingsIn(file, path.substr(0, path.rfind('/') + 1));
    const bool usable =
        std::ranges::all_of(file.asMap(),
                            [](const auto& member) { return isFiniteThroughout(member.second); }) &&
        file["texture"].isString() && settings.rate > 0 && settings.life.mean > 0 &&
        settings.mostAlive() <= particleLimit;
    if (usable) return settings;
    logLine("can not use the particle file %s", path.c_str());
    return std::nullopt;
}

}  // namespace

const ParticleSettings* ParticleSettings::load(const std::string& file) {
    const std::string path = FileUtils::instance().fullPath(file);
    if (path.empty()) {
        reportMissing(file);
        return nullptr;
    }

    static Immortal<std::unordered_map<std::string, std::optional<ParticleSettings>>> parsed;
    auto [entry, isNew] = parsed->try_emplace(path);
    if (isNew) entry->second = parse(path);
    return entry->second ? &*entry->second : nullptr;
}

double ParticleSettings::mostAlive() const {
    return std::floor(static_cast<double>(rate) * std::min(duration, life.mean + life.variance)) + 1;
}

}  // namespace vantry
