#pragma once
// The desktop's clipboard (text only). Needs the window's video system; false when there is none.
#include <string>

namespace engine {

class Clipboard {
public:
    static bool setText(const std::string& text);
    static std::string text();
};

}  // namespace engine
