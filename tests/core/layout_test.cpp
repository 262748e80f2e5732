/*
 * Tests how the engine lays out calculator panels: first-input prompts with or without a unit
 * suffix, the lists of offered calculators, the folding of a result into the formula, the reset of
 * the term index, the gating of the compute and next keys, list inputs, option buttons, and two
 * window rules. The Layout fixture builds an Engine over every calculator with a fake UI, creates
 * the form and opens calculator 0 before each test. Each test then drives the engine through the
 * menu and the as_family helpers and reads back the panel and window state.
 */
#include "core/engine.h"
#include "tests/support/engine_parts.h"
#include "tests/support/family_key.h"
#include "core/layout.h"
#include "tests/support/fake_ui.h"
#include "tests/support/sub_calculation.h"
#include "tests/support/catalogue.h"

#include <gtest/gtest.h>

#include <map>

using namespace tornavel;

namespace {

struct Layout : ::testing::Test {
    StringTable strings;
    FakeUi ui;
    // Members are initialised in declaration order, so strings and ui exist before the engine
    // takes them; the "," string matches the decimal comma that results such as "12,5" use below.
    Engine engine{AllCalculators(), strings, ui, QStringLiteral(",")};

    void SetUp() override
    {
        // Every test starts with the form created and calculator 0 on screen, which is why the
        // offered-list test can read the stack top without opening anything.
        engine.FormCreate(QStringLiteral("O"), QStringLiteral(","));
        OpenFromMenu(engine, 0);
    }

    // Returns a reference into the engine, so it is read again after each action rather than kept.
    const PanelState& Panel(int n) { return engine.Panel(n); }

    void OpenSub(int n) { OpenSubCalculation(engine, n); }

    // Lays out the calculator on screen again with the given fields.
    void Relayout(const QString& formula, const QString& result, bool returned = false)
    {
        // The fields are written before the branch so that whichever of the three paths runs finds
        // them; the unit-window path is given the current unit scale code, so the unit itself does
        // not change.
        as_family::Fields(engine, formula, result);
        // As the program lays it out again: with the value a sub-calculation hands back;
        // else after the unit window before any input, or after a sub-calculation that
        // hands nothing back once inputs are closed.
        if (returned)
            HandBack(engine, result);
        else if (Seen(engine).stack.Top().TermIndex <= 0)
            ChooseInUnitWindow(engine, Seen(engine).options.Values().UnitScaleCode);
        else
            LayOutAgain(engine);
    }
};

} // namespace

TEST_F(Layout, FirstPromptOfEveryCalculatorWithUnitsShown)
{
    // Option 1 turns the unit suffix on for every prompt checked below.
    ChooseUnitDisplay(engine, 1);
    const std::map<int, QString> expected = {
        {1, u"Diamètre (cm)"_qs}, {2, u"Grand axe (cm)"_qs}, {3, u"Diamètre (cm)"_qs},
        {4, u"Rayon (cm)"_qs}, {5, u"Grand axe (cm)"_qs}, {6, u"Diamètre (cm)"_qs},
        {7, u"Diamètre base (cm)"_qs}, {8, u"Base (cm)"_qs}, {9, u"Grande base (cm)"_qs},
        {10, u"Long. mur pignon (cm)"_qs}, {11, u"Diamètre (cm)"_qs}, {12, u"Diamètre (cm)"_qs},
        {13, u"Coté (cm)"_qs}, {14, u"Coté (cm)"_qs}, {15, u"Diamètre base (cm)"_qs},
        {16, u"Long. mur pignon (cm)"_qs}, {17, u"Portée (cm)"_qs}, {18, u"Portée (cm)"_qs},
        {19, u"Longueur tuile (cm)"_qs}, {20, u"Longueur coté (cm)"_qs}, {21, u"Longueur pente (cm)"_qs},
        {22, u"Diamètre (cm)"_qs}, {23, u"Volume beton (cm3)"_qs}, {24, u"Surface (cm2)"_qs},
        {25, u"Surface (cm2)"_qs}, {26, u"Surface (cm2)"_qs}, {27, u"Longueur mur (cm)"_qs},
        {28, u"Longueur mur (cm)"_qs}, {29, u"Longueur mur (cm)"_qs}, {30, u"Longueur surface (cm)"_qs},
        {31, u"Hauteur sol à sol (cm)"_qs}, {32, u"Tension (V)"_qs}, {33, u"Nature circuit"_qs},
        {34, u"Tension (V)"_qs}, {35, u"Matériaux"_qs}, {36, u"Matériaux"_qs},
        {37, u"Unité température"_qs}, {38, u"Unité de mesure"_qs},
    };
    // std::map walks the keys in order 1 to 38, so each calculator is opened from the one before
    // it; the status bar must show the calculator's name and its panel must be the visible one.
    for (const auto& [n, prompt] : expected) {
        OpenFromMenu(engine, n);
        EXPECT_EQ(Panel(n).prompt, prompt) << n;
        EXPECT_EQ(engine.Window().statusText, Seen(engine).screen.CalculatorName(n)) << n;
        EXPECT_TRUE(Panel(n).visible);
        EXPECT_EQ(engine.Window().visiblePanel, n);
    }
}

