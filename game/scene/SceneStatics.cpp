/*
 * Resets the model layer, then the served counts and the camera controller's instance pointer.
 */
#include "game/scene/SceneStatics.h"

#include "game/model/ModelStatics.h"
#include "game/scene/CameraController.h"
#include "game/scene/ServedStats.h"

void ResetSceneStatics() {
    ResetModelStatics();
    ServedStats::Reset();
    CameraController::_instance = nullptr;
}
