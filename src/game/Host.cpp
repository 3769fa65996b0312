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

    void RestartProgress() override {
        GameData::Instance().commonData.DataSource().listBigCity.clear();
        GameCenter::Instance().ClearAllGameData();
        GameData::Instance().commonData.AddDiamonds(kRestartGift);
        Archive::Instance().Save();
    }
};

[[maybe_unused]] const bool kHostIsInstalled =
    GameHost::Install([]() -> std::unique_ptr<GameHost> { return std::make_unique<Host>(); });

}  // namespace
}  // namespace kerbside
