/*
 * Turns the account and city records into compact JSON and back. Each record type has one Keys
 * overload that passes every key and field to a callback; Writer's callback appends text, and
 * Reader's looks the key up in the parsed JSON. Both recurse through lists, maps and nested
 * records by overload on the field's type. Reading first bounds the text's size, then parses it,
 * then fills a default record, and each failure on the way surfaces as Unreadable.
 */
#include "data/SaveFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "data/tables/DataInputStream.h"

namespace kerbside::SaveFormat {
namespace {

// Each record names its keys once, in the order of the file, for both the writer and the reader.

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The record type is deduced with or without const, so the same overload serves Writer, which only
// reads the fields, and Reader, which fills them. A field without a line in its overload is
// neither saved nor loaded.
void Keys(Is<GarbageData> auto& record, auto key) {
    key("path", record.path);
    key("belongName", record.belongName);
}

void Keys(Is<FixDecorationPartBean> auto& record, auto key) {
    key("decorationName", record.decorationName);
    key("partName", record.partName);
}

void Keys(Is<FixDecorationBean> auto& record, auto key) {
    key("areaName", record.areaName);
    key("listDecoration", record.listDecoration);
}

void Keys(Is<CityDataModel> auto& record, auto key) {
    key("CityId", record.CityId);
    key("DistanceTravelled", record.DistanceTravelled);
    key("fixBuildings", record.fixBuildings);
    key("fixDecorations", record.fixDecorations);
    key("CoinRewardedAfterFinish", record.CoinRewardedAfterFinish);
    key("GarbageDealedAfterFinish", record.GarbageDealedAfterFinish);
    key("GarbageCollected", record.GarbageCollected);
}

void Keys(Is<BigCityDataModel> auto& record, auto key) {
    key("bigCityId", record.bigCityId);
    key("CoinCount", record.CoinCount);
    key("earningLv", record.earningLv);
    key("speedLv", record.speedLv);
    key("cleanerLv", record.cleanerLv);
    key("loopNumber", record.loopNumber);
    key("proCityId", record.proCityId);
    key("buyDecoration", record.buyDecoration);
}

/// Seven values are stored twice. Reading "_datasource" last lets it replace their mirrors.
void Keys(Is<BigCityData> auto& record, auto key) {
    // Reader follows the order of these lines, not that of the text, so "_datasource" wins
    // wherever it stands: a mirror of 5 and an inner CoinCount of 7 give 7. The inner record is
    // reset before it is filled, so a key it lacks falls back to the default, not to the mirror.
    // Without "_datasource" the mirrors stand.
    key("bigCityId", record.datasource.bigCityId);
    key("loopNumber", record.datasource.loopNumber);
    key("proCityId", record.datasource.proCityId);
    key("CoinCount", record.datasource.CoinCount);
    key("EarningLv", record.datasource.earningLv);
    key("SpeedLv", record.datasource.speedLv);
    key("CleanerLv", record.datasource.cleanerLv);
    key("_datasource", record.datasource);
}

void Keys(Is<GameDataCommonModel> auto& record, auto key) {
    key("CurCityId", record.CurCityId);
    key("CurBigCityId", record.CurBigCityId);
    key("loopNumber", record.loopNumber);
    key("listBigCity", record.listBigCity);
    key("diamondCount", record.diamondCount);
    key("UnlockedMaxCityId", record.UnlockedMaxCityId);
    key("CurrentLevel", record.CurrentLevel);
    key("CurrentLevelLeftTime", record.CurrentLevelLeftTime);
    key("CharacterUnlockInfo", record.CharacterUnlockInfo);
    key("SlotsCloseInfo", record.SlotsCloseInfo);
    key("carId", record.carId);
    key("normalCleanerId", record.normalCleanerId);
    key("ADTempCleanerLeftTime", record.ADTempCleanerLeftTime);
    key("ADPowerCleanerLeftTime", record.ADPowerCleanerLeftTime);
    key("ADMagicCleanerLeftTime", record.ADMagicCleanerLeftTime);
    key("ADSpeedingLeftTime", record.ADSpeedingLeftTime);
    key("ADGoldCleanerLeftTime", record.ADGoldCleanerLeftTime);
    key("ADNoRestLeftTime", record.ADNoRestLeftTime);
    key("AccumulateGameTime", record.AccumulateGameTime);
    key("ADCoinMultyLeftTime", record.ADCoinMultyLeftTime);
    key("ShopDoubleSpeedLeftTime", record.ShopDoubleSpeedLeftTime);
    key("ShopThreeTimesSpeedLeftTime", record.ShopThreeTimesSpeedLeftTime);
    key("ShopFiveTimesSpeedLeftTIme", record.ShopFiveTimesSpeedLeftTIme);
    key("ADCoinMultyClickTime", record.ADCoinMultyClickTime);
    key("OwnBuildings", record.OwnBuildings);
    key("demolitionBuildings", record.demolitionBuildings);
    // The spelling of a key is part of the format. If one were corrected here, a save with the
    // former spelling would be refused for holding an unknown key.
    key("wihtOutGetCityWindowDiammondCount", record.wihtOutGetCityWindowDiammondCount);
    key("withOutGetCityWindowDiamondRefreshTime", record.withOutGetCityWindowDiamondRefreshTime);
    key("isUnlockMainWindowSlots", record.isUnlockMainWindowSlots);
    key("LastGamesOnDisFocusTime", record.LastGamesOnDisFocusTime);
    key("LastGetFreeDiamondTime", record.LastGetFreeDiamondTime);
    key("SignInInfo", record.SignInInfo);
    key("CurrentGuideStep", record.CurrentGuideStep);
    key("slotsPiecesCount", record.slotsPiecesCount);
    key("SlotsRollTimes", record.SlotsRollTimes);
    key("OnCurrentQuestId", record.OnCurrentQuestId);
    key("TotalCollectedCount", record.TotalCollectedCount);
    key("PlayerSleepTotalCount", record.PlayerSleepTotalCount);
    key("UnLockAdBuffQuene", record.UnLockAdBuffQuene);
    key("UnLockSmallCityTime", record.UnLockSmallCityTime);
}

class Writer {
public:
    template <class Record>
    static std::string TextOf(const Record& record) {
        Writer writer;
        writer.Put(record);
        // The move is explicit because `text` is a member, which a return statement would
        // otherwise copy.
        return std::move(writer.text);
    }

private:
    void Put(bool value) { text += value ? "true" : "false"; }
    // A field needs an overload of exactly its type. A float, for one, would match the general
    // template at the end better than `double`, and then fail to compile for want of a Keys
    // overload.
    void Put(int value) { text += fmt::to_string(value); }

