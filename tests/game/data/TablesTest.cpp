/*
 * Checks how packed table data is read, from whole files down to single values. The table tests
 * join hand-written records, some of them damaged, load them and look at the rows and the log. The
 * stream tests drive DataInputStream directly, covering its reads, the order of its refusals and
 * its two UTF-8 conversions, one that repairs bad text and one that throws.
 */
#include <gmock/gmock.h>

#include <array>

#include "data/tables/DataInputStream.h"
#include "data/tables/GameDataManager.h"
#include "game/data/Mutations.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

/// The bytes that pairs of hex digits spell; spaces are ignored.
std::string Hex(std::string digits) {
    std::erase(digits, ' ');
    std::string bytes;
    for (size_t at = 0; at < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

// Table id, byte count and row count; then the rows.
const std::string kSpeeds = Hex("06a4624e 00000010 00000001  00000007 40200000 bf800000 3e800000");
// A text is a two-byte length and its bytes, so 0003 476f21 is "Go!" and 0000 is empty. With the
// four-byte key the row takes 4 + 5 + 5 + 2 = 16 bytes, hex 10.
const std::string kTexts = Hex("27f14135 00000010 00000001  00000004 0003 476f21 0003 e8b5b0 0000");
const std::string kEarnings = Hex("1ffca16c 00000010 00000002  00000001 00000005  00000002 fffffffe");

TEST(PackedTables, RecordsLoadInAnyOrderAndUnknownOnesArePassedOver) {
    LogCapture log;
    GameDataManager tables;
    // The first unknown record is skipped by its three bytes, whatever its huge row count says.
    // The second has a byte count of -1 and nothing to skip, so the next record starts right after
    // its header.
    tables.loadAll(kTexts + Hex("00000000 00000003 7fffffff  aabbcc") + kSpeeds + Hex("00000009 ffffffff 00000001") +
                   kEarnings);

    const t_speedBean* speed = tables.t_speedContainer.GetBean(7);
    ASSERT_TRUE(speed);
    EXPECT_THAT((std::array{speed->m_carSpeed, speed->m_cleanerSpeed, speed->cleanSpeedAdd()}),
                ElementsAre(2.5f, -1, 0.25f));
    const t_languageBean* text = tables.t_languageContainer.GetBean(4);
    ASSERT_TRUE(text);
    EXPECT_THAT((std::array{text->m_EN, text->m_CN, text->m_des}), ElementsAre("Go!", "走", ""));
    EXPECT_EQ(tables.t_earnLevelContainer.GetBean(2)->m_coinBase, -2);
    EXPECT_FALSE(tables.t_earnLevelContainer.GetBean(3));
    EXPECT_FALSE(tables.t_cityContainer.isLoad);
    EXPECT_THAT(log.lines, ElementsAre());

    tables.loadAll(Hex("1ffca16c 00000000 00000000"));
    EXPECT_THAT(tables.t_earnLevelContainer.list, ElementsAre()) << "a later record replaces the table";
}

TEST(PackedTables, EveryTableHasItsIdAndColumnTypes) {
    struct Types final : ColumnVisitor {
        void operator()(std::string_view, int&) override { letters += 'i'; }
        void operator()(std::string_view, float&) override { letters += 'f'; }
        void operator()(std::string_view, std::string&) override { letters += 's'; }
        std::string letters;
    };
    // Keyed by table id, with one letter per column in visiting order. Whole maps are compared, so
    // a missing, added or renumbered table fails too.
    const std::map<int, std::string> format = {
        {111436366, "ifff"},
        {169528489, "isiiiif"},
        {240276262, "ifsss"},
        {280438265, "isiiis"},
        {345099019, "iiiiii"},
        {536650092, "ii"},
        {670122293, "isss"},
        {673817656, "ii"},
        {694573949, "issiii"},
        {761893002, "iii"},
        {923199601, "issiffffis"},
        {1021862320, "isfi"},
        {1258479818, "isiiii"},
        {1315128441, "isisiisiiisiiiiiisiiiii"},
        {1432076357, "isfsifiiissi"},
        {1593885121, "iii"},
        {1718427392, "issif"},
        {1902935773, "ississ"},
        {1930333955, "isfsif"},
        {1959649713, "isiiffifif"},
        {2031785686, "isssi"},
        {2053149087, "ifsssii"},
        {2138643952, "isssiiiffffiffisfffff"},
    };
    std::map<int, std::string> declared;
    for (const auto* table : GameDataManager::Instance().Tables()) {
        Types types;
        table->VisitColumns(types);
        declared[table->Id()] = types.letters;
    }
    EXPECT_EQ(declared, format);
}

TEST(PackedTables, ADuplicateIdEndsItsTableOnly) {
    LogCapture log;
    GameDataManager tables;
    // The second row repeats key 1. It still counts in the list, but lookup keeps the first row's
    // 5, and the third row is not loaded. The record behind the table is read as usual.
    tables.loadAll(Hex("1ffca16c 00000018 00000003  00000001 00000005  00000001 00000006  00000002 00000007") +
                   kSpeeds);

    EXPECT_THAT(log.errors, ElementsAre("t_earnLevelContainer same key:1",
                                        AllOf(StartsWith("import data error: "), EndsWith("t_earnLevelBean.bytes"))));
    EXPECT_EQ(tables.t_earnLevelContainer.list.size(), 2u);
    EXPECT_EQ(tables.t_earnLevelContainer.GetBean(1)->m_coinBase, 5);
    EXPECT_FALSE(tables.t_earnLevelContainer.GetBean(2));
    EXPECT_TRUE(tables.t_speedContainer.GetBean(7));
}

TEST(PackedTables, DataCutAnywhereIsLoggedAndKeepsWhatCameBefore) {
    // The text record has 28 bytes, so the cuts leave 1 to 27 of them and fall both in the 12-byte
    // header and in the row.
    for (size_t kept = 1; kept < kTexts.size(); ++kept) {
        LogCapture log;
        GameDataManager tables;
        tables.loadAll(kSpeeds + kTexts.substr(0, kept));
        EXPECT_THAT(log.errors, ElementsAre(StartsWith("import data error: "))) << kept;
        EXPECT_TRUE(tables.t_speedContainer.GetBean(7));
        EXPECT_THAT(tables.t_languageContainer.list, ElementsAre());
        EXPECT_FALSE(tables.CheckReadyToPlay());
        EXPECT_TRUE(log.Contains("cannot start"));
    }
}

TEST(PackedTables, MutatedFilesNeverYieldMoreRowsThanTheirBytesHold) {
    LogCapture log;
    ForEachMutation(kTexts + kSpeeds + kEarnings, [](const std::string& bytes) {
        GameDataManager tables;
        tables.loadAll(bytes);
        // A row here is two four-byte integers, so a damaged row count must not yield more than
        // one row for every 8 bytes.
        EXPECT_LE(tables.t_earnLevelContainer.list.size() * 8, bytes.size());
        for (const t_languageBean* text : tables.t_languageContainer.list)
            EXPECT_EQ(ToValidUtf8(text->m_CN), text->m_CN);
    });
}

TEST(DataInputStream, MalformedTextBecomesReplacementCharacters) {
    // A sequence that begins well but is cut short, such as e8 b5 before a plain A, becomes one
    // mark and the A survives. In the overlong c0 80 and the surrogate ed a0 80, each byte gets
    // its own mark.
    const std::pair<std::string, std::string> cases[] = {
        {"41 ff 42", "A\uFFFDB"},  {"f0 9f 9a 9b", "\U0001F69B"},      {"e8 b5 41", "\uFFFDA"},
        {"c0 80", "\uFFFD\uFFFD"}, {"ed a0 80", "\uFFFD\uFFFD\uFFFD"}, {"f0 9f 9a", "\uFFFD"},
    };
    for (const auto& [digits, text] : cases) {
        const std::string bytes = Hex(digits);
        EXPECT_EQ(DataInputStream(bytes).DecodeUTF(static_cast<int>(bytes.size())), text) << digits;
    }
}

TEST(DataInputStream, ReadsEachKindOfValue) {
    const std::string bytes = Hex("ff fffe c004000000000000  0001 00000003 0001 0001 61 0000  e9 0d 0a 7a");
    DataInputStream reader(bytes);
    EXPECT_EQ(reader.ReadByte(), -1);
    // Reset returns here, so the bytes fffe are read twice: -2 as a signed short, then 65534 as an
    // unsigned one.
    reader.Mark(0);
    EXPECT_EQ(reader.ReadShort(), -2);
    reader.Reset();
    EXPECT_EQ(reader.ReadUnsignedShort(), 65534);
    EXPECT_EQ(reader.ReadDouble(), -2.5);
    const PropValue value = reader.ReadPropValue();
    EXPECT_THAT(value.ids, ElementsAre(3));
    EXPECT_THAT(value.count, ElementsAre("a"));
    // The line ends at 0a and keeps the 0d before it; e9 alone becomes é, so this is not read as
    // UTF-8.
    EXPECT_EQ(reader.ReadLine(), "é\r");

    std::array<std::byte, 4> buffer{};
    // Offset 3 plus length 2 passes the end of the four-byte buffer. The refusal must consume
    // nothing, because the last byte, z, is read below.
    EXPECT_THROW(reader.ReadFully(buffer, 3, 2), DataInputStream::Failure);
    EXPECT_EQ(reader.Skip(-1), 0);
    EXPECT_EQ(reader.Read(buffer, 1, 3), 1);
    EXPECT_EQ(buffer[1], std::byte{'z'});
    EXPECT_EQ(reader.Read(), -1);
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
    EXPECT_THROW(reader.ReadInt(), DataInputStream::Failure);
}

TEST(DataInputStream, FillingABufferTellsItsFaultsInOrder) {
    std::array<std::byte, 4> buffer{};
    DataInputStream cut("ab");
    EXPECT_THROW(cut.ReadFully(buffer, 0, 3), DataInputStream::Failure);
    EXPECT_EQ(buffer[1], std::byte{'b'}) << "what there was is kept";

    DataInputStream open("abcd"), closed("abcd");
    closed.Close();
    // A negative length is refused even on a closed stream, and a length of zero passes even there
    // with a bad offset. After that a closed stream is told before a bad range.
    const struct {
        DataInputStream* reader;
        std::span<std::byte> into;
        int offset, length;
        std::string fault;
    } cases[] = {
        {&closed, buffer, 9, -1, "index out of range"}, {&closed, buffer, 9, 0, ""},
        {&closed, buffer, 9, 1, "Stream is null"},      {&open, {}, 0, 1, "buffer is null"},
        {&open, buffer, 3, 2, "index out of range"},
    };
    for (const auto& each : cases) {
        std::string fault;
        try {
            each.reader->ReadFully(each.into, each.offset, each.length);
        } catch (const DataInputStream::Failure& failure) {
            fault = failure.what();
        }
        EXPECT_EQ(fault, each.fault) << each.offset << ", " << each.length;
    }
    EXPECT_EQ(open.Available(), 4) << "a refused request reads nothing";
}

TEST(DataInputStream, StrictConversionNamesEachKindOfFault) {
    std::array<char16_t, 4> units{};
    EXPECT_TRUE(DataInputStream::ConvertUTF8WithBuf("-aé走", units, 1, 6) == u"aé走");
    // A two-byte form has one code whether its second byte is missing or wrong, while a three-byte
    // form has separate codes. The byte f0, which begins a four-byte form, has its own, though
    // DecodeUTF accepts such forms.
    for (const auto& [digits, fault] :
         {std::pair{"c3", "K0062"}, {"c341", "K0062"}, {"e8b5", "K0063"}, {"e841b0", "K0064"}, {"f0", "K0065"}}) {
        const std::string bytes = Hex(digits);
        EXPECT_THAT([&] { DataInputStream::ConvertUTF8WithBuf(bytes, units, 0, static_cast<int>(bytes.size())); },
                    testing::ThrowsMessage<DataInputStream::Failure>(testing::StrEq(fault)));
    }
}

}  // namespace
}  // namespace kerbside
