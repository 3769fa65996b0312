#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ListCell.h"
#include "framework/timers/TimerTween.h"
#include "minigames/slots/SlotsParts.h"

namespace kerbside {

/// One reel: a window onto the strip of prize pictures, which repeats endlessly upwards. The strip holds `pictures`
/// pictures from its bottom, in the order of the slot table; the window shows `shown` of them, and a reel at rest
/// has the one that it stopped on in its middle.
class KQSlotsView final : public SlotsReel {
public:
    static constexpr float kTurns = 4;         // Whole strips that a spin passes before it comes to rest.
    static constexpr float kOvershoot = 0.6f;  // Pictures beyond the stop, before the reel springs back.
    static constexpr float kRushShare = 0.7f;  // Of the spin's time, turning; the rest is settling.

    void BeginScroll(float time, int idx, float delay) override;
    bool IsRound() const override { return _isRound; }

    /// The offset, in strip heights, at which position `idx` rests in the middle of the window, below one strip.
    float RestOffset(int idx) const;
    /// The offset that the strip shows now.
    float ShownOffset() const;
    /// The strip position in the middle of the window.
    int ShownPicture() const;

    void Describe(Fields& fields) override;

    Handle<RawImage> mItem;
    int startsOn = 0;   // The position that it shows when the window opens.
    float UVRectY = 0;  // Where it rests, in strip heights; it grows with every spin.
    int pictures = 7;
    float shown = 1.6f;

private:
    void OnLoaded() override;
    void OnStart() override;
    void SetOffset(float y);
    void Rush();
    void Settle();

    Handle<Timer> timer;
    float _endValue = 0, _time = 0;
    int _dataIdx = 0;
    bool _isRound = false;
};

/// A lamp round the reels. While a result spins, the lamps chase through their pictures, each starting a little after
/// the one before it in the chain; when it ends they keep the picture that they show.
class MarqueeItem final : public Component {
public:
    static constexpr float kStagger = 0.15f;  // Seconds from one lamp to the next in the chain.
    static constexpr float kStep = 0.2f;      // Seconds a picture.
    static constexpr int kPictures = 6;

    /// 1 at rest; 2 to 6 while it chases.
    int ShownPicture() const { return shownPicture; }

    void Describe(Fields& fields) override;

    int id = 0;  // Its place in the chain.

private:
    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void OnSlotsBegin();
    void OnSlotsEnd();
    void Chase();
    void Show(int picture);

    Handle<Image> _icon;
    std::vector<const Sprite*> _icons;
    Handle<Timer> routine;
    int current = 0;  // Pictures shown since the spin began.
    int shownPicture = 1;
};

/// A cell that shows one slot picture, for a list of them. No window lists them.
class KQSlotsViewItem final : public ListCell {
public:
    /// Shows `sprite` in mIcon.
    void SetDataSource(const Sprite* sprite);

    void Describe(Fields& fields) override;

    Handle<Image> mIcon;
    Handle<RawImage> _mIcon;
};

}  // namespace kerbside
