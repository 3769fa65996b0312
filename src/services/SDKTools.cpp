/*
 * Starts the outside services in sequence: the event listener follows the senders it feeds and
 * precedes the adverts, whose load failures are posted as events.
 */
#include "services/SDKTools.h"

#include "services/FirebaseSdkManager.h"
#include "services/adverts/AdSdkManager.h"
#include "services/analytics/AnalyticsSenders.h"

namespace kerbside {

void SDKTools::Init() {
    FirebaseSdkManager::Instance().Init();
    FacebookSdkManager::Instance().Init();
    GameAnalyticsManager::Instance().Init();
    FlurrySDKManager::Instance().Init();
    AnalyticsSdkManager::Instance().Init();
    AdSdkManager::Instance().Init();
}

}  // namespace kerbside
