/*
 * Evaluates content and reports on its models, either as a printed table or as one picture. Both
 * entry points make a Build from the sources, return it early if evaluation fails, and then let a
 * ModelBuilder flatten each chosen model into a single mesh. For the picture, loose lines of
 * content must first be added to the sources as models of their own; the meshes are then
 * photographed and tiled into a sheet.
 */
#include "contentc/models/Inspect.h"

#include "contentc/Disk.h"
#include "contentc/language/Expression.h"
#include "contentc/models/ModelBuilder.h"
#include "contentc/models/Rasteriser.h"

namespace kerbside::content {
namespace {

constexpr std::string_view kCommandLine = "command line";

int CountNodes(const ModelNode& node) {
    int count = 1;
    for (const ModelNode& child : node.children) count += CountNodes(child);
    return count;
}

std::string Describe(const Mesh& mesh) {
    // An empty mesh has its size shown as zero without its bounds being asked for.
    const Vec3 size = mesh.IsEmpty() ? Vec3{0} : mesh.GetBounds().Size();
    return fmt::format("{:>7} triangles {:>6.1f} x{:>5.1f} x{:>6.1f} m", mesh.TriangleCount(), size.x, size.y, size.z);
}

struct Preview {
    Shot shot{.width = 400, .height = 400, .zoom = 0.92f, .outline = 0, .background = Color::FromHex(0xcfe3ee)};
    bool withInactive = false;
    std::vector<std::string> things;
};

Preview ReadOptions(std::span<const std::string> arguments) {
    Preview preview;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the argument after the flag by moving the loop's own index, so the loop does not
        // see the value again. The text is evaluated as an expression.
        const auto number = [&] {
            const std::string text = ++i < arguments.size() ? arguments[i] : "";
            return EvaluateExpression(text, {kCommandLine}, {}).As<float>({kCommandLine}, argument);
        };
        if (argument == "--yaw") {
            preview.shot.yaw = number();
        } else if (argument == "--pitch") {
            preview.shot.pitch = number();
        } else if (argument == "--zoom") {
            preview.shot.zoom = number();
        } else if (argument == "--size") {
            preview.shot.width = preview.shot.height = std::clamp(ToInt(number()), 16, 2048);
        } else if (argument == "--all") {
            preview.withInactive = true;
        } else {
            // An unknown flag lands here too, and is then looked up as a thing to preview.
            preview.things.push_back(argument);
        }
    }
    return preview;
}

/// A thing is a line of content unless its first word is a path.
bool IsPath(std::string_view thing) {
    return thing.substr(0, thing.find(' ')).find_first_of("/*") != thing.npos;
}

// Needs at least one picture, and all of them square and of one size. Up to four stand in one row;
// five give ceil(sqrt(5)) = 3 columns and (5 + 2) / 3 = 2 rows, with the unused cell left white.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures) {
    const int count = static_cast<int>(pictures.size()), side = pictures[0].width;
    const int columns = count <= 4 ? count : ToInt(std::ceil(std::sqrt(count))), rows = (count + columns - 1) / columns;
    Bitmap sheet{columns * side, rows * side};
    sheet.rgba.assign(size_t{4} * sheet.width * sheet.height, '\xff');
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < side; ++y) {
            // Counted in pixels: with 3 columns, picture 4 goes to row 1, column 1. The copy then
            // moves one row of it, at four bytes a pixel.
            const size_t start = static_cast<size_t>(i / columns * side + y) * sheet.width + i % columns * side;
            pictures[i].rgba.copy(&sheet.rgba[4 * start], 4 * side, 4 * side * y);
        }
    }
    return sheet;
}

}  // namespace

Build PrintStats(Build::Files sources, std::span<const std::string> prefixes) {
    Build build(std::move(sources));
    if (!build.Evaluate()) return build;
    ModelBuilder builder(build);
    for (const auto& entry : builder.Models()) {
        const auto matches = [&](const std::string& prefix) { return entry.first.starts_with(prefix); };
        if (!prefixes.empty() && std::ranges::none_of(prefixes, matches)) continue;
        build.Try([&] {
            const ModelNode root = builder.BuildModel(*entry.second);
            fmt::print("{:<40}{} {:>7} with the inactive {:>5} objects\n", entry.first, Describe(builder.Flatten(root)),
                       builder.Flatten(root, true).TriangleCount(), CountNodes(root));
        });
    }
    // Comes after the loop because the library fills as models are built. It counts the models
    // that matched, and a shape they share is not counted per model.
    fmt::print("Their shapes take {} kB.\n", builder.Shapes().Library().Serialize().size() / 1000);
    return build;
}

Build WritePreview(Build::Files sources, std::span<const std::string> arguments) {
    // The last argument is the file to write, so there must be at least one argument.
    const Preview preview = ReadOptions(arguments.first(arguments.size() - 1));
    const auto pathOf = [&](size_t i) {
        return IsPath(preview.things[i]) ? preview.things[i] : fmt::format("Preview/{}", i);
    };
    for (size_t i = 0; i < preview.things.size(); ++i) {
        if (IsPath(preview.things[i])) continue;
        // A loose line becomes the indented block of a model named by its index, such as
        // "Preview/0". The second loop finds it again by the same name.
        sources["command line.kerb"] += fmt::format("model \"{}\"\n    {}\n", pathOf(i), preview.things[i]);
    }
    Build build(std::move(sources));
    if (!build.Evaluate()) return build;

    ModelBuilder builder(build);
    std::vector<Bitmap> pictures;
    for (size_t i = 0; i < preview.things.size(); ++i) {
        const std::string wanted = pathOf(i);
        const size_t before = pictures.size();
        for (const auto& [path, model] : builder.Models()) {
            // A closing * matches by prefix, so one thing can give several pictures; without it
            // the whole path must be equal.
            if (wanted.ends_with('*') ? !path.starts_with(wanted.substr(0, wanted.size() - 1)) : path != wanted)
                continue;
            const Mesh mesh = builder.Flatten(builder.BuildModel(*model), preview.withInactive);
            pictures.push_back(Photograph(mesh, preview.shot));
            fmt::print("{:>3} {} {}\n", pictures.size(), Describe(mesh),
                       IsPath(preview.things[i]) ? path : preview.things[i]);
        }
        if (pictures.size() == before) Fail({kCommandLine}, "there is no model \"{}\"", wanted);
    }
    // ContactSheet reads the first picture's size, so it must not be reached with none.
    if (pictures.empty()) Fail({kCommandLine}, "name something to preview");
    WriteFile(arguments.back(), ContactSheet(pictures).ToPng());
    return build;
}

}  // namespace kerbside::content
