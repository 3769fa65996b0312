/*
 * Turns the game's SVG dialect into plain SVG and has rsvg-convert draw it. The expander reads the
 * palette once; for each drawing it first replaces colour names, then follows references to other
 * sprites by calling itself, and puts what it finds into the drawing as symbols. The result refers
 * to no other sprite file, so Rasterise needs nothing but that text. Places are carried along so
 * that errors name a line of the content file.
 */
#include "contentc/interface/Svg.h"

#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>

namespace kerbside::content {
namespace {

constexpr int kDeepestUse = 8;

Where LineAt(std::string_view text, size_t offset, Where start) {
    // Adds the line breaks before the offset to the starting line.
    return {start.file, start.line + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'))};
}

/// Replaces the value of every attribute that begins with `opening` by what `change(value, offset)` returns.
template <class Change>
std::string ChangeAttributes(std::string_view svg, std::string_view opening, Change change) {
    std::string result;
    size_t done = 0;
    for (size_t at = svg.find(opening); at != svg.npos; at = svg.find(opening, done)) {
        const size_t start = svg.find('"', at) + 1, end = std::min(svg.find('"', start), svg.size());
        result.append(svg.substr(done, start - done)).append(change(svg.substr(start, end - start), start));
        // The search goes on from the old value's closing quote, so new values are not searched
        // and each offset counts in the text that was passed in.
        done = end;
    }
    return result.append(svg.substr(done));
}

/// As the language's shade(): below 1 darker, above 1 towards white.
std::string ShadedHex(Color color, float shade) {
    // A shade of exactly 1 takes the second branch with weight 0, so a plain name keeps its
    // colour.
    color = shade < 1 ? Mix(Color{0, 0, 0}, color, shade) : Lerp(color, Color{}, shade - 1);
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

SvgExpander::SvgExpander(const Build& from) : build(from) {
    const std::string* source = build.Source("palette.kerb");
    std::istringstream lines(source ? *source : "");
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string let, name, equals, value;
        // Takes just lines of the form `let sun = #ffcc00`, with spaces between the words. Other
        // definitions are passed over, and a missing file gives an empty palette.
        if (words >> let >> name >> equals >> value && let == "let" && value.size() == 7 && value[0] == '#') {
            palette[name] = Color::FromHex(static_cast<uint32_t>(std::strtoul(value.c_str() + 1, nullptr, 16)));
        }
    }
}

std::string SvgExpander::ResolveColors(std::string_view svg, Where where) const {
    std::string result(svg);
    for (const std::string_view attribute : {"fill=\"", "stroke=\"", "stop-color=\"", "flood-color=\""}) {
        // `result` keeps its old text until ChangeAttributes returns, so the views into it and the
        // line count for an error hold good.
        result = ChangeAttributes(result, attribute, [&](std::string_view value, size_t offset) {
            // Values such as "#fff" and "url(#glow)" pass unchanged. Any other word must be in the
            // palette, even a standard colour name.
            if (value == "none" || value.find_first_of("#(") != value.npos) return std::string(value);
            const size_t star = value.find('*');
            const auto color = palette.find(value.substr(0, star));
            if (color == palette.end()) Fail(LineAt(result, offset, where), "the palette has no colour \"{}\"", value);
            // For "sun*.8" the name is "sun" and strtof reads ".8". The value is a view into a
            // longer text, and its closing quote is what stops strtof.
            return ShadedHex(color->second, star == value.npos ? 1 : std::strtof(value.data() + star + 1, nullptr));
        });
    }
    return result;
}

std::string SvgExpander::Expand(std::string_view svg, Where where, int depth) const {
    constexpr std::string_view kScheme = "sprite:";
    const std::string colored = ResolveColors(svg, where);
    std::string symbols;
    std::set<std::string> used;
    std::string result = ChangeAttributes(colored, "href=\"sprite:", [&](std::string_view value, size_t offset) {
        std::string name(value.substr(kScheme.size()));
        // "coin" means "Common/coin", and both spellings get the same id.
        if (name.find('/') == name.npos) name.insert(0, "Common/");
        const std::string path = "sprites/" + name + ".svg", id = fmt::format("sprite{:x}", HashBytes(name));
        const std::string* source = build.Source(path);
        if (!source) Fail(LineAt(colored, offset, where), "there is no file {}", path);
        // Loops are caught by depth: the outermost drawing has depth 0, and one at depth 8 may
        // show no other.
        if (depth == kDeepestUse) Fail(LineAt(colored, offset, where), "{} shows itself", path);
        // A sprite that is shown several times in one drawing gets one symbol, to which each use
        // refers.
        if (used.insert(id).second) {
            const std::string inner = Expand(*source, {path}, depth + 1);
            // Cutting at "<svg" drops an XML declaration, which may not stand inside another
            // document.
            symbols += fmt::format(R"(<symbol id="{}" viewBox="{}" overflow="visible">{}</symbol>)", id,
                                   RootAttribute(inner, "viewBox"), inner.substr(inner.find("<svg")));
        }
        return "#" + id;
    });
    const size_t end = result.rfind("</svg>");
    if (end == result.npos || result.find("<svg") == result.npos) Fail(where, "this is no <svg>...</svg>");
    // Adding the symbols at the end keeps the line numbers of the drawing above them, on which
    // rasteriser errors rely.
    return result.insert(end, symbols);
}

std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    // Stops at the end of the root's opening tag, so attributes of inner elements are not found.
    svg = svg.substr(0, svg.find('>'));
    // The leading space keeps "border" from matching inside "data-border". The returned view
    // points into `svg` and lives no longer than its text.
    const size_t at = svg.find(fmt::format(" {}=\"", name));
    if (at == svg.npos) return {};
    svg.remove_prefix(svg.find('"', at) + 1);
    return svg.substr(0, svg.find('"'));
}

namespace {

/// rsvg-convert says "Error reading SVG stdin: XML parse error: ... on line 7 column 1 of data: Extra content...".
[[noreturn]] void ReportRasteriserError(std::string_view message, Where where) {
    constexpr std::string_view kLine = " on line ", kReason = " of data: ";
    const size_t line = message.find(kLine), reason = message.find(kReason);
    int number = 0;
    if (line == message.npos || reason == message.npos ||
        std::sscanf(std::string(message.substr(line + kLine.size())).c_str(), "%d", &number) != 1) {
        Fail(where, "rsvg-convert cannot draw this: {}", message);
    }
    Fail({where.file, where.line + number - 1}, "this is not well-formed SVG: {}",
         message.substr(reason + kReason.size()));
}

}  // namespace

std::string Rasterise(std::string_view svg, int width, int height, Where where) {
    // The temporary file has no name to clash between threads and vanishes when it is closed.
    const std::unique_ptr<FILE, int (*)(FILE*)> input(std::tmpfile(), &std::fclose);
    if (!input) Fail(where, "no temporary file can be made");
    std::fwrite(svg.data(), 1, svg.size(), input.get());
    // The child reads the file and not this process's buffer, so the bytes must be out before it
    // starts.
    std::fflush(input.get());

    // With 2>&1 the output is the PNG on success and the error message on failure; the exit status
    // tells which.
    const std::string command =
        fmt::format("rsvg-convert -w {} -h {} < /dev/fd/{} 2>&1", width, height, fileno(input.get()));
    // The "e" keeps children started by other threads from inheriting this pipe.
    FILE* pipe = popen(command.c_str(), "re");
    if (!pipe) Fail(where, "rsvg-convert cannot be started");
    std::string output;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, pipe)) output.append(block, count);
    if (pclose(pipe) != 0) ReportRasteriserError(output.substr(0, output.find('\n')), where);
    return output;
}

}  // namespace kerbside::content
