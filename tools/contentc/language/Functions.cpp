/*
 * Carries out the content language's operators, indexing and built-in functions on values that are
 * already worked out. CallBuiltIn finds a function by name in a table, checks the number of
 * arguments and runs it on a Call, which joins the arguments with the calling expression and the
 * source of chance. Arithmetic from both operators and functions runs through Itemwise, which
 * spreads it over lists and refuses results that are not finite. Errors carry the place of the
 * expression.
 */
#include "contentc/language/Functions.h"

#include <algorithm>
#include <charconv>

#include "contentc/cities/Footprints.h"

namespace kerbside::content {
namespace {

constexpr double kLongestList = 1e6;
constexpr double kDegree = 3.14159265358979323846 / 180;

/// Applies `function` to two numbers, or item by item to lists; a number goes with every item of a list.
template <class Function>
Value Itemwise(const Value& left, const Value& right, Where where, const Function& function) {
    // Recursion ends at two numbers. [[1, 2], [3, 4]] + [10, 20] pairs the outer items first and
    // then spreads each number, giving [[11, 12], [23, 24]].
    if (left.IfNumber() && right.IfNumber()) {
        const double result = function(*left.IfNumber(), *right.IfNumber());
        // Catches infinities and NaN here, so that they do not travel on into later calculations.
        if (!std::isfinite(result)) Fail(where, "the result is not a number (a division by 0?)");
        return result;
    }
    const List *a = left.IfList(), *b = right.IfList();
    // At least one side must be a list, and two lists must be equally long. Texts, colours and
    // records end here too.
    if ((!a && !b) || (a && b && a->size() != b->size())) {
        Fail(where, "cannot calculate with {:.60} and {:.60} (++ joins lists and texts)", left.ToText(),
             right.ToText());
    }
    List result((a ? a : b)->size());
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = Itemwise(a ? (*a)[i] : left, b ? (*b)[i] : right, where, function);
    return result;
}

Value Range(double from, double to, double step, Where where) {
    // The end is left out: 0 to 10 by 3 gives ceil(3.33) = 4 items, 0, 3, 6 and 9. The 1e-9 keeps
    // a quotient that rounding left just above a whole number from adding an item. A step of 0
    // counts as too long, which avoids the division.
    const double count = step == 0 ? kLongestList : std::ceil((to - from) / step - 1e-9);
    if (count >= kLongestList) Fail(where, "the range is too long");
    List items;
    // A count below 0, from a step that leads away from the end, gives an empty list. Multiplying
    // by i, rather than adding up, keeps rounding errors from growing.
    for (int i = 0; i < count; ++i) items.emplace_back(from + step * i);
    return items;
}

bool Contains(const Value& whole, const Value& part, Where where) {
    // Lists are searched for an equal item, records for a key and texts for a part of them.
    if (const List* list = whole.IfList()) return std::ranges::count(*list, part) > 0;
    if (const Record* record = whole.IfRecord()) return Find(*record, part.ToText()) != nullptr;
    return whole.As<std::string>(where, "in").find(part.ToText()) != std::string::npos;
}

Value Join(const Value& left, const Value& right, Where where) {
    // One text is enough to make the result a text, so "lane" ++ 2 is "lane2"; a list on the other
    // side is then written out as text.
    if (left.IfText() || right.IfText()) return left.ToText() + right.ToText();
    List joined = left.As<List>(where, "++");
    for (const Value& item : right.As<List>(where, "++")) joined.push_back(item);
    return joined;
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number, so "12px" and " 12" are refused. from_chars also reads
    // "inf" and "nan", which isfinite turns away.
    const bool isNumber = error == std::errc{} && end == text.data() + text.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// The arguments of one call of a built-in function.
struct Call {
    // These refer to the caller's objects, so a Call must not outlive the function call that it
    // describes.
    const Expression& expression;
    const List& values;
    Chance& chance;

    Where Place() const { return expression.where; }
    template <class T>
    T At(size_t index) const {
        return values[index].As<T>(Place(), expression.name.text);
    }
    double Number(size_t index, double fallback = 0) const {
        return index < values.size() ? At<double>(index) : fallback;
    }
    std::string Text(size_t index) const { return At<std::string>(index); }
    const List& Items(size_t index) const {
        // At is called for its error alone, as its result is dropped. A list is handed out by
        // reference, without a copy.
        if (!values[index].IfList()) At<List>(index);
        return *values[index].IfList();
    }
    double Draw() const { return chance.Draw(expression.site); }
    // Relies on draws from 0 up to but not including 1: 0.5 of 3 gives index 1, while a draw of 1
    // would give an index past the end.
    size_t DrawIndex(size_t count) const { return static_cast<size_t>(Draw() * static_cast<double>(count)); }

    template <class Function>
    Value Each(Function function) const {
        // The 0.0 is a filler that goes with every item, so one-argument functions gain lists,
        // nested lists and the check for finite results. sqrt of -1 therefore fails.
        return Itemwise(values[0], 0.0, Place(), [&](double x, double) { return function(x); });
    }
    /// Folds the arguments, or the items of the only one.
    template <class Function>
    Value Fold(Function function) const {
        // max(3, 7, 5) and max([3, 7, 5]) both give 7. A single argument has to be a list.
        const List& items = values.size() == 1 ? Items(0) : values;
        if (items.empty()) Fail(Place(), "{} of an empty list", expression.name.text);
        Value result = items[0];
        // Folding item by item means that max([1, 5], [4, 2]) is [4, 5].
        for (size_t i = 1; i < items.size(); ++i) result = Itemwise(result, items[i], Place(), function);
        return result;
    }
};

// std::min is overloaded and cannot be passed by its bare name, so Fold gets this function; Most
// is its counterpart.
double Least(double a, double b) {
    return std::min(a, b);
}

double Most(double a, double b) {
    return std::max(a, b);
}

Value Count(size_t count) {
    return static_cast<double>(count);
}

// The first value decides between colours and numbers. For numbers t is not limited: mix(10, 20,
// 0.25) is 12.5, and a t of 1.5 gives 25.
Value Blend(const Value& from, const Value& to, double t, Where where) {
    if (from.IfColor()) return Mix(*from.IfColor(), to.As<Color>(where, "mix"), static_cast<float>(t));
    return Itemwise(from, to, where, [t](double a, double b) { return a + (b - a) * t; });
}

// `other` is the index of the second factor; with 0 the list is multiplied by itself, which gives
// the squared length. Items makes sure that both are lists, so the products are a list as well.
double Dot(const Call& call, size_t other) {
    const Value products = Itemwise(call.Items(0), call.Items(other), call.Place(), std::multiplies{});
    double sum = 0;
    for (const Value& product : *products.IfList()) sum += product.As<double>(call.Place(), call.expression.name.text);
    return sum;
}

Value Normalize(const Call& call) {
    const double length = std::sqrt(Dot(call, 0));
    // A vector of length 0 stays 0, where a division would make Itemwise fail. [3, 4] becomes
    // [0.6, 0.8].
    return call.Each([length](double x) { return length > 0 ? x / length : 0; });
}

Value Rotate(const Call& call) {
    // A single number is a turn about the up axis; a list gives all three angles.
    const Vec3 angles = call.values[1].IfNumber() ? kUp * call.At<float>(1) : call.At<Vec3>(1);
    return Value(FromEuler(angles) * call.At<Vec3>(0));
}

Value Polar(const Call& call) {
    // Yaw 0 points along z and 90 along x, so polar(2, 90) is about [2, 0, 0]. The third argument
    // is the height, 0 if left out. `heading` finds the yaw again.
    const double radius = call.Number(0), yaw = call.Number(1) * kDegree;
    return List{radius * std::sin(yaw), call.Number(2), radius * std::cos(yaw)};
}

Value Length(const Call& call) {
    const Value& whole = call.values[0];
    // A text is measured in bytes, so a letter outside ASCII counts more than once in UTF-8. What
    // is neither text nor record must be a list.
    return Count(whole.IfText()     ? whole.IfText()->size()
                 : whole.IfRecord() ? whole.IfRecord()->size()
                                    : call.Items(0).size());
}

Value Slice(const Call& call) {
    const std::string* text = call.values[0].IfText();
    const int size = static_cast<int>(text ? text->size() : call.Items(0).size());
    // A negative index counts from the end, and both ends are held inside the value. slice("kerb",
    // -3, -1) runs from 1 to 3 and gives "er".
    const auto place = [size](double index) { return std::clamp(ToInt(index < 0 ? index + size : index), 0, size); };
    // `to` is kept from falling before `from`, so crossed bounds give an empty result.
    const int from = place(call.Number(1)), to = std::max(from, place(call.Number(2, size)));
    if (text) return text->substr(from, to - from);
    return List(call.Items(0).begin() + from, call.Items(0).begin() + to);
}

Value Flatten(const Call& call) {
    List flat;
    // Opens one level: [[1], [2, [3]]] becomes [1, 2, [3]].
    for (const Value& item : call.Items(0)) {
        for (const Value& inner : item.As<List>(call.Place(), "flatten")) flat.push_back(inner);
    }
    return flat;
}

Value Zip(const List& left, const List& right) {
    List pairs;
    // Stops at the shorter list and drops the rest of the longer one.
    for (size_t i = 0; i < std::min(left.size(), right.size()); ++i) pairs.emplace_back(List{left[i], right[i]});
    return pairs;
}

Value Enumerate(const Call& call) {
    // Pairs each item with its index, counted from 0: ["a", "b"] gives [[0, "a"], [1, "b"]].
    return Zip(*Range(0, static_cast<double>(call.Items(0).size()), 1, call.Place()).IfList(), call.Items(0));
}

Value IndexOf(const Call& call) {
    const List& items = call.Items(0);
    const auto found = std::ranges::find(items, call.values[1]);
    // Gives the first match. Scripts must test for -1 before using it as an index, since Index
    // takes -1 as the last item.
    return found == items.end() ? Value(-1.0) : Count(found - items.begin());
}

Value Spread(const Call& call) {
    List items = *Range(0, call.At<int>(2), 1, call.Place()).IfList();
    // Dividing by one less than the count puts both ends in the result: spread(0, 10, 3) is 0, 5,
    // 10. A single item lands in the middle, at 5, and a count of 0 gives an empty list.
    const double last = static_cast<double>(items.size()) - 1;
    for (Value& item : items)
        item = Blend(call.values[0], call.values[1], last > 0 ? *item.IfNumber() / last : 0.5, call.Place());
    return items;
}

Value GetEntry(const Call& call) {
    if (!call.values[0].IfRecord()) call.At<Record>(0);
    const Value* found = Find(*call.values[0].IfRecord(), call.values[1].ToText());
    // A missing key gives the third argument if there is one, and otherwise the empty value.
    return found ? *found : call.values.size() > 2 ? call.values[2] : Value{};
}

Value Keys(const Call& call) {
    List keys;
    for (const Named& entry : call.At<Record>(0)) keys.emplace_back(entry.name);
    return keys;
}

Value ToNumber(const Call& call) {
    const std::optional<double> number = ParseNumber(call.values[0].ToText());
    if (!number) Fail(call.Place(), "\"{}\" is not a number", call.values[0].ToText());
    return *number;
}

List Split(const Call& call) {
    const std::string text = call.values[0].ToText(), separator = call.Text(1);
    // An empty separator would match without moving `start` on, and the loop below would not end.
    if (separator.empty()) Fail(call.Place(), "cannot look for an empty text");
    List parts;
    // With <= a separator at the very end adds an empty last part: "a,b," gives "a", "b" and "".
    // An empty text gives one empty part.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return parts;
}

Value JoinTexts(const List& parts, const std::string& separator) {
    std::string text;
    // The separator goes before each part but the first. Together with Split this also makes up
    // `replace`.
    for (size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? separator : "") + parts[i].ToText();
    return text;
}

Value ShiftLetters(std::string text, char from, char to) {
    for (char& letter : text) {
        // Shifts the 26 ASCII letters and leaves other bytes alone, those of longer UTF-8
        // characters included.
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return text;
}

Value Shade(const Call& call) {
    const Color color = call.At<Color>(0);
    const float amount = call.At<float>(1);
    // Black and white take the colour's own alpha, so shading does not change how opaque it is. An
    // amount of 1 returns the colour itself, and 2 reaches white.
    return amount < 1 ? Lerp(Color{0, 0, 0, color.a}, color, amount) : Lerp(color, Color{1, 1, 1, color.a}, amount - 1);
}

Value FromHue(const Call& call) {
    const auto channel = [&](float offset) {
        // The hue is in degrees and each channel reads the same curve at its own offset. For hue 0
        // at full saturation and value, red has k = 5 and stays 1, while green (3) and blue (1)
        // fall to 0.
        const float k = Wrap(offset + call.At<float>(0) / 60, 6);
        return call.At<float>(2) * (1 - call.At<float>(1) * Clamp01(std::min(k, 4 - k)));
    };
    return Color{channel(5), channel(3), channel(1)};
}

Value Rand(const Call& call) {
    // No argument means 0 to 1, one means 0 to that value, and two are both ends. `randint` rounds
    // this down, so randint(6) gives 0 to 5.
    const Value low = call.values.size() == 2 ? call.values[0] : 0.0,
                high = call.values.empty() ? 1.0 : call.values.back();
    // The draw sits inside the function, so each item of a list gets a draw of its own.
    return Itemwise(low, high, call.Place(), [&](double a, double b) { return a + (b - a) * call.Draw(); });
}

Value Pick(const Call& call) {
    if (call.Items(0).empty()) Fail(call.Place(), "there is nothing to pick from");
    return call.Items(0)[call.DrawIndex(call.Items(0).size())];
}

Value Shuffle(const Call& call) {
    List items = call.Items(0);
    // A Fisher-Yates shuffle from the end: the last open place swaps with any place up to and
    // including itself, so an item may stay where it is.
    for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[call.DrawIndex(left)]);
    return items;
}

Value TypeOf(const Call& call) {
    const Value& value = call.values[0];
    const std::pair<const void*, const char*> types[] = {{value.IfNumber(), "number"}, {value.IfText(), "text"},
                                                         {value.IfColor(), "color"},   {value.IfList(), "list"},
                                                         {value.IfRecord(), "record"}, {value.IfDefinition(), "def"}};
    // Each pointer is null unless the value is of that type, so the first one set names it.
    for (const auto& [found, name] : types) {
        if (found) return std::string(name);
    }
    return std::string("none");
}

struct BuiltIn {
    size_t least, most;  // Arguments.
    // A plain function pointer, so the lambdas in the table capture nothing. CallBuiltIn checks
    // the argument count beforehand, which lets `run` read the first `least` values without a
    // test.
    Value (*run)(const Call&);
};

const std::unordered_map<std::string_view, BuiltIn>& BuiltIns() {
    constexpr size_t kMany = 99;
    // clang-format off
    static const std::unordered_map<std::string_view, BuiltIn> table = {
        {"abs", {1, 1, [](const Call& c) { return c.Each([](double x) { return std::abs(x); }); }}},
        {"floor", {1, 1, [](const Call& c) { return c.Each([](double x) { return std::floor(x); }); }}},
        {"ceil", {1, 1, [](const Call& c) { return c.Each([](double x) { return std::ceil(x); }); }}},
        {"round", {1, 1, [](const Call& c) { return c.Each([](double x) { return std::round(x); }); }}},
        {"sqrt", {1, 1, [](const Call& c) { return c.Each([](double x) { return std::sqrt(x); }); }}},
        {"sign", {1, 1, [](const Call& c) { return c.Each([](double x) { return (x > 0) - (x < 0); }); }}},
        {"sin", {1, 1, [](const Call& c) { return c.Each([](double x) { return std::sin(x * kDegree); }); }}},
        {"cos", {1, 1, [](const Call& c) { return c.Each([](double x) { return std::cos(x * kDegree); }); }}},
        {"tan", {1, 1, [](const Call& c) { return c.Each([](double x) { return std::tan(x * kDegree); }); }}},
        {"atan2", {2, 2, [](const Call& c) { return Value(std::atan2(c.Number(0), c.Number(1)) / kDegree); }}},
        {"pow", {2, 2, [](const Call& c) { return c.Fold([](double a, double b) { return std::pow(a, b); }); }}},
        {"min", {1, kMany, [](const Call& c) { return c.Fold(Least); }}},
        {"max", {1, kMany, [](const Call& c) { return c.Fold(Most); }}},
        {"clamp", {3, 3, [](const Call& c) {
            // The bounds are single numbers, while the first argument may be a list. The upper
            // bound is applied last and wins if the two are crossed.
            return c.Each([&](double x) { return Least(Most(x, c.Number(1)), c.Number(2)); });
        }}},
        {"mix", {3, 3, [](const Call& c) { return Blend(c.values[0], c.values[1], c.Number(2), c.Place()); }}},

        {"length", {1, 1, [](const Call& c) { return Value(std::sqrt(Dot(c, 0))); }}},
        {"normalize", {1, 1, Normalize}},
        {"dot", {2, 2, [](const Call& c) { return Value(Dot(c, 1)); }}},
        {"cross", {2, 2, [](const Call& c) { return Value(glm::cross(c.At<Vec3>(0), c.At<Vec3>(1))); }}},
        {"rotate", {2, 2, Rotate}},
        {"polar", {2, 3, Polar}},
        {"heading", {1, 1, [](const Call& c) { return Value(std::atan2(c.At<Vec3>(0).x, c.At<Vec3>(0).z) / kDegree); }}},

        {"len", {1, 1, Length}},
        {"sum", {1, 1, [](const Call& c) { return c.Items(0).empty() ? Value(0.0) : c.Fold(std::plus{}); }}},
        {"reverse", {1, 1, [](const Call& c) { return Value(List(c.Items(0).rbegin(), c.Items(0).rend())); }}},
        {"slice", {2, 3, Slice}},
        {"flatten", {1, 1, Flatten}},
        {"enumerate", {1, 1, Enumerate}},
        {"zip", {2, 2, [](const Call& c) { return Zip(c.Items(0), c.Items(1)); }}},
        {"keep_clear", {2, 2, [](const Call& c) { return Value(KeepClear(c.Items(0), c.Items(1), c.Place())); }}},
        {"index", {2, 2, IndexOf}},
        {"range", {2, 3, [](const Call& c) { return Range(c.Number(0), c.Number(1), c.Number(2, 1), c.Place()); }}},
        {"spread", {3, 3, Spread}},
        {"get", {2, 3, GetEntry}},
        {"keys", {1, 1, Keys}},

        {"text", {1, 1, [](const Call& c) { return Value(c.values[0].ToText()); }}},
        {"number", {1, 1, ToNumber}},
        {"split", {2, 2, [](const Call& c) { return Value(Split(c)); }}},
        {"join", {2, 2, [](const Call& c) { return JoinTexts(c.Items(0), c.Text(1)); }}},
        {"replace", {3, 3, [](const Call& c) { return JoinTexts(Split(c), c.Text(2)); }}},
        {"upper", {1, 1, [](const Call& c) { return ShiftLetters(c.Text(0), 'a', 'A'); }}},
        {"lower", {1, 1, [](const Call& c) { return ShiftLetters(c.Text(0), 'A', 'a'); }}},
        {"pad", {2, 2, [](const Call& c) {
            // The width counts the sign: pad(7, 3) is "007" and pad(-7, 3) is "-07".
            return Value(fmt::format("{:0{}}", c.At<int>(0), std::clamp(c.At<int>(1), 1, 20)));
        }}},

        {"shade", {2, 2, Shade}},
        {"alpha", {2, 2, [](const Call& c) { return Value(c.At<Color>(0).WithAlpha(c.At<float>(1))); }}},
        {"rgb", {3, 3, [](const Call& c) { return Value(Color{c.At<float>(0), c.At<float>(1), c.At<float>(2)}); }}},
        {"hsv", {3, 3, FromHue}},

        {"rand", {0, 2, Rand}},
        {"randint", {1, 2, [](const Call& c) { return Value(std::floor(Rand(c).As<double>(c.Place(), "randint"))); }}},
        {"chance", {1, 1, [](const Call& c) { return Value(c.Draw() < c.Number(0)); }}},
        {"pick", {1, 1, Pick}},
        {"shuffle", {1, 1, Shuffle}},
        {"type", {1, 1, TypeOf}},
    };
    // clang-format on
    return table;
}

}  // namespace

Value Operate(Operator operation, const Value& left, const Value& right, Where where) {
    // Ordering works on numbers alone, while equality takes values of any type.
    const auto number = [where](const Value& value) { return value.As<double>(where, "this operator"); };
    switch (operation) {
    case Operator::Equal: return left == right;
    case Operator::NotEqual: return left != right;
    case Operator::Less: return number(left) < number(right);
    case Operator::AtMost: return number(left) <= number(right);
    case Operator::Greater: return number(left) > number(right);
    case Operator::AtLeast: return number(left) >= number(right);
    // The sides are swapped: in `a in b` the whole stands on the right.
    case Operator::In: return Contains(right, left, where);
    case Operator::Range: return Range(number(left), number(right), 1, where);
    case Operator::Join: return Join(left, right, where);
    case Operator::Add: return Itemwise(left, right, where, std::plus{});
    case Operator::Subtract: return Itemwise(left, right, where, std::minus{});
    case Operator::Multiply: return Itemwise(left, right, where, std::multiplies{});
    case Operator::Divide: return Itemwise(left, right, where, std::divides{});
    case Operator::Modulo: break;
    }
    // The remainder takes no sign from either side: -1 modulo 360 is 359, and 7 modulo -3 is 1.
    // Modulo 0 gives NaN, which Itemwise refuses.
    return Itemwise(left, right, where,
                    [](double a, double b) { return a - std::abs(b) * std::floor(a / std::abs(b)); });
}

Value Index(const Value& whole, const Value& key, Where where) {
    const Value* found = nullptr;
    if (const Record* record = whole.IfRecord()) {
        found = Find(*record, key.ToText());
    } else if (const List* list = whole.IfList()) {
        // The list's size stands for "not found", so whatever is left without a valid index fails
        // below.
        size_t index = list->size();
        if (const std::string* axis = key.IfText()) {
            // "y" is index 1. An unknown letter gives npos, which is past the end of the list, as
            // is "w" in a list of three.
            if (axis->size() == 1) index = std::string_view("xyzw").find(*axis);
        } else {
            const int number = key.As<int>(where, "an index");
            // -1 is the last item. In a list of three, -5 wraps round to a huge unsigned number
            // and fails the range check.
            index = number < 0 ? list->size() + number : number;
        }
        if (index < list->size()) found = &(*list)[index];
    }
    if (!found) Fail(where, "there is no item {} in {:.80}", key.ToText(), whole.ToText());
    return *found;
}

bool IsBuiltIn(std::string_view function) {
    return BuiltIns().contains(function);
}

Value CallBuiltIn(const Expression& call, const List& arguments, Chance& chance) {
    const auto found = BuiltIns().find(call.name.text);
    if (found == BuiltIns().end()) Fail(call.where, "there is no function \"{}\"", call.name.text);
    const BuiltIn& function = found->second;
    // This check must come before `run`, as the functions index their arguments directly.
    if (arguments.size() < function.least || arguments.size() > function.most) {
        Fail(call.where, "{} cannot take {} value(s)", call.name.text, arguments.size());
    }
    return function.run({call, arguments, chance});
}

}  // namespace kerbside::content
