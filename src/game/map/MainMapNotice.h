#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/text/Language.h"

namespace kerbside {

class RectTransform;
class Text;

/// The bubble on the main screen's map button that tells of a new world or of a city's free diamonds.
class MainMapNoticeControl final : public Component {
public:
    void OnCityNew();
    void OnCityRewardCanGet();
    void OnCityNewHidden();
    void OnCityGetRewardHidden();

    void Describe(Fields& fields) override;

    Handle<RectTransform> mNoticeAnimationBg;
    Handle<Text> mNoticeText;
    bool isShow = false;  // A bubble has been shown. It stays set.

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void ShowBubble(LanguageType text);
    bool Holds(LanguageType text) const;

    Handle<tween::Tween> _tweener;
};

}  // namespace kerbside