    void Put(double value) {
        // JSON has no infinity, and one bad number must not cost the whole file.
        std::string digits = fmt::to_string(std::isfinite(value) ? value : 0.0);
        // The point keeps a double apart from an int, which matters for a SavedValue: Reader picks
        // the type by the look of the number. "3" becomes "3.0", and "1e+20" becomes "1.0e+20",
        // with the insertion before the exponent.
        if (digits.find('.') == digits.npos) digits.insert(std::min(digits.find('e'), digits.size()), ".0");
        text += digits;
    }

    void Put(const std::string& value) {
        // The two strings run in parallel: a newline is at index 4 of the first, and index 4 of
        // the second is the `n` of its escape.
        constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t", kEscapes = "\"\\bfnrt";
        text += '"';
        // Bytes that are not UTF-8 are replaced first, since the parser would refuse the whole
        // file over them.
        for (const char letter : ToValidUtf8(value)) {
            // The cast matters where char is signed: the bytes of a non-ASCII letter would be
            // negative there and pass for control characters.
            if (static_cast<unsigned char>(letter) >= ' ' && letter != '"' && letter != '\\') {
                text += letter;
            } else if (const size_t at = kEscaped.find(letter); at != kEscaped.npos) {
                text += {'\\', kEscapes[at]};
            } else {
                text += fmt::format("\\u{:04x}", static_cast<int>(letter));
            }
        }
        text += '"';
    }