TEST_F(Layout, ConditionalSuffixFollowsTheOptionAndTheCaller)
{
    OpenFromMenu(engine, 1);
    EXPECT_EQ(Panel(1).prompt, u"Diamètre"_qs);
    ChooseUnitDisplay(engine, 1);
    OpenFromMenu(engine, 1);
    EXPECT_EQ(Panel(1).prompt, u"Diamètre (cm)"_qs);
    // With the option back off, the suffixes seen below come only from the caller or from the
    // calculator itself.
    ChooseUnitDisplay(engine, 0);

    // Opened from the concrete calculator, which shows units in its sub-calculations.
    OpenFromMenu(engine, 23);
    as_family::Typed(engine, QStringLiteral("2"), QStringLiteral("2"), Code::Digit);
    OpenSub(11);
    EXPECT_EQ(Panel(11).prompt, u"Diamètre (cm)"_qs);
    // The suffix question is asked about the sub-calculation now on screen, not about its host.
    EXPECT_TRUE(Seen(engine).screen.UnitSuffixShown(Seen(engine).stack.OnScreen()));

    // Opened from the standard calculator, which does not.
    OpenFromMenu(engine, 0);
    as_family::Typed(engine, QStringLiteral("2"), QStringLiteral("2"), Code::Digit);
    OpenSub(11);
    EXPECT_EQ(Panel(11).prompt, u"Diamètre"_qs);
    EXPECT_FALSE(Seen(engine).screen.UnitSuffixShown(Seen(engine).stack.OnScreen()));

    // The house walls always show their unit.
    OpenFromMenu(engine, 10);
    // Calculator 10 shows "(cm)" even with the option off.
    EXPECT_EQ(Panel(10).prompt, u"Long. mur pignon (cm)"_qs);

    // The polygon's side shows it by the rule when the calculator opens, always after C.
    OpenFromMenu(engine, 20);
    // With the option off the polygon opens without its unit; the C key lays it out again with the
    // unit.
    EXPECT_EQ(Panel(20).prompt, u"Longueur coté"_qs);
    engine.CalculatriceCClick();
    EXPECT_EQ(Panel(20).prompt, u"Longueur coté (cm)"_qs);
}

TEST_F(Layout, LaterInputsTakeTheirOwnPromptAndUnit)
{
    ChooseUnitDisplay(engine, 1);
    OpenFromMenu(engine, 4);
    // Term index 1 is greater than 0, so Relayout takes the plain relayout path and the prompt
    // becomes that of the second input.
    as_family::Term(engine, 1);
    Relayout(QStringLiteral("5&"), QStringLiteral("5"));
    EXPECT_EQ(Panel(4).prompt, u"Angle (°)"_qs);

    OpenFromMenu(engine, 25);
    as_family::Term(engine, 3);
    Relayout(QStringLiteral("5&1&3&"), QStringLiteral("3"));
    // The fourth input of calculator 25 has no unit, so no suffix appears even with the option on.
    EXPECT_EQ(Panel(25).prompt, u"Nombre couches"_qs);
}

