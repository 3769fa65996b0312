/*
 * Feeds short sources to the content language and compares what comes out with expected text.
 * Expressions go straight to EvaluateExpression. Statements go through Expand, which adds up to
 * two files to a Program, runs it and returns either the resulting statements, flattened to one
 * line by Show, or the first error. The expected strings therefore pin down the meaning of the
 * language as well as the wording and line numbers of its errors. The tests of chance cut a drawn
 * number out of the same text and compare two draws.
 */
#include <gmock/gmock.h>

#include "contentc/language/Expression.h"
#include "contentc/language/Program.h"

namespace kerbside::content {
namespace {

using testing::StartsWith;

// Writes a statement as its kind, its plain values, its named arguments as name=value, and its
// children in brackets by calling itself. Neighbours are parted by "; ", so two nodes inside a
// group read "group rot=9 [a; b]".
std::string Show(std::span<const Statement> statements) {
    std::string text;
    for (const Statement& statement : statements) {
        text += (text.empty() ? "" : "; ") + statement.kind;
        for (const Value& value : statement.values) text += " " + value.ToText();
        for (const Named& argument : statement.named) text += " " + argument.name + "=" + argument.value.ToText();
        if (!statement.Children().empty()) text += " [" + Show(statement.Children()) + "]";
    }
    return text;
}

/// What two files come to, on one line, or else their first error.
std::string Expand(std::string_view a, std::string_view b = "") {
    std::string problem;
    // Keeps the first error and drops later ones, since one fault can bring on others.
    const auto report = [&](const Error& error) { problem = problem.empty() ? error.what() : problem; };
    // The word "box" counts as reserved here, which lets a source that defines it be refused as
    // built in.
    Program program({.isReserved = [](std::string_view word) { return word == "box"; }, .report = report});
    try {
        program.AddFile("a.kerb", a);
        program.AddFile("b.kerb", b);
    } catch (const Error& error) {
        report(error);
    }
    // Run stands outside the try, so an error met while running must come through report to be
    // returned as text.
    const std::vector<Statement> statements = program.Run();
    return problem.empty() ? Show(statements) : problem;
}

TEST(ContentLanguage, WorksOutExpressions) {
    // With n = 3 the first case is 1 - 6 - 1 = -6, as division groups from the left. A range
    // leaves out its end: 1..n + 2 gives 1 to 4, and without 2 the squares are 1, 9 and 16. The
    // undefined name "missing" does no harm, because the branch that holds it is not chosen.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * -n - 8 / 4 / 2", "-6"},
        {"-1 % 4", "3"},
        {"(1, 2, 3) * 2 + (0, .5, 0)", "(2, 4.5, 6)"},
        {"[i * i for i in 1..n + 2 if i != 2] ++ [0]", "(1, 9, 16, 0)"},
        {"not 1 == 2 and 4 not in 0..4", "1"},
        {"none or \"b\" if n > 2 else missing", "b"},
        {"{...{a=1, b=(5, 6)}, a=2}.b[-1] + (7,).x", "13"},
        {R"("\{{pad(n, 2)}-{join(split("a.b", "."), "+")}}")", "{03-a+b}"},
        {"[shade(#804020, .5), shade(#000, 2), alpha(mix(#000000, #ff0000, .2), 0)]", "(#402010, #ffffff, #33000000)"},
        {"round(rotate((0, 0, 2), 90) + polar(1, 90, 5))", "(3, 5, 0)"},
        {"[spread(0, 1, 3), spread(0, 4, 1), range(3, 0, -2), slice(0..5, -2)]", "((0, 0.5, 1), (2), (3, 1), (3, 4))"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(EvaluateExpression(text, {"test"}, {{"n", 3.0}}).ToText(), expected) << text;
    }
}

TEST(ContentLanguage, ExpandsStatements) {
    // In the first case "-2" is an argument of its own, "3 - 1" is a subtraction, and "len (1, 2)"
    // is two arguments, as a space parts the name from the bracket. In the slots case the block
    // reads x as the user's 7, not the 0 of d, while i is handed over by "children i=i". The
    // second use of d has no block, so just the fallback "plain" is left.
    const struct {
        const char *about, *source, *expected;
    } cases[] = {
        {"spaces part arguments", "a 1 -2 3 - 1 len (1, 2) w=1 + 1 x=none # note\nlet len = 9",
         "a 1 -2 2 9 (1, 2) w=2"},
        {"lines go on", "a (1,\n  2) b=1,\n  c=#fff\n\n  # note\n  d", "a (1, 2) b=1 c=#ffffff [d]"},
        {"branches", "for i, s in enumerate([5, 6, 7])\n  if i == 0\n    a s\n  else if i == 1\n    b\n  else\n    c",
         "a 5; b; c"},
        {"functions",
         "fn sum_to(n)\n  let t = 0\n  for i in 0..9\n    if i > n\n      return t\n    set t = t + i\na sum_to(3)",
         "a 6"},
        {"defaults", "def d(w, h=w * 2)\n  a w h\nd 1\nd h=5 w=2\nd 1 at=(1,0,0)",
         "a 1 2; a 2 5; group at=(1, 0, 0) [a 1 2]"},
        {"forwarding", "def d(w, ...rest)\n  A w=w x=1 ...rest\nd 1 x=2 at=3", "A w=1 x=2 at=3"},
        {"a use adds to the first node, and only its own", "def d\n  node \"n\"\n    a\nd name=\"m\" rot=9\n  b\nd",
         "group rot=9 [node n name=m [a; b]]; node n [a]"},
        {"slots see the user's variables",
         "def d(x=0)\n  for i in 0..2\n    children i=i\n  children \"top\"\n    plain\n"
         "d\n  let x = 7\n  a i x\n  into \"top\"\n    b x\nd",
         "a 0 7; a 1 7; b 7; plain"},
        {"a block passes through", "def in1\n  n\n    children\ndef out1\n  in1\n    children\nout1\n  a\nout1\n  b",
         "n [a]; n [b]"},
        {"defs as values", "let p = 1\ndef p(n)\n  a n\ndef two(f)\n  f 2\ntwo @p\ncall \"p\" p", "a 2; a 1"},
    };
    for (const auto& [about, source, expected] : cases) EXPECT_EQ(Expand(source), expected) << about;
}

TEST(ContentLanguage, NamesAreSharedBetweenFilesUnlessPrivate) {
    EXPECT_EQ(Expand("let _n = 1\nd _n", "let _n = 2\ndef d(x)\n  a x _n"), "a 1 2");
    EXPECT_EQ(Expand("let n = 1", "\nlet n = 2"), "b.kerb:2: \"n\" is already defined at a.kerb:1");
}

TEST(ContentLanguage, ChanceIsLocal) {
    const std::string tree = "def tree(c=0)\n  a rand()\n";
    const auto drawn = [&](const std::string& use, const std::string& defs = "") {
        const std::string text = Expand((defs.empty() ? tree : defs) + use);
        // Takes the last drawn number, so the use under test must come last in the source. If no
        // number was drawn, as after an error, rfind finds nothing and substr throws, so two error
        // texts cannot pass as equal draws.
        return text.substr(text.rfind("a 0."), 10);
    };
    EXPECT_NE(drawn("tree at=1"), drawn("tree at=2"));
    // An earlier draw or an earlier use of the same def must not shift the numbers of a later one.
    EXPECT_EQ(drawn("tree at=2"), drawn("tree at=1\nb rand()\ntree at=2"));
    // A seed replaces what the draw otherwise hangs on, so neither the argument nor the position
    // matters.
    EXPECT_EQ(drawn("tree seed=4 at=1"), drawn("tree 5 seed=4 at=2"));
    EXPECT_NE(drawn("tree seed=4"), drawn("tree seed=4\ntree seed=5"));
    EXPECT_EQ(drawn("model \"m\"\n  a rand()"), drawn("model \"k\"\n  a rand()\nmodel \"m\"\n  b rand()\n  a rand()"));
    // A fn draws on its caller's chance, or with a seed on its own, whatever its caller or earlier calls drew.
    const std::string bush = "fn leaf(n) = rand()\ndef bush(c=0, s=none)\n  b leaf(0)\n  a leaf(0, seed=s)\n";
    EXPECT_NE(drawn("bush 1", bush), drawn("bush 2", bush));
    EXPECT_EQ(drawn("bush 1 s=7", bush), drawn("bush 2 s=7", bush));
    EXPECT_NE(drawn("bush s=7", bush), drawn("bush s=8", bush));
    // Saves name pieces that were placed by chance, so the sequence itself must never change.
    EXPECT_EQ(Expand("model \"m\"\n  a [randint(1000) for i in 0..3]"), "model m [a (144, 503, 224)]");
}

TEST(ContentLanguage, ErrorsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\nb (1,\n2", "a.kerb:2: \"(\" is not closed"},
        {"a\n    b\n  c", "a.kerb:3: the indentation"},
        {"a 3m", "a.kerb:1: \"3m\" is not a number"},
        {"a \"{1\"", "a.kerb:1: a text is not closed"},
        {"a\nelse", "a.kerb:2: else has no if"},
        {"a (1,\n  nope)", "a.kerb:2: \"nope\" is not defined"},
        {"a 1 / 0", "a.kerb:1: the result is not a number"},
        {"a (1, 2) + (1, 2, 3)", "a.kerb:1: cannot calculate"},
        {"a (1, 2).z", "a.kerb:1: there is no item z"},
        {"a 0..1e9", "a.kerb:1: the range is too long"},
        {"let x = y\nlet y = x\na x", "a.kerb:1: \"x\" depends on itself"},
        {"def d\n  d\nd", "a.kerb:2: d goes on using itself"},
        {"def box\n  a", "a.kerb:1: \"box\" is built in"},
        {"def d(w)\n  a\nd", "a.kerb:3: d needs \"w\""},
        {"def d(w)\n  a\nd 1 h=2", "a.kerb:3: d has no parameter \"h\""},
        {"def d\n  a\nd\n  into \"x\"", "a.kerb:4: d has no children \"x\""},
        {"def d(n)\n  assert n > 1, \"{n} is few\"\nd 1", "a.kerb:2: 1 is few\n    a.kerb:3: in this use of d"},
    };
    for (const auto& [source, expected] : cases) EXPECT_THAT(Expand(source), StartsWith(expected)) << source;
}

}  // namespace
}  // namespace kerbside::content
