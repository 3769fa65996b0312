#pragma once

#include "engine/core/Payload.h"
#include "framework/base/Singleton.h"

namespace kerbside {

/// Pays the current world coins for each piece of garbage, and spends them.
class CoinPickedManager final : public Singleton<CoinPickedManager> {
public:
    /// Only the first call acts.
    void Init();
    /// Takes the coins and runs `onUsed`, or shows a tip when they are short. A count of 0 or less does nothing.
    void UseCoin(int count, const Action& onUsed);

private:
    void OnGarbageCollected(std::string_view evtId, const Payload& paras);

    bool isInit = false;
};

}  // namespace kerbside