TEST_F(Layout, OfferedListsFollowTheMatrixInTheOrderZeroThirtyNineThenOneUp)
{
    const auto& standard = Seen(engine).stack.Top().OfferedCalculators;
    // The standard calculator offers 38 entries: 39 first, then 1 up to 38, leaving out itself (0)
    // and 17.
    ASSERT_EQ(standard.size(), 38u);
    EXPECT_EQ(standard.front(), 39);
    EXPECT_EQ(engine.Window().offeredRows.front(), u"Calculatrice fonctions mathématiques"_qs);
    EXPECT_EQ(standard[1], 1);
    EXPECT_EQ(std::count(standard.begin(), standard.end(), 17), 0);
    EXPECT_EQ(std::count(standard.begin(), standard.end(), 0), 0);
    EXPECT_EQ(standard.back(), 38);

    OpenFromMenu(engine, 39);
    const auto& math = Seen(engine).stack.Top().OfferedCalculators;
    // The math calculator's list is CalculatorCount long, starts 0, 39, 1, and so holds calculator
    // 39 itself; offeredRows carries one name per entry.
    ASSERT_EQ(math.size(), static_cast<size_t>(CalculatorCount));
    EXPECT_EQ(math[0], 0);
    EXPECT_EQ(math[1], 39);
    EXPECT_EQ(math[2], 1);
    EXPECT_EQ(engine.Window().offeredRows.front(), u"Calculatrice standard"_qs);
    EXPECT_EQ(engine.Window().offeredRows.size(), CalculatorCount);

    OpenFromMenu(engine, 33);
    // Calculator 33 offers no calculator, so both the list and the shown rows are empty.
    EXPECT_TRUE(Seen(engine).stack.Top().OfferedCalculators.empty());
    EXPECT_TRUE(engine.Window().offeredRows.isEmpty());
}

TEST_F(Layout, FoldPutsTheResultInPlaceOfTheNumberBeingTyped)
{
    OpenFromMenu(engine, 2);
    // Only the trailing number being typed is replaced: "3&4" becomes "3&12,5", while "3&", with
    // nothing typed, gets the result appended.
    Relayout(QStringLiteral("3&4"), QStringLiteral("12,5"));
    EXPECT_EQ(Panel(2).formula, QStringLiteral("3&12,5"));
    Relayout(QStringLiteral("3&"), QStringLiteral("12,5"));
    EXPECT_EQ(Panel(2).formula, QStringLiteral("3&12,5"));
    Relayout(QStringLiteral("-5"), QStringLiteral("2"));
    // A whole formula that is one signed number is replaced whole, and an empty formula simply
    // takes the result.
    EXPECT_EQ(Panel(2).formula, QStringLiteral("2"));
    Relayout(QString(), QStringLiteral("5"));
    EXPECT_EQ(Panel(2).formula, QStringLiteral("5"));
    // A signed or exponent number is replaced whole.
    Relayout(QStringLiteral("3&-40"), QStringLiteral("2"));
    EXPECT_EQ(Panel(2).formula, QStringLiteral("3&2"));
    Relayout(QStringLiteral("2*5E-5"), QStringLiteral("7"));
    EXPECT_EQ(Panel(2).formula, QStringLiteral("2*7"));
    Relayout(QStringLiteral("2^3"), QStringLiteral("5"));
    // In "2^3" only the exponent 3 is a number, so the "^" stays and the result follows it.
    EXPECT_EQ(Panel(2).formula, QStringLiteral("2^5"));
}

TEST_F(Layout, ZeroOrEmptyResultLeavesTheFormulaUnlessItWasReturned)
{
    OpenFromMenu(engine, 2);
    Relayout(QStringLiteral("3&4"), QString());
    // An empty result is shown as "0" and leaves the formula untouched.
    EXPECT_EQ(Panel(2).result, QStringLiteral("0"));
    EXPECT_EQ(Panel(2).formula, QStringLiteral("3&4"));
    Relayout(QStringLiteral("3&4"), QStringLiteral("0"));
    EXPECT_EQ(Panel(2).formula, QStringLiteral("3&4"));
    Relayout(QString(), QStringLiteral("0"));
    EXPECT_EQ(Panel(2).formula, QString());

    // A handed-back value is folded even when it is zero: "3&4" becomes "3&0" and an empty formula
    // becomes "0".
    Relayout(QStringLiteral("3&4"), QStringLiteral("0"), true);
    EXPECT_EQ(Panel(2).formula, QStringLiteral("3&0"));
    Relayout(QString(), QStringLiteral("0"), true);
    EXPECT_EQ(Panel(2).formula, QStringLiteral("0"));
}

