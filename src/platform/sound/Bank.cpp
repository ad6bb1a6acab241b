/*
 * Turns a bank's JSON into playable events. For each event, loading registers the stem files with
 * the mixer as looping sounds; a lookup then goes from path to id and from id to event. Since the
 * two maps are joined only on lookup, a path may name an event from another bank, loaded before or
 * after.
 */
#include "platform/sound/Bank.h"

#include <algorithm>

#include "platform/base/Journal.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Json.h"
#include "platform/sound/Mixer.h"

namespace vantry::FMOD::Studio {
namespace {

constexpr double defaultCrossFade = 1;
constexpr double longestCrossFade = 60;

Sound loadStem(const std::string& name) {
    std::optional<Clip> clip = Clip::find(name);
    if (!clip) return {};
    clip->looping = true;
    return Mixer::lock()->addSound(*clip);
}

Event readEvent(const Value& description, const std::string& folder) {
    Event event;
    for (const Value& name : description["parameters"].asVector()) event.parameters[name.asString()] = 0.0;
    for (const auto& [key, file] : description["stems"].asMap()) {
        // A key that converts to 0 is skipped, so "track" at its initial 0 selects no stem.
        if (const int track = Value(key).asInt()) event.stems[track] = loadStem(folder + file.asString());
    }
    const Value& crossFade = description["crossFade"];
    const double seconds = crossFade.isNumber() ? crossFade.asDouble() : defaultCrossFade;
    // Kept in frames of the DSP clock: 1.5 seconds become 1.5 * sampleRate.
    event.crossFade = static_cast<DSPClock>(std::clamp(seconds, 0.0, longestCrossFade) * sampleRate);
    return event;
}

}  // namespace

Result Banks::load(const std::string& name) {
    const std::optional<std::string> text = FileUtils::instance().read(name);
    const Value bank = Json::parse(text.value_or(""));
    // Either map alone makes a valid bank.
    if (!bank["events"].isMap() && !bank["paths"].isMap()) {
        reportMissing(name);
        return text ? Result::badFormat : Result::fileNotFound;
    }
    // "music/a.json" gives "music/"; without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = name.substr(0, name.rfind('/') + 1);
    for (const auto& [id, description] : bank["events"].asMap()) events[id] = readEvent(description, folder);
    for (const auto& [path, id] : bank["paths"].asMap()) idsByPath[path] = id;
    return Result::ok;
}

const Event* Banks::find(std::string_view path) const {
    const auto id = idsByPath.find(path);
    const auto event = id == idsByPath.end() ? events.end() : events.find(id->second.asString());
    return event == events.end() ? nullptr : &event->second;
}

}  // namespace vantry::FMOD::Studio
