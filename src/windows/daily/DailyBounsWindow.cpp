/*
 * Shows the seven sign-in cells and, in the same pass, pays the day that is due. Showing the
 * window refreshes the list, which hands each cell its index; the cell whose index equals the
 * number of saved dates waits, stamps itself and then claims. The saved dates are the one state
 * the cells share: their count tells which days are behind the player and which comes next, so
 * appending a date moves the whole list on by a day.
 */
#include "windows/daily/DailyBounsWindow.h"

#include <fmt/core.h>

#include "data/BeanManager.h"
#include "data/tables/Kinds.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiTweens.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/text/Language.h"
#include "framework/util/StringExt.h"
#include "game/currency/CityBuildRewardManager.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "windows/Shortcuts.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr std::string_view kAtlas = "SpriteAtlas/DailyBouns";
constexpr int kLastDayIndex = DailyBounsWindow::kDays - 1;
constexpr float kStampFrom = 2.5f;    // Times its size.
constexpr int kSkinCollectDaily = 4;  // How the skin-won pop-up is told where the skin comes from.

// Returned by reference, so that the date Claim appends lands in the account's own data.
std::vector<std::string>& SignInDates() {
    return Account().DataSource().SignInInfo;
}

// The count is also the index of the next day to claim: with two dates saved, cells 0 and 1 are
// covered and cell 2 is the candidate. With seven saved, no cell matches.
int ClaimedDays() {
    return static_cast<int>(SignInDates().size());
}

int WholeDiamonds(const t_signBean& row) {
    return static_cast<int>(row.m_value);
}

}  // namespace

// --- A day ---

void DailyBounsWindowItem::Describe(Fields& fields) {
    fields("mDayText", mDayText);
    fields("mIcon", mIcon);
    fields("mRewardText", mRewardText);
    fields("mMaskItem", mMaskItem);
    fields("mGetImg", mGetImg);
}

// BeginAnimation moves both the overlay's alpha and the stamp's scale, so the values they must end
// on are read from the model here. Without an image on the overlay the alpha stays at its default
// of 1.
void DailyBounsWindowItem::OnCreated() {
    if (mMaskItem) {
        if (const Image* mask = mMaskItem->GetComponent<Image>()) maskAlpha = mask->GetColor().a;
    }
    if (mGetImg) stampScale = mGetImg->Owner().LocalScale();
}

void DailyBounsWindowItem::RefreUIWithData(int index) {
    const int day = index + 1;
    _currentIndex = index;
    // The table's ids count from 1 and the cells from 0, so cell 0 reads row 1.
    _dataSource = BeanManager::Instance().GetSignBeanWithid(day);
    if (index == kLastDayIndex) {
        // For the last cell this asks for row 8. Claim takes a non-null _nextData as the mark of
        // the last cell, so it must not be set for the others.
        _nextData = BeanManager::Instance().GetSignBeanWithid(day + 1);
        if (Image* background = Owner().GetComponent<Image>()) {
            background->SetSprite(
                ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, LanguageExtension::GetLanguageImageName("img-bg3")));
        }
    } else if (mIcon) {
        mIcon->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, fmt::format("img-day{}", day)));
        mIcon->SetNativeSize();
    }
    // A day that pays no diamonds shows no number: its picture tells what it gives.
    if (mRewardText && _dataSource) {
        const bool paysDiamonds = _dataSource->m_type == TableKinds::kSignDiamonds;
        mRewardText->SetText(paysDiamonds ? std::to_string(WholeDiamonds(*_dataSource)) : "");
    }
    if (mDayText) {
        // The dollar sign in the translated text is the place of the number, which lets each
        // language put it where it belongs.
        mDayText->SetText(StringExt::ReplaceAll(ToLanguageValue(LanguageType::Day), "$", std::to_string(day)));
    }

    if (isClaiming) return;  // A second show of the open window must not start the same claim again.
    // Both tests are needed: the count picks the cell, and CheckCanSign decides whether a claim
    // may be made now.
    const bool isToday = index == ClaimedDays() && CityBuildRewardManager::Instance().CheckCanSign();
    if (mMaskItem) mMaskItem->SetActive(index < ClaimedDays());
    if (!isToday) return;
    // The claiming flag is raised only when the stamp starts, so a second show during the 0.3
    // second wait gets past the return above. Cancelling restarts the wait instead of leaving two
    // of them to end in two claims.
    TimerTween::Cancel(_wait);
    _wait = TimerTween::Delay(kWaitSeconds, {this, &DailyBounsWindowItem::BeginAnimation}).SetUseRealTime(true).Start();
}

