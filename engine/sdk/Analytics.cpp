#include "engine/sdk/Analytics.h"

#include <fstream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {

std::string Analytics::toJson(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("event");
    w.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    w.Key("params");
    w.StartObject();
    for (const auto& p : parameters) {
        w.Key(p.name.c_str(), static_cast<rapidjson::SizeType>(p.name.size()));
        if (const auto* i = std::get_if<std::int64_t>(&p.value))
            w.Int64(*i);
        else {
            const auto& s = std::get<std::string>(p.value);
            w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
        }
    }
    w.EndObject();
    w.EndObject();
    return buffer.GetString();
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalytics::logEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    std::ofstream out(file_, std::ios::app);
    if (out) out << Analytics::toJson(name, parameters) << '\n';
}

void Analytics::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (service_) service_->logEvent(name, parameters);
}

}  // namespace engine
