#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "minigames/slots/SlotsParts.h"

namespace kerbside {

class SlotsPanl;
struct Sprite;

/// A reel of the older slot panel: a column of four pictures that fall past the window and are sent back to the top,
/// each showing the next of the panel's pictures, until the column comes to rest with the stop picture second from
/// the bottom and gives a little bounce.
class SlotsItem final : public Component {
public:
    static constexpr int kColumn = 4;     // Pictures in the column; the last four sent back come to rest.
    static constexpr int kRestPlace = 1;  // From the bottom: where the stop picture rests.

    /// Remembers where the column rests and shows the panel's first pictures.
    void OnOpen();
    /// Turns `circle` times through the panel's pictures and on to `stopIndex`, starting after `delay` seconds of
    /// real time.
    void StartCircleWithCircles(int circle, int stopIndex, float delay);
    /// Turns at once, once round, to the place it stopped at last.
    void Begin();
    bool IsRound() const { return isRound; }

    /// Pictures sent back to the top in this spin.
    int Recycled() const { return std::min(index, _totalIndex + 3); }
    /// Whether the bounce at the end of a spin plays.
    bool IsSettling() const { return isSelfAni; }
    /// The picture that the column shows at `place` from the bottom.
    const Sprite* ShownAt(int place) const;

    void Describe(Fields& fields) override;

    float DefatulTime = 0.05f;  // Seconds for a picture to fall one place.
    SlotsPanl* mParent = nullptr;
    std::vector<Handle<Image>> mItems;  // Bottom first.
    Handle<GameObject> mDestination;    // A falling picture goes back to the top at its height.

private:
    /// A picture on its way down. Its times count falls of one place from the start of the turn, so that pictures
    /// that arrive together are taken in the order in which they were sent.
    struct Falling {
        Handle<Image> image;
        float from, to;
        int start, places;
        int End() const { return start + places; }
    };

    void OnStart() override;
    void OnFrame() override;
    void Turn();
    void Fall(Image& image, float height, int places, int at);
    void OnArrived(const Handle<Image>& image, int at);
    void OnSettleEvent(const std::string& name, const std::string& text);
    int PictureCount() const;
    const Sprite* Picture(int number) const;

    Vec3 mTopPosition{0};
    std::vector<Vec3> defaultPos;
    int _currentIndex = 1;
    int _circles = 0;
    bool isRound = false;
    Handle<Animator> _ani;
    int _totalIndex = 0;
    int index = 0;
    bool isSelfAni = false;
    double turnsAt = 0;  // Real time.
    bool turning = false;
    std::vector<Falling> falls;
};

/// An earlier form of the slot machine, kept with a small model of its own: the same queue, draw and payouts as the
/// machine, but its reels are falling columns of pictures, a result is drawn only when its turn comes, nothing is
/// counted on the account and skin pieces are not given. No screen of the game carries it.
class SlotsPanl final : public Component {
public:
    /// A picture of the reels, and the prize that it stands for.
    struct Picture {
        const Sprite* sprite = nullptr;
        std::string name;
        const t_slotsBean* row = nullptr;
    };

    static constexpr std::string_view kAtlas = "SpriteAtlas/Slots";

    bool isAvalable() const;
    int LastSlotsCount() const { return static_cast<int>(mSlotsCache.size()); }

    /// The screen that shows the panel's effects and counters; it is forgotten when the screen dies. The first
    /// opening lays the prizes that can be won onto the reels.
    template <class Screen>
    void OnOpen(Screen& par) requires std::derived_from<Screen, Object> && std::derived_from<Screen, SlotsScreen> {
        mParent.Set(par);
        if (Sprites.empty()) LayPictures();
    }

    /// Queues one spin, to be drawn when its turn comes. Refused, with a log line, when too many are waiting.
    void TriggerSlots();
    /// Draws one result from what can be won now. None only for an empty table.
    std::optional<SlotData> FetchCurrentReward() const;
    /// Ends a skin result. The skin-won pop-up calls it when the player collects.
    void OnSkinCollectedWindowClose(const SlotData& record);

    void Describe(Fields& fields) override;

    std::vector<Picture> Sprites;
    std::vector<Handle<SlotsItem>> items;  // Left to right.
    Handle<SlotsJackpot> mRewardInfo;
    Handle<SlotsPieceFigures> mAnimationControl;  // Also where flown coins and diamonds start.
    int maxRes = 9;                               // Reel places; the number of pictures once opened.

private:
    enum class Stage { Idle, Drawn, Turning, Paying };

    void OnFrame() override;
    SlotsScreen* Parent() const { return mParent.Get(); }
    void LayPictures();
    int PlaceOf(const t_slotsBean& row, int candidateIndex) const;
    void RemovePicture(const std::string& name);
    bool AnyReelTurns() const;
    void TakeNext();
    void StartReels();
    void Resolve();
    void WinSkin(const std::string& name);
    void Finish(const SlotData& record);

    SlotsScreenLink mParent;
    std::deque<SlotData> mSlotsCache;  // Spins not drawn yet.
    SlotData current;
    Stage stage = Stage::Idle;
    int64_t drawnInFrame = 0;
    bool isWatingSlotsResult = false;
};

}  // namespace kerbside
