// The `open` command, and the sample data with which it opens each window.

#include <fmt/core.h>

#include <algorithm>

#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "framework/windows/TipWindow.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowNames.h"
#include "game/GameCenter.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "game/currency/PickedWindows.h"
#include "minigames/deal/GarbageDeal.h"
#include "minigames/slots/SlotsPanl.h"
#include "minigames/slots/SlotsWindow.h"
#include "playtest/Command.h"
#include "playtest/Controls.h"
#include "sites/build/Demolition.h"
#include "sites/decoration/UIChooseDiyBuildingWindow.h"
#include "sites/repair/PlayerFixState.h"
#include "sites/truck/Player.h"
#include "windows/rewards/OffLineRewardType.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside::playtest {
namespace {

/// Shows the window, unless it is open already.
void Show(std::string_view window, const Payload& data = {}, std::string_view layer = WindowLayer::Hud) {
    WindowManager& windows = WindowManager::Instance();
    if (!windows.IsWindowOpen(window)) windows.ShowWindow(window, false, layer, {}, data);
}

void OpenDemolition(Session&, std::string_view window) {
    constexpr std::string_view kSample = "Sample building";
    GameObject* sample = Scene::Get().Find(kSample);
    auto& building = sample ? *sample->GetComponent<DemolitionBuild>()
                            : GameObject::Create(std::string(kSample)).AddComponent<DemolitionBuild>();
    building.buildLife = building.buildLifeMax = 40;
    BuildDemolitionManager::Instance().demolitionBuild = &building;
    Show(window, {}, WindowLayer::Basic);
}

void OpenBuildingOffer(Session&, std::string_view window) {
    const auto& buildings = GameDataManager::Instance().t_buildingContainer.getList();
    const auto forSale = std::ranges::find_if(buildings, [](const auto* row) { return row->m_bufferType != 0; });
    if (forSale != buildings.end()) Show(window, {(*forSale)->m_name});
}

void OpenCoinLabel(Session&, std::string_view window) {
    const Player* truck = GameCenter::Instance().player.Get();
    WindowManager::Instance().SendWindowMessage(window, CoinPickedWindow::kShowCoins,
                                                {1250, truck ? truck->obj->Position() : Vec3{0}});
}

void OpenCoinFlight(Session&, std::string_view window) {
    WindowManager::Instance().SendWindowMessage(window, CurrencyFlyWindow::kFly,
                                                {CurrencyFlyWindow::kCoins, Vec3{0}, nullptr, 100, Vec3{-450, 850, 0}});
}

/// Waits for the truck to reach a repair site, and opens the fan of its first decoration.
void OpenChooser(Session& session, std::string_view window) {
    constexpr double kLongestDrive = 60, kCameraSeconds = 3.2;
    const auto site = []() -> const FixDecoration* {
        const Player* truck = GameCenter::Instance().player.Get();
        return truck && truck->CurrentFixState() ? truck->CurrentFixState()->fixDecoration.Get() : nullptr;
    };
    // The tutorial's steps pause the game on the way: each is done where its hand points.
    const auto arrived = [&] {
        if (const auto point = WhereTheTutorialPoints()) session.TouchAt(*point);
        return site() != nullptr;
    };
    if (session.WaitUntil(arrived, kLongestDrive)) session.Wait(kCameraSeconds);
    if (!site() || site()->listDecorationData.empty()) throw Failure("the truck reached no site with decorations");
    const auto& decoration = site()->listDecorationData.front();
    WindowManager::Instance().SendWindowMessage(window, UIChooseDiyBuildingWindow::kOpenFan,
                                                {decoration.name, 1, site()->ButtonPosition(decoration)});
}

/// Builds the processing scene and opens it on station N, the word after the window's name (0 when there is none).
void OpenGarbageDeal(Session& session, std::string_view window, const Arguments& arguments) {
    const int station = arguments.Count() > 1 ? static_cast<int>(arguments.Number(1)) : 0;
    if (!GarbageDeal::Open(station)) throw Failure(fmt::format("there is no processing station {}", station));
    session.WaitUntil([&] { return WindowManager::Instance().IsWindowOpen(window); }, 1);
}

/// Over the map, as a city's reward.
void OpenCityReward(Session& session, std::string_view window) {
    Show(WindowNames::NewMapWindow);
    session.Step();
    Show(window, {10, Action{}, "maple"});
}

/// As the daily bonus opens it, with a cleaner won.
void OpenSkinWon(Session&, std::string_view window) {
    const auto& cleaners = GameDataManager::Instance().t_cleanerContainer.getList();
    constexpr int kCleanerSkin = 4;  // The pop-up's kind for a cleaner, as the slot machine's table gives it.
    if (cleaners.size() > 1) Show(window, {kCleanerSkin, cleaners[1]->m_icon});
}

/// With diamonds for a few spins.
void OpenSlots(Session&, std::string_view window) {
    constexpr int kSampleDiamonds = 100;
    CommonData& account = GameData::Instance().commonData;
    account.SetDiamondCount(std::max(account.DiamondCount(), kSampleDiamonds));
    Show(window);
}

/// The older slot panel, which no screen carries: laid over the slot machine, opened on it and spun once, so that it
/// can be seen turning and at rest.
void OpenOlderSlotPanel(Session& session, std::string_view window) {
    OpenSlots(session, WindowNames::SlotsWindow);
    session.Step();
    SlotsWindow* machine = SlotsWindow::Find();
    GameObject* panel =
        machine ? Resources::Instantiate("Prefabs/Slots/SlotsPanl", machine->rootObj.operator->()) : nullptr;
    if (!panel) throw Failure(fmt::format("{} could not be laid over the slot machine", window));
    session.Step();  // Laid out, so that the reels know where their pictures rest.
    SlotsPanl& slots = *panel->GetComponent<SlotsPanl>();
    slots.OnOpen(*machine);
    if (auto* jackpot = panel->GetComponentInChildren<SlotsRewardImg>()) jackpot->OnSlotsOpen();
    slots.TriggerSlots();
}

struct Opener {
    std::string_view window;
    void (*open)(Session&, std::string_view window);
    void (*openWith)(Session&, std::string_view window, const Arguments&) = nullptr;  // For one that takes words.
};

/// The windows that need more than to be shown on "hud" with no data, in alphabetical order.
constexpr Opener kOpeners[] = {
    {"BuildDemolitionWindow", OpenDemolition},
    {"BuildWindow", OpenBuildingOffer},
    {"CoinPickedWindow", OpenCoinLabel},
    {"CurrencyFlyWindow", OpenCoinFlight},
    {"GameFinishWindow", [](Session&, std::string_view window) { Show(window); }},  // No screen opens these three.
    {"GarbageDealWindow", nullptr, OpenGarbageDeal},
    {"JumpCityWindow", [](Session&, std::string_view window) { Show(window); }},
    {"LoginWindow", [](Session&, std::string_view window) { Show(window, {}, WindowLayer::SceneChange); }},
    {"NewMapAlertWindow", OpenCityReward},
    {"OfflineRewardsWindow",
     [](Session&, std::string_view window) {
         Show(window, {OffLineRewardType::LevelUp, 240, Callback<bool>{}});
     }},
    {"SkinCollectWindow", OpenSkinWon},
    {"ThiefWindow", [](Session&, std::string_view window) { Show(window, {Callback<bool>{}}); }},
    {"SlotsPanl", OpenOlderSlotPanel},  // Not a window.
    {"SlotsWindow", OpenSlots},
    {"TipWindow",
     [](Session&, std::string_view window) {
         Show(window, {}, WindowLayer::Msg);
         TipWindow::Toast("Not enough coins");
     }},
    {"UIChooseDiyBuildingWindow", OpenChooser},
    {"UpdateWindow", [](Session&, std::string_view window) { Show(window, {"2.0.0"}); }},
};

/// A new account's first city begins with a camera tour, whose tap area covers the screen: it is tapped through first.
void TakeTheTour(Session& session) {
    constexpr double kLongestTour = 20, kTapEvery = 0.5;
    for (const double end = Time::Now(Clock::Real) + kLongestTour;
         GuideManager::currentType() == GuideStepType::FirstLaunchApp;) {
        if (Time::Now(Clock::Real) > end) throw Failure("the tutorial's tour did not end");
        session.Wait(kTapEvery);
        if (const auto point = WhereTheTutorialPoints()) session.TouchAt(*point);
    }
}

void Open(Session& session, const Arguments& arguments) {
    constexpr double kLongestLoading = 10;
    const std::string_view window = arguments.Word(0);
    WindowManager& windows = WindowManager::Instance();
    const auto* opener = std::ranges::find(kOpeners, window, &Opener::window);
    const bool isWindow = windows.GetWindowInfo(window) != nullptr;
    if (!isWindow && opener == std::end(kOpeners)) throw Failure(fmt::format("there is no window {}", window));
    if (window != "LoginWindow")
        session.WaitUntil([&] { return !windows.IsWindowOpen("LoginWindow"); }, kLongestLoading);
    session.Step();  // The city opens some of its windows a frame late.
    if (window != "GuideWindow") TakeTheTour(session);

    if (opener != std::end(kOpeners)) {
        opener->openWith ? opener->openWith(session, window, arguments) : opener->open(session, window);
    } else {
        Show(window);
    }
    if (isWindow && !windows.IsWindowOpen(window)) throw Failure(fmt::format("{} did not open", window));
    session.Step();
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({{"open WINDOW [N]", Open}});

}  // namespace
}  // namespace kerbside::playtest
