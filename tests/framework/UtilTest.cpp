/*
 * Tests the framework's small helpers: number formatting, random draws, parsing, object paths, box
 * overlap, the object pool and mesh merging. The scene tests build a few objects, call one helper
 * and read the outcome back from those objects. The random tests take many draws and compare the
 * values seen, or a count of them, with what an even draw would give. Where a helper reports bad
 * input through the log, a LogCapture made before the call collects the errors for comparison.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/util/GameObjectExt.h"
#include "framework/util/MeshMerging.h"
#include "framework/util/NumberExt.h"
#include "framework/util/ObjectPool.h"
#include "framework/util/PhysicsExt.h"
#include "framework/util/RandomExt.h"
#include "framework/util/StringExt.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::ElementsAre;

TEST(NumberExt, ShortensAndRoundsHalvesAwayFromZero) {
    using namespace NumberExt;
    // The suffix is chosen before rounding, so 999'999 without decimals becomes 1000K and not 1M.
    // 1150 is the hard half: 1.15 has no exact binary form and lies a little below the half, so
    // plain rounding of the quotient would give 1.1K. Below 1000 the digit argument has no effect
    // (12.345678 keeps five decimals), and -5000 shows that negative numbers are not shortened.
    const std::pair<std::string, const char*> cases[] = {
        {FormatKM(999.0f, 1), "999"},     {FormatKM(0.1f, 1), "0.1"},        {FormatKM(12.345678f, 1), "12.34568"},
        {FormatKM(0.0f, 1), "0"},         {FormatKM(-5000, 1), "-5000"},     {FormatKM(1000.0f, 1), "1.0K"},
        {FormatKM(1250, 1), "1.3K"},      {FormatKM(1150, 1), "1.2K"},       {FormatKM(1249, 1), "1.2K"},
        {FormatKM(999'999, 0), "1000K"},  {FormatKM(1'234'567, 2), "1.23M"}, {FormatKM(2.5e9f, 1), "2500.0M"},
        {FormatHHMMSS(3661), "01:01:01"}, {FormatMMSS(3725), "62:05"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(RandomExt, DrawsOnTheGridOfItsBounds) {
    // Sets drop the repeats, so 200 draws leave just the distinct values. The bounds 5 and 2 come
    // in the wrong order and still give 2, 3 and 4: the lower bound is included, the upper one is
    // not. The tenths are compared exactly, so a draw must be the very float that the literal
    // gives.
    std::set<float> integers, tenths;
    for (int i = 0; i < 200; ++i) {
        integers.insert(static_cast<float>(RandomExt::GenerateValue(5, 2)));
        tenths.insert(RandomExt::GenerateValue(0.7f, 1.0f));
    }
    EXPECT_THAT(integers, ElementsAre(2, 3, 4));
    EXPECT_THAT(tenths, ElementsAre(0.7f, 0.8f, 0.9f));
}

TEST(RandomExt, BoundsTooLargeForTheirGridStillGiveEvenDraws) {
    // Seven decimals over a range of 90000 make about 9e11 steps, more than 32 bits can count. In
    // the last case the width, 6e38, is itself beyond the largest float of about 3.4e38, so high -
    // low must not be worked out in float.
    const struct {
        float low, high;
        unsigned short precision;
    } cases[] = {{0.1234567f, 90000, 0}, {-3, 5, 20}, {1e12f, 2e12f, 0}, {-3e38f, 3e38f, 0}};
    for (const auto& [low, high, precision] : cases) {
        int inUpperHalf = 0;
        for (int i = 0; i < 200; ++i) {
            const float value = RandomExt::GenerateValue(low, high, precision);
            // Rounding to the grid may put a draw a hair under the lower bound, hence the 0.001;
            // the upper bound stays excluded.
            ASSERT_TRUE(value >= low - 0.001f && value < high) << value;
            inUpperHalf += value > (low + high) / 2;
        }
        // For 200 even draws the standard deviation is about 7, so 30 leaves more than four of
        // them on either side.
        EXPECT_NEAR(inUpperHalf, 100, 30) << high;
    }
}

TEST(RandomExt, AChanceIsCutDownToItsGrid) {
    // The second number is the hits expected in 100'000 tries. A chance of 0.019 counts as 0.01
    // and gives 1000 hits, not 1900; 0.0059 counts as 0.005 and gives 500.
    const std::pair<float, int> cases[] = {{1, 100'000}, {0.019f, 1000}, {0.0059f, 500}, {0.0005f, 50}};
    for (const auto& [chance, expected] : cases) {
        int hits = 0;
        for (int i = 0; i < 100'000; ++i) hits += RandomExt::Ratio(chance);
        // Three standard deviations of a binomial count: for 1000 expected hits about 94. At a
        // chance of 1 the tolerance is 0, so every try must hit.
        EXPECT_NEAR(hits, expected, 3 * std::sqrt(expected * (1 - chance))) << chance;
    }
    LogCapture log;
    // The second call runs only because the first returns false, and the log must hold the message
    // of each.
    EXPECT_FALSE(RandomExt::Ratio(0.00005f) || RandomExt::Ratio(1.5f));
    EXPECT_THAT(log.errors, ElementsAre("r should at least>=0.0001", "error, r should [0,1]"));
}

TEST(StringExt, WhatDoesNotParseIsZero) {
    LogCapture log;
    // Spaces around a number and a leading plus are accepted. The fraction, the empty text and the
    // number too large for an int each give 0 and one error, hence the three errors.
    EXPECT_THAT(StringExt::ToIntArray({" 12 ", "1.5", "", "+3", "99999999999"}), ElementsAre(12, 0, 0, 3, 0));
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(ObjectExt::ToFloat("-2.5"), -2.5f);
    EXPECT_EQ(ObjectExt::ToInt(7.0f), 7);
    EXPECT_EQ(ColorExt::RGBToHex(*ColorExt::HexToRGB("ff8F2e")), "FF8F2E");
    EXPECT_FALSE(ColorExt::HexToRGB("ff8g2e"));
}

TEST(GameObjectExt, PathsAndLateDestruction) {
    GameObject& city = GameObject::Create("City", &GameObject::Create("World"));
    GameObject& area = GameObject::Create("Area", &city);
    GameObject& can = GameObject::Create("Can", &area);
    // The path ends at the given ancestor, so "World" above it does not appear. The flag tells
    // whether the ancestor's own name is included; when the object is that ancestor, its name is
    // given even with false.
    EXPECT_EQ(GameObjectExt::GetUpperPath(can, city, true), "City/Area/Can");
    EXPECT_EQ(GameObjectExt::GetUpperPath(can, city, false), "Area/Can");
    EXPECT_EQ(GameObjectExt::GetUpperPath(city, city, false), "City");

    // With false the children go at the end of the frame, so the count is still 1 until a frame
    // has run.
    TransformExt::DestroyAllChilds(city, false);
    EXPECT_EQ(city.ChildCount(), 1);
    RunFrames(1);
    EXPECT_EQ(city.ChildCount(), 0);
}

TEST(PhysicsExt, ABoxsCentreIsScaledButNotTurned) {
    auto& probe = GameObject::Create("Probe").AddComponent<BoxCollider>();
    // Scaled by 2, the centre lies at z = 6, 1.3 short of the can at 7.3. If the turn of 90
    // degrees counted too, the centre would lie on the x axis, far from the can.
    probe.SetCenter({0, 0, 3});
    probe.Owner().SetLocalScale(Vec3{2});
    probe.Owner().SetEulerAngles({0, 90, 0});
    auto& can = GameObject::Create("Can").AddComponent<BoxCollider>();
    can.Owner().SetLayer(LayerConfig::garbageLayer());
    can.Owner().SetPosition({0, 0, 7.3f});

    const LayerMask garbage = MaskOf(LayerConfig::garbageLayer());
    EXPECT_THAT(PhysicsExt::OverlapBoxCollider(&probe, garbage), ElementsAre(&can));
    EXPECT_FALSE(PhysicsExt::CheckBoxCollider(&probe, garbage, 0.25f));
}

TEST(ObjectPool, HandsOutTheLastReturnedAndNeverGrows) {
    LogCapture log;
    ObjectPool pool(2, GameObject::Create("Coin"), "Coins");
    GameObject *first = pool.Spawn(), *second = pool.Spawn();
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("error, no obj can spawn now"));
    // Made active so that the last check proves the pool has switched it off again.
    first->SetActive(true);
    // The first object is returned last, so it must be the next one out.
    pool.Recycle(*second);
    pool.Recycle(*first);
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_FALSE(first->IsActiveSelf());
}

TEST(MeshMerging, PartsKeepTheirPlaceAndColour) {
    GameObject& house = GameObject::Create("House");
    house.SetPosition({100, 0, 0});
    // Both parts share this one mesh, so their differing place and colour can only come from what
    // the merging writes into its own vertices.
    const auto triangle = std::make_shared<Mesh>(std::vector<Vertex>{{kRight, kUp}, {kUp, kUp}, {kForward, kUp}},
                                                 std::vector<uint32_t>{0, 1, 2});
    for (const float x : {0.0f, 5.0f}) {
        auto& part = GameObject::Create("Part", &house).AddComponent<MeshRenderer>();
        part.SetMesh(triangle);
        part.GetMaterial().color = {x / 5, 0, 0, 1};
        part.Owner().SetLocalPosition({x, 0, 0});
    }
    AutoMerageMesh::Instance().BeginCobineMeshes(house);

    const auto shown = house.GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(shown.size(), 1u);
    const auto& vertices = shown[0]->GetMesh()->Vertices();
    ASSERT_EQ(vertices.size(), 6u);
    // Vertex 3 is the first of the second part: kRight at x = 1 plus the part's offset of 5 gives
    // 6. The house's own 100 is left out, because the merged mesh stays in the house's space. The
    // part's material colour, red 5 / 5 = 1, becomes 255 in the vertex.
    EXPECT_EQ(vertices[3].position, Vec3(6, 0, 0));
    EXPECT_EQ(vertices[3].color, (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace kerbside
