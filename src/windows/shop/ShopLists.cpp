/*
 * Fills the shop's lists with offers. RefreshUI clones one cell per row at its first call and
 * afterwards gives the rows to the same cells, while each subclass supplies only its rows and its
 * template. The cells are held by handle, and their order is that of the rows.
 */
#include "windows/shop/ShopLists.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "windows/shop/ShopWindow.h"

namespace kerbside {

void ShopScrollView::RefreshUI() {
    const Rows<t_shopBean> rows = Beans();
    ShopItemView* cellTemplate = Template();
    if (_items.empty()) {
        if (!cellTemplate) return;
        for (const t_shopBean* row : rows) {
            GameObject& copy = cellTemplate->Owner().Clone(&Owner());
            copy.SetActive(true);
            ShopItemView& item = *copy.GetComponent<ShopItemView>();
            item._data = row;
            item.InitUI();
            item.mParent = parent;
            _items.emplace_back(&item);
        }
        return;
    }
    // The table does not change while the game runs, so neither does the number of cells.
    for (size_t i = 0; i < std::min(rows.size(), _items.size()); ++i) {
        // An empty handle is passed over: its row is not shown, and no new cell is cloned for it.
        if (ShopItemView* item = _items[i].Get()) {
            item->_data = rows[i];
            item->InitUI();
        }
    }
}

void ShopTopScrollView::Describe(Fields& fields) {
    fields("mNormalItem", mNormalItem);
    fields("mWithTextItem", mWithTextItem);
}

Rows<t_shopBean> ShopTopScrollView::Beans() const {
    Rows<t_shopBean> rows = BeanManager::Instance().GetBuyOnceShopItemBeans();
    std::erase_if(rows, [](const t_shopBean* row) { return row->m_price_dollar != 0; });
    return rows;
}

void ShopGoldExchangeView::Describe(Fields& fields) {
    fields("mDetaultItem", mDetaultItem);
}

void ShopSpeedScrollView::Describe(Fields& fields) {
    fields("mDetaultItem", mDetaultItem);
}

void ShopSpeedScrollView::OnStart() {
    // Hidden before the base class clones it, so that the template does not stand in the list as
    // one more offer; RefreshUI switches each clone on.
    if (mDetaultItem) mDetaultItem->Owner().SetActive(false);
    ShopScrollView::OnStart();
}

KERBSIDE_COMPONENT(ShopTopScrollView);
KERBSIDE_COMPONENT(ShopGoldExchangeView);
KERBSIDE_COMPONENT(ShopSpeedScrollView);

}  // namespace kerbside
