#pragma once
// Save export and import: the whole store as one JSON object,
//   {"key": {"type": "int"|"float"|"text", "value": ...}, ...}  (keys sorted)
// Import checks the whole file before it replaces anything.
#include <map>
#include <optional>
#include <string>

#include "engine/storage/KeyValueStore.h"

class SaveTransfer {
public:
    static std::string Export(const engine::KeyValueStore& store);
    // The values of an export text, or nothing with the reason in `error`.
    static std::optional<std::map<std::string, engine::StoredValue>> Parse(const std::string& json,
                                                                           std::string& error);
};
