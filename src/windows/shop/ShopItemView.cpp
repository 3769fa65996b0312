/*
 * Draws one card of the shop and carries out its purchase. SetUIWithDataSource hands in a table
 * row, and InitUI chooses the title, amount, tag and button from its type and price. A free row is
 * claimed at once and then counts down a day, while speed-ups and coin packs are paid in diamonds
 * and delivered in the spend's callback. Items also talk through two notices: a free tap locks the
 * buttons of all listening items, and the end of the claim unlocks them, except on the claimed
 * item.
 */
#include "windows/shop/ShopItemView.h"

#include <fmt/core.h>

#include <cmath>

#include "data/BeanManager.h"
#include "data/tables/Kinds.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Fields.h"
#include "framework/base/UtilsLog.h"
#include "framework/events/EventManager.h"
#include "framework/interface/ButtonExtension.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/text/Language.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/TipWindow.h"
#include "game/currency/CityBuildRewardManager.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "game/currency/DiamondPickedManager.h"
#include "windows/Shortcuts.h"
#include "windows/main/MainWindow.h"
#include "windows/shop/ShopWindow.h"

namespace kerbside {

using namespace shortcuts;
using namespace TableKinds;

namespace {

constexpr std::string_view kAtlas = "SpriteAtlas/Shop";
// These constants are ids in the shop table, compared with m_t_id; the small tables below are
// searched by them.
constexpr int kFreeDiamonds = 1;
constexpr int kCoinsForHalfAnHour = 9, kCoinsForAnHour = 10, kCoinsForTwoHours = 11;
constexpr int kDoubleSpeed = 12, kThreeTimesSpeed = 13, kFiveTimesSpeed = 14;

/// The tap's analytics event by row; rows without one send nothing.
struct TapEvent {
    int row;
    std::string_view event;
};
constexpr TapEvent kTapEvents[] = {
    {kFreeDiamonds, AnalyticsEventID::Shop_BtnClick_FreeGem},
    {kCoinsForHalfAnHour, AnalyticsEventID::Shop_BtnClick_BuyGold_x1},
    {kCoinsForAnHour, AnalyticsEventID::Shop_BtnClick_BuyGold_x2},
    {kCoinsForTwoHours, AnalyticsEventID::Shop_BtnClick_BuyGold_x3},
    {kDoubleSpeed, AnalyticsEventID::Shop_BtnClick_Gem_15000},
};

/// How each coin pack names the time that it jumps.
struct TimeJump {
    // The amount and unit serve the title only; the coins paid come from the row's value.
    int row, amount;
    LanguageType unit;
};
constexpr TimeJump kTimeJumps[] = {
    {kCoinsForHalfAnHour, 30, LanguageType::MINS},
    {kCoinsForAnHour, 1, LanguageType::HR},
    {kCoinsForTwoHours, 2, LanguageType::HRS},
};

/// Each speed-up's minutes on its card (the time that it adds is the row's value), its timer and its start event.
struct SpeedUp {
    int row, minutes;
    double (CommonData::*left)() const;
    void (CommonData::*setLeft)(double);
    std::string_view started;
};
constexpr SpeedUp kSpeedUps[] = {
    {kDoubleSpeed, 15, &CommonData::ShopDoubleSpeedLeftTime, &CommonData::SetShopDoubleSpeedLeftTime,
     EventID::OnShopDoubleSpeedUpTrigger},
    {kThreeTimesSpeed, 30, &CommonData::ShopThreeTimesSpeedLeftTime, &CommonData::SetShopThreeTimesSpeedLeftTime,
     EventID::OnShopThreeTimesSpeedUpTrigger},
    {kFiveTimesSpeed, 30, &CommonData::ShopFiveTimesSpeedLeftTIme, &CommonData::SetShopFiveTimesSpeedLeftTIme,
     EventID::OnShopFiveTimesSpeedUpTrigger},
};

// Searches from the front and gives a pointer into the table itself, or null if no entry has the
// row. The table must therefore outlive the result, as the constant arrays here do.
template <class Table>
auto FindRow(const Table& table, int row) -> decltype(&table[0]) {
    for (const auto& entry : table) {
        if (entry.row == row) return &entry;
    }
    return nullptr;
}

bool IsFree(const t_shopBean& row) {
    return row.m_price_dollar == 0;
}

void SetIcon(Image& image, const std::string& sprite) {
    image.SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, sprite));
    image.SetNativeSize();
}

}  // namespace

