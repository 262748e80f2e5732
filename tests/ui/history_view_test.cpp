/*
 * Tests the main window and its option dialogs. HistoryAcrossRuns computes one calculation by
 * keyboard in a fresh run and captures what the window shows as text. It then starts again,
 * replays that calculation from the history menu and requires the same text. OptionWindows builds
 * each option dialog over the engine. It checks the favourites and default-calculator lists, the
 * unit window, the window-behaviour window, and that their texts fit inside their windows.
 */
#include "core/calculator_list.h"
#include "tests/support/created_engine.h"
#include "tests/support/engine_view.h"
#include "tests/support/program_steps.h"
#include "ui/dialogs/calculator_list_window.h"
#include "ui/dialogs/unit_window.h"
#include "ui/dialogs/window_behaviour_window.h"
#include "tests/ui/window_fixture.h"
#include "tests/support/catalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

#include <algorithm>

using namespace tornavel;

namespace {

// Numbers for the typed inputs, in input order: small ones suit most calculators, lengths
// in centimetres within their trades' bounds suit the others.
const std::vector<QStringList> kTypedInputs = {
    {u"12"_qs, u"5"_qs, u"3"_qs, u"2"_qs, u"1"_qs},
    {u"300"_qs, u"250"_qs, u"40"_qs, u"25"_qs, u"10"_qs},
    {u"300"_qs, u"25"_qs, u"100"_qs, u"25"_qs, u"10"_qs},
};

// Runs the program's main window with the state files in a temporary current
// directory, as the program finds them at start.
struct HistoryAcrossRuns : tornavel::testing::WindowFixture<> {
    // QTest::keyClicks sends one key event per character to the widget that Keyboard() returns, so
    // "12+3" arrives as four separate presses.
    void Keys(const QString& keys) { QTest::keyClicks(Keyboard(), keys); }

    // A run that computes one calculation of `row` from the keyboard: the keypad
    // calculators a sum or a power, the others the `typed` numbers and the longest row of
    // each list (a long row widens the list over the prompt), then "f=". False when the
    // calculator refused it.
    bool ComputeByKeys(const CalculatorDescription& row, const QStringList& typed)
    {
        // Each attempt starts with an empty directory, so a history left by an earlier refused
        // attempt cannot be what the next run finds or what index 0 refers to.
        for (const QString& file : QDir::current().entryList(QDir::Files))
            QFile::remove(file);
        Start();
        Open(row.number);
        // The two keypad kinds get an expression typed first. The input loop below then runs for
        // whatever inputs the row declares.
        if (row.kind == CalculatorKind::ArithmeticKeypad)
            Keys(QStringLiteral("12+3"));
        if (row.kind == CalculatorKind::FunctionKeypad) {
            Keys(QStringLiteral("2"));
            Click(QStringLiteral("PCalculatricePuis"));
            Keys(QStringLiteral("3"));
        }
        // "&" moves on to the next term, so it is typed only between inputs, never before the
        // first. A typed input takes the number at the same position in `typed`.
        for (int k = 0; k < row.inputCount(); ++k) {
            if (k > 0)
                Keys(QStringLiteral("&"));
            if (!row.inputs[static_cast<size_t>(k)].list) {
                Keys(typed.value(k));
                continue;
            }
            // Only a strictly longer text replaces the current choice, so ties keep the earlier
            // row. For example, rows "ab", "abcd", "wxyz" give longest = 1.
            const auto* list = Find<QComboBox>(QStringLiteral("ListBox%1").arg(row.number));
            int longest = 0;
            for (int r = 0; r < list->count(); ++r)
                longest = list->itemText(r).size() > list->itemText(longest).size() ? r : longest;
            // Home selects row 0, and then one Down per index reaches the chosen row. With longest
            // = 1, that is Home followed by a single Down.
            QTest::keyClick(Keyboard(), Qt::Key_Home);
            for (int r = 0; r < longest; ++r)
                QTest::keyClick(Keyboard(), Qt::Key_Down);
        }
        // Return computes. LastHistoryIndex 0 means the calculation reached the history. Otherwise
        // the calculator refused it, and the caller tries the next set of numbers.
        QTest::keyClick(Keyboard(), Qt::Key_Return);
        return Seen(*engine).history.Values().LastHistoryIndex == 0;
    }

