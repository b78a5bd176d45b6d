#pragma once
// What the local services put over the whole game: the sponsor break of a playing advert and the
// store's rating dialog. Built last, so they cover every panel.
namespace engine {
class GameObject;
}

void BuildAdvertOverlays(engine::GameObject& ui);
