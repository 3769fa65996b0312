#pragma once

#include <string>
#include <vector>

#include "data/tables/Beans.h"
#include "engine/core/Callback.h"
#include "sites/repair/FixDecoration.h"

// The components of the decoration chooser's model.
namespace kerbside {

class Image;

/// What a variant costs: its row's price type.
enum class UIChooseDiyBuildingItemType { Normal, UseDiamond, WatchAds };

/// The round button over a decoration. It fills as the site's garbage is collected, and can be tapped once it is full.
class UIChooseDiyBuildingShowBtn final : public Component {
public:
    /// Fills towards `progress`, and stands over that point of the world.
    void UpdateProgress(float progress, Vec3 worldPosition);

    void Describe(Fields& fields) override;

    Action onTapped;
    bool isFirstShow = false;  // It has opened its fan by itself, which it does only once.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void SetReady(bool isReady);

    Handle<Image> mFillImg;
};

/// One variant in the fan.
class UIChooseDiyBuildingItem final : public Component {
public:
    void SetData(const t_decoration_partBean& row);
    void SetSelected(bool isSelected);
    /// Sweeps clockwise from the top of the fan.
    void SweepTo(float degrees, float seconds);
    /// Undoes the fan's mirroring for the icon.
    void SetIconScale(Vec3 scale);

    void Describe(Fields& fields) override;

    Action onTapped;
    UIChooseDiyBuildingItemType mCurrentType{};
    const t_decoration_partBean* dataSource = nullptr;

private:
    void OnCreated() override;
    void OnDisabled() override;

    Handle<Image> mIcon, mSelected;
};

/// The half-circle fan of one decoration's variants. It lies on the fan's background image.
class UIChooseDiyBuildingList final : public Component {
public:
    /// Spreads the variants out, free ones first, and selects the first of those.
    void ShowWithTag(const FixDecoration::DecorationData& decoration);
    void Select(UIChooseDiyBuildingItem& item);
    void SetIconScale(Vec3 scale);

    void Describe(Fields& fields) override;

    Action onSelected;
    std::string CurrentTag;  // The decoration's name.
    Handle<UIChooseDiyBuildingItem> currentTap;

private:
    void OnDisabled() override;
    UIChooseDiyBuildingItem& ItemAt(size_t index);

    Handle<UIChooseDiyBuildingItem> mDefaultItem;
    std::vector<Handle<UIChooseDiyBuildingItem>> mItems;
};

}  // namespace kerbside
