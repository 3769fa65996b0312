/*
 * Passes text lookups to the game host and width measuring to Text, and works out sprite names for
 * the current language from the "(zhong)" mark.
 */
#include "framework/text/Language.h"

#include "engine/core/Globals.h"
#include "engine/ui/Text.h"
#include "framework/base/GameHost.h"
#include "framework/util/StringExt.h"

namespace kerbside {

std::string LanguageExtension::ToLanguageValue(LanguageType key) {
    return Global<GameHost>().Text(key);
}

std::string LanguageExtension::GetLanguageImageName(std::string_view normalName) {
    constexpr std::string_view kChineseMark = "(zhong)";
    const std::string language = Global<GameHost>().Language();
    // English drops the mark, so "title(zhong)" becomes "title".
    if (language == "EN") return StringExt::ReplaceAll(normalName, kChineseMark, "");

    std::string name(normalName);
    // Chinese turns "title" into "title(zhong)" and leaves a name that has the mark anywhere, so
    // it is not doubled. Other languages keep the name as given.
    if (language == "CN" && name.find(kChineseMark) == name.npos) name += kChineseMark;
    return name;
}

float KQBaseCore::AutoFetchTextLength::FetchWidthWithText(std::string_view text, float fontSize) {
    return Text::MeasureWidth(text, fontSize);
}

}  // namespace kerbside
