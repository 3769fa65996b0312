#pragma once

namespace kerbside::SDKTools {

/// Starts remote configuration, the analytics services, their listener and the advert service, in that order.
void Init();

}  // namespace kerbside::SDKTools
