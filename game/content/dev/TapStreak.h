#pragma once
// Counts taps that follow one another quickly: each tap less than MaxGap seconds after the one
// before adds to the streak, a longer pause starts a new one.
class TapStreak {
public:
    static constexpr double MaxGap = 0.3;

    // Records a tap at `now` (seconds) and returns the length of the streak it belongs to.
    int Tap(double now) {
        count_ = count_ > 0 && now - last_ < MaxGap ? count_ + 1 : 1;
        last_ = now;
        return count_;
    }
    int count() const { return count_; }

private:
    int count_ = 0;
    double last_ = 0.0;
};
