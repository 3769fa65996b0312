/*
 * Compiles small sources of models, animations and icons and inspects the results as the engine
 * would load them. Compile clears the global state and runs the build steps; Make goes on to
 * instantiate the model "m" through Resources, and MeshOf reaches the geometry of one of its
 * objects. The tests then check volumes, transforms, colours, error texts, clip samples and pixels
 * against numbers worked out by hand. As the global state is shared, a source has to be compiled
 * before anything is looked up by name.
 */
#include <gmock/gmock.h>

#include "contentc/Build.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticScenery.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ShapeLibrary.h"

namespace kerbside::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Accepts a vector less than 0.01 away from the expected one, since rotations and scales leave
// rounding errors. The actual coordinates go to the listener, so that a failed match prints them.
MATCHER_P(IsAbout, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, expected) < 0.01f;
}

Build Compile(std::string source) {
    // The sources here use the same names, "m" and "s", over and over, so what an earlier
    // compilation left behind has to go first.
    ResetGlobals();
    Build build({{"a.kerb", std::move(source)}});
    build.Run({"DrawIcons", "CompileAnimations", "CompileModels"});
    return build;
}

/// A copy of the model "m".
GameObject& Make(std::string source) {
    EXPECT_THAT(Compile(std::move(source)).Errors(), IsEmpty());
    // The Build is already gone at this point. The model is found by name through Resources, so
    // the source has to declare one called "m".
    GameObject* model = Resources::Instantiate("m");
    // EXPECT_THAT lets the test go on after compile errors, so a missing model must stop it here,
    // before the pointer is turned into a reference.
    if (!model) throw std::runtime_error("no model");
    return *model;
}

// The path must lead to an object that has a MeshRenderer; by default that is the object itself.
const Mesh& MeshOf(const GameObject& object, std::string_view path = ".") {
    return *object.Find<MeshRenderer>(path)->GetMesh();
}

