/*
 * Pays the account's collecting quests and shows them in a banner that opens and closes by its
 * width. Each collection makes OnGarbageCollected queue the quests now reached; Update takes up
 * the queue when nothing is in progress and opens the banner, and after a delay FetchReward moves
 * the account to the next quest and sends the diamonds flying. OnFlyEnd then drops the paid quest
 * and lets the next one begin. isFlying is the gate for that whole round, from the opening to the
 * landing, and the front of showQueue stays in place until it ends.
 */
#include "windows/main/QuestArea.h"

#include <fmt/core.h>

#include <ranges>

#include "data/BeanManager.h"
#include "data/tables/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "windows/Shortcuts.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr std::string_view kCountColor = "#87ff52", kAimColor = "#ffc30d";
constexpr float kClosedWidth = 110;
constexpr float kOpenSeconds = 0.5f;
constexpr float kFirstOpenDelay = 1;       // Real time.
constexpr float kRewardDelayWhenOpen = 2;  // The rest on game time.
// Half a second of opening plus the same two seconds as above, so the open banner can be read
// equally long in both cases.
constexpr float kRewardDelayWhenClosed = 2.5f;
constexpr float kCloseAfterReward = 1;
// The open banner's width beyond its two texts: the button's end, the gap before the reward, and the diamond.
constexpr float kOpenPadding = 130 + 60 + 65;
constexpr int kCollectQuest = 1;
constexpr size_t kMostShownOneByOne = 3;  // Reached quests beyond this many are paid together.

const std::vector<const t_questBean*>& Quests() {
    return GameDataManager::Instance().t_questContainer.getList();
}

int CurrentQuestId() {
    return Account().DataSource().OnCurrentQuestId;
}

int TotalCollected() {
    return Account().DataSource().TotalCollectedCount;
}

float WidthOf(const Text& text, std::string_view plain) {
    return Text::MeasureWidth(plain, text.FontSize());
}

}  // namespace

// --- The light ---

void MainBreathAnimation::Describe(Fields& fields) {
    fields("mBreathImg", mBreathImg);
}

void MainBreathAnimation::OnStart() {
    if (!mBreathImg) return;
    // The image is active but fully transparent, so the flash only has to change its alpha.
    mBreathImg->Owner().SetActive(true);
    mBreathImg->SetColor(Color{1, 1, 1, 0});
}

void MainBreathAnimation::BeginBreath() {
    if (!mBreathImg) return;
    // A second call during a flash starts it over from transparent, and two tweens never fight
    // over the alpha.
    tween::Kill(_animation);
    isBreath = true;
    mBreathImg->SetColor(Color{1, 1, 1, 0});
    // Up in half a second and down in another, twice.
    _animation = tween::Fade(*mBreathImg, {.from = 0.0f,
                                           .to = 1.0f,
                                           .seconds = 0.5f,
                                           .ease = Ease::Linear,
                                           .loops = 4,
                                           .yoyo = true,
                                           .onComplete = {this, &MainBreathAnimation::EndBreath}});
}

// Serves both as the normal end of the flash and as an early stop when the banner closes.
void MainBreathAnimation::EndBreath() {
    tween::Kill(_animation);
    isBreath = false;
    if (mBreathImg) mBreathImg->SetColor(Color{1, 1, 1, 0});
}

KERBSIDE_COMPONENT(MainBreathAnimation);

// --- The banner ---

void QuestArea::AddUIEventListener() {
    GameData::Instance().onGarbageCollected.Add(this, &QuestArea::OnGarbageCollected);
    ui_ShowButton->onClick.Add(this, &QuestArea::ShowButtonEvent);
}

void QuestArea::RemoveUIEventListener() {
    GameData::Instance().onGarbageCollected.RemoveAll(this);
    ui_ShowButton->onClick.RemoveAll(this);
}

