/*
 * Runs the round progress buttons, the fan of variants and the items in that fan. ShowWithTag
 * fills the fan from items that it reuses, ranks them by cost and sweeps them to their places
 * along a half circle. A tapped item goes through Select, which records it and then calls
 * onSelected, so a listener reads the choice from currentTap and CurrentTag. The fan must be
 * disabled between two showings, because that is what hides the items of the last one.
 */
#include "sites/decoration/ChooserParts.h"

#include "data/BeanManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/resources/ResHelper.h"
#include "services/RemoteConfig.h"

namespace kerbside {

namespace {

using ItemType = UIChooseDiyBuildingItemType;

// The circle on which the variants stand, in their parent's space.
constexpr float kCenterRadius = 219;
constexpr float kBgCenterOffset = 138;

constexpr float kUnreadyAlpha = 0.7f;

/// Free variants come first, then those for an advert, then those for diamonds.
int RankInFan(const UIChooseDiyBuildingItem* item) {
    // The enum puts diamonds before adverts, so its own values cannot serve as ranks.
    return item->mCurrentType == ItemType::Normal ? 0 : item->mCurrentType == ItemType::WatchAds ? 1 : 2;
}

}  // namespace

void UIChooseDiyBuildingShowBtn::Describe(Fields& fields) {
    fields("mFillImg", mFillImg);
    // Loading fails without the image, which is why the other methods use it unchecked.
    if (fields.IsReading() && !mFillImg) fields.Fail("mFillImg must name an image");
}

void UIChooseDiyBuildingShowBtn::OnCreated() {
    Owner().GetOrAddComponent<Button>().onClick.Add(this, [this] { onTapped(); });
}

// A button that is put back into use starts again empty and unready, whatever it showed before.
void UIChooseDiyBuildingShowBtn::OnEnabled() {
    mFillImg->SetFillAmount(0);
    SetReady(false);
}

// A progress of 1.2 fills the image to 1. Reaching 1 makes the button ready, and a lower progress
// later does not undo that; only enabling it again does. The earlier fill is killed so that
// frequent calls do not leave several tweens on one image.
void UIChooseDiyBuildingShowBtn::UpdateProgress(float progress, Vec3 worldPosition) {
    if (const Camera* camera = Camera::Main()) Owner().SetPosition({Canvas::WorldToCanvas(worldPosition, *camera), 0});
    tween::KillAll(*mFillImg);
    tween::FillAmount(*mFillImg,
                      {.to = std::min(progress, 1.0f), .seconds = 0.1f, .ease = Ease::Linear, .clock = Clock::Real});
    if (progress >= 1) SetReady(true);
}

void UIChooseDiyBuildingShowBtn::SetReady(bool isReady) {
    Button& button = Owner().GetOrAddComponent<Button>();
    button.SetEnabled(isReady);
    if (Image* face = button.GetImage()) face->SetColor(Color{}.WithAlpha(isReady ? 1 : kUnreadyAlpha));
}

void UIChooseDiyBuildingItem::Describe(Fields& fields) {
    fields("mIcon", mIcon);
    fields("mSelected", mSelected);
    if (fields.IsReading() && !(mIcon && mSelected)) fields.Fail("mIcon and mSelected must name images");
}

void UIChooseDiyBuildingItem::OnCreated() {
    Owner().GetOrAddComponent<Button>().onClick.Add(this, [this] { onTapped(); });
}

// The sweep is tied to the item, so it must end here or it would go on moving an item that is
// hidden.
void UIChooseDiyBuildingItem::OnDisabled() {
    tween::KillAll(*this);
}

// Keeps a pointer to the row, which must therefore outlive its use here. The mark is cleared
// because the item may have been the selected one in an earlier fan.
void UIChooseDiyBuildingItem::SetData(const t_decoration_partBean& row) {
    dataSource = &row;
    mCurrentType = static_cast<ItemType>(row.m_priceType);
    mIcon->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/Guide", row.m_iconName));
    SetSelected(false);
}

void UIChooseDiyBuildingItem::SetSelected(bool isSelected) {
    mSelected->Owner().SetActive(isSelected);
}

// 0 degrees is the top of the circle at (138, 219), 90 is its right side at (357, 0) and 180 its
// bottom at (138, -219).
void UIChooseDiyBuildingItem::SweepTo(float degrees, float seconds) {
    const auto place = [this](float angle) {
        const float radians = glm::radians(angle);
        Owner().SetLocalPosition(
            {kBgCenterOffset + kCenterRadius * std::sin(radians), kCenterRadius * std::cos(radians), 0});
    };
    tween::KillAll(*this);
    // Puts a reused item at the top at once, so that it is not seen at its old place before the
    // tween's first step.
    place(0);
    tween::Value(*this, {.from = 0, .to = degrees, .seconds = seconds, .ease = Ease::Linear, .clock = Clock::Real},
                 place);
}

void UIChooseDiyBuildingItem::SetIconScale(Vec3 scale) {
    mIcon->Owner().SetLocalScale(scale);
}

void UIChooseDiyBuildingList::Describe(Fields& fields) {
    fields("mDefaultItem", mDefaultItem);
    if (fields.IsReading() && !mDefaultItem) fields.Fail("mDefaultItem must name an item");
}

void UIChooseDiyBuildingList::OnDisabled() {
    for (const auto& item : mItems) {
        if (item) item->Owner().SetActive(false);
    }
    if (const Image* background = Owner().GetComponent<Image>()) tween::KillAll(*background);
}

void UIChooseDiyBuildingList::ShowWithTag(const FixDecoration::DecorationData& decoration) {
    const float seconds = RemoteConfigUtil::GetFloat(RemoteConfig::ChooseDIYBuildingAnimationTime);
    // Set before anything is selected, since the listener of onSelected may read it.
    CurrentTag = decoration.name;
    currentTap = nullptr;
    mDefaultItem->Owner().SetActive(false);
    if (Image* background = Owner().GetComponent<Image>()) {
        tween::FillAmount(*background,
                          {.from = 0, .to = 1, .seconds = seconds, .ease = Ease::Linear, .clock = Clock::Real});
    }

    std::vector<UIChooseDiyBuildingItem*> shown;
    for (const Handle<GameObject>& variant : decoration.listPart) {
        // An empty handle and a name without a row are both skipped, and neither uses up an item.
        const auto* row = variant ? BeanManager::Instance().GetDecorationPartBean(variant->Name()) : nullptr;
        if (!row) {
            log::Error("A variant of the decoration \"{}\" is not in the table", decoration.name);
            continue;
        }
        // The index is the number shown so far, so at most one new item is needed at a time.
        UIChooseDiyBuildingItem& item = *shown.emplace_back(&ItemAt(shown.size()));
        item.Owner().SetActive(true);
        item.SetData(*row);
        if (item.mCurrentType != ItemType::Normal) item.Owner().SetAsLastSibling();
    }

    // The sort is stable, so variants of equal rank keep the decoration's order.
    std::ranges::stable_sort(shown, {}, RankInFan);
    const float count = static_cast<float>(shown.size());
    // Three variants stop at 45, 90 and 135 degrees after a third, two thirds and all of the time.
    // They share one angular speed, so they leave the top together and each stays behind at its
    // own place.
    for (size_t k = 1; k <= shown.size(); ++k) shown[k - 1]->SweepTo(180 * k / (count + 1), seconds * k / count);
    // When no variant is free, nothing is selected and currentTap stays empty until a tap.
    if (!shown.empty() && shown.front()->mCurrentType == ItemType::Normal) Select(*shown.front());
}

void UIChooseDiyBuildingList::Select(UIChooseDiyBuildingItem& item) {
    currentTap = &item;
    for (const auto& each : mItems) each->SetSelected(each == &item);
    onSelected();
}

void UIChooseDiyBuildingList::SetIconScale(Vec3 scale) {
    for (const auto& item : mItems) item->SetIconScale(scale);
}

// The index must not exceed the number of items; one equal to it adds an item. The copy is made
// from a model that ShowWithTag has hidden, so the caller activates it.
UIChooseDiyBuildingItem& UIChooseDiyBuildingList::ItemAt(size_t index) {
    if (index == mItems.size()) {
        GameObject& copy = mDefaultItem->Owner().Clone(mDefaultItem->Owner().Parent());
        copy.SetName(fmt::format("Item{}", index + 1));
        auto* item = copy.GetComponent<UIChooseDiyBuildingItem>();
        item->onTapped = {item, [this, item] { Select(*item); }};
        mItems.emplace_back(item);
    }
    return *mItems[index];
}

KERBSIDE_COMPONENT(UIChooseDiyBuildingShowBtn);
KERBSIDE_COMPONENT(UIChooseDiyBuildingItem);
KERBSIDE_COMPONENT(UIChooseDiyBuildingList);

}  // namespace kerbside
