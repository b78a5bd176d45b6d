#pragma once
// The counting number animation of texts (a balance counting up to its new value), and the small
// components that adapt the interface to the device language.
#include <functional>

#include "engine/core/Component.h"
#include "engine/platform/Device.h"
#include "engine/text/Font.h"

namespace engine {
class UiText;
}

class TextExtend {
public:
    // Counts the text's number to `value` (when it differs from the number shown).
    static engine::UiText& TextChangeTween(engine::UiText& text, int value);
    // Sets the callback called once when the next counting routine ends.
    static engine::UiText& OnComplete(engine::UiText& text, std::function<void()> handler);
    static engine::Routine ChangeGoldText(engine::UiText* text);

    static constexpr double StepSeconds = 0.02;
    static constexpr int MaxUpdates = 50;

    static void ResetStatics() {
        target_ = 0;
        complete_ = nullptr;
    }

private:
    // One target and one completion callback shared by every counting text.
    static inline int target_ = 0;
    static inline std::function<void()> complete_;
};

// Keeps its object active only on a device with its language.
class LanguageActive : public engine::Component {
public:
    void awake() override;
    engine::DeviceLanguage language = engine::DeviceLanguage::English;
};

// Gives every text below it its font (a language with a font of its own).
class LanguangeFont : public engine::Component {
public:
    void awake() override;
    engine::Font vieFont;
};
