#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Payload.h"
#include "framework/base/Owned.h"
#include "framework/windows/UIRoot.h"
#include "framework/windows/WindowNames.h"

namespace kerbside {

class Area;

/// The base of every screen, panel and overlay. The WindowManager makes one from its model, binds its controls, and
/// runs AddUIEventListener, Init and Show, in that order. A window class has a default constructor, does its set-up in
/// Init, and registers itself with KERBSIDE_WINDOW.
///
/// A window whose model has a child "AniBg" is modal: it pops in and holds the time scale at 0 while it is open.
/// When a window is closed it dies with its areas, and so do their listeners, timers and other callbacks.
class Window : public UIRoot {
public:
    using Factory = Window* (*)();

    static Owned<Window> Create(Factory make, GameObject& model, std::string_view windowName);

    virtual void AddUIEventListener() {}
    virtual void RemoveUIEventListener() {}
    virtual void Init(std::string_view /*windowName*/) {}
    /// On every show, also of a window that is open already.
    virtual void Show(std::string_view layerName, const Payload& datas);
    virtual void HandleMessage(int /*msgId*/, const Payload& /*paras*/) {}
    /// Every frame while it is open, active or not.
    virtual void Update();
    virtual void Hide();
    virtual void Destroy();
    virtual void DoShowAniamtion();

    /// Short for WindowManager::CloseWindow with this window's name.
    void Close(bool forceDestroy = false);
    void ExpireParts();

    std::string name;
    std::string windowLayer;
    bool isCache = false;  // Closing hides it for reuse in place of destroying it.
    OptionalUi<GameObject> ui_AniBg{this, "AniBg"};

private:
    friend class Area;

    void ReleasePause() const;

    std::vector<Handle<Area>> areas;
};

/// A part of a window with a class of its own. Its window keeps it in an Owned and calls Show, Update and Destroy.
///
///     coinArea = Area::Create<CoinArea>(*ui_CoinArea, *this);
class Area : public UIRoot {
public:
    /// Constructs a T from `args`, binds its controls, and runs Init and then AddUIEventListener.
    template <class T, class... Args>
    static Owned<T> Create(GameObject& root, Window& window, Args&&... args) {
        Owned<T> area(new T(std::forward<Args>(args)...));
        static_cast<Area&>(*area).SetUp(root, window);
        return area;
    }

    virtual void Init() {}
    virtual void AddUIEventListener() {}
    virtual void RemoveUIEventListener() {}
    virtual void Show();
    virtual void Update() {}
    virtual void Hide();
    /// Destroys the area's object. The area is dead from then on: drop it.
    virtual void Destroy();

    WindowPart<Window> parentWindow;

private:
    void SetUp(GameObject& root, Window& window);
};

bool RegisterWindowClass(std::string_view className, Window::Factory make);
/// Null when no class of that name has registered itself.
Window::Factory FindWindowClass(std::string_view className);

/// Makes a window class known by its name. Write it once, in the window's .cpp file, inside its namespace.
// Type is a class name, which parentheses would not hold. NOLINTBEGIN(bugprone-macro-parentheses)
#define KERBSIDE_WINDOW(Type)                                  \
    [[maybe_unused]] static const bool k##Type##IsRegistered = \
        kerbside::RegisterWindowClass(#Type, []() -> kerbside::Window* { return new Type; })
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace kerbside