    // What the window shows, a line per named widget on screen: its text, and whether it
    // is checked.
    std::string Shown() const
    {
        // The title comes first, followed by a line per child in findChildren order. Names
        // starting with "qt_" are Qt's own internal widgets. isVisibleTo leaves out the hidden
        // panels of other calculators.
        QStringList shown{window->windowTitle()};
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name.isEmpty() || name.startsWith(u"qt_"_qs) || !w->isVisibleTo(window.get()))
                continue;
            // Widgets of other types still give a line: their name with empty text.
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(w))
                text = label->text();
            else if (const auto* field = qobject_cast<const QLineEdit*>(w))
                text = field->text();
            else if (const auto* formula = qobject_cast<const QPlainTextEdit*>(w))
                text = formula->toPlainText();
            else if (const auto* list = qobject_cast<const QComboBox*>(w))
                text = list->currentText();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                text = button->text() + (button->isChecked() ? u" (checked)"_qs : QString());
            else if (const auto* rows = qobject_cast<const QListWidget*>(w))
                for (int r = 0; r < rows->count(); ++r)
                    text += rows->item(r)->text() + u'|';
            shown << name + u' ' + text;
        }
        return shown.join(u'\n').toStdString();
    }
};

} // namespace

// Two ways to one window: on every calculator, a calculation replayed from the history
// of the next run shows the widgets, texts and options that its keys left.
TEST_F(HistoryAcrossRuns, ReplayInTheNextRunShowsTheWindowThatTheKeysLeft)
{
    // Numbers that the catalogue has no row for are skipped. any_of stops at the first accepted
    // set of inputs, so Shown captures the window exactly as that successful run left it.
    for (int n = 0; n < CalculatorCount; ++n) {
        if (!catalogue->Rows().Has(n))
            continue;
        SCOPED_TRACE(n);
        ASSERT_TRUE(std::any_of(kTypedInputs.begin(), kTypedInputs.end(), [&](const QStringList& typed) {
            return ComputeByKeys(catalogue->Rows().Of(n), typed);
        }));
        const std::string byKeys = Shown();
        // The next Start reads the history that this run leaves in the current directory.
        window->close();

        Start();
        auto* menu = Find<QMenu>(QStringLiteral("PopupMCalculs"));
        Click(QStringLiteral("BtnCalculs"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        auto* item = Find<QAction>(QStringLiteral("Calcul0"));
        // Only Calcul0 shows, because the directory held no earlier history when the calculation
        // was computed.
        EXPECT_TRUE(item->isVisible());
        EXPECT_FALSE(Find<QAction>(QStringLiteral("Calcul1"))->isVisible());
        // The pop-up is hidden before the replay so that Shown compares the window without the
        // menu open.
        menu->hide();
        item->trigger();
        EXPECT_EQ(Shown(), byKeys);
        // A replay must neither add a history entry nor leave the engine marked as recomputing.
        EXPECT_EQ(Seen(*engine).history.Values().LastHistoryIndex, 0);
        EXPECT_FALSE(Seen(*engine).keys.RecomputingFlag());
    }
}

// ---- The windows of the options and favourites menus -----------------------------------

namespace {

// CreatedEngine supplies the engine, strings and ui used by every test below. No main window is
// built.
struct OptionWindows : CreatedEngine {
    // The keys of the unit window, as the engine hands them to it.
    WindowKeyHandler UnitKeys()
    {
        // The handler captures `this`, so the dialog's keys reach this fixture's engine and the
        // dialog must not outlive it.
        return [this](int keyCode, bool ctrl) { return engine.UnitWindowKeyDown(keyCode, ctrl); };
    }
};

} // namespace

TEST_F(OptionWindows, CalculatorListSwitchesASixthFavouriteOffAgain)
{
    // Four favourites are chosen, and the fifth slot holds -1 for empty.
    ChooseInCalculatorList(engine, CalculatorListWindow::ChooseFavourites, {0, 39, 1, 2});
    ASSERT_EQ(Seen(engine).options.Values().Favourites, (std::array<int, 5>{0, 39, 1, 2, -1}));
    WithCalculatorList(engine, CalculatorListWindow::ChooseFavourites, [this](CalculatorListWindow& list) {
        TFLCalculettes window(strings, list);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCheckBox* first = window.Box(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text(), QString::fromUtf8("Calculatrice standard"));
        EXPECT_TRUE(first->isChecked());
        EXPECT_TRUE(window.Box(1)->isChecked());

        // Box 10 fills the fifth slot, which the expected array below shows as calculator 9. With
        // all five slots full, a click on box 11 leaves that box unchecked.
        QTest::mouseClick(window.Box(10), Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_TRUE(window.Box(10)->isChecked());
        QTest::mouseClick(window.Box(11), Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_FALSE(window.Box(11)->isChecked());

        // Escape presses OK.
        QTest::keyClick(&window, Qt::Key_Escape);
        // Closing by Escape still stores the favourites, as it would with OK.
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(Seen(engine).options.Values().Favourites, (std::array<int, 5>{0, 39, 1, 2, 9}));
    });
}

// Both lists open with the focus on the checked box, or the first box, where the arrows
// move on.
TEST_F(OptionWindows, CalculatorListsOpenWithTheFocusOnTheCheckedBox)
{
    ChooseInCalculatorList(engine, CalculatorListWindow::ChooseDefault, {30});
    ChooseInCalculatorList(engine, CalculatorListWindow::ChooseFavourites, {});
    // With calculator 30 as the default, the default list focuses that calculator's box. With no
    // favourites chosen, the favourites list focuses box 0. In both, Down moves the focus to box +
    // 1.
    for (const int purpose : {CalculatorListWindow::ChooseDefault, CalculatorListWindow::ChooseFavourites}) {
        WithCalculatorList(engine, purpose, [&](CalculatorListWindow& list) {
            TFLCalculettes window(strings, list);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            const int box = purpose == CalculatorListWindow::ChooseDefault ? list.BoxOfCalculator(30) : 0;
            EXPECT_EQ(QApplication::focusWidget(), window.Box(box)) << purpose;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            ASSERT_EQ(QApplication::focusWidget(), window.Box(box + 1)) << purpose;
            window.close();
        });
    }
}

TEST_F(OptionWindows, CalculatorListStaysOpenWithoutADefault)
{
    ChooseInCalculatorList(engine, CalculatorListWindow::ChooseDefault, {4});
    WithCalculatorList(engine, CalculatorListWindow::ChooseDefault, [this](CalculatorListWindow& list) {
        TFLCalculettes window(strings, list);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCheckBox* box = window.Box(list.BoxOfCalculator(4));
        ASSERT_TRUE(box->isChecked());
        // Unchecking the only default leaves none. OK then keeps the window open and shows exactly
        // one message box.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
        QTest::mouseClick(window.BtnOK(), Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(ui.boxes.size(), 1);
        // Ctrl+A opens this window's help page through ui.
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(ui.openedUrls.size(), 1);
        EXPECT_TRUE(ui.openedUrls[0].endsWith(QStringLiteral("Aide/selection-calculatrice-defaut.html")));
    });
}

TEST_F(OptionWindows, UnitWindowHoldsTheRowsAndOpensItsHelpPage)
{
    // Unit row 3 preselects RgUnites_3. A display row of -1 is read back unchanged.
    TFOptions window(strings, UnitKeys());
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Unité de mesure"));
    window.SetUnitRow(3);
    window.SetDisplayRow(-1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* pouce = window.findChild<QRadioButton*>(QStringLiteral("RgUnites_3"));
    ASSERT_NE(pouce, nullptr);
    EXPECT_EQ(pouce->text(), QStringLiteral("Pouce (in/in2/in3)"));
    EXPECT_TRUE(pouce->isChecked());
    EXPECT_EQ(window.DisplayRow(), -1);

    QTest::mouseClick(window.findChild<QRadioButton*>(QStringLiteral("RgUnites_2")), Qt::LeftButton, {},
                      QPoint(5, 8));
    // A click on RgUnites_2 alone changes UnitRow, with no OK needed.
    EXPECT_EQ(window.UnitRow(), 2);

    // Ctrl+B opens no page; only Ctrl+A opens help.
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(ui.openedUrls.isEmpty());
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(ui.openedUrls.size(), 1);
    EXPECT_TRUE(ui.openedUrls[0].endsWith(QStringLiteral("Aide/selection-unite-mesure.html")));

    QTest::mouseClick(window.BtnOk(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// Return and the keypad's Enter press OK from the checked option, before the option can
// take them: under GNOME's theme a focused option button presses itself with them.
TEST_F(OptionWindows, UnitWindowOkTakesReturnAndEnterBeforeAFocusedOption)
{
    // The filter makes a focused button click itself on Return or Enter and consume the key. The
    // test then requires that OK still receives the key first, so the dialog is accepted with the
    // row unchanged.
    struct PressedByReturn : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
            if (!key || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
                return false;
            static_cast<QAbstractButton*>(watched)->click();
            return true;
        }
    } pressedByReturn;
    // Enter is sent with KeypadModifier, as the numeric keypad sends it.
    const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                             {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [key, modifiers] : keys) {
        TFOptions window(strings, UnitKeys());
        window.SetUnitRow(2);
        window.SetDisplayRow(0);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* metre = window.findChild<QRadioButton*>(QStringLiteral("RgUnites_2"));
        ASSERT_NE(metre, nullptr);
        metre->setFocus();
        // The filter goes only on the focused option button that receives the key.
        metre->installEventFilter(&pressedByReturn);
        QTest::keyClick(metre, key, modifiers);
        EXPECT_FALSE(window.isVisible()) << key;
        EXPECT_EQ(window.result(), QDialog::Accepted) << key;
        EXPECT_EQ(window.UnitRow(), 2) << key;
    }
}

TEST_F(OptionWindows, WindowBehaviourWindowHoldsTheChoiceOfItsButtons)
{
    TFOptionAffichage window(strings);
    // CheckButton(true) checks the resizable button, read back as "O". The non-resizable button
    // gives "N".
    window.CheckButton(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.RdbtnRedim()->isChecked());
    EXPECT_EQ(window.BehaviourChoice(), QStringLiteral("O"));
    QTest::mouseClick(window.RdbtnNonRedim(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(window.BehaviourChoice(), QStringLiteral("N"));
}

// Every text of the secondary windows shows whole in the font on screen, above and
// beside what follows it.
TEST_F(OptionWindows, TextsShowWholeInTheirWindows)
{
    TFOptionAffichage behaviour(strings);
    const QLabel* explanation = behaviour.findChild<QLabel*>(QStringLiteral("Label"));
    ASSERT_NE(explanation, nullptr);
    // The label is at least as tall as its wrapped text needs at its width. Its bottom lies above
    // the first radio button, and OK ends within the window.
    EXPECT_GE(explanation->height(), explanation->heightForWidth(explanation->width()));
    EXPECT_LT(explanation->mapTo(&behaviour, explanation->rect().bottomLeft()).y(),
              behaviour.RdbtnRedim()->mapTo(&behaviour, QPoint(0, 0)).y());
    EXPECT_LE(behaviour.BtnOk()->geometry().bottom(), behaviour.height());

    WithCalculatorList(engine, CalculatorListWindow::ChooseFavourites, [this](CalculatorListWindow& list) {
        TFLCalculettes window(strings, list);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* scroller = window.findChild<QScrollArea*>();
        ASSERT_NE(scroller, nullptr);
        // Every box is at least as wide as its size hint and ends inside the scroll viewport, so
        // no caption is cut off on the right.
        for (int b = 0; b < list.BoxCount(); ++b) {
            const QCheckBox* box = window.Box(b);
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_LE(box->geometry().right(), scroller->viewport()->width()) << box->text().toStdString();
        }
        // The scroll area itself also ends within the window.
        EXPECT_LE(scroller->geometry().right(), window.width());
    });
}
