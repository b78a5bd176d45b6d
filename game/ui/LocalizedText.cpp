/*
 * Writes the string for id into the UiText beside it, if there is one.
 */
#include "game/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/framework/StringClass.h"

void LocalizedText::start() {
    if (auto* text = gameObject().getComponent<engine::UiText>()) text->setText(StringClass::Get(id));
}
