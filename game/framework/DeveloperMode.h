#pragma once
// The developer switch. The desktop tools for the people who make the game (the ledger's keys,
// the frame-rate display, the screenshot and recorder keys, the test panel, the scenery copy aid
// and the two hidden tap controls) answer only while it is on. It is off for players: the
// executable turns it on with --dev, and nothing stored in a save can.
class DeveloperMode {
public:
    static bool on() { return on_; }
    static void set(bool on) { on_ = on; }

    static void ResetStatics() { on_ = false; }

private:
    static inline bool on_ = false;
};
