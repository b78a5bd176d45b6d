#pragma once
// What the game's thread hands to the store's writer: changed values, or the whole content.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/storage/KeyValueStore.h"

namespace engine {

// Transparent ordering, so string_view keys find entries without building a string.
using StoredValueMap = std::map<std::string, StoredValue, std::less<>>;

struct StoreBatch {
    bool replacesAll = false;  // the values are the whole content: everything else goes
    StoredValueMap values;
    // Which values in memory the changes are made to: it moves on when the game's thread takes up a
    // save it could not read before, and changes to the values before that are void.
    std::uint32_t generation = 0;

    bool empty() const { return !replacesAll && values.empty(); }

    // Adds a batch made after this one: its values win, and a whole content or a later generation
    // supersedes all before it.
    void mergeLater(StoreBatch&& later) {
        if (later.empty()) return;  // a round with nothing new: what is pending stays
        if (later.replacesAll || later.generation != generation || empty()) {
            *this = std::move(later);
            return;
        }
        for (auto& [key, value] : later.values) values.insert_or_assign(key, std::move(value));
    }
};

}  // namespace engine
