/*
 * Exercises the window manager with small windows made for the tests, then the toasts, the
 * extended button and the picture names of a language. The test windows and their area write each
 * call into one global list, which the tests empty and compare, so both the calls and their order
 * are checked. The fixture builds the canvas layers and registers the model and the window names
 * before a test shows anything. Time moves only when a test runs frames or seconds, which lets it
 * look at an animation or a pause halfway.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/GameHost.h"
#include "framework/events/EventDispatcher.h"
#include "framework/interface/ButtonExtension.h"
#include "framework/text/Language.h"
#include "framework/windows/TipWindow.h"
#include "framework/windows/WindowManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The calls that the test's windows and areas have had.
struct Calls : std::vector<std::string> {};

// The list is global because the manager creates the windows through factories and a test has no
// chance to hand them one.
void Note(std::string call) {
    Global<Calls>().push_back(std::move(call));
}

struct PriceArea : Area {
    void Init() override { Note("area init"); }
    void AddUIEventListener() override { Note("area listen"); }
    // Reads the label on purpose: the area's controls must still be usable while its listeners are
    // being removed.
    void RemoveUIEventListener() override { Note("area unlisten " + ui_Price->GetText()); }

    Ui<Text> ui_Price{this, "Price"};
};

// A window with one area. The area is created in Init, so its own calls follow the window's
// "init", and it is destroyed along with the window. The class overrides the steps of a window's
// life to note them, passing Show and Destroy on to the base.
struct Stall : Window {
    static constexpr int kCloseYourself = 7;

    void AddUIEventListener() override { Note("listen"); }
    void Init(std::string_view) override {
        Note("init");
        area = Area::Create<PriceArea>(*rootObj, *this);
    }
    void Show(std::string_view layerName, const Payload& datas) override {
        Window::Show(layerName, datas);
        Note("show");
    }
    void HandleMessage(int msgId, const Payload&) override {
        // Closing comes first so that the next line reads a control of a window that has just been
        // closed from within its own handler.
        if (msgId == kCloseYourself) Close();
        Note("message " + ui_Price->GetText());
    }
    void Destroy() override {
        Window::Destroy();
        area->Destroy();
    }

    Ui<Text> ui_Price{this, "Price"};
    // The model has no "Badge", and the tests that list the logged errors in full expect none for
    // it: an optional control may be missing.
    OptionalUi<Image> ui_Badge{this, "Badge"};
    Owned<PriceArea> area;
};

class Windows : public testing::Test {
protected:
    // The layers must exist before the first Show, since a window is placed under the object named
    // after its layer. The members declared below are initialised before this body runs, so the
    // manager and the log are ready here.
    Windows() {
        GameObject& safeArea = GameObject::Create("SafeArea", &GameObject::Create("Canvas"));
        for (std::string_view layer : WindowLayer::LayerList) GameObject::Create(std::string(layer), &safeArea);
        Resources::AddModel("Window/Stall", [](GameObject& root) {
            GameObject::Create("Price", &root);  // The right name, but no text.
            GameObject& card = GameObject::Create("AniBg", &root);
            // Three objects are called "Price". The bare one must be passed over for lacking a
            // Text, and the one inside the card, "5", must win over the root's "later". A search
            // going depth first meets "5" first; one going level by level would meet "later". The
            // labels are inactive, so the search has to include hidden objects too.
            for (GameObject* parent : {&card, &root}) {
                GameObject& price = GameObject::Create("Price", parent);
                price.AddComponent<Text>().SetText(parent == &card ? "5" : "later");
                price.SetActive(false);
            }
        });
        for (const char* name : {"ShopWindow", "SkinCollectWindow"}) {
            manager.RegisterWindowType(
                name, []() -> Window* { return new Stall; }, "Stall");
        }
        EventDispatcher::Instance().AddListener("sound_back", &manager, [this] { ++backSounds; });
    }

    Window* Show(std::string_view name = "ShopWindow", bool isCache = false) {
        return manager.ShowWindow(name, isCache, WindowLayer::Hud);
    }
    // Hands over the calls noted so far and leaves the list empty, so a test can drop the notes of
    // its preparations.
    static std::vector<std::string> TakeCalls() { return std::exchange(Global<Calls>(), {}); }

    WindowManager& manager = WindowManager::Instance();
    int backSounds = 0;
    LogCapture log;
};

TEST_F(Windows, OneIsSetUpOnceHoweverOftenItIsShown) {
    Window* window = Show();
    EXPECT_EQ(window->rootObj->Parent()->Name(), "hud");
    EXPECT_EQ(Show(), window);
    EXPECT_EQ(Show("NoWindow"), nullptr);
    // The second Show returns the same window and adds just one more "show"; listening and setup
    // are not repeated. The area's two calls follow "init" because Stall::Init creates it after
    // its note.
    EXPECT_THAT(TakeCalls(), ElementsAre("listen", "init", "area init", "area listen", "show", "show"));
    EXPECT_THAT(log.errors, ElementsAre("window: ShopWindow, has already opened!", "error, NoWindow is not registed"));
}

// Shown again, an open window comes up over the others of its layer.
TEST_F(Windows, OneShownAgainComesToTheTopOfItsLayer) {
    const Window* shop = Show("ShopWindow");
    const Window* prize = Show("SkinCollectWindow");
    EXPECT_EQ(prize->rootObj->SiblingIndex(), shop->rootObj->SiblingIndex() + 1);
    Show("ShopWindow");
    EXPECT_EQ(shop->rootObj->SiblingIndex(), prize->rootObj->SiblingIndex() + 1);
}

TEST_F(Windows, OneMayCloseItselfAndGoOnUsingItsControls) {
    const int objects = Scene::Get().ObjectCount();
    // The handle turns empty once the window is gone, where a plain pointer would dangle.
    const Handle<Window> window = Show();
    TakeCalls();
    manager.SendWindowMessage("ShopWindow", Stall::kCloseYourself);
    // The area's note comes before the message's, so the close does its work inside HandleMessage
    // and not after it. Both still read "5".
    EXPECT_THAT(TakeCalls(), ElementsAre("area unlisten 5", "message 5"));
    EXPECT_FALSE(window);
    EXPECT_EQ(Scene::Get().ObjectCount(), objects + 1);  // The tween manager.
}

TEST_F(Windows, ACachedOneIsHiddenDeafAndReused) {
    const Handle<Window> window = Show("ShopWindow", true);
    EXPECT_TRUE(manager.CheckSubpageWindowIsOpen());
    // A cached window is not destroyed by a plain close: it moves to the "hidden" layer and is
    // switched off. The message sent next leaves no note, and showing it again notes "show" alone,
    // without a second "listen" or "init".
    manager.CloseWindow("ShopWindow");
    EXPECT_EQ(window->rootObj->Parent()->Name(), "hidden");
    EXPECT_FALSE(window->rootObj->IsActiveSelf() || manager.CheckSubpageWindowIsOpen());
    TakeCalls();
    manager.SendWindowMessage("ShopWindow", 1);
    EXPECT_EQ(window, Show("ShopWindow", true));
    EXPECT_THAT(TakeCalls(), ElementsAre("show"));
    // The true argument destroys the window although it was opened as cached.
    manager.CloseWindow("ShopWindow", true);
    EXPECT_FALSE(window);
}

TEST_F(Windows, AModalOnePopsInAndHoldsThePause) {
    GameObject& card = *Show()->ui_AniBg;
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(card.LocalScale(), Vec3(0.95f, 0.95f, 1));
    // Plays the part of other code that resumes the game; the open window must set the scale back
    // to 0.
    Time::SetScale(1);
    RunSeconds(1.1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(card.LocalScale(), Vec3{1});

    // A second window opens and closes over the first, and the pause must outlast it because the
    // first is still open. Closing through the window itself makes no back sound.
    Show("SkinCollectWindow")->Close();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(backSounds, 0);
    // The second call finds the window already closed, yet it sounds as well, hence two sounds.
    // The pause ends with the last window.
    for (int i = 0; i < 2; ++i) manager.CloseWindow("ShopWindow");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(backSounds, 2);
}

TEST_F(Windows, TwoShowsThatRaceEndInOneWindow) {
    bool shown = false;
    manager.ShowWindowAsync("ShopWindow", false, WindowLayer::Hud, {&manager, [&] { shown = true; }});
    EXPECT_FALSE(manager.IsWindowOpen("ShopWindow"));
    // Neither call has produced its window yet, so both pass the check for an open one. The
    // duplicate is turned down later with an error, and the first call's callback still runs.
    manager.ShowWindowAsync("ShopWindow", false, WindowLayer::Hud);
    RunFrames(2);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(log.Contains("can not add duplicated window"));
    // One copy of the model has two Text components, the third "Price" being bare, so 2 means one
    // window is left.
    EXPECT_EQ(Scene::Get().FindComponents<Text>(Search::IncludeInactive).size(), 2u);
}

TEST_F(Windows, AMissingControlOrModelIsAnError) {
    struct Bare : Window {
        Ui<Image> ui_Price{this, "Price"};
    };
    manager.RegisterWindowType(
        "Bare", []() -> Window* { return new Bare; }, "Stall");
    manager.RegisterWindowType(
        "Lost", []() -> Window* { return new Bare; }, "Lost");
    // Every "Price" in the model lacks an Image, so the window logs its class and the control's
    // name. "Lost" has no model, logs the other two errors and returns null.
    Show("Bare");
    EXPECT_EQ(Show("Lost"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Bare finds no control \"Price\""), HasSubstr("Window/Lost"),
                                        "can not get target window:Lost"));
}

TEST_F(Windows, ToastsTakeTurnsAndFadeAwayDuringAPause) {
    Resources::AddModel("Window/TipWindow", [](GameObject& root) {
        GameObject& pill = GameObject::Create("Image", &GameObject::Create("TipPrefab", &root));
        GameObject::Create("Text", &pill).AddComponent<Text>();
    });
    manager.RegisterWindowType("TipWindow", FindWindowClass("TipWindow"), "TipWindow");
    GameObject& root = *Show("TipWindow")->rootObj;
    Time::SetScale(0);
    // A text equal to the one just before it is dropped, so four calls make three toasts, "ABA".
    // The last "A" counts again because "B" came between.
    for (const char* text : {"A", "A", "B", "A"}) TipWindow::Toast(text);

    // The toasts move although the time scale is 0. They set off one after another: by now the
    // first has risen and almost faded, while the third is still opaque. The three labels do not
    // include the template's own.
    RunSeconds(1.15);
    const auto labels = root.GetComponentsInChildren<Text>();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->GetText() + labels[1]->GetText() + labels[2]->GetText(), "ABA");
    EXPECT_NEAR(labels[0]->Owner().Position().y, 86, 5);
    EXPECT_NEAR(labels[0]->Alpha(), 0.13, 0.05);
    EXPECT_EQ(labels[2]->Alpha(), 1);
    RunSeconds(1.3);
    // The child that remains is the "TipPrefab" template.
    EXPECT_EQ(root.ChildCount(), 1);
}

class ExtendedButton : public testing::Test {
protected:
    ExtendedButton() {
        button.Owner().AddComponent<Button>();
        button.onClick.Add(&button, [this] { events += 'c'; });
        button.onDoubleClick.Add(&button, [this] { events += 'd'; });
        button.onPress.Add(&button, [this] { events += 'p'; });
        button.OnPressEnd.Add(&button, [this] { events += 'e'; });
    }
    // Sends a click after the release however long the hold was, so the button itself has to
    // suppress the click that follows a long press.
    void Hold(double seconds) {
        button.OnPointerDown({});
        RunSeconds(seconds);
        button.OnPointerUp({});
        button.OnPointerClick({});
    }

    ButtonExtension& button = GameObject::Create("Button").AddComponent<ButtonExtension>();
    std::string events;
};

TEST_F(ExtendedButton, TellsClicksDoubleClicksAndLongPressesApart) {
    Hold(0.1);
    RunSeconds(0.4);
    // A click is held back while a second tap could still make it a double click; it arrives
    // during the next 0.2 seconds as "c".
    EXPECT_EQ(events, "");
    RunSeconds(0.2);
    // The first two taps make "d" and the third adds nothing.
    for (int i = 0; i < 3; ++i) Hold(0.1);
    RunSeconds(1);
    button.pressDurationTime = 0.99f;
    // Held 0.04 seconds beyond the threshold of 0.99, the press repeats and gives "ppp", then "e"
    // on release. With responseOnceByPress the longer hold that follows gives a single "p" and
    // "e".
    Hold(1.03);
    button.responseOnceByPress = true;
    Hold(2);
    RunSeconds(1);
    EXPECT_EQ(events, "cdpppepe");
}

TEST_F(ExtendedButton, SpringsBackEvenIfItWasGreyedWhileHeld) {
    button.mType = ButtonType::TouchUpSideDownAnimated;
    Image& face = button.Owner().AddComponent<Image>();
    button.OnPointerDown({});
    RunSeconds(0.5);
    EXPECT_EQ(button.Owner().LocalScale(), Vec3{0.9f});
    // Greyed between press and release: the button must still return from 0.9 to full size, and
    // the grey material must stay.
    ButtonExtension::GrayButtonAndSubImages(*button.Owner().GetComponent<Button>());
    button.OnPointerUp({});
    RunSeconds(0.6);
    EXPECT_EQ(button.Owner().LocalScale(), Vec3{1});
    EXPECT_EQ(face.Material(), UiMaterial::Gray);
}

TEST(Language, PictureNamesFollowTheLanguage) {
    struct Chinese : GameHost {
        std::string Language() const override { return "CN"; }
    };
    // In the test's default language the suffix is stripped. With "CN" it is added where missing
    // and not doubled where present.
    EXPECT_EQ(LanguageExtension::GetLanguageImageName("title(zhong)"), "title");
    SetGlobal<GameHost>(std::make_unique<Chinese>());
    for (const char* name : {"title", "title(zhong)"}) {
        EXPECT_EQ(LanguageExtension::GetLanguageImageName(name), "title(zhong)");
    }
}

}  // namespace
}  // namespace kerbside
