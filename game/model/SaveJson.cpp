/*
 * Converts stations, car lists and plain int lists to JSON text and back. Writing stations first
 * packs their fields into a Fingerprint; if it equals that of the last write, the kept text is
 * returned, otherwise the JSON is built in a shared buffer, with each car's text taken from a
 * cache. Reading parses the text, insists on an array at the top and builds new objects, leaving
 * constructor values where a member is missing or of the wrong type. The caches and the buffer are
 * thread-local, so threads share none of them. Member names must match between writers and
 * readers.
 */
#include "game/model/SaveJson.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "game/framework/JsonText.h"

namespace {
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// N counts the closing zero of the literal, hence N − 1: \"id\" is an array of 3 and a key of
// length 2. The length is known at compile time, so the name is not scanned for its end.
template <std::size_t N>
void key(Writer& w, const char (&k)[N]) {
    w.Key(k, static_cast<rapidjson::SizeType>(N - 1));
}

void writeCar(Writer& w, const CarClass& c) {
    w.StartObject();
    key(w, "id");
    w.Int(c.id);
    key(w, "index");
    w.Int(c.index);
    key(w, "stationIndex");
    w.Int(c.stationIndex);
    key(w, "researchTime");
    // A missing time is written as null, which readCar skips because it is no string, so the field
    // comes back unset. An empty string stays an empty string.
    if (c.researchTime)
        w.String(c.researchTime->c_str(), static_cast<rapidjson::SizeType>(c.researchTime->size()));
    else
        w.Null();
    key(w, "claimed");
    w.Bool(c.claimed);
    key(w, "reaching");
    w.Bool(c.reaching);
    key(w, "state");
    w.Int(static_cast<int>(c.state));
    key(w, "itemType");
    w.Int(static_cast<int>(c.itemType));
    key(w, "unlock");
    w.Bool(c.unlock);
    key(w, "CurrentAttribute");
    w.Int(c.CurrentAttribute);
    w.EndObject();
}

// The stations are written on every coin change, but their cars rarely change: each car's text
// is kept and written again as it is while none of its fields changed.
struct CarText {
    CarClass fields;
    std::string json;
};

// Has to compare every field that writeCar writes. A field left out here could change while the
// old text goes on being saved.
bool sameFields(const CarClass& a, const CarClass& b) {
    return a.id == b.id && a.index == b.index && a.stationIndex == b.stationIndex &&
           a.researchTime == b.researchTime && a.claimed == b.claimed && a.reaching == b.reaching &&
           a.state == b.state && a.itemType == b.itemType && a.unlock == b.unlock &&
           a.CurrentAttribute == b.CurrentAttribute;
}

// The cache is keyed by address. If a new car lands at the address of a freed one, the field
// comparison notices any difference and rewrites the text. The returned reference must be used
// before the next call, which may clear the map.
const std::string& carText(const CarClass& car) {
    static thread_local std::unordered_map<const CarClass*, CarText> cache;
    if (cache.size() > 4096) cache.clear();  // cars come and go only with whole new stations
    CarText& entry = cache[&car];
    // Empty text marks an entry that operator[] has just created, as a written car has at least
    // its braces.
    if (entry.json.empty() || !sameFields(entry.fields, car)) {
        rapidjson::StringBuffer b;
        Writer w(b);
        writeCar(w, car);
        entry.fields = car;
        entry.json.assign(b.GetString(), b.GetSize());
    }
    return entry.json;
}

// The writer places the separator of an empty raw value; the kept text is then copied into the
// buffer in one piece (the writer would copy it a character at a time).
void writeCars(Writer& w, rapidjson::StringBuffer& out, const std::vector<CarRef>& cars) {
    w.StartArray();
    for (const auto& c : cars) {
        // A null car keeps its place as null, so the positions of the others do not shift on
        // reading.
        if (!c) {
            w.Null();
            continue;
        }
        const std::string& text = carText(*c);
        w.RawValue("", 0, rapidjson::kObjectType);
        // The copy goes around the writer, so out must be the very buffer that w writes to. Push
        // makes room for the whole text and returns where it begins.
        std::memcpy(out.Push(text.size()), text.data(), text.size());
    }
    w.EndArray();
}

// The member names are the ones readObject looks up; a name changed on one side alone would make
// that level come back as zero.
void writeObject(Writer& w, const ObjectsClass& o) {
    w.StartObject();
    key(w, "index");
    w.Int(o.index);
    key(w, "objectsid");
    w.Int(o.objectsid);
    key(w, "unlock");
    w.Bool(o.unlock);
    key(w, "unlockLevel");
    w.Int(o.unlockLevel);
    key(w, "sceneLevel");
    w.Int(o.sceneLevel);
    key(w, "priceLevel");
    w.Int(o.priceLevel);
    key(w, "speedLevel");
    w.Int(o.speedLevel);
    key(w, "carFrequencyLevel");
    w.Int(o.carFrequencyLevel);
    key(w, "parkCapacityLevel");
    w.Int(o.parkCapacityLevel);
    key(w, "lineCapacityLevel");
    w.Int(o.lineCapacityLevel);
    key(w, "popLevel");
    w.Int(o.popLevel);
    key(w, "ticketLevel");
    w.Int(o.ticketLevel);
    w.EndObject();
}

void writeStation(Writer& w, rapidjson::StringBuffer& out, const StationClass& s) {
    w.StartObject();
    key(w, "index");
    w.Int(s.index);
    key(w, "unlock");
    w.Bool(s.unlock);
    key(w, "objects");
    w.StartArray();
    for (const auto& o : s.objects)
        if (o)
            writeObject(w, *o);
        else
            w.Null();
    w.EndArray();
    key(w, "unlockLevel");
    w.Int(s.unlockLevel);
    key(w, "ornamentsLevel");
    w.Int(s.ornamentsLevel);
    key(w, "levelCarlist");
    // Each list is written in full, so a car held by two lists appears twice and is read back as
    // two separate objects.
    writeCars(w, out, s.levelCarlist);
    key(w, "itemLevelCarList");
    writeCars(w, out, s.itemLevelCarList);
    key(w, "coinCarList");
    writeCars(w, out, s.coinCarList);
    key(w, "researchCarList");
    writeCars(w, out, s.researchCarList);
    key(w, "carList");
    writeCars(w, out, s.carList);
    w.EndObject();
}

// One buffer reused across saves: the stations are written on every coin change.
rapidjson::StringBuffer& buffer() {
    static thread_local rapidjson::StringBuffer b;
    b.Clear();
    return b;
}

// The result is a copy because the next call clears the shared buffer. For the same reason body
// must not call write itself: the inner call would wipe what the outer one has written so far.
template <typename F>
std::string write(F&& body) {
    rapidjson::StringBuffer& b = buffer();
    Writer w(b);
    body(w, b);
    return std::string(b.GetString(), b.GetSize());
}

// Readers: a member of the expected type replaces the constructor value; anything else is skipped.
void readInt(const rapidjson::Value& o, const char* name, int& out) {
    auto it = o.FindMember(name);
    if (it != o.MemberEnd() && it->value.IsInt()) out = it->value.GetInt();
}
void readBool(const rapidjson::Value& o, const char* name, bool& out) {
    auto it = o.FindMember(name);
    if (it != o.MemberEnd() && it->value.IsBool()) out = it->value.GetBool();
}

// A value that is no object gives null rather than an error, so one bad entry does not lose the
// list.
CarRef readCar(const rapidjson::Value& v) {
    if (!v.IsObject()) return nullptr;
    auto c = std::make_shared<CarClass>();
    readInt(v, "id", c->id);
    readInt(v, "index", c->index);
    readInt(v, "stationIndex", c->stationIndex);
    if (auto it = v.FindMember("researchTime"); it != v.MemberEnd() && it->value.IsString())
        c->researchTime = std::string(it->value.GetString(), it->value.GetStringLength());
    readBool(v, "claimed", c->claimed);
    readBool(v, "reaching", c->reaching);
    // The enums are read through ints that start at their present values, so a missing member
    // changes nothing. A number outside the range, such as state 7, is dropped as well; a new
    // enumerator needs the bounds below widened.
    int state = static_cast<int>(c->state), item = static_cast<int>(c->itemType);
    readInt(v, "state", state);
    readInt(v, "itemType", item);
    if (state >= 0 && state <= 4) c->state = static_cast<CarManagerState>(state);
    if (item >= 0 && item <= 2) c->itemType = static_cast<ItemType>(item);
    readBool(v, "unlock", c->unlock);
    readInt(v, "CurrentAttribute", c->CurrentAttribute);
    return c;
}

std::vector<CarRef> readCarList(const rapidjson::Value& o, const char* name) {
    std::vector<CarRef> out;
    auto it = o.FindMember(name);
    // A missing list and one of the wrong type both come back empty, so the rest of the station
    // can still be read.
    if (it == o.MemberEnd() || !it->value.IsArray()) return out;
    for (const auto& e : it->value.GetArray()) out.push_back(readCar(e));
    return out;
}

std::shared_ptr<ObjectsClass> readObject(const rapidjson::Value& v) {
    if (!v.IsObject()) return nullptr;
    auto o = std::make_shared<ObjectsClass>();
    readInt(v, "index", o->index);
    readInt(v, "objectsid", o->objectsid);
    readBool(v, "unlock", o->unlock);
    readInt(v, "unlockLevel", o->unlockLevel);
    readInt(v, "sceneLevel", o->sceneLevel);
    readInt(v, "priceLevel", o->priceLevel);
    readInt(v, "speedLevel", o->speedLevel);
    readInt(v, "carFrequencyLevel", o->carFrequencyLevel);
    readInt(v, "parkCapacityLevel", o->parkCapacityLevel);
    readInt(v, "lineCapacityLevel", o->lineCapacityLevel);
    readInt(v, "popLevel", o->popLevel);
    readInt(v, "ticketLevel", o->ticketLevel);
    return o;
}

StationRef readStation(const rapidjson::Value& v) {
    if (!v.IsObject()) return nullptr;
    auto s = std::make_shared<StationClass>();
    readInt(v, "index", s->index);
    readBool(v, "unlock", s->unlock);
    if (auto it = v.FindMember("objects"); it != v.MemberEnd() && it->value.IsArray())
        for (const auto& e : it->value.GetArray()) s->objects.push_back(readObject(e));
    readInt(v, "unlockLevel", s->unlockLevel);
    readInt(v, "ornamentsLevel", s->ornamentsLevel);
    s->levelCarlist = readCarList(v, "levelCarlist");
    s->itemLevelCarList = readCarList(v, "itemLevelCarList");
    s->coinCarList = readCarList(v, "coinCarList");
    s->researchCarList = readCarList(v, "researchCarList");
    s->carList = readCarList(v, "carList");
    return s;
}

// Stored texts are read as any outside input: with the nesting limit.
std::optional<rapidjson::Document> parseArray(std::string_view json, std::string* why) {
    // The document owns the parsed values, so callers must copy what they need while it lives. why
    // may be null and is written only on failure.
    rapidjson::Document d;
    std::string error;
    if (!JsonText::Parse(json, d, error)) {
        if (why) *why = error;
        return std::nullopt;
    }
    if (!d.IsArray()) {
        if (why) *why = "not a JSON array";
        return std::nullopt;
    }
    return d;
}
}  // namespace

