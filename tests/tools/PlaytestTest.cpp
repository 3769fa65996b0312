/*
 * Drives a small panel through playtest scripts and checks what they print, what they refuse and
 * what outlives a session. Panel() registers the model and returns options naming it. A Session
 * built from them takes commands line by line and keeps its state from one Run to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playtest/Session.h"
#include "support/TemporaryFolder.h"

namespace kerbside::playtest {
namespace {

GameObject& AddButton(GameObject& parent, const char* name, Vec2 position) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<Image>().Transform().SetAnchoredPosition(position);
    object.AddComponent<Button>();
    return object;
}

/// A panel whose label counts the clicks on "Count", and which notes in the settings that it was quit.
Options Panel() {
    Resources::AddModel("Panel", [](GameObject& root) {
        root.AddComponent<RectTransform>();
        // This inactive namesake comes first, so "Panel/Count" has to pass over it and find the
        // active button inside "Group", a level that the path leaves out.
        AddButton(root, "Count", {0, 0}).SetActive(false);
        AddButton(root, "Hidden", {0, 0}).SetActive(false);
        Text& label = GameObject::Create("Label", &root).AddComponent<Text>();
        AddButton(GameObject::Create("Group", &root), "Count", {200, 400})
            .GetComponent<Button>()
            ->onClick.Add(&label, [&label] { label.SetText(label.GetText() + "+"); });
        Application::Get().quitting.Add(&root, [] { Settings::Get().SetInt("quit", 1); });
    });
    return {.scene = "Panel"};
}

TEST(Playtest, TapsAndWindowPixelsReachTheControl) {
    Session session(Panel());
    EXPECT_EQ(session.Run("tap Panel/Count\n# A comment.\n\ntext Panel/Label"), "+\n");
    // Only one touch hits, as the label grows from one plus to two. The button is at 370 280, so
    // the touch 400 further along y misses.
    EXPECT_EQ(session.Run("touch 370 280\ntouch 370 680\ntext Panel/Label"), "++\n");
    EXPECT_EQ(session.Run("where Panel/Count"), "370 280\n");
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Playtest, BadLinesSayWhatIsWrong) {
    Session session(Panel());
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command dance"},
        {"drag 1 2", "usage: drag X1 Y1 X2 Y2 S"},
        {"wait nan", "nan is not a number"},
        {"wait -1", "-1 is not a length of time"},
        {"tap Panel/Nothing", "there is no Panel/Nothing"},
        {"tap Panel/Hidden", "Panel/Hidden is inactive"},
        {"open Nothing", "there is no window Nothing"},
        {"kill\nwait 1", "the game has ended"},
    };
    // One session serves all cases, so a refused line must leave it usable. The case with "kill"
    // has to stay last, because nothing runs after it.
    for (const auto& each : cases) {
        EXPECT_THAT([&] { session.Run(each.first); }, testing::ThrowsMessage<Failure>(testing::StrEq(each.second)));
    }
}

TEST(Playtest, AQuitSavesAndAKillDoesNot) {
    // Declared before the sessions so that it outlives them. They share it as data folder, which
    // is how one sees what another saved.
    const TemporaryFolder folder;
    const auto start = [&] {
        Options options = Panel();
        options.dataDir = folder.path;
        return Session(options);
    };
    // This temporary session is destroyed at the end of the statement, before the next one opens
    // the folder.
    start().Run("kill");
    {
        Session session = start();
        EXPECT_FALSE(Settings::Get().Has("quit"));
        session.Quit();
    }
    const Session session = start();
    EXPECT_TRUE(Settings::Get().Has("quit"));
}

TEST(Playtest, ARestartKeepsTheSavesAndMovesTheClock) {
    Session session({.now = {2026, 5, 1, 12}});
    Settings::Get().SetInt("kept", 1);
    // 3600 seconds after 12:00 is the 13:00:00 expected below.
    session.Restart(3600);
    EXPECT_TRUE(Settings::Get().Has("kept"));
    EXPECT_EQ(DateTime::Now().ToText(), "2026-05-01 13:00:00");
}

}  // namespace
}  // namespace kerbside::playtest
