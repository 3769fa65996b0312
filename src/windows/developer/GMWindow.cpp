/*
 * Runs the developer's panel. Taps on the two hidden buttons gather in a list that is compared,
 * three at a time, with the codes from the app's settings; a match opens the jump panel, stores
 * the kind of jump and stops the game's time. Confirming or cancelling closes that panel and must
 * set time going again. The currency, level and log buttons work on the game's data directly and
 * need no code.
 */
#include "windows/developer/GMWindow.h"

#include <algorithm>
#include <optional>

#include "data/GameData.h"
#include "engine/core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "framework/events/EventID.h"
#include "game/GameCenter.h"
#include "minigames/slots/SlotsWindow.h"
#include "simulation/garbage/Garbage.h"
#include "simulation/garbage/GarbageManager.h"
#include "windows/Shortcuts.h"

namespace kerbside {

using namespace shortcuts;

namespace {

// About eleven and a half days, since 999999 / 86400 is roughly 11.57.
constexpr double kLongBoostSeconds = 999999;
constexpr double kPlayTimeForBoosts = 90;  // Enough for the boost area to count the advert boosts down.
constexpr int kLeastSpinsPerAdvert = 1;

struct Code {
    std::string_view key;
    int mode;
    const char* prompt;
};

// Record takes the first entry that matches, so if both codes were spelled alike the world jump
// would win.
constexpr Code kCodes[] = {
    {GMWindow::kWorldJumpCodeKey, GMWindow::WorldJump, "输入你想到的主题ID："},
    {GMWindow::kProcessingJumpCodeKey, GMWindow::ProcessingJump,
     "输入你想到要的垃圾处理类型（0为填埋，1为焚烧，2为压缩）:"},
};

/// A field's whole number, spaces around it allowed; nothing for any other text.
std::optional<int> WholeNumberIn(const InputField& field) {
    // Trims spaces and tabs, then drops one leading plus sign: " +12 " reaches the parser as "12".
    // An empty field reaches it as an empty text.
    std::string_view text = field.GetText();
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    return ParseNumber<int>(text);
}

}  // namespace

// Hands out the slot window's own number, so an assignment through it changes what that window
// uses.
int& GMWindow::SpinsPerAdvert() {
    return SlotsWindow::watchAdsGetRollCount();
}

std::vector<int> GMWindow::ReadCode(std::string_view key) {
    const std::string text = AppInfo::Get().Text(key);
    std::vector<int> taps;
    for (const char letter : text) {
        if (letter != 'L' && letter != 'R') break;
        taps.push_back(letter == 'L' ? Left : Right);
    }
    // Both lengths are compared because the loop stops at the first foreign letter: "LRLX" yields
    // three taps but is four letters long, and is refused. The warning names the key and leaves
    // out the text, which keeps the code out of the log.
    if (taps.size() == kCodeLength && text.size() == kCodeLength) return taps;
    log::Warning("The developer window's \"{}\" in {} is not {} taps of L and R", key, AppInfo::kFileName, kCodeLength);
    return {};
}

void GMWindow::AddUIEventListener() {
    ui_LeftBtn->onClick.Add(this, &GMWindow::onLeftBtnClicked);
    ui_RightBtn->onClick.Add(this, &GMWindow::onRightBtnClicked);
    ui_ConfirmBtn->onClick.Add(this, &GMWindow::onConfirmBtnClicked);
    ui_CancelBtn->onClick.Add(this, &GMWindow::onCancelBtnClicked);
    ui_ConfirmAddCurrencyBtn->onClick.Add(this, &GMWindow::onConfirmAddCurrencyBtnClicked);
    ui_MaxLevel->onClick.Add(this, &GMWindow::OnMaxLevelTapped);
    ui_LogGarbageMsgBtn->onClick.Add(this, &GMWindow::onLogGarbageMsgBtnClicked);
    ui_CloseBtn->onClick.Add(this, [this] { Close(); });
}

void GMWindow::RemoveUIEventListener() {
    // Must name each button that AddUIEventListener subscribes to; one left out would keep its
    // callback to this window.
    for (Button* button : {&*ui_LeftBtn, &*ui_RightBtn, &*ui_ConfirmBtn, &*ui_CancelBtn, &*ui_ConfirmAddCurrencyBtn,
                           &*ui_MaxLevel, &*ui_LogGarbageMsgBtn, &*ui_CloseBtn}) {
        button->onClick.RemoveAll(this);
    }
}

void GMWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    // The jump panel starts hidden at each show, whatever state it was left in.
    ui_Content->SetActive(false);
}