namespace {
// Every saved field of the stations, packed as raw bytes: comparing it costs a small part of
// writing the JSON, which changes far less often than the stations are saved (every coin).
// The buffer only grows: a field is a copy into room already there, not a string append.
class Fingerprint {
public:
    // Only the length is reset; the memory stays for the next round.
    void clear() { used_ = 0; }
    // The view points into the buffer, so a later add, which may move or overwrite it, makes it
    // stale.
    std::string_view bytes() const { return {bytes_.data(), used_}; }
    void add(int v) { put(&v, sizeof v); }
    void add(bool v) {
        const char byte = v ? '\1' : '\0';
        put(&byte, 1);
    }
    // The length goes in before the text, so that neighbouring fields cannot run together: without
    // it, \"ab\" then \"c\" would pack the same as \"a\" then \"bc\".
    void add(const std::string& text) {
        add(static_cast<int>(text.size()));
        put(text.data(), text.size());
    }
    // A car or an object goes in as one block of ints, its text (if any) after it.
    void add(const CarClass& c) {
        // An array of ints has no padding, so equal cars always give equal bytes. The last entry
        // tells an unset time from an empty one, which differ in the JSON too. Any field added to
        // writeCar must also be added here.
        const int fields[] = {c.id,
                              c.index,
                              c.stationIndex,
                              c.claimed,
                              c.reaching,
                              static_cast<int>(c.state),
                              static_cast<int>(c.itemType),
                              c.unlock,
                              c.CurrentAttribute,
                              c.researchTime.has_value()};
        put(fields, sizeof fields);
        if (c.researchTime) add(*c.researchTime);
    }
    void add(const ObjectsClass& o) {
        const int fields[] = {o.index,
                              o.objectsid,
                              o.unlockLevel,
                              o.sceneLevel,
                              o.priceLevel,
                              o.speedLevel,
                              o.carFrequencyLevel,
                              o.parkCapacityLevel,
                              o.lineCapacityLevel,
                              o.popLevel,
                              o.ticketLevel,
                              o.unlock};
        put(fields, sizeof fields);
    }
    // The count and a flag for each null mark where one list ends and the next begins, so moving a
    // car between lists changes the bytes.
    void add(const std::vector<CarRef>& cars) {
        add(static_cast<int>(cars.size()));
        for (const auto& c : cars) {
            add(c != nullptr);
            if (c) add(*c);
        }
    }
    // Must take in everything writeStation writes. A field missing here could change without
    // changing the bytes, and WriteStations would return the old text.
    void add(const StationClass& s) {
        add(s.index);
        add(s.unlock);
        add(static_cast<int>(s.objects.size()));
        for (const auto& o : s.objects) {
            add(o != nullptr);
            if (o) add(*o);
        }
        add(s.unlockLevel);
        add(s.ornamentsLevel);
        for (const auto* list :
             {&s.levelCarlist, &s.itemLevelCarList, &s.coinCarList, &s.researchCarList, &s.carList})
            add(*list);
    }

private:
    void put(const void* data, std::size_t size) {
        // Grows to twice the size, or to the need plus 256 if that is more: the first 4 bytes give
        // 260, and the next growth normally 520. Doubling keeps the number of copies small.
        if (used_ + size > bytes_.size()) bytes_.resize(std::max(2 * bytes_.size(), used_ + size + 256));
        std::memcpy(bytes_.data() + used_, data, size);
        used_ += size;
    }