TEST(Primitives, FaceOutwardsAndFillTheirBounds) {
    // The volumes follow from the sizes. The wedge is half of 1 * 2 * 3, and the cylinder of
    // radius sqrt(2) with 4 sides has a square section 2 wide, so it holds 2 * 2 * 3 = 12. Round
    // shapes are held to the ideal solid or a little less, because flat faces cut inside the
    // curve. The mirrored cases matter for winding: a reflection turns triangles inside out unless
    // their order is reversed too.
    const struct {
        const char* line;
        Vec3 min, max;
        float volume;  // Only a closed surface wound outwards adds up to it.
    } cases[] = {
        {"box (1,2,3) on=(5,0,0)", {4.5, 0, -1.5}, {5.5, 2, 1.5}, 6},
        {"box 2 bevel=.5", Vec3{-1}, Vec3{1}, 17 / 3.0f},
        {"box 1 at=(2,0,0) mirror=\"+x\"", {-2.5, -0.5, -0.5}, {2.5, 0.5, 0.5}, 2},
        {"wedge (1,2,3) mirror=\"z\" rot=90", {-1.5, -1, -0.5}, {1.5, 1, 0.5}, 3},
        {"gable (4,1,2)", {-2, -0.5, -1}, {2, 0.5, 1}, 4},
        {"pyramid 3", Vec3{-1.5}, Vec3{1.5}, 9},
        {"cylinder sqrt(2) 3 sides=4 axis=\"x\"", {-1.5, -1, -1}, {1.5, 1, 1}, 12},
        {"cylinder 1 2 sides=2 arc=180 axis=\"z\" smooth=true", {-1, 0, -1}, {1, 1, 1}, 2},
        {"cone 1 3 sides=128", {-1, -1.5, -1}, {1, 1.5, 1}, 3.14f},
        {"sphere (1,2,1) detail=5", {-1, -2, -1}, {1, 2, 1}, 8.25f},
        {"dome 1 sides=64 rings=32 on=0", {-1, 0, -1}, {1, 1, 1}, 2.09f},
        {"capsule 1 4 sides=64 rings=32", {-1, -2, -1}, {1, 2, 1}, 10.46f},
        {"torus 2 .5 sides=64 rings=64 smooth=true", {-2.5, -0.5, -2.5}, {2.5, 0.5, 2.5}, 9.85f},
        {"beam (0,1,0) (0,1,4) (.5,1)", {-0.25, 0.5, 0}, {0.25, 1.5, 4}, 2},
        {"lathe [(1,2),(1,0)] sides=128", {-1, 0, -1}, {1, 2, 1}, 6.28f},
        {"extrude [(0,0),(0,2),(1,2),(1,1),(2,1),(2,0)] 2 axis=\"z\"", {0, 0, -1}, {2, 2, 1}, 6},
        {"ribbon [(0,1,0),(0,1,2),(2,1,2)] 1 h=1", {-0.5, 0, 0}, {2, 1, 2.5}, 4},
        // A flat shape gives the volume of its cone to the origin, which is positive if it faces away.
        {"quad (2,3) axis=\"z\" at=(0,0,-1)", {-1, -1.5, -1}, {1, 1.5, -1}, 2},
        {"disc 1 sides=128 axis=\"x\" at=(3,0,0)", {3, -1, -1}, {3, 1, 1}, 3.14f},
        {"polygon [(0,0),(2,0),(0,2)] at=(0,3,0)", {0, 3, 0}, {2, 3, 2}, 2},
    };
    for (const auto& [line, min, max, volume] : cases) {
        SCOPED_TRACE(line);
        const Mesh& mesh = MeshOf(Make(fmt::format("model \"m\"\n  {}", line)));
        float sum = 0;
        int inwardNormals = 0;
        for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
            const auto at = [&](size_t k) { return mesh.Vertices()[mesh.Indices()[i + k]]; };
            // The cross product of two edges points to the side from which the corners run
            // anticlockwise, and its length is twice the area of the triangle.
            const Vec3 front = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
            // Adds the signed volume of the tetrahedron between the triangle and the origin. Over
            // a closed surface the parts outside the shape cancel out, so the box that stands at
            // (5,0,0) still adds up to 6. For the quad, 2 * 3 in area and 1 away from the origin,
            // the sum is 6 * 1 / 3 = 2.
            sum += glm::dot(front, at(0).position) / 6;
            // Zero counts as wrong as well, which also catches triangles without area, whose cross
            // product is zero.
            for (size_t k = 0; k < 3; ++k) inwardNormals += glm::dot(front, at(k).Normal()) <= 0;
        }
        EXPECT_NEAR(sum, volume, volume * 0.01f);
        EXPECT_EQ(inwardNormals, 0);
        // The errors of both corners are added up, so together they must stay under 0.05.
        EXPECT_LT(Distance(mesh.GetBounds().min, min) + Distance(mesh.GetBounds().max, max), 0.05f);
    }
}

