/*
 * Keeps one station's scenery in step with its model. Refreshes arrive through the scene's hooks,
 * which look up the station shown at the moment of the call; UpdateInfo then redraws booths,
 * highlights, captions and lane plots from the StationClass handed in. Ornaments take another
 * path: start and UnLockOrnaments read the behaviour's own model through Model(), which goes by
 * sibling position, so the scenery objects must stand in the same order as
 * GameController::stations. Reveals and sparkles finish in delayed calls that check whether their
 * object still exists.
 */
#include "game/scene/StationBehaviour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/ObjectsClass.h"
#include "game/model/StationClass.h"
#include "game/scene/CameraController.h"
#include "game/scene/ObjectPoolController.h"

using engine::GameObject;

namespace {
constexpr int UnlockCaptionString = 11;
constexpr int LevelString = 22;  // "Lv."
constexpr int SparkleKind = 1;

// Having exactly the cost is enough: 50 coins pay for an upgrade of 50.
bool payable(const BigInteger& cost) {
    return CoinManager::coin() >= cost;
}

void setMaterial(engine::MeshRenderer& renderer, const std::shared_ptr<const engine::Material>& m) {
    // Without a material the renderers keep the one they have.
    if (!m) return;
    // The highlight's badge and outline light up together.
    for (engine::MeshRenderer* r : renderer.gameObject().getComponentsInChildren<engine::MeshRenderer>(true))
        r->setSharedMaterial(m);
}
}  // namespace

// ---------------------------------------------------------------- lifecycle

void StationBehaviour::awake() {
    // Every station fills the hooks with the same call: it reaches the station shown.
    GameHooks& hooks = GameHooks::Of(scene());
    hooks.refreshScenery.fill(this, [](const StationClass& station) {
        if (StationBehaviour* s = Current()) s->UpdateInfo(station);
    });
    hooks.unlockOrnaments.fill(this, [] {
        if (StationBehaviour* s = Current()) s->UnLockOrnaments();
    });
    hooks.showTicketUpEffect.fill(this, [](int index) {
        if (StationBehaviour* s = Current()) s->ShowTicketUpEffect(index);
    });
}

void StationBehaviour::start() {
    // The swap has to come before UpdateInfo below, which writes to whichever text the caption
    // pointers name.
    if (PellKit::language() == engine::DeviceLanguage::Thai) UseThaiCaptions();
    for (const auto& plots : lanePlots)
        for (const LanePlot& p : plots)
            if (p.sign) p.sign->setText(StringClass::Get(LevelString) + std::to_string(p.opensAt));
    UpdateOrnament();
    // The model's first refresh may have come before: the texts just swapped get theirs now.
    if (Current() == this)
        if (const StationClass* station = Model()) UpdateInfo(*station);
}

void StationBehaviour::onDestroy() {
    GameHooks& hooks = GameHooks::Of(scene());
    hooks.refreshScenery.clear(this);
    hooks.unlockOrnaments.clear(this);
    hooks.showTicketUpEffect.clear(this);
}

// The controller hands out a GameObject, so the component is looked up on each call; the result is
// null when no station is shown or the object has no StationBehaviour.
StationBehaviour* StationBehaviour::Current() {
    GameObject* scenery = GameController::currentStationBehaviour();
    return scenery ? scenery->getComponent<StationBehaviour>() : nullptr;
}

// Finds this object's index among its parent's children and takes the model at the same index. The
// result is null without a parent, or when there are more siblings than stations, so callers must
// check it.
const StationClass* StationBehaviour::Model() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return nullptr;
    const auto& siblings = parent->children();
    for (std::size_t k = 0; k < siblings.size(); ++k)
        if (siblings[k].get() == &gameObject())
            return k < GameController::stations.size() ? GameController::stations[k].get() : nullptr;
    return nullptr;
}

// Thai is drawn by the caption's second text, on its first child, which has the Thai face.
void StationBehaviour::UseThaiCaptions() {
    // The loop goes over the addresses of the two members, so that the assignment at its end
    // redirects the member itself. From then on UpdateCaption fills, sizes and hides the Thai
    // text, and the emptied first text no longer shows beside it.
    for (engine::TextMesh** caption : {&object1UnLockText, &object2UnLockText}) {
        if (!*caption || (*caption)->gameObject().childCount() == 0) continue;
        GameObject* thai = (*caption)->gameObject().child(0);
        auto* thaiText = thai->getComponent<engine::TextMesh>();
        if (!thaiText) continue;
        (*caption)->setText("");
        thai->setActive(true);
        *caption = thaiText;
    }
}

