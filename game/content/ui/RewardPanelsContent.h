#pragma once
// The reward panels of the interface: the level-up reward, the offline earnings and the daily
// sign-in (with one model per daily car, from the daily cars' studio), built hidden.
namespace engine {
class GameObject;
}
class CarRenderCamera;

void BuildRewardPanels(engine::GameObject& ui, CarRenderCamera* dailyCarStudio);