TEST(ModelCompiler, BuildsTheAuthoredTree) {
    // "left" is made by a use inside a transformed group, loses one child and gains a collider,
    // which the edit at the end then changes. The second lamp comes from the same model, so
    // whatever is done to "left" must not show in it.
    const GameObject& model = Make(R"(
model "Parts/lamp" tag="Light"
    node "bulb"
        box 1 glow="night"
    node "spare"
model "m" layer="Street" color=#ff0000
    group at=(1,0,0) rot=90 scale=2 wash=#0000ff80
        use "Parts/lamp" name="left" at=(0,0,1)
            remove "spare"
            BoxCollider size=(1,2,3) center=(0,1,0)
    use "Parts/lamp" active=false layer="Other"
    edit "left"
        BoxCollider size=(4,5,6)
)");
    EXPECT_EQ(model.Name(), "m(Clone)");
    const GameObject& left = *model.Find("left");
    // The group scales (0,0,1) to (0,0,2), turns it by 90 degrees to (2,0,0) and moves it by
    // (1,0,0), which gives (3,0,0). Since "left" is found directly under the model, the group
    // leaves no object of its own and its transform goes into its contents.
    EXPECT_THAT(left.Position(), IsAbout(Vec3(3, 0, 0)));
    EXPECT_THAT(left.Forward(), IsAbout(kRight));
    EXPECT_THAT(left.LocalScale(), IsAbout(Vec3(2)));
    EXPECT_EQ(left.Tag(), "Light");
    EXPECT_EQ(left.ChildCount(), 1);
    EXPECT_EQ(left.Child(0)->Layer(), LayerNumber("Street"));
    // The edit names a BoxCollider that is already there, so it must change that one and not add a
    // second. The size becomes the new one, while the centre, which the edit does not mention,
    // stays.
    ASSERT_EQ(left.Components().size(), 1u);
    EXPECT_EQ(left.GetComponent<BoxCollider>()->Size(), Vec3(4, 5, 6));
    EXPECT_EQ(left.GetComponent<BoxCollider>()->Center(), kUp);
    EXPECT_FALSE(model.Find("lamp")->IsActiveSelf());
    EXPECT_EQ(model.Find("lamp/bulb")->Layer(), LayerNumber("Other"));
    EXPECT_THAT(MeshOf(model, "lamp/bulb").Vertices()[0].color, ElementsAre(255, 0, 0, 255));
    // The wash has an alpha of 0x80, or 128 of 255, so it moves red about half of the way to blue:
    // 255 falls to 127 and 0 rises to 128. The other lamp stands outside the group and stays pure
    // red.
    EXPECT_THAT(MeshOf(left, "bulb").Vertices()[0].color, ElementsAre(127, 0, 128, 255));
    EXPECT_EQ(MeshOf(left, "bulb").Vertices()[0].glow, Glow::AtNight);
}

TEST(ModelCompiler, MirrorsTheContentsOfNodesWithoutANegativeScale) {
    const GameObject& model = Make(R"(
model "m"
    group mirror="+x"
        node "arm" at=(2,0,0) rot=30
            box 1 at=(1,0,0)
            node "hand" at=(1,0,1)
)");
    // As in the tree above, the group has no object, so its two halves are direct children of the
    // model: first the arm as written, then its mirror image.
    const GameObject &right = *model.Child(0), &left = *model.Child(1);
    const Vec3 flip{-1, 1, 1};
    EXPECT_THAT(left.Child(0)->Position(), IsAbout(right.Child(0)->Position() * flip));
    // The box was placed at (1,0,0) in the arm, which is kRight. The centre of the left arm's own
    // mesh, taken to the world, must be the reflection of that point, so the mirroring has gone
    // into the vertices.
    EXPECT_THAT(left.TransformPoint(MeshOf(left).GetBounds().Centre()), IsAbout(right.TransformPoint(kRight) * flip));
    // A reflection done by scale would show here as -1 on one axis.
    EXPECT_THAT(left.Child(0)->WorldScale(), IsAbout(Vec3(1)));
}

TEST(ModelCompiler, StaticSceneryIsPlacementsOfSharedMeshes) {
    const GameObject& model = Make(R"(
def house
    box 6
    gable 6 on=(0,3,0)
model "m" static=true
    group at=(0,0,7)
        for i in 0..50
            house at=(i*10, 0, 0)
)");
    const auto placements = model.GetComponent<StaticScenery>()->Placements();
    ASSERT_EQ(placements.size(), 50u);
    EXPECT_EQ(placements[0].mesh, placements[49].mesh);
    // The box has 12 triangles and the gable, a prism on a triangle, has 2 + 3 * 2 = 8. A count of
    // 20 shows that both shapes of a house are joined in one mesh.
    EXPECT_EQ(placements[0].mesh->TriangleCount(), 20);
    // The range stops before 50, so the last house is at 49 * 10 = 490, and the group adds 7 along
    // z. Column 3 of the matrix holds the translation.
    EXPECT_THAT(Vec3(placements[49].matrix[3]), IsAbout(Vec3(490, 0, 7)));
}

