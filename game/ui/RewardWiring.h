#pragma once
// Connects the reward panels to the game: the model's offers (level-up, offline earnings, the
// daily sign-in, boost timers), the boost cars, the reward of each video purpose and the refresh
// of every reward button after a video (filled by the panel registry, `owner`); and undoes that.
struct GameHooks;

void ConnectRewards(GameHooks& hooks, const void* owner);
void DisconnectRewards(GameHooks& hooks, const void* owner);

// After every video, each reward button re-checks whether a video is ready, in this order: the
// level-up panel, the coin bubble, the boost strip, the offline panel, the daily panel, the cars.
void RefreshRewardButtons();
