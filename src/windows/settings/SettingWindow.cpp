// The settings pop-up of the city screen.

#include "engine/platform/AppInfo.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/SoundsManger.h"
#include "framework/text/Language.h"
#include "framework/windows/Window.h"
#include "services/Links.h"

namespace kerbside {

/// Three switches, for sound effects, music and vibration, with the version and a link to the privacy page. The
/// sound player keeps the switches and stores each as soon as it flips, so closing needs no save.
class SettingWindow final : public Window {
public:
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;

private:
    /// One of the sound player's switches. Without a player, as in a window shown alone, the stored one.
    struct Switch {
        // Member pointers name the button and the accessors, so that one static table serves any
        // window instance.
        Ui<Button> SettingWindow::*button;
        bool (SoundsManger::*get)() const;
        void (SoundsManger::*set)(bool);
        // The settings entry that IsOn and Flip use when there is no player.
        std::string_view key;
    };
    static const Switch kSwitches[3];
    static bool IsOn(const Switch& each);
    void Flip(const Switch& each);
    void RefreshUI();

    static constexpr std::string_view SettingAtlasPath = "SpriteAtlas/Setting";
    // All three switches share this pair of pictures, the first for on and the second for off.
    static constexpr std::string_view BtnOpenName = "bth-kaishidi", BtnCloseName = "bth-guanbidi";

    Ui<Button> ui_SoundBtn{this, "SoundBtn"};
    Ui<Button> ui_MusicBtn{this, "MusicBtn"};
    Ui<Button> ui_VibrationBtn{this, "VibrationBtn"};
    Ui<Text> ui_SoundText{this, "SoundText"};
    Ui<Text> ui_MusicText{this, "MusicText"};
    Ui<Text> ui_VibrationText{this, "VibrationText"};
    Ui<Text> ui_TitleText{this, "TitleText"};
    Ui<Text> ui_VersionText{this, "VersionText"};
    Ui<Button> ui_Privacy{this, "Privacy"};
    Ui<Text> ui_PrivacyText{this, "PrivacyText"};
    Ui<Button> ui_Close{this, "Close"};
};

// Listeners, flipping and drawing all loop over this table, so a further switch needs a row here,
// a larger array bound and a label in RefreshUI.
const SettingWindow::Switch SettingWindow::kSwitches[3] = {
    {&SettingWindow::ui_SoundBtn, &SoundsManger::EnableSound, &SoundsManger::SetEnableSound, SoundsManger::Key_Sound},
    {&SettingWindow::ui_MusicBtn, &SoundsManger::EnableMusic, &SoundsManger::SetEnableMusic, SoundsManger::Key_Music},
    {&SettingWindow::ui_VibrationBtn, &SoundsManger::EnableShake, &SoundsManger::SetEnableShake,
     SoundsManger::Key_Shake},
};

void SettingWindow::AddUIEventListener() {
    // Capturing each by reference is sound because it refers to an element of the static table,
    // which outlives the handler. A loop over copies would leave the reference dangling.
    for (const Switch& each : kSwitches) (this->*each.button)->onClick.Add(this, [this, &each] { Flip(each); });
    ui_Close->onClick.Add(this, [this] { Close(); });
    ui_Privacy->onClick.Add(this, [] { OpenPrivacyPage(); });
}

void SettingWindow::RemoveUIEventListener() {
    for (const Switch& each : kSwitches) (this->*each.button)->onClick.RemoveAll(this);
    ui_Close->onClick.RemoveAll(this);
    ui_Privacy->onClick.RemoveAll(this);
}

void SettingWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    RefreshUI();
}

// Both the drawing and the flip read the state through here, so they agree on where it is kept. In
// the stored form a missing entry counts as 1, which is on, and a value other than 1 is off.
bool SettingWindow::IsOn(const Switch& each) {
    if (const SoundsManger* player = SoundsManger::Instance()) return (player->*each.get)();
    return Settings::Get().GetInt(each.key, 1) == 1;
}

// The new state goes to the same place that IsOn reads: the player if there is one, else the
// settings. RefreshUI then reads it back, so the picture shows what was really kept.
void SettingWindow::Flip(const Switch& each) {
    const bool on = !IsOn(each);
    if (SoundsManger* player = SoundsManger::Instance()) {
        (player->*each.set)(on);
    } else {
        // The bool is stored as 1 or 0, to fit the comparison in IsOn.
        Settings::Get().SetInt(each.key, on);
    }
    RefreshUI();
}

void SettingWindow::RefreshUI() {
    for (const Switch& each : kSwitches) {
        // A button without an image keeps working as a switch; it just has no picture to change.
        if (Image* face = (this->*each.button)->GetImage()) {
            face->SetSprite(
                ResHelper::Instance().LoadSpriteFromAtlas(SettingAtlasPath, IsOn(each) ? BtnOpenName : BtnCloseName));
        }
    }
    // The labels are looked up at each refresh, so they follow a language change at the next flip
    // or showing.
    ui_MusicText->SetText(ToLanguageValue(LanguageType::Music));
    ui_SoundText->SetText(ToLanguageValue(LanguageType::Sound));
    ui_VibrationText->SetText(ToLanguageValue(LanguageType::Vibration));
    ui_TitleText->SetText(ToLanguageValue(LanguageType::SETTINGS));
    ui_VersionText->SetText(ToLanguageValue(LanguageType::Current_Version) + " " + AppInfo::Get().Version());
    ui_PrivacyText->SetText(ToLanguageValue(LanguageType::PRIVACY_POLICY));
}

KERBSIDE_WINDOW(SettingWindow);

}  // namespace kerbside
