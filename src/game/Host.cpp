#include <algorithm>

#include "data/Archive.h"
#include "data/BeanManager.h"
#include "data/GameData.h"
#include "framework/base/GameHost.h"
#include "framework/text/Language.h"
#include "game/AppManager.h"
#include "game/GameCenter.h"
#include "game/WindowRegister.h"

namespace kerbside {
namespace {

/// The game's answers to what the framework asks of it.
class Host final : public GameHost {
    static constexpr int kRestartGift = 1000;  // Diamonds.

    void RegisterWindows(WindowManager& manager) override { WindowRegister::Regist(manager); }
    std::string Language() const override { return AppManager::Instance().LanguageType; }
    std::string Text(LanguageType key) const override {
        return BeanManager::Instance().GetStringByLanguage(static_cast<int>(key));
    }

    /// The game starts over from its first city, with 1000 diamonds for the progress given up.
    void RestartProgress() override {
        CommonData& account = GameData::Instance().commonData;
        const Rows<t_cityBean>& cities = BeanManager::Instance().GetAllCityBean();
        if (!cities.empty()) {
            // From a later city, loading would pay the finish reward of the one before it again.
            const t_cityBean& first = *std::ranges::min(cities, {}, &t_cityBean::m_t_id);
            account.SetCurCityId(first.m_t_id);
            account.SetCurBigCityId(first.m_bigCityId);
        }
        // The clearing raises the loop count of the current world, as at a world's end, which would count each of its
        // cities as finished. Here every world goes instead, afterwards, and with them the files of their cities: a
        // finished city would otherwise end again, and pay again, when it is next entered.
        GameCenter::Instance().ClearAllGameData();
        for (const t_cityBean* city : cities) Archive::Instance().DeleteCityData(*city);
        account.DataSource().listBigCity.clear();
        account.AddDiamonds(kRestartGift);
        Archive::Instance().Save();
    }
};

[[maybe_unused]] const bool kHostIsInstalled =
    GameHost::Install([]() -> std::unique_ptr<GameHost> { return std::make_unique<Host>(); });

}  // namespace
}  // namespace kerbside
