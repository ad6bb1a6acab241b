#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace vantry {

/// A list whose entries are called one after another and may add or remove entries meanwhile.
/// An entry that is removed during a walk lives until the walk ends; one that is added waits for the next.
template <class Entry>
class CallList {
public:
    Entry& add(Entry entry) {
        slots.push_back(std::make_unique<Slot>(std::move(entry)));
        return slots.back()->entry;
    }

    template <class Predicate>
    void removeIf(Predicate matches) {
        for (const auto& slot : slots) {
            if (!slot->removed && matches(slot->entry)) slot->removed = needsSweep = true;
        }
        sweep();
    }

    void remove(const Entry& entry) {
        removeIf([&](const Entry& other) { return &other == &entry; });
    }

    template <class Predicate>
    Entry* find(Predicate matches) const {
        for (const auto& slot : slots) {
            if (!slot->removed && matches(slot->entry)) return &slot->entry;
        }
        return nullptr;
    }

    template <class Visitor>
    void forEach(Visitor visit) {
        keepEntriesDuring([&] {
            for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
                if (!slots[i]->removed) visit(slots[i]->entry);
            }
        });
    }

    /// For a walk in an order of the caller's own: no entry is destroyed before `walk` returns.
    template <class Walk>
    void keepEntriesDuring(Walk walk) {
        ++walks;
        walk();
        --walks;
        sweep();
    }

private:
    struct Slot {
        explicit Slot(Entry entry) : entry(std::move(entry)) {}
        Entry entry;
        bool removed = false;
    };

    void sweep() {
        if (walks > 0 || !needsSweep) return;
        needsSweep = false;
        // Destroyed only once the list is whole again: what an entry holds may call back as it goes.
        std::vector<std::unique_ptr<Slot>> removed;
        for (auto& slot : slots) {
            if (slot->removed) removed.push_back(std::move(slot));
        }
        std::erase(slots, nullptr);
    }

    std::vector<std::unique_ptr<Slot>> slots;
    int walks = 0;
    bool needsSweep = false;
};

}  // namespace vantry