    void Put(const std::optional<std::string>& value) {
        // Null and "" stay distinct in the file, so an absent text reads back as absent.
        if (value) return Put(*value);
        text += "null";
    }

    void Put(const SavedValue& value) {
        std::visit([this](const auto& content) { Put(content); }, value);
    }

    template <class T>
    void Put(const OrderedMap<std::string, T>& map) {
        // This overload is more specialized than the general one below, which would write a map as
        // a list.
        text += '{';
        for (const auto& [key, value] : map) PutEntry(key, value);
        text += '}';
    }

    template <class T>
    void Put(const T& listOrRecord) {
        // Strings and maps are ranges too, but their own overloads take them first.
        if constexpr (std::ranges::range<T>) {
            text += '[';
            for (const auto& item : listOrRecord) {
                Separate();
                Put(item);
            }
            text += ']';
        } else {
            text += '{';
            Keys(listOrRecord, [&](const char* key, const auto& value) { PutEntry(key, value); });
            text += '}';
        }
    }

    void PutEntry(const std::string& key, const auto& value) {
        // The comma must come before the key, while the last character still tells whether this is
        // the first entry.
        Separate();
        Put(key);
        text += ':';
        Put(value);
    }

    void Separate() {
        // The last character is all the state that is needed. A written text ends in its closing
        // quote, so a bracket inside one is never mistaken for an opening one. For [1,2] the 1
        // follows '[' and gets no comma, while the 2 does.
        if (text.back() != '[' && text.back() != '{') text += ',';
    }

    std::string text;
};

using Json = nlohmann::ordered_json;

/// Maps one JSON value, found under `key`, onto a field.
struct Reader {
    // Only a reference, so the parsed document must outlive the Reader. Each Reader here is a
    // temporary that lasts for one Get.
    const Json& json;
    std::string_view key;

    void Expect(bool holds, std::string_view kind) const {
        // The key may come from the text itself, so the message shows at most 80 characters of it.
        if (!holds) throw Unreadable(fmt::format("\"{:.80}\" is not {}", key, kind));
    }

    bool IsInt() const {
        // The parser keeps non-negative whole numbers as unsigned, and the largest of them would
        // turn negative if read as int64_t. 3000000000 is refused here as too large for an int;
        // 5.0 is not an integer to the parser and fails below.
        if (json.is_number_unsigned()) return std::in_range<int>(json.get<uint64_t>());
        return json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
    }

    void Get(bool& value) const {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }

    void Get(int& value) const {
        // Without this check the conversion would narrow silently: 4294967297 would arrive as 1.
        Expect(IsInt(), "a whole number of 32 bits");
        value = json.get<int>();
    }

    void Get(double& value) const {
        // Whole numbers pass as well, so 3 reads as 3.0.
        Expect(json.is_number(), "a number");
        value = json.get<double>();
    }

    /// Null is the stored form of no text.
    void Get(std::string& value) const {
        Expect(json.is_string() || json.is_null(), "a text");
        value = json.is_null() ? "" : json.get<std::string>();
    }

    void Get(std::optional<std::string>& value) const {
        if (!json.is_null()) Get(value.emplace());
    }

    void Get(SavedValue& value) const {
        // Integers must be tested first, because is_number holds for them too. One beyond 32 bits
        // is refused and does not become a double. What is no number must be a text or null.
        if (json.is_number_integer()) return Get(value.emplace<int>());
        if (json.is_number()) return Get(value.emplace<double>());
        Get(value.emplace<std::string>());
    }

    template <class T>
    void Get(OrderedMap<std::string, T>& map) const {
        Expect(json.is_object(), "an object");
        // Entries are added in the order of the text. The map is not cleared here; the record that
        // holds it was reset before its fields were read.
        for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) Reader{value, name}.Get(map[name]);
    }

