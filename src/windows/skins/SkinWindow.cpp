/*
 * Lets the player look through cleaner and truck skins in two grids and put one of each to use. A
 * tapped cell posts OnSkinWindowSelectKey; its grid moves the frame, and the window shows the
 * model and sets the button to use or get. Looking at a skin changes _currentId or _currentCarId,
 * while using it changes _tempCleanerId or _tempCarId. OnCloseButtonClick writes the used skins to
 * the account; leaving for the slot machine does not.
 */
#include "windows/skins/SkinWindow.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/BeanManager.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/Kinds.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventManager.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/text/Language.h"
#include "windows/Shortcuts.h"
#include "windows/main/MainWindow.h"
#include "windows/skins/SkinModels.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr std::string_view kAtlas = "SpriteAtlas/Skin";
constexpr std::string_view kTabOn = "Img-yeqian1", kTabOff = "Img-yeqian2";
constexpr int kFirstSkin = 1;
constexpr float kCleanerGridPadding = 10, kTruckGridPadding = 50;
constexpr Color kUseColor = Color::FromHex(0x5fcb4f), kGetColor = Color::FromHex(0xffc83d);
// The preview camera at the design's shape.
constexpr Vec2 kDesignSize{1080, 1920};
constexpr float kFieldOfView = 30, kOrthographicSize = 0.06f, kNearClip = 0.3f;

const Sprite* SkinSprite(std::string_view name) {
    return ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, name);
}

/// The cleaner skins in table order: the rows below the boosts' cleaners.
auto CleanerSkins() {
    return BeanManager::Instance().GetNormalCleanerBeans();
}

const std::vector<const t_carBean*>& TruckSkins() {
    return GameDataManager::Instance().t_carContainer.getList();
}

/// "+25%" for 1.25.
std::string Bonus(float factor) {
    // Rounded, not cut: 1.15 as a float lies just under its value, gives 14.99999 here and would
    // be shown as 14 if the fraction were dropped.
    return fmt::format("+{}%", std::lround((factor - 1) * 100));
}

/// What any skin row offers the grid.
struct SkinRow {
    int id;
    // The two names are references into the table's row, so a SkinRow must not outlive the row it
    // was made from.
    const std::string& icon;
    const std::string& background;
    int fragments;
};

// Serves both tables, as trucks and cleaners name these four fields alike.
template <class Row>
SkinRow RowOf(const Row& row) {
    return {row.m_t_id, row.m_icon, row.m_background, row.m_fragments};
}

}  // namespace

// --- A cell ---

void SkinItem::Describe(Fields& fields) {
    fields("mBg", mBg);
    fields("mItemInfo", mItemInfo);
    fields("mItemMask", mItemMask);
    fields("mItemUnlock", mItemUnlock);
    fields("mItemSelect", mItemSelect);
    fields("mProgressArea", mProgressArea);
    fields("mProgressImg", mProgressImg);
    fields("mProgressText", mProgressText);
    fields("mItemUsing", mItemUsing);
    fields("mItemRedDot", mItemRedDot);
    fields("mItemType", mItemType);
    fields("id", id);
    if (fields.IsReading() && !(mBg && mItemInfo && mItemMask && mItemUnlock && mItemSelect && mProgressArea &&
                                mProgressImg && mProgressText && mItemUsing)) {
        fields.Fail("a skin cell names its background, icon, mask, lock, frame, progress and in-use label");
    }
}

void SkinItem::OnCreated() {
    if (Button* button = Owner().GetComponent<Button>()) button->onClick.Add(this, [this] { OnItemClick(); });
    EventManager::Instance().AddObserver(NotificationKey::OnGetSKinKey, this, &SkinItem::OnUnlockEvent);
}

void SkinItem::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

