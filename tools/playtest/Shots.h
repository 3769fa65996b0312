#pragma once

namespace kerbside {
class GameObject;
}

namespace kerbside::playtest {

/// Makes a model that was loaded by itself visible: a window gets a canvas, and a scene without a main camera gets one
/// that has the whole model in view.
void StageModel(GameObject& root);

}  // namespace kerbside::playtest