    std::string bytes_;
    std::size_t used_ = 0;
};

// The last stations written, by their fingerprint. A pure memo: a mismatch writes them anew.
struct WrittenStations {
    // fingerprint belongs to json, while scratch takes the stations being compared; the two trade
    // places after a write.
    Fingerprint fingerprint;
    Fingerprint scratch;
    std::string json;
};
}  // namespace

// The reference is to thread-local text that the next call on this thread may replace, so a caller
// that keeps it longer needs a copy.
const std::string& SaveJson::WriteStations(const std::vector<StationRef>& stations) {
    static thread_local WrittenStations last;
    Fingerprint& now = last.scratch;
    now.clear();
    now.add(static_cast<int>(stations.size()));
    for (const auto& s : stations) {
        now.add(s != nullptr);
        if (s) now.add(*s);
    }
    // Empty text means nothing has been written yet, since even an empty list gives \"[]\".
    if (!last.json.empty() && now.bytes() == last.fingerprint.bytes()) return last.json;
    last.json = write([&](Writer& w, rapidjson::StringBuffer& out) {
        w.StartArray();
        for (const auto& s : stations)
            if (s)
                writeStation(w, out, *s);
            else
                w.Null();
        w.EndArray();
    });
    // Swapped only once the new text is in place, so an exception while writing leaves the old
    // text with its own fingerprint. The old buffer becomes the next scratch and keeps its memory.
    std::swap(last.fingerprint, last.scratch);
    return last.json;
}

