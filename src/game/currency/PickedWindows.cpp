/*
 * Shows earned coins as labels that rise and fade above the place where they were earned. A
 * message only queues an amount and a world position; Update empties the queue each frame, and
 * ShowLabel projects each entry through the main camera and animates a clone of the hidden
 * template. The diamond window merely hides its template and notes where the counter is.
 */
#include "game/currency/PickedWindows.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/actions/Actions.h"
#include "framework/actions/TweenManager.h"
#include "framework/util/Geometry.h"
#include "framework/util/NumberExt.h"
#include "game/GameCenter.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

namespace {

constexpr float kLabelSeconds = 1.5f;
// Offsets above the projected point: a label climbs 170 units in its 1.5 seconds.
constexpr float kLabelStartHeight = 80, kLabelEndHeight = 250;

}  // namespace

void CoinPickedWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    ui_CoinLabel->SetActive(false);
}

void CoinPickedWindow::HandleMessage(int msgId, const Payload& paras) {
    if (msgId == kShowCoins) flyDatas.push_back({paras[0].AsInt(), paras[1].AsVec3()});
}

void CoinPickedWindow::Update() {
    Window::Update();
    // Once the game is finished, waiting labels are dropped. No coins are lost, as they were
    // credited before the message was sent.
    if (GameCenter::Instance().IsGameFinished) flyDatas.clear();
    // Every coin of the frame gets its label now: one a frame fell further and further behind a big crew.
    for (const CoinPickedData& data : flyDatas) ShowLabel(data);
    flyDatas.clear();
}

void CoinPickedWindow::ShowLabel(const CoinPickedData& data) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 origin = Vector3Ext::ToUGUIPos(data.dropPosition, *camera);

    GameObject& label = ui_CoinLabel->Clone(rootObj.Get());
    label.SetLocalPosition(origin + kUp * kLabelStartHeight);
    if (Text* count = label.Find<Text>("CountDes")) count->SetText(NumberExt::FormatKM(data.coinCount, 1));
    label.SetActive(true);
    // This tween ends the clone's life. The fade below lasts equally long, so the label is
    // transparent by the time it is destroyed.
    TweenExt::RunTween(label, cc::MoveTo(kLabelSeconds, origin + kUp * kLabelEndHeight, cc::Space::Self)
                                  .OnComplete({&label, &GameObject::Destroy}));
    TweenExt::RunTween(label, cc::AlphaTo(kLabelSeconds, 0, true, false));
}

void DiamondPickedWindow::Init(std::string_view /*windowName*/) {
    ui_Diamond->SetActive(false);
    // Read once, and left at zero when there is no main window yet.
    if (const MainWindow* main = MainWindow::Find()) targetPos = Vector3Ext::ZeroZAxis(main->GetDiamondIconUIRootPos());
}

KERBSIDE_WINDOW(CoinPickedWindow);
KERBSIDE_WINDOW(DiamondPickedWindow);

}  // namespace kerbside
