#pragma once

#include <mutex>
#include <optional>

#include "platform/base/Value.h"
#include "platform/desktop/Handset.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/Surface.h"

namespace vantry {

/// What the control channel can be asked. It keeps the journal's events for as long as it lives.
class Commands {
public:
    explicit Commands(Handset& handset);
    ~Commands();

    /// `command` is its name and then its arguments. The answer is a map, which holds "error" for a bad one.
    Value run(const Value& command);

private:
    struct Entry;
    static const Entry table[];

    // Each is given the whole command, with arguments of the right types.
    template <bool drawing>
    Value runFrames(const Value& command);
    template <TouchPhase phase>
    Value touch(const Value& command);
    Value tilt(const Value& command);
    Value background(const Value&);
    Value foreground(const Value&);
    Value push(const Value& command);
    Value answer(const Value& command);
    Value sync(const Value&);
    Value shot(const Value& command);
    Value tree(const Value&);
    Value audio(const Value&);
    Value events(const Value&);

    Surface& drawFrame();

    Handset& handset;
    /// Made when first needed: many runs never draw.
    std::optional<Surface> screen;
    std::mutex journalMutex;
    ValueVector journal;
};

}  // namespace vantry
