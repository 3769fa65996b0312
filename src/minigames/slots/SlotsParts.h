#pragma once

#include <concepts>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "minigames/slots/SlotData.h"

namespace kerbside {

class GameObject;

/// One reel of the slot machine: a strip of the slot table's pictures, in table order.
class SlotsReel : public Component {
public:
    /// Turns for `time` seconds after `delay`, on real time, and comes to rest on position `idx` of the strip.
    virtual void BeginScroll(float time, int idx, float delay) = 0;
    /// From BeginScroll, its delay included, until the reel has settled.
    virtual bool IsRound() const = 0;
};

/// The jackpot panel: the locked cleaner that the jackpot row gives.
class SlotsJackpot : public Component {
public:
    /// Null when no cleaner is left to win.
    virtual const t_cleanerBean* BestReward() const = 0;
    virtual void PauseCoountDown() = 0;
    /// Draws a new cleaner.
    virtual void RefreshReward() = 0;
};

/// The three figures that show a skin piece.
class SlotsPieceFigures : public Component {
public:
    using Done = Callback<const SlotData&, const std::string&>;

    /// Shows the piece of a SkinPart result, then calls `done` with the result and its row's icon. Other kinds show
    /// nothing and are not called back.
    virtual void PlayAnimationWithId(const SlotData& record, const std::string& icon, int id, Done done) = 0;
};

/// What the machine asks of the screen that holds it.
class SlotsScreen {
public:
    /// The reels start: the value of the last result goes.
    virtual void BeginSlots() = 0;
    /// The win effect of a result that is not a piece.
    virtual void ShowEffectWithDataSource(const SlotData& record) = 0;
    /// Positions in the space of the screen's root, where reward flights start and end.
    virtual Vec3 RootPositionOf(const GameObject& object) const = 0;
    virtual Vec3 CoinTarget() const = 0;
    virtual Vec3 DiamondTarget() const = 0;

protected:
    ~SlotsScreen() = default;
};

/// The screen that holds a machine, forgotten when the screen dies.
class SlotsScreenLink {
public:
    template <class Screen>
    void Set(Screen& screen) requires std::derived_from<Screen, Object> && std::derived_from<Screen, SlotsScreen> {
        life = &screen;
        this->screen = &screen;
    }
    SlotsScreen* Get() const { return life ? screen : nullptr; }

private:
    Handle<Object> life;
    SlotsScreen* screen = nullptr;
};

}  // namespace kerbside
