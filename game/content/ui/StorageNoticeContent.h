#pragma once
// The notice of a save that does not work (StorageNoticePanel): a card under the top bar with an
// icon, a title, the text and an OK button, above every other panel of the main screen.
namespace engine {
class GameObject;
}

void BuildStorageNotice(engine::GameObject& ui);
