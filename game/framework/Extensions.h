#pragma once
// Small conversions the game uses all over: text to numbers and enums, arrays to lists, clearing
// an object's children.
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class StringExtend {
public:
    // Decimal parse; text that is not a number is an error at the caller.
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);
    static std::optional<int> TryToInt(std::string_view text);

    template <typename T>
    static T ToT(std::string_view text);

    // The enum value of T whose name (from EnumNames<T>) is the text.
    template <typename T>
    static T ToEnum(std::string_view text);
};

// Names of an enum's values in order, for StringExtend::ToEnum; specialised per enum.
template <typename T>
struct EnumNames;

template <>
inline int StringExtend::ToT<int>(std::string_view text) {
    return ToInt(text);
}
template <>
inline float StringExtend::ToT<float>(std::string_view text) {
    return ToFloat(text);
}
template <>
inline std::string StringExtend::ToT<std::string>(std::string_view text) {
    return std::string(text);
}
template <>
inline bool StringExtend::ToT<bool>(std::string_view text) {
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    throw std::invalid_argument("not a boolean: " + std::string(text));
}

template <typename T>
T StringExtend::ToEnum(std::string_view text) {
    const auto& names = EnumNames<T>::names;
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (text == names[i]) return static_cast<T>(i);
    throw std::invalid_argument("no enum value named " + std::string(text));
}

class ArrayExtend {
public:
    template <typename T, std::size_t N>
    static std::vector<T> ChangeToList(const T (&array)[N]) {
        return std::vector<T>(array, array + N);
    }
    template <typename Container>
    static auto ChangeToList(const Container& array) {
        return std::vector<typename Container::value_type>(array.begin(), array.end());
    }
};

class TransformExtend {
public:
    // Destroys every child of parent (at the end of the frame).
    static engine::GameObject& ClearChild(engine::GameObject& parent);
};
