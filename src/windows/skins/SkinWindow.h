#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables/Beans.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/windows/Window.h"
#include "windows/skins/SkinModels.h"

namespace kerbside {

/// What a skin dresses.
enum class SkinItemType { Cleaner = 0, Car = 1 };
constexpr auto EnumNames(SkinItemType) {
    return std::array{"cleaner", "car"};
}

/// What a cell posts under NotificationKey::OnSkinWindowSelectKey when it is selected: `Value::Of(selection)`.
struct SkinSelection {
    int id = 0;
    SkinItemType type = SkinItemType::Cleaner;
};

/// One cell of a skins grid: the skin's picture on its card, a lock and a mask until it is won, the pieces collected
/// towards it, and "IN USE" on the one worn. Tapping it selects it.
class SkinItem final : public Widget {
public:
    /// Shows the cell. A locked skin whose pieces are complete is recorded as won here, and shows so at the next build.
    void InitUI(bool isUnlock, const std::string& bgName, const std::string& icon, bool isCurrent, int current,
                int total);
    /// Shows the selection frame and tells the window and the grids.
    void OnItemClick();
    void SetSelected(bool isSelected);

    Handle<Image> mBg, mItemInfo, mItemMask, mItemUnlock, mItemSelect, mProgressImg, mItemRedDot;
    Handle<GameObject> mProgressArea;
    Handle<Text> mProgressText, mItemUsing;
    SkinItemType mItemType = SkinItemType::Cleaner;
    int id = 0;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    /// Shows the cell as last shown, and won and selected when the payload names it.
    void OnUnlockEvent(const Value& payload);
    void ReFreshUI();

    bool _isUnlock = false;
    std::string _bgName, _icon;
    bool _isCurrent = false;
    int _current = 0, _total = 0;
};

/// A grid of skin cells, one per row of its table. It is rebuilt each time it comes into view.
class SkinListControl final : public Widget {
public:
    static constexpr int kColumns = 4;
    static constexpr float kRowHeight = 195;
    /// The cell of the daily bonus's cleaner, who is the last row whatever the rows before.
    static constexpr int kLastCleanerIndex = 39;

    void RefreUI();
    void ChangeState() { RefreUI(); }
    SkinItemType Kind() const { return defaultItem ? defaultItem->mItemType : SkinItemType::Cleaner; }

    Handle<SkinItem> defaultItem;
    std::vector<Handle<SkinItem>> dataSource;
    int _currentIdx = -1;  // The selected cell.
    int _usingIdx = -1;    // The cell of the skin that would be worn.

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    void OnSkinItemClick(const Value& payload);
    SkinItem* CellAt(int index) const;
};

/// The skins: a grid of cleaners and one of trucks, the selected one turning on a stand, what a cleaner adds, and
/// "USE" to wear a won skin or "GET" to go and win it at the slot machine. What is worn is stored only by the close
/// button. It opens with {whether a skin has been won since the last visit}.
class SkinWindow final : public Window {
public:
    SkinWindow();

    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Init(std::string_view windowName) override;
    void Show(std::string_view layerName, const Payload& datas) override;

    void OnCloseButtonClick();
    void OnGetButtonClick();
    void OnCleanerButtonEvent();
    void OnCarButtonEvent();

    /// A saved skin that no row describes is taken as the first.
    static int KnownCleanerId(int id);
    static int KnownCarId(int id);
    /// The cell index of a skin: its id less one, and the last cell for the daily bonus's cleaner.
    static int CellIndexOf(SkinItemType type, int id);
    /// Fits the preview camera, which sees the whole screen, to the screen's shape against the 1080 x 1920 design: a
    /// perspective camera widens its view on a taller screen, so that the stand keeps its width and its place.
    static void MainCameraAdjust(Camera& camera, Vec2 screenSize);

    SkinItemType _currentType = SkinItemType::Cleaner;
    int _currentId = -1, _currentCarId = -1;
    int _tempCleanerId = -1, _tempCarId = -1;

private:
    void RefreshUI();
    void OnSkinItemClick(const Value& payload);
    void RefreshProgress(int id);
    void ShowTab(SkinItemType type);

    bool isGetNewSkin = false;

    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<Button> ui_GetBtn{this, "GetBtn"};
    Ui<Text> ui_GetText{this, "GetText"};
    Ui<Button> ui_ClearBtn{this, "ClearBtn"};
    Ui<Button> ui_CarsBtn{this, "CarsBtn"};
    Ui<GameObject> ui_CleanerScrollView{this, "CleanerScrollView"};
    Ui<GameObject> ui_CrScrollView{this, "CrScrollView"};
    Ui<SkinListControl> ui_CleanerItemList{this, "CleanerItemList"};
    Ui<SkinListControl> ui_CarItemList{this, "CarItemList"};
    Ui<SkinModels> ui_Models{this, "Models"};
    Ui<Camera> ui_Camera{this, "Camera"};
    Ui<Text> ui_TitleText{this, "TitleText"};
    Ui<Text> ui_CleanerText{this, "CleanerText"};
    Ui<Text> ui_CarText{this, "CarText"};
    Ui<GameObject> ui_Propertybg{this, "Propertybg"};
    Ui<GameObject> ui_SpeedUp{this, "SpeedUp"};
    Ui<Text> ui_SpeedUpText{this, "SpeedUpText"};
    Ui<GameObject> ui_CoinAdd{this, "CoinAdd"};
    Ui<Text> ui_CoinAddText{this, "CoinAddText"};
};

}  // namespace kerbside