// ---------------------------------------------------------------- the refresh

void StationBehaviour::UpdateInfo(const StationClass& station) {
    UpdateTickets(station);
    for (int i = 0; i < 3; ++i) UpdateHighlight(i, UpgradeAffordable(station.object(i)));
    UpdateCaption(object1UnLockText, station.object(1));
    UpdateCaption(object2UnLockText, station.object(2));
    UpdateLanePlots(station);
}

// A lane not built yet shows its plot; over a locked object the building site says it all.
void StationBehaviour::UpdateLanePlots(const StationClass& station) {
    for (int o = 0; o < 2; ++o) {
        const ObjectsClass& object = station.object(o);
        // With opensAt 3, the plot of an unlocked object shows at building levels below 3 and goes
        // at level 3.
        for (const LanePlot& p : lanePlots[static_cast<std::size_t>(o)])
            if (p.plot) p.plot->setActive(object.unlock && object.sceneLevel < p.opensAt);
    }
}

// The ranges of the wash booths (0-2) do not overlap, nor do those of the pump booths (3-6), so at
// most one booth of each shows, and none at level 0. Wash level 12 with pump level 25 shows booths
// 1 and 5.
bool StationBehaviour::BoothShown(int booth, int w, int g) {
    switch (booth) {
        case 0:
            return w >= 1 && w <= 9;
        case 1:
            return w >= 10 && w <= 29;
        case 2:
            return w >= 30;
        case 3:
            return g >= 1 && g <= 9;
        case 4:
            return g >= 10 && g <= 24;
        case 5:
            return g >= 25 && g <= 34;
        case 6:
            return g >= 35;
        default:
            return false;
    }
}

void StationBehaviour::UpdateTickets(const StationClass& station) {
    const int w = station.object(0).ticketLevel, g = station.object(1).ticketLevel;
    for (std::size_t b = 0; b < tickets.size(); ++b)
        if (tickets[b]) tickets[b]->setActive(BoothShown(static_cast<int>(b), w, g));
}

// Each level is compared with its maximum before the cost is asked for, so a finished upgrade is
// not priced and cannot light the highlight. Car frequency counts for all objects; the casino (2)
// adds scene and speed, the others park and line capacity.
bool StationBehaviour::UpgradeAffordable(const ObjectsClass& o) {
    if (!o.unlock) return false;
    const bool frequency =
        o.carFrequencyLevel < ObjectsClass::MaxFrequency && payable(o.FrequencyLevelUpCost());
    if (o.objectsid == 2)
        return frequency || (o.sceneLevel < ObjectsClass::MaxCasinoScene && payable(o.SceneLevelUpCost())) ||
               (o.speedLevel < ObjectsClass::MaxSpeed && payable(o.SpeedLevelUpCost()));
    return frequency ||
           (o.parkCapacityLevel < ObjectsClass::MaxParkCapacity && payable(o.ParkCapacityLevelUpCost())) ||
           (o.lineCapacityLevel < ObjectsClass::MaxLineCapacity && payable(o.LineCapacityLevelUpCost()));
}

void StationBehaviour::UpdateHighlight(int i, bool affordable) {
    // The refresh comes with every coin: only a change is passed on to the tweens and materials.
    int& shown = highlighted_[static_cast<std::size_t>(i)];
    // The start value -1 equals neither 0 nor 1, so the first refresh gets through whichever state
    // it brings.
    if (shown == static_cast<int>(affordable)) return;
    shown = static_cast<int>(affordable);
    if (i < 2) {
        if (i < static_cast<int>(parkCurors.size()) && parkCurors[static_cast<std::size_t>(i)])
            setMaterial(*parkCurors[static_cast<std::size_t>(i)], affordable ? canmat : cantmat);
    } else if (casinoCursor) {
        // Shown first: only animations of active objects answer to their id.
        casinoCursor->setActive(affordable);
    }
    // The animations are found by name in the whole scene: ParkTween0 for the wash, ParkTween1 for
    // the pumps, ParkTween2 for the casino.
    const std::string id = "ParkTween" + std::to_string(i);
    if (affordable)
        engine::TweenAnimation::playAllWithId(scene(), id);
    else
        engine::TweenAnimation::pauseAllWithId(scene(), id);
}