// The list as a whole is not remembered, but its cars still use the text cache of carText.
std::string SaveJson::WriteCars(const std::vector<CarRef>& cars) {
    return write([&](Writer& w, rapidjson::StringBuffer& out) { writeCars(w, out, cars); });
}

std::string SaveJson::WriteInts(const std::vector<int>& values) {
    return write([&](Writer& w, rapidjson::StringBuffer&) {
        w.StartArray();
        for (int v : values) w.Int(v);
        w.EndArray();
    });
}

// No value means the text did not parse or was no array, while \"[]\" gives an empty list. Entries
// that are no objects become null pointers, so callers must test each one.
std::optional<std::vector<StationRef>> SaveJson::ReadStations(std::string_view json, std::string* why) {
    auto d = parseArray(json, why);
    if (!d) return std::nullopt;
    std::vector<StationRef> out;
    for (const auto& e : d->GetArray()) out.push_back(readStation(e));
    return out;
}

// Follows the same rules as ReadStations, with null for an entry that is no object.
std::optional<std::vector<CarRef>> SaveJson::ReadCars(std::string_view json, std::string* why) {
    auto d = parseArray(json, why);
    if (!d) return std::nullopt;
    std::vector<CarRef> out;
    for (const auto& e : d->GetArray()) out.push_back(readCar(e));
    return out;
}

std::optional<std::vector<int>> SaveJson::ReadInts(std::string_view json, std::string* why) {
    auto d = parseArray(json, why);
    if (!d) return std::nullopt;
    std::vector<int> out;
    // An entry that is no int becomes 0 instead of being left out, so the others keep their index:
    // [1, \"x\", 3] gives 1, 0, 3.
    for (const auto& e : d->GetArray()) out.push_back(e.IsInt() ? e.GetInt() : 0);
    return out;
}
