#pragma once

#include <vector>

#include "engine/core/Globals.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// The running components of one kind, in the order in which they were enabled. Joining and leaving take constant time.
template <class T>
class Roster {
public:
    static Roster& Get() { return Global<Roster>(); }

    /// `place` is the member's own note of where it stands; the roster keeps it up to date.
    void Join(T& member, size_t& place) {
        if (gaps > entries.size() / 2) CloseGaps();
        place = entries.size();
        entries.push_back({&member, &place});
    }
    void Leave(size_t place) {
        entries[place] = {};
        ++gaps;
    }

    /// Nobody may join during the walk.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (const Entry& entry : entries) {
            if (entry.member) visit(*entry.member);
        }
    }

private:
    struct Entry {
        T* member = nullptr;
        size_t* place = nullptr;
    };

    void CloseGaps() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (size_t i = 0; i < entries.size(); ++i) *entries[i].place = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    size_t gaps = 0;
};

/// The base of a component that is on the Roster<T> while it runs. Overrides of these two callbacks call them too.
template <class T>
class Listed : public Component {
protected:
    void OnEnabled() override { Roster<T>::Get().Join(static_cast<T&>(*this), place); }
    void OnDisabled() override { Roster<T>::Get().Leave(place); }

private:
    size_t place = 0;
};

}  // namespace kerbside
