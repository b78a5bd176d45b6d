#include "game/scene/SceneStatics.h"

#include "game/model/ModelStatics.h"
#include "game/scene/CameraController.h"
#include "game/scene/SceneCallbacks.h"
#include "game/scene/ServedStats.h"

void ResetSceneStatics() {
    ResetModelStatics();
    SceneCallbacks::Reset();
    ServedStats::Reset();
    CameraController::_instance = nullptr;
}
