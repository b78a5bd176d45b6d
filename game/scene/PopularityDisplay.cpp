/*
 * Shows an object's popularity as scenery by switching on the first popLevel groups. Refresh runs
 * from the model's update event and whenever the display is enabled again.
 */
#include "game/scene/PopularityDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"

void PopularityDisplay::start() {
    listener_ = PlayerProgress::UpdateBottom.add([this](const StationClass& s) { Refresh(s); });
    RefreshFromModel();
    // Set after the first refresh, so that groups already owned appear without springing up.
    started_ = true;
}

void PopularityDisplay::onEnable() {
    // The first enabling comes before start, which does its own refresh.
    if (started_) RefreshFromModel();
}

void PopularityDisplay::onDestroy() {
    PlayerProgress::UpdateBottom.remove(listener_);
}

void PopularityDisplay::RefreshFromModel() {
    if (stationindex >= 0 && stationindex < static_cast<int>(PlayerProgress::stations.size()))
        Refresh(*PlayerProgress::stations[static_cast<std::size_t>(stationindex)]);
}

void PopularityDisplay::Refresh(const StationClass& station) {
    // The event reports any station, so others are filtered out here.
    if (station.index != stationindex || objectsid < 0 ||
        objectsid >= static_cast<int>(station.objects.size()))
        return;
    const int pop = station.object(objectsid).popLevel;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        engine::GameObject* group = levels[i];
        // With popLevel 2, groups 0 and 1 are on and the rest off.
        const bool on = static_cast<int>(i) < pop;
        // Unchanged groups are skipped, so an owned one does not spring again.
        if (on == group->activeSelf()) continue;
        group->setActive(on);
        // Bought just now, in front of the player: it springs up.
        if (on && started_ && gameObject().activeInHierarchy()) {
            group->transform().setLocalScale(glm::vec3(0.01f));
            engine::Tweens::scaleTo(group->transform(), glm::vec3(1.0f), SpringSeconds)
                .setEase(engine::Ease::OutBack);
        }
    }
}
