#pragma once

#include <vector>

#include "framework/windows/Window.h"

namespace kerbside {

class Image;
class UIProgressWindow;

/// One progress bar.
class UIProgressItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitParent(UIProgressWindow& window);
    int Type() const { return type; }
    /// Takes the look that goes with a message id of UIProgressWindow.
    void SetType(int value);
    /// A value of 1 or more ends the bar. The callback learns whether it has.
    void ShowProgress(GameObject& owner, float value, const Callback<bool>& callback);

    Handle<Image> mProgressImg, mProgressBg;
    Handle<GameObject> mRest;   // The sleep icon.
    Handle<GameObject> player;  // Whose bar it is.
    bool isEnd = false;

private:
    Handle<UIProgressWindow> mParent;
    int type = 1;
};

/// The progress bars that float over the world: one for each object that reports, until it reports 1.
///
/// Every message carries {the object, progress from 0 to 1, world position, optionally a Callback<bool>}. The first
/// message for an object decides the look of its bar, and the bar moves only when a message comes.
class UIProgressWindow final : public Window {
public:
    static constexpr int kWork = 1, kRepair = 2, kRest = 3;

    /// Sends one such message.
    static void Report(int msgId, GameObject& owner, float progress, Vec3 position);

    void Show(std::string_view layerName, const Payload& datas) override;
    void HandleMessage(int msgId, const Payload& paras) override { ShowProgressView(paras, msgId); }
    void OnProgressEnd(UIProgressItem& item);

private:
    void ShowProgressView(const Payload& paras, int type);
    UIProgressItem& getProgressItem(const GameObject& owner, int type);

    Ui<UIProgressItem> ui_ProgressBg{this, "ProgressBg"};
    std::vector<Handle<UIProgressItem>> cacheItems, onUseItems;
};

}  // namespace kerbside