// Taps are judged in separate groups of three, not as a sliding window. For the code LLR, the taps
// R, L, L, R do not match: RLL is compared and dropped, and the last R begins a new group.
void GMWindow::Record(int tap) {
    hackList.push_back(tap);
    if (hackList.size() < kCodeLength) return;
    for (const Code& code : kCodes) {
        const std::vector<int> taps = ReadCode(code.key);
        // An empty result stands for a code that could not be read, so that entry is passed over
        // and cannot be opened by any taps.
        if (taps.empty() || !std::ranges::equal(taps, hackList)) continue;
        ui_Content->SetActive(true);
        ui_DesTxt->SetText(code.prompt);
        type = code.mode;
        // Holds the game still while the number is typed. Both ways out of the panel set the scale
        // back to 1.
        Time::SetScale(0);
        break;
    }
    hackList.clear();
}

void GMWindow::onConfirmBtnClicked() {
    const std::optional<int> number = WholeNumberIn(*ui_InputField);
    // Text that is no whole number leaves the panel open and time stopped, so that it can be
    // corrected or cancelled.
    if (!number) return;
    CloseJumpPanel();
    if (type == WorldJump) GameCenter::Instance().ChangeBigCity(*number);
    if (type == ProcessingJump) GameCenter::Instance().JumpToGarbageDeal(*number);
    Time::SetScale(1);
}

void GMWindow::onCancelBtnClicked() {
    CloseJumpPanel();
    Time::SetScale(1);
}

void GMWindow::CloseJumpPanel() {
    // Drops taps made while the panel was open, so that the next code starts from its first
    // letter.
    hackList.clear();
    ui_Content->SetActive(false);
}

// The fields are applied in turn, and the first that holds no number ends the work, keeping what
// was already added. With 100 coins and an empty diamond field, the coins are added and the spins
// field is not read; to add diamonds alone, enter 0 coins.
void GMWindow::onConfirmAddCurrencyBtnClicked() {
    const std::optional<int> coins = WholeNumberIn(*ui_CoinInputField);
    if (!coins) return;
    GameData::Instance().CurrentWorld().AddCoins(*coins);
    const std::optional<int> diamonds = WholeNumberIn(*ui_DiamondInputField);
    if (!diamonds) return;
    Account().AddDiamonds(*diamonds);
    const std::optional<int> spins = WholeNumberIn(*ui_SlotsWatchAdsGetCountField);
    if (!spins) return;
    // An advert that gave no spin, or took some, would only cheat the player.
    if (*spins >= kLeastSpinsPerAdvert) SpinsPerAdvert() = *spins;
}

void GMWindow::OnMaxLevelTapped() {
    GameData& data = GameData::Instance();
    // Without a current city there are no caps to read, so the levels are left alone and the
    // boosts below are still given. A level already at or above its cap is not lowered; one at 3
    // with a cap of 5 is set to 4 and then to 5.
    if (data.curCityData) {
        if (const t_cityBean* city = data.curCityData->cityBean()) {
            BigCityData& world = data.CurrentWorld();
            const struct {
                int (BigCityData::*get)() const;
                void (BigCityData::*set)(int);
                int cap;
            } levels[] = {
                {&BigCityData::CleanerLv, &BigCityData::SetCleanerLv, city->m_CleanerMaxLv},
                {&BigCityData::SpeedLv, &BigCityData::SetSpeedLv, city->m_SpeedMaxLv},
                {&BigCityData::EarningLv, &BigCityData::SetEarningLv, city->m_EarnMaxLv},
            };
            // One step at a time, so that each level's listeners see every step.
            for (const auto& level : levels) {
                while ((world.*level.get)() < level.cap) (world.*level.set)((world.*level.get)() + 1);
            }
        }
    }
    CommonData& account = Account();
    // These calls replace the time left and do not add to it, so tapping again does not pile it
    // up. The speed-up event comes after the speed time is set, so its listeners find the boost
    // already running.
    account.SetADTempCleanerLeftTime(kLongBoostSeconds);
    account.SetADGoldCleanerLeftTime(kLongBoostSeconds);
    account.SetADSpeedingLeftTime(kLongBoostSeconds);
    account.SetADNoRestLeftTime(kLongBoostSeconds);
    Dispatch(EventID::OnADSpeedingUpTrigger);
    account.SetAccumulateGameTime(kPlayTimeForBoosts);
}

void GMWindow::onLogGarbageMsgBtnClicked() {
    const GarbageManager& garbage = GarbageManager::Instance();
    const auto logName = [](const Garbage* piece) {
        // A missing piece or object is logged as an empty line, so the number of lines still
        // equals the length of the list.
        const GameObject* object = piece ? piece->obj.Get() : nullptr;
        log::Error("{}", object ? object->Name() : std::string{});
    };
    log::Error("------------->CandidateGarbages:");
    std::ranges::for_each(garbage.GetCandidateGarbages(), logName);
    log::Error("-------------->TargetGarbages:");
    std::ranges::for_each(garbage.GetTargetGarbages(), logName);
}

KERBSIDE_WINDOW(GMWindow);

}  // namespace kerbside
