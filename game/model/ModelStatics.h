#pragma once
// Returns every process-wide value of the framework, the services and the model to its start
// state (tests start each case clean; tools that run several games in one process do the same).
// The engine's own values have their reset beside it: engine::resetEngineStatics().
void ResetModelStatics();
