#pragma once
// Save export and import: the whole store as one JSON object,
//   {"key": {"type": "int"|"float"|"text", "value": ...}, ...}  (keys sorted)
// Import checks the whole file before it replaces anything: its shape, that it holds what every
// save holds, and that the texts the game reads as structures or amounts can be read.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/KeyValueStore.h"

class SaveTransfer {
public:
    static std::string Export(const engine::KeyValueStore& store);
    // The values of an export text, or nothing with the reason in `error`.
    static std::optional<std::map<std::string, engine::StoredValue>> Parse(const std::string& json,
                                                                           std::string& error);

    // Keys every save holds from the end of its first start on. A file without them would leave the
    // player with a new game (an empty object wipes a save), so importing one takes an explicit flag.
    static const std::vector<std::pair<std::string, engine::StoredType>>& RequiredKeys();
    // The required keys that are missing or of another type, joined; empty when there are none.
    static std::string MissingKeys(const std::map<std::string, engine::StoredValue>& values);
    // Why one of the texts the game reads as stations, cars, a table or a coin amount cannot be
    // read as the game reads it; empty when all can.
    static std::string UnreadableTexts(const std::map<std::string, engine::StoredValue>& values);
};