void DailyBounsWindowItem::BeginAnimation() {
    isClaiming = true;
    // With no overlay or no stamp there is no tween to wait for, so the day is paid at once. Claim
    // lowers the flag on this path too.
    if (!mMaskItem || !mGetImg) return Claim();
    mMaskItem->SetActive(true);
    if (Image* mask = mMaskItem->GetComponent<Image>()) {
        tween::Fade(
            *mask,
            {.from = 0.0f, .to = maskAlpha, .seconds = kStampSeconds, .ease = Ease::Linear, .clock = Clock::Real});
    }
    // The claim hangs on this tween and not on the fade, which is left out when the overlay has no
    // image. The stamp shrinks from 2.5 times its size, and the reward comes 0.3 + 0.75 = 1.05
    // seconds of real time after the show.
    tween::Scale(mGetImg->Owner(), {.from = stampScale * kStampFrom,
                                    .to = stampScale,
                                    .seconds = kStampSeconds,
                                    .ease = Ease::OutBounce,
                                    .clock = Clock::Real,
                                    .onComplete = {this, &DailyBounsWindowItem::Claim}});
}

// Turns a world position into the space of the window's root. Without a parent or a root the world
// position is passed on as it is.
Vec3 DailyBounsWindowItem::FlightStart(const GameObject& from) const {
    return mparent && mparent->rootObj ? mparent->rootObj->InverseTransformPoint(from.Position()) : from.Position();
}

/// Pays the day and books it.
void DailyBounsWindowItem::Claim() {
    isClaiming = false;
    // A day without a table row is neither booked nor paid.
    if (!_dataSource) return;
    // Booked first, so that nothing that the reward sets off can claim the same day again.
    SignInDates().push_back(DateTime::Now().ToDateText());
    // Does nothing for a null source; otherwise asks the flight window to send the row's whole
    // diamonds from that object's place.
    const auto flyDiamonds = [this](const GameObject* from) {
        if (!from) return;
        WindowManager::Instance().SendWindowMessage(
            WindowNames::CurrencyFlyWindow, CurrencyFlyWindow::kFly,
            {CurrencyFlyWindow::kDiamonds, FlightStart(*from), nullptr, WholeDiamonds(*_dataSource)});
    };
    const int type = _dataSource->m_type;
    if (_nextData) {
        // The seventh day pays only diamonds.
        if (type == TableKinds::kSignDiamonds) flyDiamonds(mRewardText ? &mRewardText->Owner() : &Owner());
    } else if (type == TableKinds::kSignSkin) {
        if (const t_cleanerBean* cleaner = BeanManager::Instance().GetCleanerBean(TableKinds::kSignInCleanerId)) {
            OpenOnHud(WindowNames::SkinCollectWindow, {kSkinCollectDaily, cleaner->m_icon});
            Account().UnlockSkin(cleaner->m_icon);  // It lights the skins dot too.
        }
    } else if (type == TableKinds::kSignDiamonds) {
        flyDiamonds(mIcon ? &mIcon->Owner() : &Owner());
    }
    // Reached for each booked day, whatever its reward, so the main window hears of the sign-in
    // even when no diamonds fly.
    Dispatch(AnalyticsEventID::Signin_GetBonus, {std::to_string(_dataSource->m_t_id)});
    MainWindow::Send(MainWindow::kSignedIn);
}

// --- The list ---

void DailyBounsWindowItemControl::Describe(Fields& fields) {
    fields("mItems", mItems);
    // A cell's place in the list is its day, so a shorter or longer list would shift or lose days.
    // The count is checked only while the fields are being read.
    if (fields.IsReading() && mItems.size() != DailyBounsWindow::kDays) fields.Fail("mItems must list the seven days");
}

void DailyBounsWindowItemControl::RefreshUI() {
    for (int i = 0; i < static_cast<int>(mItems.size()); ++i) {
        if (!mItems[i]) continue;
        // Set before the refresh, since the claim that the refresh may start needs the parent to
        // place its diamonds. An empty entry is skipped without shifting the days after it.
        mItems[i]->mparent = mParent;
        mItems[i]->RefreUIWithData(i);
    }
}

// --- The window ---

void DailyBounsWindow::AddUIEventListener() {
    Window::AddUIEventListener();
    ui_CloseBtn->onClick.Add(this, [this] { Close(); });
}

void DailyBounsWindow::RemoveUIEventListener() {
    Window::RemoveUIEventListener();
    ui_CloseBtn->onClick.RemoveAll(this);
}

void DailyBounsWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    DispatchSound(AudioSourceType::sound_map);
    RefreshUI();
}

void DailyBounsWindow::RefreshUI() {
    // The list passes this parent on to its cells, so it has to be set before the list is
    // refreshed.
    ui_ListView->mParent = WindowPart<Window>(this);
    ui_ListView->RefreshUI();
    ui_TitleText->SetText(ToLanguageValue(LanguageType::DAILY_BOUNS));
}

KERBSIDE_COMPONENT(DailyBounsWindowItem);
KERBSIDE_COMPONENT(DailyBounsWindowItemControl);
KERBSIDE_WINDOW(DailyBounsWindow);

}  // namespace kerbside
