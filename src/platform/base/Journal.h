#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

/// What the platform did for the book, such as a sound, a link or a transition, for whoever is watching:
/// the control channel reports it. Safe from any thread.
namespace vantry::Journal {

/// An entry holds "time", "kind" and the members of its kind.
using Observer = std::function<void(const Value& entry)>;

void setObserver(Observer observer);
void record(std::string_view kind, ValueMap members);

}  // namespace vantry::Journal

namespace vantry {

/// Logs and records that an asset, animation, bone, slot or required node was not there.
void reportMissing(const std::string& what);
/// How often that has happened since the start.
int countMissingReports();

}  // namespace vantry
