/*
 * Keeps the table of window classes and carries windows and areas through their lives. Factories
 * register by name; Create then makes a window, binds its controls and sets it up, and Show makes
 * it visible. Modal windows share the global time scale: showing one sets it to 0, and hiding or
 * destroying one normally sets it back to 1.
 */
#include "framework/windows/Window.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/Actions.h"
#include "framework/windows/WindowManager.h"

namespace kerbside {
namespace {

/// Filled before main.
std::map<std::string_view, Window::Factory>& WindowClasses() {
    // A local static exists from its first use, so registrations work in whatever order the source
    // files are initialised. The keys are views, so their text must live as long as the table; the
    // macro passes literals.
    static std::map<std::string_view, Window::Factory> classes;
    return classes;
}

}  // namespace

bool RegisterWindowClass(std::string_view className, Window::Factory make) {
    // On a duplicate name the first class stays and the result is false.
    return WindowClasses().emplace(className, make).second;
}

Window::Factory FindWindowClass(std::string_view className) {
    const auto found = WindowClasses().find(className);
    return found == WindowClasses().end() ? nullptr : found->second;
}

void UIRoot::AutoLinkUI(GameObject& root) {
    rootObj = WindowPart<GameObject>(&root);
    for (Binding* binding : bindings) {
        bool isBound = false;
        root.Visit([&](GameObject& object) {
            // An object of the right name without the component leaves the control unbound, so the
            // search goes on. After the first success later namesakes are ignored.
            if (!isBound && object.Name() == binding->childName) isBound = binding->BindTo(object);
        });
        if (!isBound && !binding->optional) {
            log::Error("{} finds no control \"{}\" in {}", TypeName(typeid(*this)), binding->childName, root.Path());
        }
    }
}

Owned<Window> Window::Create(Factory make, GameObject& model, std::string_view windowName) {
    Owned<Window> window(make());
    window->name = windowName;
    // Binding must come before the next two calls, because listeners and Init use the bound
    // controls.
    window->AutoLinkUI(model);
    window->AddUIEventListener();
    window->Init(window->name);
    return window;
}

void Window::Show(std::string_view layerName, const Payload&) {
    windowLayer = layerName;
    rootObj->GetOrAddComponent<RectTransform>().FillParent();
    rootObj->SetLocalScale(Vec3{1});
    rootObj->SetActive(true);
    if (ui_AniBg) DoShowAniamtion();
}

void Window::DoShowAniamtion() {
    if (!ui_AniBg) return;
    // With the scale at 0 a tween on game time would stand still, hence IgnoreTimeScale below.
    Time::SetScale(0);
    TweenExt::RunTween(ui_AniBg,
                       cc::ScaleTo(1, Vec3{1}).From(Vec3{0.95f, 0.95f, 1}).Easing(Ease::OutElastic).IgnoreTimeScale());
}

void Window::Update() {
    // Takes the pause back after something has set the scale to 1, such as another modal window
    // closing. Other scales are left alone.
    if (ui_AniBg && rootObj->IsActiveSelf() && Time::Scale() == 1) Time::SetScale(0);
}

void Window::Hide() {
    ReleasePause();
    rootObj->SetActive(false);
}

void Window::Destroy() {
    RemoveUIEventListener();
    ReleasePause();
    if (rootObj) rootObj->Destroy();
}

void Window::ReleasePause() const {
    // The skin prize opens over another modal window, whose pause goes on.
    if (ui_AniBg && name != WindowNames::SkinCollectWindow) Time::SetScale(1);
}

void Window::Close(bool forceDestroy) {
    WindowManager::Instance().CloseWindow(name, forceDestroy);
}

void Window::ExpireParts() {
    for (const Handle<Area>& area : areas) {
        if (area) area->Expire();
    }
    if (rootObj) rootObj->Destroy();
}

void Area::SetUp(GameObject& root, Window& window) {
    parentWindow = WindowPart<Window>(&window);
    // Drops the handles of areas that are gone, so the list does not grow when a window keeps
    // replacing its areas.
    std::erase_if(window.areas, std::logical_not{});
    window.areas.emplace_back(this);
    AutoLinkUI(root);
    // Init runs before the listeners are added, the reverse of the order in Window::Create.
    Init();
    AddUIEventListener();
}

void Area::Show() {
    if (rootObj) rootObj->SetActive(true);
}

void Area::Hide() {
    if (rootObj) rootObj->SetActive(false);
}

void Area::Destroy() {
    // A second call does nothing, so the listeners are not removed twice.
    if (!IsAlive()) return;
    RemoveUIEventListener();
    if (rootObj) rootObj->Destroy();
    Expire();
}

}  // namespace kerbside