// Draws the cell from what its grid knows and keeps the arguments, so that ReFreshUI can draw it
// again. For a locked skin of 20 fragments, 0 collected shows the lock and the mask, 5 shows the
// bar a quarter full, and 20 hides the bar and unlocks the skin in the account.
void SkinItem::InitUI(bool isUnlock, const std::string& bgName, const std::string& icon, bool isCurrent, int current,
                      int total) {
    _isUnlock = isUnlock;
    _bgName = bgName;
    _icon = icon;
    _isCurrent = isCurrent;
    _current = current;
    _total = total;

    mItemUsing->SetText(ToLanguageValue(LanguageType::USEING));
    mItemUsing->Owner().SetActive(isCurrent);
    // A name without a sprite leaves the background that the cell already has.
    if (const Sprite* background = SkinSprite(bgName)) mBg->SetSprite(background);

    const bool isLocked = !isUnlock;
    mItemUnlock->Owner().SetActive(isLocked);
    mItemMask->Owner().SetActive(isLocked);
    mProgressArea->SetActive(isLocked && current > 0);
    if (isLocked && current > 0) {
        mItemUnlock->Owner().SetActive(false);
        mItemMask->Owner().SetActive(false);
        if (current < total) {
            // The total is above current here, and current is above 0, so this cannot divide by
            // zero.
            mProgressImg->SetFillAmount(static_cast<float>(current) / static_cast<float>(total));
        } else {
            mProgressArea->SetActive(false);
            mProgressImg->SetFillAmount(0);
            // ReFreshUI passes the stored isUnlock, which is still false, and so comes here again.
            // Asking the account first keeps the skin from being unlocked twice.
            if (!Account().IsSkinUnlocked(icon)) Account().UnlockSkin(icon);  // It lights the skins dot too.
        }
    }
    mProgressText->SetText(fmt::format("{}/{}", current, total));
    // Every redraw takes the frame away, so a caller that wants the cell selected must select it
    // afterwards, as OnUnlockEvent does.
    SetSelected(false);
}

void SkinItem::SetSelected(bool isSelected) {
    mItemSelect->Owner().SetActive(isSelected);
}

void SkinItem::OnItemClick() {
    // Frames this cell at once; the frame of the cell chosen before goes when the grid handles the
    // notification.
    SetSelected(true);
    EventManager::Instance().PostNotification(NotificationKey::OnSkinWindowSelectKey,
                                              Value::Of(SkinSelection{id, mItemType}));
}

void SkinItem::ReFreshUI() {
    InitUI(_isUnlock, _bgName, _icon, _isCurrent, _current, _total);
}

void SkinItem::OnUnlockEvent(const Value& payload) {
    // Every cell redraws at any unlock, and only the cell of the skin that was won goes on from
    // here.
    ReFreshUI();
    const auto selection = payload.As<SkinSelection>();
    // Both are compared because a truck and a cleaner can have the same id: each kind has a skin
    // 1.
    if (selection.id != id || selection.type != mItemType) return;
    InitUI(true, _bgName, _icon, _isCurrent, _current, _total);
    SetSelected(true);
}

// --- A grid ---

void SkinListControl::Describe(Fields& fields) {
    fields("defaultItem", defaultItem);
    if (fields.IsReading() && !defaultItem) fields.Fail("defaultItem must name the template cell");
}

void SkinListControl::OnCreated() {
    EventManager::Instance().AddObserver(NotificationKey::OnSkinWindowSelectKey, this,
                                         &SkinListControl::OnSkinItemClick);
}

void SkinListControl::OnEnabled() {
    RefreUI();
}

void SkinListControl::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

// For cleaners, kLastCleanerIndex means the last cell, however many there are: in a grid of 12 it
// gives cell 11. Any other index outside the grid, such as -1, gives null.
SkinItem* SkinListControl::CellAt(int index) const {
    if (index == kLastCleanerIndex && Kind() == SkinItemType::Cleaner && !dataSource.empty()) {
        return dataSource.back().Get();
    }
    return index >= 0 && index < std::ssize(dataSource) ? dataSource[index].Get() : nullptr;
}