TEST(ModelCompiler, RefusesBadModelsAndClips) {
    const std::string clips = "animations \"s\"\n  clip \"c\" 1\n    ";
    const std::pair<std::string, const char*> cases[] = {
        {"\nbox 1", "a.kerb:2: \"box\" means nothing at the top level"},
        {"model \"m\"\nmodel \"m\"", "a.kerb:2: model \"m\" is already at a.kerb:1"},
        {"model \"../m\"", "a.kerb:1: \"../m\" cannot be"},
        {"model \"m\"\n  blob 1", "a.kerb:2: there is no shape or def \"blob\""},
        {"model \"m\"\n  box 1 bevle=1", "a.kerb:2: box has no argument \"bevle\""},
        {"model \"m\"\n  box (1,2)", "a.kerb:2: size needs 3 numbers"},
        {"model \"m\"\n  use \"m\"", "a.kerb:2: \"m\" uses itself"},
        {"model \"m\"\n  edit \"x\"", "a.kerb:2: \"m\" has no node \"x\""},
        {"model \"m\"\n  Nonsense", "a.kerb:2: Nonsense: there is no such component"},
        {"model \"m\"\n  node \"n\"\n    BoxCollider sise=1", "a.kerb:3: BoxCollider: there is no field \"sise\""},
        {"model \"m\"\n  Animator clips=\"s\"", "a.kerb:2: Animator: there are no animations \"s\""},
        {clips + "turn \"leg\" 1\nmodel \"m\"\n  Animator clips=\"s\"",
         "a.kerb:4: the clips of \"m\" need a joint \"leg\""},
        {clips + "turn \"leg\" 0:1 2:0", "a.kerb:3: the times of keys must rise"},
        {"icon \"A\" \"b\"", "a.kerb:1: the icon shows nothing"},
    };
    for (const auto& [source, expected] : cases) {
        // ElementsAre with one matcher asks for exactly one error, so a single fault must not set
        // off further messages.
        EXPECT_THAT(Compile(source).Errors(), ElementsAre(StartsWith(expected))) << source;
    }
}

TEST(ModelCompiler, ALoopReturnsToItsFirstKey) {
    Compile("animations \"s\"\n  clip \"c\" 2 loop=true ease=\"Linear\"\n    turn \"leg\" 10 30 \"InQuad\"");
    const AnimationTrack& track = Resources::LoadAnimations("s")->clips.at(0).tracks.at(0);
    // Two keys and the return to the first share the 2 seconds, so 10 is at 0, 30 at 1 and 10
    // again at 2. Halfway to the second key InQuad gives 0.5 * 0.5 = 0.25 of the way: 10 + 20 *
    // 0.25 = 15.
    EXPECT_THAT(track.Sample(0.5f), IsAbout(Vec3(0, 0, 15)));
    // The way back takes the clip's own Linear easing and not the key's InQuad, so halfway it is
    // at 20.
    EXPECT_THAT(track.Sample(1.5f), IsAbout(Vec3(0, 0, 20)));
}

TEST(ModelCompiler, CutOffFilesAreRefused) {
    const Build build = Compile(R"(
animations "s"
    clip "c" 1
        move "n" 0 1
model "m"
    Animator clips="s"
    node "n"
        pyramid 1 at=1
)");
    // The whole file must be read before its cut versions are tried; otherwise a reader that
    // refuses everything would pass. The cuts run from no bytes at all to one byte short of the
    // end.
    const auto check = [&](const std::string& file, const auto& deserialize) {
        const std::string_view bytes = build.Results().at(file);
        EXPECT_TRUE(deserialize(bytes)) << file;
        for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(deserialize(bytes.substr(0, size))) << file;
    };
    check("m.model", Prefab::Deserialize);
    check("Shapes", ShapeLibrary::Deserialize);
    check(AnimationSet::FileOf("s"), AnimationSet::Deserialize);
}