TEST_F(Layout, TermIndexGoesBackToZeroOnlyWithAnEmptyFormula)
{
    OpenFromMenu(engine, 9);
    as_family::Term(engine, 2);
    Relayout(QStringLiteral("3&4&"), QStringLiteral("4"));
    // A non-empty formula keeps the term index at 2, so the prompt is the third input's "Hauteur".
    EXPECT_EQ(Seen(engine).stack.Top().TermIndex, 2);
    EXPECT_EQ(Panel(9).prompt, u"Hauteur"_qs);
    // The term index is still 2 here, so the plain relayout runs; the empty formula is what sends
    // the index back to 0 and clears the last key code.
    Relayout(QString(), QStringLiteral("0"));
    EXPECT_EQ(Seen(engine).stack.Top().TermIndex, 0);
    EXPECT_EQ(Seen(engine).keys.LastKeyCode(), Code::None);
}

TEST_F(Layout, ComputeAndNextKeysAreGatedByTheNumberOfInputs)
{
    // A calculator with "&&" enables "f=" once every input but the last is closed.
    std::map<int, int> thresholds;
    for (int n = 0; n < CalculatorCount; ++n) {
        const CalculatorDescription& row = engine.Descriptions().Of(n);
        // For example, a calculator with four inputs and a next key gets threshold 3, because
        // compute opens once inputs 0 to 2 are closed.
        if (row.hasNextKey)
            thresholds[n] = row.inputCount() - 1;
    }
    // At least two gated calculators must exist, so the loop below checks something.
    EXPECT_GT(thresholds.size(), 1u);
    for (int n = 0; n < CalculatorCount; ++n) {
        const auto it = thresholds.find(n);
        // nextTermThreshold must agree with this derivation for every calculator, and must be -1
        // where there is no next key.
        EXPECT_EQ(engine.Descriptions().Of(n).nextTermThreshold(), it == thresholds.end() ? -1 : it->second) << n;
        if (it == thresholds.end())
            continue;
        // Moves the calculator to the given term inside its own context and recomputes the
        // operator buttons, as a key press would.
        const auto gateAt = [this](int termIndex) {
            AsFamilyKey(engine, [termIndex](CalculatorContext& c) {
                c.GoToTerm(termIndex);
                c.UpdateOperatorButtons();
            });
        };
        as_family::Open(engine, n);
        // One term below the threshold, next is on and compute is off; at the threshold the two
        // swap.
        gateAt(it->second - 1);
        EXPECT_FALSE(Panel(n).computeEnabled) << n;
        EXPECT_TRUE(Panel(n).nextEnabled) << n;
        gateAt(it->second);
        EXPECT_TRUE(Panel(n).computeEnabled) << n;
        EXPECT_FALSE(Panel(n).nextEnabled) << n;
    }
    // Keys of the calculators that are not gated keep their state at any input.
    for (int n : {0, 1, 3, 11, 22, 39}) {
        // The state captured right after opening must hold for every term index from 0 to
        // MaxInputs - 1.
        as_family::Open(engine, n);
        const bool compute = Panel(n).computeEnabled;
        const bool next = Panel(n).nextEnabled;
        for (int termIndex = 0; termIndex < MaxInputs; ++termIndex) {
            AsFamilyKey(engine, [termIndex](CalculatorContext& c) {
                c.GoToTerm(termIndex);
                c.UpdateOperatorButtons();
            });
            EXPECT_EQ(Panel(n).computeEnabled, compute) << n;
            EXPECT_EQ(Panel(n).nextEnabled, next) << n;
        }
    }
}

TEST_F(Layout, FirstInputChosenInAListDisablesTheKeypadAndMemory)
{
    OpenFromMenu(engine, 33);
    EXPECT_FALSE(Seen(engine).keys.KeypadEnabled());
    EXPECT_FALSE(Panel(33).memoryEnabled);
    EXPECT_TRUE(Panel(33).listVisible);
    EXPECT_FALSE(Panel(33).resultVisible);
    // Calculator 33's first input is an 18-row list placed at left 123, top 8, with the keypad and
    // memory off and the result field hidden.
    EXPECT_EQ(Panel(33).listRows.size(), 18);
    EXPECT_EQ(Panel(33).listLeft, 123);
    EXPECT_EQ(Panel(33).listTop, 8);

    OpenFromMenu(engine, 35);
    EXPECT_EQ(Panel(35).listRows.size(), 107);
    OpenFromMenu(engine, 37);
    EXPECT_EQ(Panel(37).listRows, QStringList({u"Celsius"_qs, u"Kelvin"_qs, u"Fahrenheit"_qs}));
    OpenFromMenu(engine, 38);
    EXPECT_EQ(Panel(38).listRows.size(), 4);

    // A typed first input shows the result field and hides the list.
    OpenFromMenu(engine, 23);
    EXPECT_TRUE(Seen(engine).keys.KeypadEnabled());
    EXPECT_TRUE(Panel(23).memoryEnabled);
    EXPECT_FALSE(Panel(23).listVisible);
    EXPECT_TRUE(Panel(23).resultVisible);
}