void SkinListControl::RefreUI() {
    if (!defaultItem) return;
    const bool isCleaners = Kind() == SkinItemType::Cleaner;
    const CommonData& account = Account();
    const int stored =
        isCleaners ? SkinWindow::KnownCleanerId(account.NormalCleanerId()) : SkinWindow::KnownCarId(account.CarId());
    // An index of -1 means that none has been set. Later refreshes keep both, so a skin that is
    // selected or in use, but not yet saved, is still marked after a change of tabs.
    if (_currentIdx == -1) _currentIdx = SkinWindow::CellIndexOf(Kind(), stored);
    if (_usingIdx == -1) _usingIdx = SkinWindow::CellIndexOf(Kind(), stored);

    std::vector<SkinRow> rows;
    if (isCleaners) {
        for (const t_cleanerBean* row : CleanerSkins()) rows.push_back(RowOf(*row));
    } else {
        for (const t_carBean* row : TruckSkins()) rows.push_back(RowOf(*row));
    }
    GameObject& template_ = defaultItem->Owner();
    for (int i = 0; i < std::ssize(rows); ++i) {
        // Cells are cloned only for rows that have none yet. Later refreshes find them in place
        // and just draw them again.
        if (i >= std::ssize(dataSource)) {
            dataSource.emplace_back(template_.Clone(template_.Parent()).GetComponent<SkinItem>());
        }
        SkinItem* cell = dataSource[i].Get();
        if (!cell) continue;
        const SkinRow& row = rows[i];
        const bool isLast = i == std::ssize(rows) - 1;
        // Treats kLastCleanerIndex as CellAt does, so that the in-use label and the selection land
        // on the same cell.
        const auto isAt = [&](int index) { return i == index || (isCleaners && isLast && index == kLastCleanerIndex); };
        // The first skin counts as unlocked whatever the account says, so there is one that can be
        // used from the start.
        const bool isUnlock = i == 0 || account.IsSkinUnlocked(row.icon);
        cell->InitUI(isUnlock, row.background, row.icon, isAt(_usingIdx), account.GetSlotspieceCount(row.icon),
                     row.fragments);
        cell->Owner().SetActive(true);
        cell->id = row.id;
        cell->Owner().SetName(fmt::format("Item{}", row.id));  // A name that scripts can tap.
        if (const Sprite* icon = SkinSprite(row.icon)) {
            cell->mItemInfo->SetSprite(icon);
            cell->mItemInfo->SetNativeSize();
        }
    }

    if (auto* content = Owner().GetComponent<RectTransform>()) {
        // A row that is only partly filled needs its full height: with 3 columns, 7 cells would
        // take 3 rows. The division is done in float because a whole-number one would drop that
        // last row before ceil could count it.
        const float rowsHigh = std::ceil(static_cast<float>(dataSource.size()) / kColumns) * kRowHeight;
        content->SetHeight(rowsHigh + (isCleaners ? kCleanerGridPadding : kTruckGridPadding));
    }
    // Takes the path of a real tap, so the frame, the preview model and the window's button all
    // follow the selection.
    if (SkinItem* current = CellAt(_currentIdx)) current->OnItemClick();
}

void SkinListControl::OnSkinItemClick(const Value& payload) {
    const auto selection = payload.As<SkinSelection>();
    // Both grids hear each selection; without this, tapping truck 3 would also move the frame to
    // cleaner 3.
    if (selection.type != Kind()) return;
    for (const Handle<SkinItem>& cell : dataSource) {
        if (cell) cell->SetSelected(cell->id == selection.id);
    }
    // The same mapping as in CellIndexOf: skin 5 is cell 4. The next refresh selects the cell
    // again by this index.
    _currentIdx = selection.id - 1;
}

// --- The window ---

SkinWindow::SkinWindow() = default;

// Replaces an id that has no row, or one from kFirstSpecialCleanerId upwards, with the first skin.
// Callers can therefore use the result to look up a row and a cell.
int SkinWindow::KnownCleanerId(int id) {
    const t_cleanerBean* row = BeanManager::Instance().GetCleanerBean(id);
    return row && id < TableKinds::kFirstSpecialCleanerId ? id : kFirstSkin;
}

int SkinWindow::KnownCarId(int id) {
    return BeanManager::Instance().GetCarBean(id) ? id : kFirstSkin;
}

int SkinWindow::CellIndexOf(SkinItemType /*type*/, int id) {
    return id - 1;  // The daily bonus's cleaner, 40, is cell 39: the grid takes that as its last.
}

void SkinWindow::AddUIEventListener() {
    Window::AddUIEventListener();
    ui_CloseBtn->onClick.Add(this, [this] { OnCloseButtonClick(); });
    ui_GetBtn->onClick.Add(this, [this] { OnGetButtonClick(); });
    ui_ClearBtn->onClick.Add(this, [this] { OnCleanerButtonEvent(); });
    ui_CarsBtn->onClick.Add(this, [this] { OnCarButtonEvent(); });
    EventManager::Instance().AddObserver(NotificationKey::OnSkinWindowSelectKey, this, &SkinWindow::OnSkinItemClick);
}

void SkinWindow::RemoveUIEventListener() {
    Window::RemoveUIEventListener();
    EventManager::Instance().RemoveAllObserver(this);
}

void SkinWindow::Init(std::string_view windowName) {
    Window::Init(windowName);
    // The preview is drawn over the interface, and so over this window.
    if (ui_Camera->Depth() <= Canvas::kDepth) ui_Camera->SetDepth(Canvas::kDepth + 1);
    MainCameraAdjust(*ui_Camera, Vec2(Screen::Size()));
}

void SkinWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    // An opener that passes nothing counts as having no new skin.
    isGetNewSkin = datas.Size() > 0 && datas[0].AsBool();
    RefreshUI();
}

void SkinWindow::RefreshUI() {
    OnCleanerButtonEvent();
    ui_TitleText->SetText(ToLanguageValue(LanguageType::SKIN));
    ui_CleanerText->SetText(ToLanguageValue(LanguageType::CLEANERS));
    ui_CarText->SetText(ToLanguageValue(LanguageType::CARS));
    // Viewed and used skins start out alike, so closing without a tap on use leaves a known skin
    // in the account as it is.
    _currentId = _tempCleanerId = KnownCleanerId(Account().NormalCleanerId());
    _currentCarId = _tempCarId = KnownCarId(Account().CarId());
    // A direct call, not a notification: the window updates its own preview and button, and the
    // grids do not react.
    OnSkinItemClick(Value::Of(SkinSelection{_currentId, SkinItemType::Cleaner}));
}

// Only changes what is seen. _currentType is left alone here; it follows in OnSkinItemClick, when
// the grid that comes into view refreshes and selects its cell.
void SkinWindow::ShowTab(SkinItemType type) {
    const bool cleaners = type == SkinItemType::Cleaner;
    const auto dress = [](Button& tab, Text& caption, bool isOn) {
        if (Image* image = tab.GetImage()) image->SetSprite(SkinSprite(isOn ? kTabOn : kTabOff));
        caption.SetOutlineEnabled(isOn);
    };
    dress(*ui_ClearBtn, *ui_CleanerText, cleaners);
    dress(*ui_CarsBtn, *ui_CarText, !cleaners);
    // Hidden first, so that a grid comes into view alone.
    (cleaners ? ui_CrScrollView : ui_CleanerScrollView)->SetActive(false);
    (cleaners ? ui_CleanerScrollView : ui_CrScrollView)->SetActive(true);
}

void SkinWindow::OnCleanerButtonEvent() {
    ShowTab(SkinItemType::Cleaner);
    if (Account().NormalCleanerId() == _currentId) ui_GetText->SetText(ToLanguageValue(LanguageType::USE));
    DispatchSound(AudioSourceType::sound_skin_in);
}

void SkinWindow::OnCarButtonEvent() {
    ShowTab(SkinItemType::Car);
    if (Account().CarId() == _currentCarId) ui_GetText->SetText(ToLanguageValue(LanguageType::USE));
    DispatchSound(AudioSourceType::sound_skin_car);
}

void SkinWindow::OnSkinItemClick(const Value& payload) {
    const auto selection = payload.As<SkinSelection>();
    ui_Models->ShowModelWithType(static_cast<int>(selection.type), selection.id);
    // Set before RefreshProgress runs, which reads it to know whether the id belongs to a truck or
    // a cleaner.
    _currentType = selection.type;
    if (selection.type == SkinItemType::Car) {
        _currentCarId = selection.id;
    } else {
        _currentId = selection.id;
        if (const t_cleanerBean* row = BeanManager::Instance().GetCleanerBean(selection.id)) {
            // A factor of 1 adds nothing, so a label shows only above it: 1.25 and 1 show the
            // speed label alone. With neither, the background behind them is hidden too.
            const bool faster = row->m_baseMultySpeed > 1, richer = row->m_coinExtraGot > 1;
            ui_SpeedUp->SetActive(faster);
            if (faster) ui_SpeedUpText->SetText(Bonus(row->m_baseMultySpeed));
            ui_CoinAdd->SetActive(richer);
            if (richer) ui_CoinAddText->SetText(Bonus(row->m_coinExtraGot));
            ui_Propertybg->SetActive(faster || richer);
        }
    }
    DispatchSound(AudioSourceType::sound_skin_lock);
    RefreshProgress(selection.id);
}