    template <class T>
    void Get(T& listOrRecord) const {
        // Starts from the defaults, so that nothing from an earlier read, such as a mirror's
        // value, survives.
        listOrRecord = {};
        if constexpr (std::ranges::range<T>) {
            Expect(json.is_array(), "a list");
            // Items have no key of their own, so an error in one names the list.
            for (const Json& item : json) Reader{item, key}.Get(listOrRecord.emplace_back());
        } else {
            Expect(json.is_object(), "an object");
            for (const auto& entry : json.get_ref<const Json::object_t&>()) {
                bool known = false;
                // This pass over Keys touches no field and only compares names. A misspelt
                // "CoinCuont" therefore throws and is not silently dropped.
                Keys(listOrRecord, [&](std::string_view name, auto&) { known = known || name == entry.first; });
                Reader{entry.second, entry.first}.Expect(known, "a key of the record");
            }
            Keys(listOrRecord, [this](const char* name, auto& field) {
                // A key that the text lacks is skipped, which leaves the field at its default.
                if (const auto value = json.find(name); value != json.end()) Reader{*value, name}.Get(field);
            });
        }
    }
};

/// Refuses, before anything is built, a text that would take long or much memory to parse. No save comes near.
void CheckSize(std::string_view text) {
    // ordered_json searches an object's keys one by one, so the work of building an object grows
    // with the square of its keys; 1,000 keys take about 500,000 comparisons. The byte limit is
    // 8,388,608.
    constexpr size_t kMostBytes = 8 << 20, kDeepest = 16, kMostValues = 200'000, kMostKeysInObject = 1'000;
    if (text.size() > kMostBytes) throw Unreadable("the file is too large");
    // One count of keys for each open bracket, above a base entry for the outermost level. Because
    // of that entry, 15 open brackets pass and the 16th is refused.
    std::vector<size_t> keysByDepth{0};
    size_t values = 0;
    bool inText = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') inText = !inText;
        if (inText) {
            // Skips the escaped character, so that the \" in "a\"b" does not end the text.
            if (letter == '\\') ++at;
            continue;
        }
        if (letter == '{' || letter == '[') keysByDepth.push_back(0);
        // A stray closing bracket leaves the base entry in place, so back() stays valid; the
        // parser then reports the error.
        if ((letter == '}' || letter == ']') && keysByDepth.size() > 1) keysByDepth.pop_back();
        if (keysByDepth.size() > kDeepest) throw Unreadable("the values are nested too deeply");
        // Outside texts a colon marks a key and a comma a further value. Keys count per object, so
        // two objects of 600 each pass, while commas count over the whole text.
        if ((letter == ':' && ++keysByDepth.back() > kMostKeysInObject) || (letter == ',' && ++values > kMostValues)) {
            throw Unreadable("there are too many values");
        }
    }
}

template <class Record>
Record Read(std::string_view text) {
    CheckSize(text);
    try {
        Record record;
        // Valid JSON of another shape fails in Get: for [] the message is that "the file" is not
        // an object.
        Reader{Json::parse(text), "the file"}.Get(record);
        return record;
    } catch (const Json::exception& failure) {
        // The cut at 300 bytes can split a character, so the text is made valid after it. An
        // Unreadable thrown by Reader is no Json::exception and passes through unchanged.
        throw Unreadable(ToValidUtf8(std::string_view(failure.what()).substr(0, 300)));
    }
}

}  // namespace

std::string Write(const GameDataCommonModel& account) {
    return Writer::TextOf(account);
}

std::string Write(const CityDataModel& city) {
    return Writer::TextOf(city);
}

GameDataCommonModel ReadAccount(std::string_view text) {
    // Only the kind and size of values are checked. A negative balance or a level of 0 gets
    // through, and GameData::Init corrects it.
    return Read<GameDataCommonModel>(text);
}

CityDataModel ReadCity(std::string_view text) {
    // The text {} is accepted and gives a city with all its defaults.
    return Read<CityDataModel>(text);
}

}  // namespace kerbside::SaveFormat
