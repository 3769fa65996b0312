#include "engine/scene/Fields.h"

namespace kerbside {

/// Marks where a frame-rate display would go. It shows nothing.
class KQFPS final : public Component {};

KERBSIDE_COMPONENT(KQFPS);

}  // namespace kerbside