// Four parts are required when the item is read; the rest may be missing, which is why they are
// tested before each use.
void ShopItemView::Describe(Fields& fields) {
    fields("mBuyButton", mBuyButton);
    fields("mIcon", mIcon);
    fields("mTitle", mTitle);
    fields("mButtonText", mButtonText);
    fields("mCenterText", mCenterText);
    fields("mSaleTag", mSaleTag);
    fields("mSaleTagText", mSaleTagText);
    fields("Dot", Dot);
    if (fields.IsReading() && !(mBuyButton && mButtonText && mIcon && mTitle)) {
        fields.Fail("a shop item needs mBuyButton, mButtonText, mIcon and mTitle");
    }
}

void ShopItemView::OnStart() {
    EventManager& notices = EventManager::Instance();
    // Every started item hears both notices, its own included, so a claim on one item reaches the
    // buttons of the others.
    notices.AddObserver(NotificationKey::OnShopItemBuyPurchesEnd, this, &ShopItemView::OnPurchesEnd);
    notices.AddObserver(NotificationKey::OnShopItemBuyButtonTap, this, &ShopItemView::OnBuyButtonTapped);
    mBuyButton->onClick.Add(this, &ShopItemView::OnBuyButtonEvent);
}

// The observers and the timer are bound to this item, so both must go before it does.
void ShopItemView::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
    TimerTween::Cancel(countDown);
}

void ShopItemView::SetUIWithDataSource(const t_shopBean* data) {
    // Only the pointer is kept, so the row must outlive the item.
    _data = data;
    InitUI();
}

void ShopItemView::InitUI() {
    if (!_data) return;
    const t_shopBean& row = *_data;
    ShowTitle();

    const bool hasTag = row.m_isTag == 1;
    if (hasTag && mSaleTagText && mSaleTag) {
        const std::string tag = BeanManager::Instance().GetStringByLanguage(row.m_TagLanId);
        mSaleTagText->SetText(tag);
        // The picture is chosen from the translated words, not from a field of the row: a tag with
        // "BEST" in capitals or with the Chinese word gets img_best, and other text gets img_most.
        const bool best = tag.find("BEST") != std::string::npos || tag.find("最佳") != std::string::npos;
        mSaleTag->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, best ? "img_best" : "img_most"));
    }
    if (mCenterText) {
        // A coin pack shows the coins that it would pay: with a coin unit of 200 and a value of
        // 30, 6000 before shortening. BuyWithDiamonds repeats this product, so the two must change
        // together.
        mCenterText->SetText(
            row.m_type == kShopCoins
                ? NumberExt::FormatKM(BeanManager::Instance().CurrentCoinUnit() * static_cast<int>(row.m_value), 1)
                : NumberExt::FormatPlain(row.m_value));
    }
    SetIcon(*mIcon, row.m_icon);
    // Set either way, so that a view given another row doesn't keep an old tag.
    if (mSaleTag) mSaleTag->Owner().SetActive(hasTag);

    if (IsFree(row)) {
        ShowFreeClaim();
    } else {
        mButtonText->SetText(NumberExt::FormatPlain(row.m_price_dollar));
    }
}