void QuestArea::Show() {
    Area::Show();
    RefreshUI();
    isFlying = false;
    // With ten quests, id 10 leaves here without the timed opening, while id 11 has already been
    // hidden by RefreshUI.
    if (CurrentQuestId() >= static_cast<int>(Quests().size())) return;  // The last shows as the layout has it.
    ui_bg->Transform().SetWidth(0);
    TimerTween::Delay(kFirstOpenDelay, {this,
                                        [this] {
                                            // isShow starts as true, and ShowView would then just
                                            // set the width at once. Clearing it makes the banner
                                            // grow from the zero width set above.
                                            isShow = false;
                                            ShowView(false);
                                        }})
        .SetUseRealTime(true)
        .Start();
}

// Shows the account's current quest and hides the banner when there is none. It also sizes both
// texts, which OpenWidth adds up later.
void QuestArea::RefreshUI() {
    if (!parentWindow || !parentWindow->rootObj) return;
    if (CurrentQuestId() > static_cast<int>(Quests().size())) {
        rootObj->SetActive(false);
        ui_ShowButton->Owner().SetActive(false);
        return;
    }
    _dataSource = BeanManager::Instance().GetQuestBeanWithId(CurrentQuestId());
    if (!_dataSource) {
        rootObj->SetActive(false);
        return;
    }
    std::string text = BeanManager::Instance().GetStringByLanguage(_dataSource->m_quest_text);
    // The colour tags in the shown text take no room on screen, so the width is measured on a copy
    // without them. A text with "$0/$1", 37 collected and an aim of 50 is measured as "37/50".
    std::string plain = text;
    if (_dataSource->m_type == kCollectQuest) {
        const auto fill = [](std::string& in, std::string_view mark, const std::string& by) {
            // Replaces the first mark only; a translation without the mark stays as it is.
            if (const size_t at = in.find(mark); at != in.npos) in.replace(at, mark.size(), by);
        };
        const std::string count = std::to_string(TotalCollected()), aim = std::to_string(_dataSource->m_aim_value);
        fill(text, "$0", fmt::format("<color={}>{}</color>", kCountColor, count));
        fill(text, "$1", fmt::format("<color={}>{}</color>", kAimColor, aim));
        fill(plain, "$0", count);
        fill(plain, "$1", aim);
    }
    ui_TitleText->SetText(std::move(text));
    ui_TitleText->Transform().SetWidth(WidthOf(*ui_TitleText, plain));
    const std::string reward = std::to_string(_dataSource->m_rewards);
    ui_reward->SetText(reward);
    ui_reward->Transform().SetWidth(WidthOf(*ui_reward, reward));
}

// The passed count is ignored; what matters is the total of the whole account.
void QuestArea::OnGarbageCollected(int) {
    const t_questBean* current = BeanManager::Instance().GetQuestBeanWithId(CurrentQuestId());
    if (!current) {
        rootObj->SetActive(false);
        return;
    }
    _dataSource = current;
    RefreshUI();
    const int total = TotalCollected();
    if (total < current->m_aim_value) return;
    for (const t_questBean* quest : Quests()) {
        // One collection can reach several quests. With a current aim of 50, a total of 130 and
        // aims of 50, 100 and 150, the first two are queued.
        if (quest->m_aim_value < current->m_aim_value || quest->m_aim_value > total) continue;
        // A quest still waiting is met again at the next collection and must not be queued, and so
        // paid, twice.
        if (std::ranges::count(showQueue, quest->m_t_id) == 0) showQueue.push_back(quest->m_t_id);
    }
}

void QuestArea::Update() {
    if (isFlying || showQueue.empty()) return;
    // Set before the opening, not at the flight, or the next frame would start the same reward
    // again.
    isFlying = true;
    ShowView(true);
}

// Valid only after RefreshUI has sized the texts: a title of 300 and a reward of 40 give 300 + 255
// + 40 = 595.
float QuestArea::OpenWidth() const {
    return ui_TitleText->Transform().Width() + kOpenPadding + ui_reward->Transform().Width();
}

void QuestArea::After(float seconds, Action then) {
    _timer = TimerTween::Delay(seconds, std::move(then)).Start();
}

