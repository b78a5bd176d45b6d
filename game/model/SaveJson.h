#pragma once
// The JSON shapes of the saved structures: compact, members in field order, null for an absent
// text. Readers make each object as its parameterless constructor does and then take over the
// members found; a member of the wrong type is skipped like a missing one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/StationClass.h"

class SaveJson {
public:
    // The stations are saved on every coin change but change far less often: the text of the last
    // call is kept and handed out again while no saved field changed. It stays valid until the
    // next call.
    static const std::string& WriteStations(const std::vector<StationRef>& stations);
    static std::string WriteCars(const std::vector<CarRef>& cars);
    static std::string WriteInts(const std::vector<int>& values);

    // Nothing when the text is not a JSON array or nests deeper than any saved structure may
    // (`why` says which). A null element reads as a null entry.
    static std::optional<std::vector<StationRef>> ReadStations(std::string_view json,
                                                               std::string* why = nullptr);
    static std::optional<std::vector<CarRef>> ReadCars(std::string_view json, std::string* why = nullptr);
    static std::optional<std::vector<int>> ReadInts(std::string_view json, std::string* why = nullptr);
};