// The order matters, as types up to 3 take their name from the table before the special kinds are
// looked at. A speed-up or coin row without an entry in its small table leaves the title
// untouched.
void ShopItemView::ShowTitle() {
    const t_shopBean& row = *_data;
    if (row.m_type <= 3) {
        mTitle->SetText(BeanManager::Instance().GetStringByLanguage(row.m_languageId));
    } else if (row.m_type == kShopSpeedUp) {
        if (const SpeedUp* speedUp = FindRow(kSpeedUps, row.m_t_id))
            mTitle->SetText(fmt::format("{}{}", speedUp->minutes, ToLanguageValue(LanguageType::MINS)));
    } else if (row.m_type == kShopCoins) {
        if (const TimeJump* jump = FindRow(kTimeJumps, row.m_t_id)) {
            mTitle->SetText(fmt::format("{}\n<color=#079fff>{}{}</color>", ToLanguageValue(LanguageType::Time_Jump),
                                        jump->amount, ToLanguageValue(jump->unit)));
        }
    } else {
        mTitle->SetText(std::to_string(static_cast<int>(row.m_value)));
    }
}

void ShopItemView::ShowFree() {
    mButtonText->SetText(ToLanguageValue(LanguageType::FREE));
    ButtonExtension::ClearButtonGary(*mBuyButton);
}

// An unreadable claim time is replaced by now once, where it is read; so it waits a day, and no more.
void ShopItemView::ShowFreeClaim() {
    const double secondsLeft = CityBuildRewardManager::SecondsUntilFreeDiamonds();
    if (secondsLeft <= 0) {
        ShowFree();
        mBuyButton->SetInteractable(true);
        if (Dot) Dot->Owner().SetActive(true);
        return;
    }
    // Rounded up, so that the countdown can't end early: 0.2 seconds left still counts as 1.
    countDownCount = static_cast<int>(std::ceil(secondsLeft));
    StartCountDown();
    if (Dot) Dot->Owner().SetActive(false);
}

void ShopItemView::StartCountDown() {
    // At most one timer may run, or two would each take a second off the same count.
    TimerTween::Cancel(countDown);
    mButtonText->SetText(NumberExt::FormatHHMMSS(countDownCount));
    ButtonExtension::GrayButtonAndSubImages(*mBuyButton);
    if (countDownCount <= 0) {
        ShowFree();
        return;
    }
    countDown = TimerTween::Repeat(1, {this, &ShopItemView::TickCountDown}).SetUseRealTime(true).Start();
}

// The result tells the timer whether to go on. From 2, the first tick leaves 1 and continues; the
// second reaches 0, shows the item as free and stops.
bool ShopItemView::TickCountDown() {
    --countDownCount;
    mButtonText->SetText(NumberExt::FormatHHMMSS(countDownCount));
    if (countDownCount > 0) return true;
    ShowFree();
    return false;
}

void ShopItemView::OnButtonTapAnalytics() const {
    if (const TapEvent* tap = FindRow(kTapEvents, _data->m_t_id)) Dispatch(tap->event);
}

// A tap is reported before it is known whether the purchase succeeds. Rows that are neither free,
// speed-ups nor coin packs do nothing more here.
void ShopItemView::OnBuyButtonEvent() {
    if (!_data) return;
    OnButtonTapAnalytics();
    if (IsFree(*_data)) {
        // This must come before the claim, which posts the notice that unlocks the buttons; the
        // other way round they would all stay locked.
        EventManager::Instance().PostNotification(NotificationKey::OnShopItemBuyButtonTap);
        OnPurchesShowEnd(true);
        // Sent after the claim, so that the new claim time is already stored when the main window
        // checks its dot.
        MainWindow::Send(MainWindow::kCheckFreeDiamondDot);
    } else if (_data->m_type == kShopSpeedUp || _data->m_type == kShopCoins) {
        BuyWithDiamonds();
    }
}