void QuestArea::ShowView(bool isAuto) {
    const float width = OpenWidth();
    // FetchReward moves on to the next quest, so the refresh after it puts that quest's text in
    // the banner.
    const auto reward = [this] {
        FetchReward();
        RefreshUI();
    };
    // A banner that is already open pays after two seconds and stays open; one opened just for the
    // reward closes itself again.
    if (isShow) {
        if (isAuto) {
            ui_Light->BeginBreath();
            After(kRewardDelayWhenOpen, {this, reward});
        }
        ui_bg->Transform().SetWidth(width);
        return;
    }
    isShow = true;
    if (!ui_bg) return;
    ui_bg->Owner().SetActive(true);
    // A closing tween still running would go on shrinking the banner and switch it off at its end.
    tween::Kill(_animation);
    RectTransform& bg = ui_bg->Transform();
    _animation = tween::SizeDelta(bg, {.to = Vec2{width, bg.Height()}, .seconds = kOpenSeconds});
    if (!isAuto) return;
    ui_Light->BeginBreath();
    After(kRewardDelayWhenClosed, {this, [this, reward] {
                                       reward();
                                       After(kCloseAfterReward, {this, &QuestArea::DisAppearView});
                                   }});
}

// isShow changes at once, so a tap during the closing opens the banner again. The reward timer is
// left running, so a reward under way is still paid if the player closes the banner.
void QuestArea::DisAppearView() {
    isShow = false;
    tween::Kill(_animation);
    RectTransform& bg = ui_bg->Transform();
    _animation = tween::SizeDelta(bg, {.to = Vec2{kClosedWidth, bg.Height()},
                                       .seconds = kOpenSeconds,
                                       .onComplete = {this, [this] { ui_bg->Owner().SetActive(false); }}});
    ui_Light->EndBreath();
}

void QuestArea::ShowButtonEvent() {
    if (isShow) {
        DisAppearView();
    } else {
        ShowView(false);
    }
}

void QuestArea::FetchReward() {
    if (!parentWindow || !parentWindow->rootObj || !ui_icon) return;
    if (!_dataSource) {
        // Nothing is left to pay, so nothing may wait.
        showQueue.clear();
        isFlying = false;
        return;
    }
    // A few reached quests are shown one by one. A long backlog (an old save, or aims that came down) goes in one
    // flight: one by one it would hold the repair sites for minutes.
    const bool isBacklog = showQueue.size() > kMostShownOneByOne;
    // A reference into the account's data: raising it below moves the player on at once, before
    // the diamonds land.
    int& current = Account().DataSource().OnCurrentQuestId;
    int diamonds = _dataSource->m_rewards;
    while (_dataSource) {
        _dataSource = BeanManager::Instance().GetQuestBeanWithId(++current);
        if (!isBacklog) break;
        // The front is skipped because OnFlyEnd removes it. With 4, 5, 6 and 7 queued at 10
        // diamonds each, the loop takes in 5, 6 and 7, stops at 8, sends 40 and leaves only 4.
        // With just 4, 5 and 6 it stops after one step and sends 10.
        const auto waiting = std::ranges::find(showQueue | std::views::drop(1), current);
        if (!_dataSource || waiting == showQueue.end()) break;
        diamonds = SaturatingAdd(diamonds, _dataSource->m_rewards);
        showQueue.erase(waiting);
    }
    // The flight starts at the icon, given in the space of the window's root.
    const Vec3 from = parentWindow->rootObj->InverseTransformPoint(ui_icon->Owner().Position());
    WindowManager::Instance().SendWindowMessage(
        WindowNames::CurrencyFlyWindow, CurrencyFlyWindow::kFly,
        {CurrencyFlyWindow::kDiamonds, from, Action{this, &QuestArea::OnFlyEnd}, diamonds});
}

void QuestArea::OnFlyEnd() {
    // The queue may have been emptied meanwhile, hence the check. Clearing isFlying lets Update
    // start the next reward.
    if (!showQueue.empty()) showQueue.pop_front();
    isFlying = false;
}

}  // namespace kerbside
