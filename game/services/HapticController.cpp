/*
 * Holds the haptic switch, gates pulses by it and tells bound listeners of its state. Two helpers
 * read device model names.
 */
#include "game/services/HapticController.h"

#include <cctype>

#include "engine/sdk/Haptics.h"
#include "engine/storage/Settings.h"

void HapticController::setFeedbackEnable(bool value) {
    hapticOn = value;
    engine::Settings::setInt("iosfeedbackenable", value ? 0 : 1);
    UpdateState.invoke(value);
}

void HapticController::IOSFeedback(int level) {
    if (hapticOn) engine::Haptics::pulse(level);
}

int HapticController::BindEvent(std::function<void(bool)> listener) {
    const int id = UpdateState.add(std::move(listener));
    // Every bound listener is called, not just the new one, so handlers must bear hearing an
    // unchanged state.
    UpdateState.invoke(hapticOn);
    return id;
}

void HapticController::LoadState() {
    setFeedbackEnable(engine::Settings::getInt("iosfeedbackenable") == 0);
}

bool HapticController::IsiPad(const std::string& model) {
    return model.find("iPad") != std::string::npos;
}

// Compares the number that starts at position 6 with 9: "iPhone8,1" gives 8 and true, "iPhone10,3"
// gives 10 and false. Names under eight characters, or without a digit there, give false.
bool HapticController::iPhone6s(const std::string& model) {
    if (model.size() < 8 || !std::isdigit(static_cast<unsigned char>(model[6]))) return false;
    std::string digits(1, model[6]);
    if (model[7] != ',') {
        if (!std::isdigit(static_cast<unsigned char>(model[7]))) return false;
        digits += model[7];
    }
    return std::stoi(digits) < 9;
}

void HapticController::ResetStatics() {
    hapticOn = true;
    UpdateState.clear();
}
