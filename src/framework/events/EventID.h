/*
 * These constants name the events that travel over the EventDispatcher, which matches listeners by
 * the text of an id and not by its number. Two constants with equal text would therefore share
 * their listeners, so a new id needs a value unlike the others here. Code should pass the constant
 * rather than a literal, since a mistyped string still compiles and simply reaches nobody.
 */
#pragma once

#include <string_view>

/// The game's events on the EventDispatcher. Those without a note carry nothing.
namespace kerbside::EventID {

// The dispatcher's map sorts keys as text, so "10000" falls between "100" and "101".
constexpr std::string_view OnABResLoaded = "100";
constexpr std::string_view OnRootObjDestroy = "101";
constexpr std::string_view OnChildObjDestroy = "102";
constexpr std::string_view OnBannerAdShowed = "200";
constexpr std::string_view OnGarbageDestroy = "300";     // The garbage, its extra-coin ratio.
constexpr std::string_view OnDistanceTravelled = "310";  // The truck's distance along its road.
constexpr std::string_view OnADSpeedingUpTrigger = "320";
constexpr std::string_view onADSpeedingUpEnd = "321";
constexpr std::string_view OnCleanerArriveAtGarbage = "400";
constexpr std::string_view OnCleanerArriveAtBlot = "410";
constexpr std::string_view OnCurCityCollectGarbageFinished = "500";
constexpr std::string_view OnBlotDestroy = "600";
constexpr std::string_view OnShopDoubleSpeedUpTrigger = "700";
constexpr std::string_view OnShopDoubleSpeedUpEnd = "701";
constexpr std::string_view OnShopThreeTimesSpeedUpTrigger = "702";
constexpr std::string_view OnShopThreeTimesSpeedUpEnd = "703";
constexpr std::string_view OnShopFiveTimesSpeedUpTrigger = "704";
constexpr std::string_view OnShopFiveTimesSpeedUpEnd = "705";
constexpr std::string_view OnBeginDownloadResFiles = "10000";
constexpr std::string_view OnResFileDownloading = "10001";
constexpr std::string_view OnResFileDownloaded = "10002";

}  // namespace kerbside::EventID
