#pragma once

#include <string>
#include <string_view>

namespace kerbside {

/// The keys of the interface texts; each is a row id of the text table.
enum class LanguageType {
    EARNING = 1,
    SPEED = 2,
    WORKERS = 3,
    LEVEL_UP = 4,
    UNLOCK_NEW_AREA = 5,
    CITY1 = 6,
    CITY2 = 7,
    CITY3 = 8,
    CITY4 = 9,
    CITY5 = 10,
    GarbageDealBuriedTips = 11,
    GarbageDealBurnTips = 12,
    GarbageDealCompressTips = 13,
    GarbageDealTapNotice = 14,
    GarbageDealHoldNotice = 15,
    ADLoadFailed = 16,
    COINS_x2 = 17,
    FOR = 18,
    SUPERMAN = 19,
    MAGICMAN = 20,
    NOREST = 21,
    GOLDENWORKER = 22,
    SPEED_x2 = 100,
    EXTRAWORKERS = 101,
    Build = 102,
    No_Thanks = 103,
    Produce = 104,
    H = 105,
    Citys = 106,
    Completed = 107,
    Cleaning = 108,
    Locked = 109,
    COMPLETE_PREVIOUS_STREET = 110,
    GET_REWARDS = 111,
    CONGRATULATIONS = 112,
    NEXT = 113,
    GET_x3_WITH_Video = 114,
    WATCH_AD_TO_GET = 115,
    GET_GIFT = 116,
    SETTINGS = 117,
    Music = 118,
    Sound = 119,
    Vibration = 120,
    COLLECT = 121,
    SKIN = 122,
    CLEANERS = 123,
    CARS = 124,
    GET = 125,
    BEST_REWARDS = 126,
    REGRESH_IN = 127,
    FREESPINS = 128,
    SPIN = 129,
    MINS = 130,
    OFFLINE_BONUS = 131,
    GIFT = 132,
    GEMS = 133,
    MOST_POPULAR = 135,
    BEST_VALUE = 136,
    FREE = 137,
    SOLD = 138,
    JUST_ONCE = 139,
    Notification_OffLineRewardMax = 140,
    Notification_2H = 141,
    Notification_EveryDay = 142,
    JACKPOT = 143,
    NOTICE = 144,
    NOTICECONTENT = 145,
    Accept = 146,
    WATCH = 147,
    FINISH_CKEAR_NOW = 148,
    FINISH_NOW = 149,
    USE = 150,
    SendEmailPhoneInfo = 151,
    SendEmailBugFeedBack = 152,
    SendEmailSuggestions = 153,
    Updates = 154,
    UpdatesContent = 155,
    UpdatesContinue = 156,
    UpdatesRestart = 157,
    Current_Version = 158,
    TAP_TO_SPEEDUP = 500,
    TAP_TO_LEVELUP = 501,
    TAP_TO_UPGRADE = 502,
    TAP_FOR_FREE = 503,
    FirstGuideStep1 = 504,
    FirstGuideStep2 = 505,
    FirstGuideStep3 = 506,
    Quest_COMPLETE_WORKS = 1000,
    Quest_Levelup_Speed_to = 1001,
    Day = 1002,
    Finish_Previous_Area = 1003,
    Time_Jump = 1004,
    USEING = 1005,
    DAILY_BOUNS = 1006,
    HR = 1007,
    HRS = 1008,
    PRIVACY_POLICY = 1009,
    LetItGo = 1010,
    CatchThief = 1011,
    Finish_previous_3rd_area_to_unlock = 1012,
    NEW_WORLD = 1013,
    FREE_GEMS = 1014,
    GEMS_NOT_ENOUGH = 1015,
    PURCHASE_SUCCESSFUL = 1016,
};

/// The first and last id of each run of keys above. The content compiler wants a text for every one.
constexpr int kLanguageIdRuns[][2] = {{1, 22}, {100, 133}, {135, 158}, {500, 506}, {1000, 1016}};

namespace LanguageExtension {

/// The text in the current language.
std::string ToLanguageValue(LanguageType key);
/// A sprite's name in the current language: Chinese pictures end in "(zhong)".
std::string GetLanguageImageName(std::string_view normalName);

}  // namespace LanguageExtension

namespace KQBaseCore::AutoFetchTextLength {

/// The width of plain text in the game's one typeface, in canvas units.
float FetchWidthWithText(std::string_view text, float fontSize);

}  // namespace KQBaseCore::AutoFetchTextLength

using LanguageExtension::ToLanguageValue;

}  // namespace kerbside
