#include "app/SaveTransfer.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

using engine::StoredType;
using engine::StoredValue;

std::string SaveTransfer::Export(const engine::KeyValueStore& store) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.SetIndent(' ', 2);
    w.StartObject();
    for (const auto& [key, v] : store.snapshot()) {
        w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        w.StartObject();
        w.Key("type");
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

std::optional<std::map<std::string, StoredValue>> SaveTransfer::Parse(const std::string& json,
                                                                      std::string& error) {
    rapidjson::Document d;
    d.Parse(json.c_str(), json.size());
    if (d.HasParseError()) {
        error = fmt::format("not JSON: {} at byte {}", rapidjson::GetParseError_En(d.GetParseError()),
                            d.GetErrorOffset());
        return std::nullopt;
    }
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
        if (!e.IsObject() || !e.HasMember("type") || !e["type"].IsString() || !e.HasMember("value")) {
            error = fmt::format("key \"{}\" needs {{\"type\": ..., \"value\": ...}}", key);
            return std::nullopt;
        }
        const std::string type = e["type"].GetString();
        const auto& value = e["value"];
        StoredValue v;
        if (type == "int" && value.IsInt()) {
            v.type = StoredType::Int;
            v.i = value.GetInt();
        } else if (type == "float" && value.IsNumber() &&
                   std::abs(value.GetDouble()) <= std::numeric_limits<float>::max()) {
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
        if (!out.emplace(key, v).second) {
            error = fmt::format("key \"{}\" occurs twice", key);
            return std::nullopt;
        }
    }
    return out;
}
