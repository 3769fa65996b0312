#pragma once

#include <vector>

#include "data/BeanManager.h"
#include "windows/shop/ShopItemView.h"

namespace kerbside {

/// A list of the shop's offers on the container of its cells. It clones its template once for each of its rows of the
/// shop table, and fills itself again when it starts.
class ShopScrollView : public Widget {
public:
    /// Makes the cells at the first call; later calls show the rows again in the same cells.
    void RefreshUI();
    void SetParent(ShopWindow& window) { parent = &window; }

    const std::vector<Handle<ShopItemView>>& Items() const { return _items; }

protected:
    virtual Rows<t_shopBean> Beans() const = 0;
    virtual ShopItemView* Template() const = 0;
    void OnStart() override { RefreshUI(); }

private:
    std::vector<Handle<ShopItemView>> _items;
    Handle<ShopWindow> parent;
};

/// The free daily diamonds: the one-time offers that have no price.
class ShopTopScrollView final : public ShopScrollView {
public:
    void Describe(Fields& fields) override;

private:
    Rows<t_shopBean> Beans() const override;
    ShopItemView* Template() const override { return mWithTextItem.Get(); }

    Handle<ShopItemView> mNormalItem;  // For priced one-time offers, which are not shown.
    Handle<ShopItemView> mWithTextItem;
};

/// Coins for diamonds, offered as a jump forward in time.
class ShopGoldExchangeView final : public ShopScrollView {
public:
    void Describe(Fields& fields) override;

private:
    Rows<t_shopBean> Beans() const override { return BeanManager::Instance().GetDiamondExchangeShopBeans(); }
    ShopItemView* Template() const override { return mDetaultItem.Get(); }

    Handle<ShopItemView> mDetaultItem;
};

/// Double, triple and fivefold speed for diamonds. The window never fills it, so it fills itself.
class ShopSpeedScrollView final : public ShopScrollView {
public:
    void Describe(Fields& fields) override;

private:
    Rows<t_shopBean> Beans() const override { return BeanManager::Instance().GetSpeedShopBeans(); }
    ShopItemView* Template() const override { return mDetaultItem.Get(); }
    void OnStart() override;

    Handle<ShopItemView> mDetaultItem;
};

}  // namespace kerbside
