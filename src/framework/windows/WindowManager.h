#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/base/Singleton.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// Where window models come from. Only the resource folder is implemented.
enum class WindowResType { ResourceModel, AssetPack };
/// Where a window that is being shown came from.
enum class WindowResSource { Unknown, Opened, Cache, Newborn };

struct WindowInfo {
    Window::Factory type = nullptr;
    std::string scriptName;
    bool isLuaWindow = false;
    std::string resName;  // The model, under "Window/".
};

/// Opens windows by name on the layers of the canvas, passes them messages, updates them and closes them.
class WindowManager final : public SingletonComponent<WindowManager> {
public:
    /// Null if the window cannot be made. One that is open already is shown again, with an error line.
    Window* ShowWindow(std::string_view name, bool isCache, std::string_view layerName,
                       const Action& onWindowShowed = {}, const Payload& datas = {});
    /// The same, with the model arriving in a later frame.
    void ShowWindowAsync(std::string_view name, bool isCache, std::string_view layerName, Action onWindowShowed = {},
                         bool forbidUIListener = false, Payload datas = {});
    /// Plays the closing sound even if the window is not open. Safe from inside the window's own calls.
    void CloseWindow(std::string_view windowName, bool forceDestroy = false);
    /// Dropped unless the window is open.
    void SendWindowMessage(std::string_view windowName, int msgId, const Payload& datas = {});

    bool IsWindowOpen(std::string_view windowName) const { return openedWindows.Contains(windowName); }
    bool ISWindowActive(std::string_view windowName) const;
    /// Whether one of the windows that cover the city is showing.
    bool CheckSubpageWindowIsOpen() const;
    /// The open window of that name, else the cached one, else null.
    Window* GetWindow(std::string_view windowName) const;
    template <class T>
    T* GetWindow(std::string_view windowName) const {
        return dynamic_cast<T*>(GetWindow(windowName));
    }
    /// In the order in which they were opened.
    std::vector<std::string> OpenedWindowNames() const;

    void RegisterWindowType(std::string_view name, Window::Factory type, std::string_view resName);
    const WindowInfo* GetWindowInfo(std::string_view windowName) { return WindowInfos().Find(windowName); }
    const OrderedMap<std::string, WindowInfo>& WindowInfos();
    const OrderedMap<std::string_view, Handle<GameObject>>& LayerDic();
    /// The scene's object named "Canvas".
    GameObject* Canvas();
    WindowResType ResType() const { return WindowResType::ResourceModel; }

private:
    /// A show on its way: what was asked for, and where its window is to come from.
    struct WindowRequest {
        std::string name;
        bool isCache = false;
        std::string layerName;
        Action onWindowShowed;
        Payload datas;
        WindowResSource source = WindowResSource::Unknown;
    };
    using WindowTable = OrderedMap<std::string, Owned<Window>>;

    int FrameOrder() const override;
    void OnFrame() override;
    void OnDestroyed() override;

    WindowResSource FindSource(std::string_view name);
    Window* Complete(const WindowRequest& request, GameObject* model);
    /// Opens a window on the model, or destroys the model. True if there is now a window of that name.
    bool MakeWindow(const std::string& name, GameObject* model);
    void PutOnLayer(Window& window, std::string_view layerName);

    Handle<GameObject> canvas;
    OrderedMap<std::string_view, Handle<GameObject>> layerDic;
    OrderedMap<std::string, WindowInfo> windowInfos;
    bool hasRegistered = false;
    WindowTable cachedWindows, openedWindows;
};

}  // namespace kerbside