TEST(Icons, AreFramedOutlinedAndClearAround) {
    const Build build = Compile(R"(
icon "A" "ball" size=40 outline=3 ink=#0000ff
    sphere 50 #ff0000 detail=3 glow=true at=(300,0,0)
)");
    ASSERT_EQ(build.pictures.size(), 1u);
    // A picture is rows of four bytes per pixel, red, green, blue and alpha, so in this icon, 40
    // wide, pixel (20, 20) starts at byte 4 * (20 * 40 + 20) = 3280.
    const auto pixel = [&](int x, int y) { return build.pictures[0].rgba.substr(4 * (y * 40 + x), 4); };
    // The ball stands at x = 300 and still fills the middle of the icon, so the framing follows
    // the shape and not the origin. The next two lines find the blue outline near the left edge
    // and a fully clear corner.
    EXPECT_THAT(pixel(20, 20), ElementsAre('\xff', 0, 0, '\xff'));
    EXPECT_THAT(pixel(3, 20), ElementsAre(0, 0, '\xff', '\xff'));
    EXPECT_THAT(pixel(2, 2), ElementsAre(0, 0, 0, 0));
}

TEST(Icons, ShowWhatADecorationsVariantCosts) {
    // Plain squares stand for the diamond and the advert, so white on a badge can only be its numerals.
    const auto square = [](const char* colour) {
        return fmt::format(R"(<svg viewBox="0 0 128 128"><rect width="128" height="128" fill="{}"/></svg>)", colour);
    };
    ResetGlobals();
    // The icon names match the iconName of the rows, apart from "plain", which has none. "listed"
    // gets its row from a CSV table and not from a .kerb source, so both ways of giving rows are
    // covered.
    Build build({{"a.kerb", R"(
row "decoration_part" partName="a" iconName="free" priceType=0
row "decoration_part" partName="b" iconName="gem" priceType=1 price=15
row "decoration_part" partName="c" iconName="dear" priceType=1 price=1234567
row "decoration_part" partName="d" iconName="ad" priceType=2
for name in ["plain", "free", "gem", "dear", "ad", "listed"]
    icon "A" name size=128
        sphere 50 #00ff00 detail=3 glow=true
)"},
                 {"tables/decoration_part.csv", "t_id, iconName, priceType\n9, listed, 2\n"},
                 {"sprites/Common/diamond.svg", square("#0000ff")},
                 {"sprites/Common/advert.svg", square("#ff0000")}});
    build.Run({"DrawIcons"});
    ASSERT_THAT(build.Errors(), IsEmpty());

    // The corner is the badge's colour at the lower right: blue for priceType 1, red for 2, and
    // clear for 0 or for no row at all.
    const struct {
        const char* icon;
        std::vector<char> corner;
        bool numerals;
    } cases[] = {
        {"plain", {0, 0, 0, 0}, false},        {"free", {0, 0, 0, 0}, false},
        {"gem", {0, 0, '\xff', '\xff'}, true}, {"dear", {0, 0, '\xff', '\xff'}, false},  // Too long to read.
        {"ad", {'\xff', 0, 0, '\xff'}, false}, {"listed", {'\xff', 0, 0, '\xff'}, false},
    };
    for (const auto& [icon, corner, numerals] : cases) {
        const auto picture = std::ranges::find(build.pictures, icon, &Picture::name);
        ASSERT_NE(picture, build.pictures.end()) << icon;
        const auto pixel = [&](int x, int y) { return picture->rgba.substr(4 * (y * 128 + x), 4); };
        EXPECT_THAT(pixel(125, 125), testing::ElementsAreArray(corner)) << icon;
        EXPECT_THAT(pixel(64, 64), ElementsAre(0, '\xff', 0, '\xff')) << icon;  // The variant itself shows.
        bool white = false;
        // Looks for one pure white pixel in the lower right part of the icon, where the badge is.
        // The ball is green and the squares are blue or red, so such a pixel belongs to a numeral.
        for (int y = 70; y < 128; ++y) {
            for (int x = 70; x < 128; ++x) white = white || pixel(x, y) == "\xff\xff\xff\xff";
        }
        EXPECT_EQ(white, numerals) << icon;
    }
}

}  // namespace
}  // namespace kerbside::content
