/*
 * Builds a scene that shows the car templates as a labelled grid of portraits. BuildCarShowroom
 * creates the templates under an inactive object, copies their bodies into a studio, hands the
 * copies to the portrait camera and lays out one card per copy. Entries, camera models and images
 * share one order, which ShowroomPortraits relies on to match sprite i to image i. Objects are
 * created between beginLoading and finishLoading, so additions belong inside that pair.
 */
#include "game/content/dev/CarShowroom.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInput.h"
#include "game/content/CarTemplates.h"
#include "game/content/PortraitContent.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/scene/CarRenderCamera.h"

using engine::GameObject;
using namespace uibuild;

namespace {
constexpr glm::vec3 Studio{0.0f, 0.0f, -9000.0f};
constexpr int Columns = 5;

struct Entry {
    GameObject* model;
    std::string label;
};

// Copies only the "Render" child of each template onto one shelf under the studio. Labels count
// within a family, so the first two level cars become "Level 0" and "Level 1".
std::vector<Entry> models(GameObject& studio, const CarTemplates& cars) {
    const std::pair<const char*, const std::vector<GameObject*>*> families[] = {
        {"Level", &cars.level},       {"Item", &cars.itemLevel}, {"Coin", &cars.coin},
        {"Research", &cars.research}, {"Daily", &cars.daily},    {"VIP", &cars.vip},
        {"Boost", &cars.boost}};
    std::vector<Entry> out;
    GameObject* shelf = studio.createChild("Models");
    for (const auto& [family, list] : families)
        for (std::size_t i = 0; i < list->size(); ++i) {
            GameObject* body = (*list)[i]->find("Render");
            // A template without that child gets no card, and its number is skipped: if Coin 1 has
            // none, Coin 0 is followed by Coin 2.
            if (!body) continue;
            GameObject* model = studio.scene().instantiate(*body, shelf);
            model->setName((*list)[i]->name());
            model->setActive(false);
            out.push_back({model, std::string(family) + " " + std::to_string(i)});
        }
    return out;
}

void grid(GameObject& canvas, const std::vector<Entry>& entries, ShowroomPortraits& show) {
    image(*fill(canvas, "Backdrop"), nullptr, {0.93f, 0.95f, 0.98f, 1.0f}, false);
    text(*node(canvas, "Title", {0.5f, 1.0f}, {700, 70}, {0, -60}),
         std::to_string(entries.size()) + " car templates", 44, uiart::Ink, engine::TextAnchor::MiddleCenter,
         true, false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Cards fill rows of five from the top left. Card 7 has column 2 and row 1, so x = 75 +
        // 300 = 375 and y = -180 - 140 = -320.
        const float x = 75.0f + 150.0f * static_cast<float>(i % Columns);
        const float y = -180.0f - 140.0f * static_cast<float>(i / Columns);
        GameObject* card = node(canvas, "Card" + std::to_string(i), {0.0f, 1.0f}, {140, 132}, {x, y});
        image(*card, "card", {1, 1, 1, 1}, false);
        // Starts with zero alpha, so no blank white square shows before update sets a sprite.
        auto* picture =
            image(*node(*card, "Portrait", {0.5f, 1.0f}, {100, 100}, {0, -52}), nullptr, {1, 1, 1, 0}, false);
        show.images.push_back(picture);
        text(*node(*card, "Name", {0.5f, 0.0f}, {130, 28}, {0, 16}), entries[i].label, 20, uiart::Ink,
             engine::TextAnchor::MiddleCenter, true, false);
    }
}
}  // namespace

void ShowroomPortraits::update() {
    if (!portraits) return;
    // Stops at the shorter list, and a sprite that is still null leaves its image transparent. An
    // image is touched only when its sprite differs from the one it shows.
    for (std::size_t i = 0; i < images.size() && i < portraits->sprites.size(); ++i)
        if (portraits->sprites[i] && images[i]->sprite() != portraits->sprites[i]) {
            images[i]->setSprite(portraits->sprites[i]);
            images[i]->setColor({1, 1, 1, 1});
        }
}

void BuildCarShowroom(engine::Scene& scene) {
    scene.beginLoading();
    engine::UiInput::install(scene);
    GameObject* root = scene.createObject("[Showroom]");
    GameObject* templates = root->createChild("[Templates]");
    templates->setActive(false);
    const CarTemplates cars = BuildCarTemplates(*templates->createChild("Cars"));

    GameObject* sun = root->createChild("Sun");
    sun->transform().setLocalEulerAngles({55.0f, 20.0f, 0.0f});
    sun->addComponent<engine::Light>();
    GameObject* eye = root->createChild("Main Camera");
    eye->setTag("MainCamera");
    eye->addComponent<engine::Camera>()->clearColor = {0.93f, 0.95f, 0.98f, 1.0f};

    GameObject* studio = root->createChild("[Studio]");
    studio->transform().setLocalPosition(Studio);
    const std::vector<Entry> entries = models(*studio, cars);
    std::vector<GameObject*> shelf;
    // Keeps the order of entries. The shelf is moved away on the next line, while entries is still
    // needed for the grid.
    for (const Entry& e : entries) shelf.push_back(e.model);
    CarRenderCamera* portraits = BuildPortraitCamera(*studio, std::move(shelf));

    GameObject* canvas = root->createChild("[UI]");
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::RectTransform>();
    auto* show = canvas->addComponent<ShowroomPortraits>();
    show->portraits = portraits;
    grid(*canvas, entries, *show);
    scene.finishLoading();
}
