/*
 * Opens, caches, updates and closes windows by name. A window is owned by one of two tables, open
 * or cached, and moves between them. Both ways of showing settle first where the window will come
 * from, load a model only for a new one, and meet in Complete. Closing takes the window out of the
 * open table and then either hides it in the cache or destroys it. The list of window types and
 * the layers are filled on first use.
 */
#include "framework/windows/WindowManager.h"

#include "engine/core/Log.h"
#include "framework/base/FrameOrder.h"
#include "framework/base/GameHost.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"

namespace kerbside {
namespace {

/// The windows that cover the city.
constexpr std::string_view kSubpages[] = {
    WindowNames::BuildWindow,      WindowNames::RateWindow,           WindowNames::SettingWindow,
    WindowNames::ShopWindow,       WindowNames::SkinWindow,           WindowNames::SlotsWindow,
    WindowNames::DailyBounsWindow, WindowNames::NewMapWindow,         WindowNames::GameFinishWindow,
    WindowNames::JumpCityWindow,   WindowNames::OfflineRewardsWindow, WindowNames::SkinCollectWindow,
    WindowNames::LoginWindow,
};

std::string ModelPath(const WindowInfo& info) {
    return "Window/" + info.resName;
}

// Moves the window out and removes its entry; null if there is none. The name may be a view into
// the window's own name, as when a window closes itself, so the window must stay alive until the
// entry is removed.
Owned<Window> Take(OrderedMap<std::string, Owned<Window>>& table, std::string_view name) {
    Owned<Window>* entry = table.Find(name);
    if (!entry) return nullptr;
    Owned<Window> window = std::move(*entry);
    table.Remove(name);
    return window;
}

}  // namespace

Window* WindowManager::ShowWindow(std::string_view name, bool isCache, std::string_view layerName,
                                  const Action& onWindowShowed, const Payload& datas) {
    const WindowRequest request{std::string(name), isCache, std::string(layerName),
                                onWindowShowed,    datas,   FindSource(name)};
    // Newborn is given only to a registered name, so the window info below is not null. Cached and
    // open windows are shown again without loading a model.
    const bool needsModel = request.source == WindowResSource::Newborn;
    return Complete(request, needsModel ? ResHelper::Instance().LoadModel(ModelPath(*GetWindowInfo(name))) : nullptr);
}

void WindowManager::ShowWindowAsync(std::string_view name, bool isCache, std::string_view layerName,
                                    Action onWindowShowed, bool /*forbidUIListener*/, Payload datas) {
    // The request holds its own copies of the name and layer, since the caller's views may be gone
    // when the model arrives. The source is also fixed now and may be out of date by then, which
    // MakeWindow and Complete allow for.
    const WindowRequest request{std::string(name),         isCache,          std::string(layerName),
                                std::move(onWindowShowed), std::move(datas), FindSource(name)};
    // These cases finish before this method returns. For an unregistered name Complete does
    // nothing, and the callback is not run.
    if (request.source != WindowResSource::Newborn) {
        Complete(request, nullptr);
        return;
    }
    ResHelper::Instance().LoadModelAsync(ModelPath(*GetWindowInfo(name)),
                                         {this, [this, request](GameObject& model) { Complete(request, &model); }});
}

WindowResSource WindowManager::FindSource(std::string_view name) {
    if (!GetWindowInfo(name)) {
        log::Error("error, {} is not registed", name);
        return WindowResSource::Unknown;
    }
    // Being open is logged as an error, yet the show goes on: the window gets its new layer and
    // data. Only an unregistered name stops it.
    if (IsWindowOpen(name)) {
        log::Error("window: {}, has already opened!", name);
        return WindowResSource::Opened;
    }
    return cachedWindows.Contains(name) ? WindowResSource::Cache : WindowResSource::Newborn;
}

// The common end of both ways of showing. The window must be in the open table and on its layer
// before Show runs, and the callback comes last, when the window is ready.
Window* WindowManager::Complete(const WindowRequest& request, GameObject* model) {
    if (request.source == WindowResSource::Unknown) return nullptr;
    if (request.source == WindowResSource::Newborn && !MakeWindow(request.name, model)) return nullptr;
    // This also covers a new window that was opened and closed into the cache by another request
    // while this one's model was loading. MakeWindow then reports success because the window
    // exists, and it is taken out of the cache here.
    if (Owned<Window> cached = Take(cachedWindows, request.name)) openedWindows[request.name] = std::move(cached);

    Window* window = GetWindow(request.name);
    window->isCache = request.isCache;
    PutOnLayer(*window, request.layerName);
    window->Show(request.layerName, request.datas);
    request.onWindowShowed();
    return window;
}

// True if a window of this name exists afterwards, whether or not it was made here.
bool WindowManager::MakeWindow(const std::string& name, GameObject* model) {
    const Window::Factory type = GetWindowInfo(name)->type;
    if (GetWindow(name)) {
        // Another show overtook this one while its model was loading; that window is the one to show.
        log::Warning("warning,can not add duplicated window to opened window dic,window name:{}", name);
    } else if (model && type) {
        // The window enters the table only after Create has run its listeners and Init, so
        // GetWindow does not find it during its own Init.
        Owned<Window> window = Window::Create(type, *model, name);
        openedWindows[name] = std::move(window);
        return true;
    } else {
        log::Error("can not get target window:{}", name);
    }
    // No window has taken over this model, so it would otherwise be left in the scene.
    if (model) model->Destroy();
    return GetWindow(name) != nullptr;
}

void WindowManager::PutOnLayer(Window& window, std::string_view layerName) {
    const Handle<GameObject>* layer = LayerDic().Find(layerName);
    // A layer name that is not found gives a null parent.
    window.rootObj->SetParent(layer ? layer->Get() : nullptr, Keep::LocalPose);
    // A window shown again comes up over those opened since, or the player would not see it.
    window.rootObj->SetAsLastSibling();
}

void WindowManager::CloseWindow(std::string_view windowName, bool forceDestroy) {
    if (windowName != WindowNames::SkinCollectWindow) DispatchSound(AudioSourceType::sound_back);
    // Taken out before any teardown, so code that runs during it finds the window no longer open.
    // A window that is only in the cache is not found here and stays there, even with
    // `forceDestroy`.
    Owned<Window> closed = Take(openedWindows, windowName);
    if (!closed) return;
    if (!closed->isCache || forceDestroy) return closed->Destroy();

    // The reference is taken first, because `closed` gives up the window on the next line.
    Window& window = *closed;
    cachedWindows[window.name] = std::move(closed);
    PutOnLayer(window, WindowLayer::Hidden);
    // Hiding also releases the pause of a modal window, which must not outlast its closing.
    window.Hide();
}

void WindowManager::SendWindowMessage(std::string_view windowName, int msgId, const Payload& datas) {
    // A message to a window that is not open is dropped, not kept for later.
    if (IsWindowOpen(windowName)) GetWindow(windowName)->HandleMessage(msgId, datas);
}

bool WindowManager::ISWindowActive(std::string_view windowName) const {
    const GameObject* root = IsWindowOpen(windowName) ? GetWindow(windowName)->rootObj.Get() : nullptr;
    // Looks at the window's own active flag, not at those of its parents.
    return root && root->IsActiveSelf();
}

bool WindowManager::CheckSubpageWindowIsOpen() const {
    return std::ranges::any_of(kSubpages, [this](std::string_view name) { return ISWindowActive(name); });
}

// Cached windows are found too, so a result does not mean that the window is open.
Window* WindowManager::GetWindow(std::string_view windowName) const {
    for (const WindowTable* table : {&openedWindows, &cachedWindows}) {
        if (const Owned<Window>* window = table->Find(windowName)) return window->get();
    }
    return nullptr;
}

// Returns copies, so the caller can close windows while going through the list.
std::vector<std::string> WindowManager::OpenedWindowNames() const {
    std::vector<std::string> names;
    for (const auto& [name, window] : openedWindows) names.push_back(name);
    return names;
}

// The first registration of a name stays. A null factory is accepted here and shows up only as the
// error in MakeWindow.
void WindowManager::RegisterWindowType(std::string_view name, Window::Factory type, std::string_view resName) {
    if (GetWindowInfo(name)) return log::Error("error,already registed WindowType:{}", name);
    windowInfos[std::string(name)] = {.type = type, .scriptName = std::string(name), .resName = std::string(resName)};
}

const OrderedMap<std::string, WindowInfo>& WindowManager::WindowInfos() {
    // The flag is raised before RegisterWindows runs, so a nested call during registration gets
    // the table as it stands and does not start over.
    if (!std::exchange(hasRegistered, true)) Global<GameHost>().RegisterWindows(*this);
    return windowInfos;
}

const OrderedMap<std::string_view, Handle<GameObject>>& WindowManager::LayerDic() {
    // Without a canvas the table stays empty and the next call tries again. Once filled it is not
    // built anew.
    if (layerDic.IsEmpty() && Canvas()) {
        for (std::string_view name : WindowLayer::LayerList) {
            layerDic[name] = canvas->Find(fmt::format("SafeArea/{}", name));
        }
    }
    return layerDic;
}

GameObject* WindowManager::Canvas() {
    if (!canvas) canvas = Scene::Get().Find("Canvas");
    return canvas.Get();
}

int WindowManager::FrameOrder() const {
    return frameOrder::kWindows;
}

void WindowManager::OnFrame() {
    // An update may open and close windows.
    std::vector<Handle<Window>> windows;
    // Handles are collected first because changing the table during the loop would disturb it. A
    // window opened by an update gets its own first update on the next frame.
    for (const auto& [name, window] : openedWindows) windows.emplace_back(window.get());
    for (const Handle<Window>& window : windows) {
        // Checked again for each window, as an earlier update in this loop may have destroyed it
        // or moved it to the cache.
        if (window && window->rootObj && IsWindowOpen(window->name)) window->Update();
    }
}

void WindowManager::OnDestroyed() {
    // Taken out first: the components that die with a window may still send messages.
    std::exchange(openedWindows, {}).Clear();
    // As with the open windows, the member is emptied before the windows die, so lookups made
    // meanwhile do not reach a half-cleared table.
    std::exchange(cachedWindows, {}).Clear();
}

}  // namespace kerbside