void ShopItemView::BuyWithDiamonds() {
    const t_shopBean& row = *_data;
    // Despite its name, m_price_dollar is a number of diamonds here.
    if (row.m_price_dollar > static_cast<float>(Account().DiamondCount())) {
        TipWindow::Toast(ToLanguageValue(LanguageType::GEMS_NOT_ENOUGH));
        return;
    }
    const int price = static_cast<int>(row.m_price_dollar);
    if (row.m_type == kShopSpeedUp) {
        // The callback below keeps this pointer, which stays valid because it points into a
        // constant table.
        const SpeedUp* speedUp = FindRow(kSpeedUps, row.m_t_id);
        if (!speedUp) return;
        DiamondPickedManager::Instance().UseDiamond(
            price, {this, [this, speedUp] {
                        // The bought time is added to what is left rather than replacing it: 600
                        // left and a value of 900 make 1500.
                        CommonData& account = Account();
                        (account.*speedUp->setLeft)((account.*speedUp->left)() + _data->m_value);
                        Dispatch(speedUp->started);
                        TipWindow::Toast(ToLanguageValue(LanguageType::PURCHASE_SUCCESSFUL));
                    }});
    } else {
        // The coins are worked out before the spend and captured by value, so the payout doesn't
        // depend on the coin unit at callback time.
        const int coins = BeanManager::Instance().CurrentCoinUnit() * static_cast<int>(row.m_value);
        DiamondPickedManager::Instance().UseDiamond(
            price, {this, [this, coins] {
                        // The shop is looked up only when the callback runs. If it is gone, the
                        // coins still fly, with zero vectors for start and landing.
                        ShopWindow* shop = mParent.Get();
                        const GameObject& from = mCenterText ? mCenterText->Owner() : Owner();
                        WindowManager::Instance().SendWindowMessage(
                            WindowNames::CurrencyFlyWindow, CurrencyFlyWindow::kFly,
                            {CurrencyFlyWindow::kCoins, shop ? shop->ToRootSpace(from) : Vec3{0},
                             Action{this, &ShopItemView::OnFlyEnd}, coins, shop ? shop->CoinLanding() : Vec3{0}});
                        TipWindow::Toast(ToLanguageValue(LanguageType::PURCHASE_SUCCESSFUL));
                    }});
    }
    InitUI();
}

// Pays the diamonds, stores the claim time, starts the day's wait and only then tells the other
// items.
void ShopItemView::OnPurchesShowEnd(bool isSuccess) {
    DispatchSound(AudioSourceType::sound_pay);
    ShopWindow* shop = mParent.Get();
    WindowManager::Instance().SendWindowMessage(
        WindowNames::CurrencyFlyWindow, CurrencyFlyWindow::kFly,
        {CurrencyFlyWindow::kDiamonds, shop ? shop->ToRootSpace(Owner()) : Vec3{0}, nullptr,
         static_cast<int>(_data->m_value), shop ? shop->DiamondLanding() : Vec3{0}});
    Account().SetLastGetFreeDiamondTime(DateTime::Now().ToText());
    DispatchSound(AudioSourceType::sound_dia_shop);
    // The wait starts from a full day directly; ShowFreeClaim works out the remainder when the
    // card is drawn again.
    countDownCount = kSecondsInDay;
    StartCountDown();
    EventManager::Instance().PostNotification(NotificationKey::OnShopItemBuyPurchesEnd,
                                              Value::Of(ShopPurchaseEnded{_data->m_t_id, isSuccess ? 1 : 0}));
}

void ShopItemView::OnPurchesEnd(const Value& obj) {
    if (obj.IsNone()) return;
    const auto [id, isSuccess] = obj.As<ShopPurchaseEnded>();
    // Only the claimed item stays locked, matched by its id and a type below 3. Each other item is
    // unlocked, as is every item when the claim didn't succeed.
    const bool claimedHere = isSuccess == 1 && _data && id == _data->m_t_id && _data->m_type < 3;
    mBuyButton->SetInteractable(!claimedHere);
}

void ShopItemView::OnBuyButtonTapped() {
    mBuyButton->SetInteractable(false);
}

KERBSIDE_COMPONENT(ShopItemView);

}  // namespace kerbside
