/*
 * Turns a store into JSON text and such text back into typed values, then judges those values.
 * Parse works on the text alone and hands back a map; the two checks after it read that map, so
 * neither sees JSON nor touches a store, and a caller can run all three before it replaces
 * anything. Each check answers with a string that is empty on success. Parse instead returns no
 * map and puts its reason in `error`.
 */
#include "app/SaveTransfer.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "game/framework/JsonText.h"
#include "game/model/CoinManager.h"
#include "game/model/SaveJson.h"

using engine::StoredType;
using engine::StoredValue;

std::string SaveTransfer::Export(const engine::KeyValueStore& store) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.SetIndent(' ', 2);
    w.StartObject();
    for (const auto& [key, v] : store.snapshot()) {
        // The explicit length keeps a key whole even if it holds a zero byte; the texts below are
        // written the same way, and Parse reads keys and texts back by length too.
        w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        w.StartObject();
        w.Key("type");
        // The type tag decides which one of the fields i, f and s is written. An Int 7 under
        // "versionid" becomes "versionid": {"type": "int", "value": 7}.
        switch (v.type) {
            case StoredType::Int:
                w.String("int");
                w.Key("value");
                w.Int(v.i);
                break;
            case StoredType::Float:
                w.String("float");
                w.Key("value");
                // JSON has no infinities or NaN; such a value (never written by the game) exports as 0.
                w.Double(std::isfinite(v.f) ? static_cast<double>(v.f) : 0.0);
                break;
            case StoredType::Text:
                w.String("text");
                w.Key("value");
                w.String(v.s.c_str(), static_cast<rapidjson::SizeType>(v.s.size()));
                break;
        }
        w.EndObject();
    }
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// Stops at the first fault and drops what it had gathered, so a caller never gets half a file. An
// empty object is no fault here: it gives an empty map, and MissingKeys then names every required
// key.
std::optional<std::map<std::string, StoredValue>> SaveTransfer::Parse(const std::string& json,
                                                                      std::string& error) {
    rapidjson::Document d;
    if (!JsonText::Parse(json, d, error)) return std::nullopt;
    if (!d.IsObject()) {
        error = "the file must hold one JSON object of keys";
        return std::nullopt;
    }
    std::map<std::string, StoredValue> out;
    for (const auto& m : d.GetObject()) {
        const std::string key(m.name.GetString(), m.name.GetStringLength());
        const auto& e = m.value;
        if (key.empty()) {
            error = "a key is empty";
            return std::nullopt;
        }
        // The order matters: RapidJSON asserts when a non-object is asked for a member or when
        // operator[] finds none, so each test guards the next. Further members beside "type" and
        // "value" are ignored.
        if (!e.IsObject() || !e.HasMember("type") || !e["type"].IsString() || !e.HasMember("value")) {
            error = fmt::format("key \"{}\" needs {{\"type\": ..., \"value\": ...}}", key);
            return std::nullopt;
        }
        const std::string type = e["type"].GetString();
        const auto& value = e["value"];
        StoredValue v;
        // IsInt holds only for a number written whole and within 32 bits, so both 3.0 and
        // 2147483648 are refused as "int".
        if (type == "int" && value.IsInt()) {
            v.type = StoredType::Int;
            v.i = value.GetInt();
        } else if (type == "float" && value.IsNumber() &&
                   std::abs(value.GetDouble()) <= std::numeric_limits<float>::max()) {
            // A whole number such as 3 is accepted as a float too. The limit turns away 1e39,
            // which fits a double but not a float, where the cast below would be undefined.
            v.type = StoredType::Float;
            v.f = static_cast<float>(value.GetDouble());
        } else if (type == "text" && value.IsString()) {
            v.type = StoredType::Text;
            v.s.assign(value.GetString(), value.GetStringLength());
        } else {
            error = fmt::format(
                "key \"{}\": the value does not fit the type \"{}\" (int: a 32-bit whole number, "
                "float: a number, text: a string)",
                key, type);
            return std::nullopt;
        }
        // RapidJSON keeps both members when an object repeats a name, so the loop meets the second
        // one and emplace refuses it. Without this check the first value would win silently.
        if (!out.emplace(key, v).second) {
            error = fmt::format("key \"{}\" occurs twice", key);
            return std::nullopt;
        }
    }
    return out;
}

// The table is built on the first call and lives until exit, so the reference stays valid. Its
// order is the order in which MissingKeys lists names.
const std::vector<std::pair<std::string, StoredType>>& SaveTransfer::RequiredKeys() {
    static const std::vector<std::pair<std::string, StoredType>> keys = {
        {"versionid", StoredType::Int},
        {"firstload", StoredType::Int},
        {"jsonkey", StoredType::Text},
        {"coin", StoredType::Text},
        {"FirstLoadCars", StoredType::Int},
        {"CarsJsonKey", StoredType::Text},
        {"FirstLoadDailyCarId", StoredType::Int},
        {"DailyCarIdJsonKey", StoredType::Text},
    };
    return keys;
}

std::string SaveTransfer::MissingKeys(const std::map<std::string, StoredValue>& values) {
    std::string missing;
    for (const auto& [key, type] : RequiredKeys()) {
        const auto it = values.find(key);
        // A key of the wrong type counts as missing: "coin" stored as an Int is listed just as if
        // it were absent.
        if (it != values.end() && it->second.type == type) continue;
        missing += (missing.empty() ? "" : ", ") + key;
    }
    return missing;
}

// Reports only the first text that fails. A key that is absent or not a text is passed over, since
// MissingKeys already answers for the required ones and "level_produce" and "level_consume" may be
// left out.
std::string SaveTransfer::UnreadableTexts(const std::map<std::string, StoredValue>& values) {
    const auto text = [&](const char* key) -> const std::string* {
        const auto it = values.find(key);
        return it != values.end() && it->second.type == StoredType::Text ? &it->second.s : nullptr;
    };
    std::string why;
    if (const std::string* s = text("jsonkey"); s && !SaveJson::ReadStations(*s, &why))
        return "\"jsonkey\" is not a list of stations: " + why;
    if (const std::string* s = text("CarsJsonKey"); s && !SaveJson::ReadCars(*s, &why))
        return "\"CarsJsonKey\" is not a list of cars: " + why;
    if (const std::string* s = text("DailyCarIdJsonKey"); s && !SaveJson::ReadInts(*s, &why))
        return "\"DailyCarIdJsonKey\" is not a list of numbers: " + why;
    for (const char* key : {"coin", "level_produce", "level_consume"}) {
        const std::string* s = text(key);
        if (!s) continue;
        const auto amount = CoinManager::ReadStoredAmount(*s, why);
        // An amount marked as capped is refused even though a value was read.
        if (!amount || amount->capped) return fmt::format("\"{}\" is not a coin amount: {}", key, why);
    }
    return {};
}
