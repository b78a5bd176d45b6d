#pragma once
// The tutorial step: −1 not started, 0 to 3 the tutorial itself, 4 and above over (10 when it was
// skipped for a returning player). Every change is stored as "tutorialIndex".
#include "game/framework/LBehaviour.h"

class TutorialController : public GoController {
public:
    static int tutorialIndex() { return _tutorialIndex; }
    static void setTutorialIndex(int value);

    static void ResetStatics() { _tutorialIndex = -1; }

private:
    static inline int _tutorialIndex = -1;
};
