/*
 * Draws progress bars over objects in the world, driven wholly by window messages. A message finds
 * the bar already in use for its object or takes one from the cache, cloning the model bar when
 * the cache is empty. The bar is then placed on the canvas and filled. At full progress it hides
 * and hands itself back through OnProgressEnd, so a bar is either in use or cached.
 */
#include "simulation/UIProgressWindow.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/resources/ResHelper.h"
#include "framework/windows/WindowManager.h"

namespace kerbside {
namespace {

constexpr std::string_view kAtlas = "SpriteAtlas/Main";

struct BarLook {
    int type;
    std::string_view background, filling;
    Fill fill;
    float scale;
    float lift;  // Canvas units above its point. The repair bar hangs below, clear of the counters.
};

constexpr BarLook kBarLooks[] = {
    {UIProgressWindow::kWork, "img_daojishi1", "img_daojishi2", Fill::Radial, 0.7f, 70},
    {UIProgressWindow::kRepair, "img_daojishi3", "img_daojishi4", Fill::Horizontal, 1, -240},
    {UIProgressWindow::kRest, "img_daojishi1", "img_xiuxi2", Fill::Radial, 0.7f, 20},
};

}  // namespace

KERBSIDE_COMPONENT(UIProgressItem);
KERBSIDE_WINDOW(UIProgressWindow);

void UIProgressItem::Describe(Fields& fields) {
    fields("mProgressImg", mProgressImg);
    fields("mProgressBg", mProgressBg);
    fields("mRest", mRest);
}

void UIProgressItem::InitParent(UIProgressWindow& window) {
    mParent = &window;
}

void UIProgressItem::SetType(int value) {
    type = value;
    mRest->SetActive(type == UIProgressWindow::kRest);
    // A type without a look keeps whatever sprites, fill and lift the bar had, at scale 1.
    const BarLook* look = std::ranges::find(kBarLooks, type, &BarLook::type);
    const bool isKnown = look != std::end(kBarLooks);
    if (isKnown) {
        mProgressBg->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, look->background));
        mProgressImg->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, look->filling));
        mProgressImg->SetFillMethod(look->fill);
        mProgressBg->Owner().SetLocalPosition(kUp * look->lift);
    }
    mProgressBg->Owner().SetLocalScale(Vec3{isKnown ? look->scale : 1});
    // Must follow the sprite changes, because the native size is that of the current sprite.
    mProgressBg->SetNativeSize();
    mProgressImg->SetNativeSize();
}

void UIProgressItem::ShowProgress(GameObject& owner, float value, const Callback<bool>& callback) {
    player = &owner;
    isEnd = value >= 1;
    Owner().SetActive(!isEnd);
    if (isEnd) {
        // Moves the bar to the cache. The object stays alive, so the lines after this may still
        // use it.
        if (mParent) mParent->OnProgressEnd(*this);
        Owner().SetLocalPosition(Vec3{0});
    }
    mProgressImg->SetFillAmount(value);
    // Called on every report, with false while the bar is still filling.
    callback(isEnd);
}

void UIProgressWindow::Report(int msgId, GameObject& owner, float progress, Vec3 position) {
    WindowManager::Instance().SendWindowMessage(WindowNames::UIProgressWindow, msgId, {&owner, progress, position});
}

void UIProgressWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    // The bar laid out in the window serves only as the model for clones, so it stays hidden
    // itself.
    ui_ProgressBg->Owner().SetActive(false);
}

void UIProgressWindow::OnProgressEnd(UIProgressItem& item) {
    std::erase(onUseItems, &item);
    cacheItems.emplace_back(&item);
}

void UIProgressWindow::ShowProgressView(const Payload& paras, int type) {
    if (paras.Size() < 3 || !paras[0].Is<Handle<Object>>()) return;
    GameObject* owner = paras[0].AsObject<GameObject>();
    if (!owner) return;

    UIProgressItem& item = getProgressItem(*owner, type);
    // Without a main camera the bar keeps its place, but its progress is still applied.
    if (const Camera* camera = Camera::Main()) {
        item.Owner().SetPosition(Vec3{Canvas::WorldToCanvas(paras[2].AsVec3(), *camera), 0});
    }
    item.ShowProgress(*owner, paras[1].AsFloat(), paras[3].AsBoolCallback());
}

UIProgressItem& UIProgressWindow::getProgressItem(const GameObject& owner, int type) {
    // Only the owner is compared; the type matters just when a bar is newly taken.
    for (const Handle<UIProgressItem>& item : onUseItems) {
        if (item->player.Id() == owner.Id()) return *item;
    }
    if (cacheItems.empty()) {
        const GameObject& model = ui_ProgressBg->Owner();
        // A new clone goes through the cache too, so the code below has one way of taking a bar.
        cacheItems.emplace_back(model.Clone(model.Parent()).GetComponent<UIProgressItem>())->InitParent(*this);
    }
    // The reference is to the bar itself and not to the cache's handle, so erasing that handle
    // next does not invalidate it.
    UIProgressItem& item = *onUseItems.emplace_back(cacheItems.front());
    cacheItems.erase(cacheItems.begin());
    // A reused bar would otherwise still have the fill of its last owner.
    item.mProgressImg->SetFillAmount(0);
    item.SetType(type);
    return item;
}

}  // namespace kerbside
