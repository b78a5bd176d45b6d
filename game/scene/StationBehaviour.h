#pragma once
// One station's scenery: the anchor points the camera and the tips use, and the scenery objects
// that follow the model (ticket booths, ornaments, tap-target highlights, unlock captions).
//
// Each station carries one; the model's refresh reaches the current station's through the scene's
// hooks (refreshScenery, unlockOrnaments, showTicketUpEffect). The station model is
// GameController.stations[k], k the behaviour's place among its siblings.
#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
class TextMesh;
struct Material;
}  // namespace engine
class ObjectsClass;
class StationClass;

class StationBehaviour : public engine::Component {
public:
    static constexpr double SparkSeconds = 10.0;        // a ticket sparkle shows this long
    static constexpr double OrnamentRevealDelay = 0.5;  // after the camera set off
    static constexpr float OrnamentSparkleScale = 20.0f;
    // The unlock captions' font size; Portuguese and Spanish texts are longer.
    static constexpr float CaptionFontSize = 36.0f;
    static constexpr float LongCaptionFontSize = 30.0f;

    engine::GameObject* cameraPos = nullptr;
    engine::GameObject* washLocalPos = nullptr;
    engine::GameObject* gasLocalPos = nullptr;
    engine::GameObject* gamLocalPos = nullptr;
    std::vector<engine::GameObject*> tickets;    // 0-2 of the wash, 3-6 of the pumps
    std::vector<engine::GameObject*> ornaments;  // groups in purchase order
    std::vector<engine::MeshRenderer*> parkCurors;
    engine::GameObject* casinoCursor = nullptr;
    std::shared_ptr<const engine::Material> canmat;
    std::shared_ptr<const engine::Material> cantmat;
    engine::GameObject* spark = nullptr;
    engine::GameObject* spark2 = nullptr;
    engine::TextMesh* object1UnLockText = nullptr;
    engine::TextMesh* object2UnLockText = nullptr;
    engine::GameObject* object1UnLockUIPos = nullptr;
    engine::GameObject* object2UnLockUIPos = nullptr;
    // From a point of the ground to where the camera stands to look at it (the camera anchors'
    // offset), for the glide to an ornament.
    glm::vec3 viewOffset{0.0f};
    // The fenced plot of each lane that a higher building level adds to the wash (0) or the pumps
    // (1), with the level it opens at and its sign.
    struct LanePlot {
        engine::GameObject* plot = nullptr;
        engine::TextMesh* sign = nullptr;
        int opensAt = 0;
    };
    std::array<std::vector<LanePlot>, 2> lanePlots;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Tickets, tap-target highlights, unlock captions and lane plots from the station's model.
    void UpdateInfo(const StationClass& station);
    void UpdateTickets(const StationClass& station);
    // Shows the ornament groups owned.
    void UpdateOrnament();
    // Reveals the group just bought: the camera glides to it, then it appears with a sparkle on
    // every piece.
    void UnLockOrnaments();
    // The ticket sparkle of the wash (0) or the pumps (any other index), for ten seconds.
    void ShowTicketUpEffect(int index);

    // The camera anchor of an object (0 wash, 1 pumps, 2 casino).
    engine::GameObject* ObjectCameraAnchor(int objectsid) const;
    // Whether booth `booth` (0-6) shows at the given wash and pump ticket levels.
    static bool BoothShown(int booth, int washTicket, int gasTicket);
    // Whether one of the upgrades the object's tap target leads to can be paid now.
    static bool UpgradeAffordable(const ObjectsClass& object);
    // The behaviour of the station shown, if any.
    static StationBehaviour* Current();

private:
    const StationClass* Model() const;
    void UseThaiCaptions();
    void UpdateHighlight(int objectsid, bool affordable);
    void UpdateCaption(engine::TextMesh* caption, const ObjectsClass& object);
    void UpdateLanePlots(const StationClass& station);

    std::array<double, 2> sparkUntil_{0.0, 0.0};
    std::array<int, 3> highlighted_{-1, -1, -1};  // per object: 1 lit, 0 not, -1 not yet shown
};