TEST_F(Layout, LaterListInputShowsItsListAndKeepsItsRows)
{
    OpenFromMenu(engine, 20);
    // Two rows and index 1 are set before moving to term 1; the relayout must keep them rather
    // than rebuild the list.
    AsFamilyKey(engine, [](CalculatorContext& c) { c.ShowList(QStringList({QStringLiteral("5"), QStringLiteral("6")}), 1); });
    as_family::Term(engine, 1);
    Relayout(QStringLiteral("4&"), QStringLiteral("4"));
    EXPECT_EQ(Panel(20).prompt, u"Nombre de cotés"_qs);
    EXPECT_TRUE(Panel(20).listVisible);
    EXPECT_FALSE(Panel(20).resultVisible);
    EXPECT_FALSE(Seen(engine).keys.KeypadEnabled());
    EXPECT_EQ(Panel(20).listRows.size(), 2);
    EXPECT_EQ(Panel(20).listIndex, 1);
}

TEST_F(Layout, OptionButtonsFollowTheRememberedSelection)
{
    // Selection 2 is remembered before the calculator opens, so opening checks only the third
    // button, "RbtnSable".
    as_family::Option(engine, 23, 2);
    OpenFromMenu(engine, 23);
    std::vector<bool> checked;
    for (const RadioButtonState& r : Panel(23).radios)
        checked.push_back(r.checked);
    EXPECT_EQ(checked, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(Panel(23).radios[2].name, QStringLiteral("RbtnSable"));

    // A selection without a button checks nothing and leaves the others.
    as_family::Option(engine, 23, 7);
    OpenFromMenu(engine, 23);
    EXPECT_TRUE(Panel(23).radios[2].checked);

    as_family::Option(engine, 37, 1);
    OpenFromMenu(engine, 37);
    EXPECT_TRUE(Panel(37).radios[1].checked);
    EXPECT_FALSE(Panel(37).radios[0].checked);
}

TEST(WindowRules, MessageWindowGrowsTwelvePixelsPerExtraLine)
{
    // The expected values follow left + (width - 218) / 2 and top + 100, with height 63 and button
    // top 26 for one line plus 12 for each further line: for 1 line, left is 100 + 41 = 141 and
    // top is 150.
    const MessageFormGeometry one = MessageFormLayout(100, 50, 300, 1);
    EXPECT_EQ(one.height, 63);
    EXPECT_EQ(one.buttonTop, 26);
    EXPECT_EQ(one.top, 150);
    EXPECT_EQ(one.left, 100 + (300 - 218) / 2);
    const MessageFormGeometry two = MessageFormLayout(100, 50, 300, 2);
    EXPECT_EQ(two.height, 75);
    EXPECT_EQ(two.buttonTop, 38);
    // Zero lines are laid out like one line.
    const MessageFormGeometry none = MessageFormLayout(0, 0, 300, 0);
    EXPECT_EQ(none.height, 63);
    EXPECT_EQ(none.buttonTop, 26);
    // Off the screen too, and the halving rounds toward zero.
    const MessageFormGeometry off = MessageFormLayout(-500, -400, 217, 3);
    EXPECT_EQ(off.top, -300);
    EXPECT_EQ(off.left, -500 + 0);
    EXPECT_EQ(off.height, 87);
}

TEST(WindowRules, ErrorBoxText)
{
    // A final period is added when the text lacks one and is not doubled when it is already there.
    EXPECT_EQ(ErrorBoxText(u"Division par zéro en virgule flottante"_qs),
              u"Division par zéro en virgule flottante."_qs);
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Fini.")), QStringLiteral("Fini."));
}