// Decides whether the button offers to use the skin or to go and get it. An unlocked skin can be
// used. A locked one that takes fragments must be got, and so must the cleaner kSignInCleanerId;
// other locked skins without fragments can be used. The first skin, and an id without a row, keep
// the initial answer, use.
void SkinWindow::RefreshProgress(int id) {
    ui_GetBtn->Owner().SetActive(true);
    bool isUse = true;
    if (id != kFirstSkin) {
        const auto decide = [&](const std::string& icon, int fragments) {
            if (Account().IsSkinUnlocked(icon)) return true;
            if (fragments > 0) return false;
            return !(_currentType == SkinItemType::Cleaner && id == TableKinds::kSignInCleanerId);
        };
        if (_currentType == SkinItemType::Car) {
            if (const t_carBean* row = BeanManager::Instance().GetCarBean(id))
                isUse = decide(row->m_icon, row->m_fragments);
        } else if (const t_cleanerBean* row = BeanManager::Instance().GetCleanerBean(id)) {
            isUse = decide(row->m_icon, row->m_fragments);
        }
    }
    ui_GetText->SetText(ToLanguageValue(isUse ? LanguageType::USE : LanguageType::GET));
    if (Image* face = ui_GetBtn->GetImage()) face->SetFace(isUse ? kUseColor : kGetColor);
}

void SkinWindow::OnGetButtonClick() {
    // The label is the button's only state: RefreshProgress writes it, and it is read back here.
    // Whoever changes the wording in one place must change it in the other, and a language needs
    // different words for USE and GET, or every tap would count as use.
    if (ui_GetText->GetText() == ToLanguageValue(LanguageType::USE)) {
        DispatchSound(AudioSourceType::sound_skin_use);
        if (_currentType == SkinItemType::Car) {
            _tempCarId = _currentCarId;
            ui_CarItemList->_usingIdx = CellIndexOf(SkinItemType::Car, _tempCarId);
            ui_CarItemList->ChangeState();
        } else {
            _tempCleanerId = _currentId;
            ui_CleanerItemList->_usingIdx = CellIndexOf(SkinItemType::Cleaner, _tempCleanerId);
            ui_CleanerItemList->ChangeState();
            Dispatch(AnalyticsEventID::Skin_BtnClick_Use, {_tempCleanerId});
        }
        return;
    }
    // To the slot machine, which brings the player back here when it closes. What was chosen is not kept.
    const bool isCleaner = _currentType == SkinItemType::Cleaner;
    // Copied before CloseWindow, since the members should not be relied on once the window has
    // been closed.
    const int cleanerId = _tempCleanerId;
    WindowManager::Instance().CloseWindow(WindowNames::SkinWindow);
    OpenOnHud(WindowNames::SlotsWindow, {nullptr, true});
    if (isCleaner) Dispatch(AnalyticsEventID::Skin_BtnClick_Get, {cleanerId});
}

void SkinWindow::OnCloseButtonClick() {
    CommonData& account = Account();
    // The analytics event at the end reports the skins last looked at, which need not be those put
    // to use. They are copied, with the flag, while the window is still open.
    const int carId = _currentCarId, cleanerId = _currentId;
    const bool hadNewSkin = isGetNewSkin;
    if (_tempCleanerId != account.NormalCleanerId()) account.SetNormalCleanerId(_tempCleanerId);
    // A new truck reloads the city, and the main window with it: the two messages below then find none.
    if (_tempCarId != account.CarId()) account.SetCarId(_tempCarId);
    WindowManager::Instance().CloseWindow(WindowNames::SkinWindow);
    if (hadNewSkin) MainWindow::Send(MainWindow::kSetNewSkin, {false});
    MainWindow::Send(MainWindow::kClearSkinDot);
    Dispatch(AnalyticsEventID::Skin_BtnClick_Close, {carId, cleanerId});
}

// Fits the preview camera to screens narrower than the design. A screen of 1080 by 2400 has a
// stretch of 1.25, which widens the field of view from 30 to 37.5 or, for an orthographic camera,
// brings the near clip from 0.3 to 0.24. On a wider screen, such as 1536 by 2048, the stretch is
// 0.75 and max and min keep 30 and 0.3.
void SkinWindow::MainCameraAdjust(Camera& camera, Vec2 screenSize) {
    // A size without width or height has no shape to fit and would lead to a division by zero
    // below, so the camera keeps its settings.
    if (screenSize.x <= 0 || screenSize.y <= 0) return;
    const float stretch = (kDesignSize.x / kDesignSize.y) / (screenSize.x / screenSize.y);
    if (camera.IsOrthographic()) {
        camera.SetOrthographicSize(kOrthographicSize);
        camera.SetNearClip(std::min(kNearClip, kNearClip / stretch));
    } else {
        camera.SetFieldOfView(std::max(kFieldOfView, kFieldOfView * stretch));
    }
}

KERBSIDE_COMPONENT(SkinItem);
KERBSIDE_COMPONENT(SkinListControl);
KERBSIDE_WINDOW(SkinWindow);

}  // namespace kerbside
