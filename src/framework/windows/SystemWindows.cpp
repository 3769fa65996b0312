// Two windows that are reached by name alone.

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/base/GameHost.h"
#include "framework/text/Language.h"
#include "framework/util/StringExt.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// An empty message box.
class MessageBoxWindow final : public Window {};

// The macro's static bool registers the class during static initialisation. The key is the class
// name itself, so renaming the class also changes the name it is found by.
KERBSIDE_WINDOW(MessageBoxWindow);

/// The notice of a new version, shown with its version text: play on, or start again with a gift.
class UpdateWindow final : public Window {
public:
    void AddUIEventListener() override {
        ui_ContinueBtn->onClick.Add(this, &UpdateWindow::OnClickForContinue);
        ui_RestartBtn->onClick.Add(this, &UpdateWindow::OnClickForRestart);
    }

    // The first element of `datas` must be the version text. The base call comes first and makes
    // the window active.
    void Show(std::string_view layerName, const Payload& datas) override {
        Window::Show(layerName, datas);
        // Kept because the version is needed again only when a button is clicked.
        curVersion = datas[0].AsText();
        ui_UpdateTitle->SetText(ToLanguageValue(LanguageType::Updates));
        ui_ContentDes->SetText(WithLineBreaks(LanguageType::UpdatesContent));
        ui_ContinueTxt->SetText(WithLineBreaks(LanguageType::UpdatesContinue));
        ui_RestartTxt->SetText(WithLineBreaks(LanguageType::UpdatesRestart));
    }

private:
    // The language texts spell a line break as a backslash and an "n", two characters that are
    // turned into one real line break here.
    static std::string WithLineBreaks(LanguageType key) {
        return StringExt::ReplaceAll(ToLanguageValue(key), "\\n", "\n");
    }

    void OnClickForContinue() {
        RememberVersion();
        Close();
    }

    // The version is stored before progress is restarted and the quit is requested, so it is saved
    // by the time the application ends.
    void OnClickForRestart() {
        RememberVersion();
        Global<GameHost>().RestartProgress();
        Application::Get().RequestQuit();
    }

    // Shared by both buttons, so either answer stores the version. No other method of this class
    // writes it.
    void RememberVersion() const {
        Settings::Get().SetText("OldVersion", curVersion);
        Settings::Get().Save();
    }

    Ui<Button> ui_ContinueBtn{this, "ContinueBtn"};
    Ui<Button> ui_RestartBtn{this, "RestartBtn"};
    Ui<Text> ui_UpdateTitle{this, "UpdateTitle"};
    Ui<Text> ui_ContentDes{this, "ContentDes"};
    Ui<Text> ui_ContinueTxt{this, "ContinueTxt"};
    Ui<Text> ui_RestartTxt{this, "RestartTxt"};
    std::string curVersion;
};

KERBSIDE_WINDOW(UpdateWindow);

}  // namespace kerbside