void StationBehaviour::UpdateCaption(engine::TextMesh* caption, const ObjectsClass& object) {
    if (!caption) return;
    caption->setText(StringClass::Get(UnlockCaptionString) + " " + std::to_string(object.unlockLevel));
    const engine::DeviceLanguage language = PellKit::language();
    const bool longTexts =
        language == engine::DeviceLanguage::Portuguese || language == engine::DeviceLanguage::Spanish;
    caption->setFontSize(longTexts ? LongCaptionFontSize : CaptionFontSize);
    // The caption tells at which level the object unlocks, so it goes once the object is unlocked.
    caption->gameObject().setActive(!object.unlock);
}

// ---------------------------------------------------------------- ornaments

void StationBehaviour::UpdateOrnament() {
    const StationClass* station = Model();
    if (!station) return;
    // Ornament level 1 means none owned, and each level above it adds one group: at level 3 groups
    // 0 and 1 show, since 0 + 1 and 1 + 1 are below 3.
    for (std::size_t i = 0; i < ornaments.size(); ++i)
        if (ornaments[i]) ornaments[i]->setActive(static_cast<int>(i) + 1 < station->ornamentsLevel);
}

void StationBehaviour::UnLockOrnaments() {
    const StationClass* station = Model();
    if (!station) return;
    // The index of the newest group under the rule in UpdateOrnament: level 3 gives group 1. Level
    // 1 gives -1, which the next check turns away, along with levels beyond the last group and
    // empty entries.
    const int i = station->ornamentsLevel - 2;
    if (i < 0 || i >= static_cast<int>(ornaments.size()) || !ornaments[static_cast<std::size_t>(i)]) return;
    GameObject* group = ornaments[static_cast<std::size_t>(i)];
    if (auto* camera = GoManager::FindController<CameraController>())
        camera->SetCameraPos(group->transform().position() + viewOffset);
    // The group may be destroyed during the delay, so the callback holds a Ref and asks it again
    // instead of keeping the bare pointer.
    engine::Ref<GameObject> revealed(group);
    invoke(
        [revealed] {
            GameObject* g = revealed.get();
            if (!g) return;
            g->setActive(true);
            // The group is already visible here; without a pool, or when the pool has no effect to
            // give, only the sparkles are left out.
            auto* pool = GoManager::FindController<ObjectPoolController>();
            if (!pool) return;
            for (const auto& piece : g->children())
                if (ObjectBase* effect = pool->GetEffect(SparkleKind))
                    effect->ActiveThis(piece.get(), OrnamentSparkleScale);
        },
        OrnamentRevealDelay);
}

// ---------------------------------------------------------------- ticket sparkle

void StationBehaviour::ShowTicketUpEffect(int index) {
    const std::size_t which = index == 0 ? 0 : 1;
    GameObject* sparkle = which == 0 ? spark : spark2;
    if (!sparkle) return;
    sparkle->setActive(true);
    // A later upgrade keeps it on for ten seconds from then.
    sparkUntil_[which] = engine::Time::time() + SparkSeconds;
    engine::Ref<GameObject> shown(sparkle);
    invoke(
        [this, which, shown] {
            // Each upgrade starts a timer of its own, and only the one that reaches the latest end
            // hides the sparkle. With upgrades at 100 s and 104 s, the timer at 110 s finds the
            // end moved to 114 s and returns; the one at 114 s hides it. The small tolerance keeps
            // rounding from making that last timer return too, which would leave the sparkle on.
            if (engine::Time::time() + 1e-6 < sparkUntil_[which]) return;
            if (GameObject* s = shown.get()) s->setActive(false);
        },
        SparkSeconds);
}

// Any index other than 1 or 2 gets the wash anchor.
engine::GameObject* StationBehaviour::ObjectCameraAnchor(int objectsid) const {
    switch (objectsid) {
        case 1:
            return gasLocalPos;
        case 2:
            return gamLocalPos;
        default:
            return washLocalPos;
    }
}
